"""The rhythm sections the songs are built on: how bass, chords and percussion play one bar of each style,
and the rhythms the melodies are written in. Drum notes are General MIDI percussion."""
from lib.arrange import Groove

KICK, SIDE_STICK, SNARE, CLAP, CLOSED_HAT, OPEN_HAT = 36, 37, 38, 39, 42, 46
COWBELL, HIGH_BONGO, LOW_BONGO, MUTE_CONGA, OPEN_CONGA, LOW_CONGA = 56, 60, 61, 62, 63, 64
HIGH_TIMBALE, LOW_TIMBALE, CABASA, MARACAS, SHORT_GUIRO, LONG_GUIRO, CLAVES = 65, 66, 69, 70, 73, 74, 75

EIGHTHS = [i * 0.5 for i in range(8)]
OFFBEATS = [0.5, 1.5, 2.5, 3.5]
SIXTEENTHS = [i * 0.25 for i in range(16)]


def hits(onsets, velocity, accent_every=None, accent=0):
    """Drum hits at `onsets`; every `accent_every`-th one louder by `accent`."""
    return [(o, velocity + (accent if accent_every and i % accent_every == 0 else 0)) for i, o in enumerate(onsets)]


TIMBALE_FILL = {
    HIGH_TIMBALE: [(2.0, 70), (2.25, 58), (2.5, 76), (2.75, 64)],
    LOW_TIMBALE: [(3.0, 82), (3.25, 72), (3.5, 88), (3.75, 96)],
}
SNARE_FILL = {SNARE: [(2 + i * 0.25, 58 + 6 * i) for i in range(8)]}

CALYPSO = Groove(
    bass=[(0, 1, "R"), (1.5, 0.5, "R"), (2, 1, "5"), (3, 0.5, "8"), (3.5, 0.5, "A")],
    comp=[(0, 0.5, None), (1, 0.5, None), (1.5, 0.5, None), (2.5, 0.5, None), (3, 0.5, None), (3.5, 0.5, None)],
    drums={
        KICK: [(0, 84), (2, 72)],
        MARACAS: hits(EIGHTHS, 44, 2, -8),
        MUTE_CONGA: [(1, 66), (3, 66)],
        OPEN_CONGA: [(1.5, 78), (3.5, 78)],
        LOW_CONGA: [(2.5, 72)],
        COWBELL: [(0, 42), (2, 38)],
    },
    fill=TIMBALE_FILL,
    cells=[
        [(0, 0.5), (0.5, 0.5), (1, 1), (2.5, 0.5), (3, 1)],
        [(0, 1), (1.5, 0.5), (2, 0.5), (2.5, 1.5)],
        [(0.5, 0.5), (1, 0.5), (1.5, 1), (2.5, 0.5), (3, 0.5), (3.5, 0.5)],
        [(0, 0.5), (0.5, 1), (1.5, 0.5), (2, 1), (3, 1)],
        [(0, 1.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
    ],
    cadences=[[(0, 1.5), (1.5, 2.5)], [(0, 0.5), (0.5, 0.5), (1, 3)], [(0, 1), (1, 0.5), (1.5, 2.5)], [(0, 3)]],
)

# One drop: the kick and the rim fall together on the third beat; the chords skank on two and four.
REGGAE = Groove(
    bass=[(0, 1.5, "R"), (1.5, 0.5, "R"), (2.5, 0.5, "5"), (3, 0.5, "3"), (3.5, 0.5, "A")],
    comp=[(1, 0.3, None), (3, 0.3, None), (3.5, 0.2, None)],
    drums={
        KICK: [(2, 92)],
        SIDE_STICK: [(2, 80)],
        CLOSED_HAT: hits(EIGHTHS, 40, 2, 10),
        OPEN_HAT: [(3.5, 36)],
        CABASA: hits(OFFBEATS, 34),
    },
    fill={SNARE: [(3, 66), (3.25, 58), (3.5, 74), (3.75, 84)], LOW_TIMBALE: [(3.75, 70)]},
    cells=[
        [(0, 1), (1.5, 0.5), (2, 2)],
        [(0.5, 0.5), (1, 1), (2.5, 1.5)],
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 1.5), (3, 1)],
        [(1, 1), (2, 1), (3, 1)],
    ],
    cadences=[[(0, 4)], [(0, 1), (1, 3)], [(0.5, 0.5), (1, 3)]],
    swing=0.06,
)

# Son: the 2-3 clave over two bars, the tumbao bass that anticipates each chord, a piano montuno.
SON = Groove(
    bass=[(1.5, 1.5, "5"), (3, 1, "N")],
    comp=[(0, 0.5, 0), (0.5, 0.5, 2), (1, 0.5, 1), (1.5, 0.5, 3), (2, 0.5, 0), (2.5, 0.5, 2), (3, 0.5, 1),
          (3.5, 0.5, 3)],
    drums={
        CLAVES: [(1, 74), (2, 74), (4, 78), (5.5, 74), (7, 78)],
        OPEN_CONGA: [(3, 82), (3.5, 78), (7, 82), (7.5, 78)],
        MUTE_CONGA: [(1, 58), (5, 58)],
        HIGH_BONGO: hits([o + 4 * bar for bar in (0, 1) for o in EIGHTHS], 46, 2, 12),
        LONG_GUIRO: [(0, 52), (2, 52), (4, 52), (6, 52)],
        SHORT_GUIRO: hits([1, 1.5, 3, 3.5, 5, 5.5, 7, 7.5], 42),
    },
    fill=TIMBALE_FILL,
    cells=[
        [(0, 0.5), (0.5, 1), (1.5, 1), (2.5, 0.5), (3, 1)],
        [(0, 1.5), (1.5, 1), (2.5, 1.5)],
        [(0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
        [(0, 1), (1, 0.5), (1.5, 1), (3, 1)],
    ],
    cadences=[[(0, 1.5), (1.5, 2.5)], [(0.5, 0.5), (1, 3)], [(0, 0.5), (0.5, 3.5)]],
    drum_bars=2,
)

SOCA = Groove(
    bass=[(0, 0.5, "R"), (0.75, 0.25, "R"), (1.5, 0.5, "R"), (2, 0.5, "5"), (2.75, 0.25, "5"), (3.5, 0.5, "8")],
    comp=[(0.5, 0.25, None), (1.5, 0.25, None), (2.5, 0.25, None), (3.5, 0.25, None)],
    drums={
        KICK: hits([0, 1, 2, 3], 88),
        CLAP: [(1, 62), (3, 66)],
        CLOSED_HAT: hits(SIXTEENTHS, 30, 2, 10),
        COWBELL: hits(OFFBEATS, 50),
        OPEN_CONGA: [(1.5, 70), (3.75, 66)],
    },
    fill=SNARE_FILL,
    cells=[
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
        [(0, 0.75), (0.75, 0.75), (1.5, 0.5), (2, 1), (3, 1)],
        [(0.5, 0.5), (1, 0.5), (1.5, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 1), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
    ],
    cadences=[[(0, 1), (1, 3)], [(0, 0.5), (0.5, 0.5), (1, 3)], [(0, 2), (2, 2)]],
)

BOSSA = Groove(
    bass=[(0, 1.5, "R"), (1.5, 0.5, "5"), (2, 1.5, "5"), (3.5, 0.5, "R")],
    comp=[(0, 0.5, None), (1, 0.5, None), (1.5, 0.5, None), (2.5, 0.5, None), (3.5, 0.5, None)],
    drums={
        SIDE_STICK: [(0, 58), (1.5, 54), (3, 58), (4.5, 54), (6, 58)],
        KICK: [(0, 62), (1.5, 48), (2, 60), (3.5, 48), (4, 62), (5.5, 48), (6, 60), (7.5, 48)],
        MARACAS: hits([o + 4 * bar for bar in (0, 1) for o in EIGHTHS], 36, 2, 8),
    },
    fill={SIDE_STICK: [(3, 60), (3.5, 64)], LOW_TIMBALE: [(3.75, 52)]},
    cells=[
        [(0, 1.5), (1.5, 0.5), (2, 2)],
        [(0, 0.5), (0.5, 0.5), (1, 1), (2, 0.5), (2.5, 1.5)],
        [(0.5, 1), (1.5, 1), (2.5, 1.5)],
        [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
    ],
    cadences=[[(0, 4)], [(0, 1.5), (1.5, 2.5)]],
    drum_bars=2,
)

# Mento: a walking bass, the banjo on every off-beat, a bright back beat.
MENTO = Groove(
    bass=[(0, 1, "R"), (1, 1, "3"), (2, 1, "5"), (3, 1, "A")],
    comp=[(o, 0.3, None) for o in OFFBEATS],
    drums={
        KICK: [(0, 84), (2, 78)],
        SIDE_STICK: [(1, 72), (3, 76)],
        CLOSED_HAT: hits(OFFBEATS, 56),
        MARACAS: hits(EIGHTHS, 40, 2, -6),
    },
    fill=SNARE_FILL,
    cells=[
        [(0, 0.5), (0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 0.5), (2.5, 1.5)],
        [(0.5, 0.5), (1, 1), (2, 0.5), (2.5, 0.5), (3, 1)],
        [(0, 0.5), (0.5, 0.5), (1, 1), (2, 1), (3, 0.5), (3.5, 0.5)],
    ],
    cadences=[[(0, 1), (1, 3)], [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)], [(0, 3)]],
)

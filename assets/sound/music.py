"""The music: eight looping tracks in island and latin grooves, composed here, rendered with fluidsynth.

Song titles (the table songs' titles are the game's song-title setting):
    Menus       "Front Porch Calypso"
    results     "Victory Lap"
    GameRoom1   "Domino Calypso"
    GameRoom2   "Harbour Skank"
    GameRoom3   "Montuno Market"
    GameRoom4   "Carnival Road"
    GameRoom5   "Sunset Bossa"
    GameRoom6   "Rum Shop Mento"

Each track is rendered three times over and the middle pass is kept: it begins with the tails of the notes
that end the pass before it, exactly as when the player loops it, and its first moment is blended with the
start of the pass after it, so the loop has no seam.
"""
import pathlib

from lib import grooves
from lib.arrange import Part, Score, Section, arrange
from lib.audio import MUSIC_PEAK, MUSIC_RMS, RATE, level
from lib.model import Sound

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# Key notes, as MIDI pitches.
B_FLAT_3, C4, D4, E_FLAT_4, F4, G4 = 58, 60, 62, 63, 65, 67

# General MIDI programs, counted from 0.
STEEL_DRUMS, MARIMBA, VIBRAPHONE, NYLON_GUITAR, STEEL_GUITAR = 114, 12, 11, 24, 25
CLEAN_GUITAR, ACOUSTIC_BASS, FINGER_BASS, PIANO, PERCUSSIVE_ORGAN = 27, 32, 33, 0, 17
FLUTE, CLARINET, TRUMPET, HARMONICA, BANJO, SLOW_STRINGS, BRASS = 73, 71, 56, 22, 105, 49, 61

steel = Part(STEEL_DRUMS, volume=105, pan=72)
marimba_under = Part(MARIMBA, volume=80, pan=44)


def menus():
    a = ["I", "I", "IV", "V7", "I", "vi", "ii V7", "I"]
    b = ["IV", "IV", "I", "I", "ii7", "V7", "I", "V7"]
    form = [Section("A", a, steel), Section("A", a, Part(MARIMBA, pan=70), marimba_under),
            Section("B", b, Part(FLUTE, volume=90, pan=70)), Section("A", a, steel, marimba_under)]
    return Score("Menus", bpm=100, tonic=F4, minor=False, groove=grooves.CALYPSO, form=form,
                 bass=Part(ACOUSTIC_BASS, volume=96), comp=Part(NYLON_GUITAR, volume=72, pan=40), seed=101)


def results():
    a = ["I", "IV", "I", "V7", "I", "IV", "V7", "I"]
    b = ["IV", "V7", "iii", "vi", "ii", "V7", "I", "V7"]
    lead = Part(STEEL_DRUMS, volume=105, pan=72, octave=1)
    horns = Part(BRASS, volume=78, pan=50)
    form = [Section("A", a, lead), Section("A", a, lead, horns), Section("B", b, Part(TRUMPET, volume=92, pan=66)),
            Section("A", a, lead, horns)]
    return Score("results", bpm=110, tonic=B_FLAT_3, minor=False, groove=grooves.SOCA, form=form,
                 bass=Part(FINGER_BASS, volume=96), comp=Part(CLEAN_GUITAR, volume=75, pan=38), seed=202)


def domino_calypso():
    a = ["I", "I", "IV", "IV", "V7", "V7", "I", "I V7"]
    b = ["vi", "ii", "V7", "I", "vi", "ii", "V7", "V7"]
    form = [Section("A", a, steel), Section("A", a, steel, marimba_under), Section("B", b, Part(MARIMBA, pan=70)),
            Section("A", a, steel, marimba_under)]
    return Score("GameRoom1", bpm=104, tonic=G4, minor=False, groove=grooves.CALYPSO, form=form,
                 bass=Part(ACOUSTIC_BASS, volume=96), comp=Part(STEEL_GUITAR, volume=78, pan=38), seed=303)


def harbour_skank():
    a = ["i", "bVII", "i", "bVII", "iv", "i", "bVI bVII", "i"]
    b = ["bIII", "bVII", "iv", "i", "bIII", "bVII", "iv", "V7"]
    harmonica = Part(HARMONICA, volume=112, pan=70)
    form = [Section("A", a, harmonica), Section("B", b, Part(MARIMBA, pan=72)),
            Section("A", a, harmonica, Part(MARIMBA, volume=70, pan=44))]
    return Score("GameRoom2", bpm=78, tonic=D4, minor=True, groove=grooves.REGGAE, form=form,
                 bass=Part(FINGER_BASS, volume=108, reverb=20), comp=Part(PERCUSSIVE_ORGAN, volume=88, pan=40),
                 seed=404)


def montuno_market():
    a = ["I", "IV", "V7", "IV", "I", "IV", "V7", "I"]
    b = ["ii7", "V7", "I", "vi", "ii7", "V7", "I", "V7"]
    flute = Part(FLUTE, volume=92, pan=72)
    form = [Section("A", a, flute), Section("A", a, Part(MARIMBA, pan=72)),
            Section("B", b, Part(TRUMPET, volume=88, pan=70)), Section("A", a, flute, marimba_under)]
    return Score("GameRoom3", bpm=96, tonic=G4, minor=False, groove=grooves.SON, form=form,
                 bass=Part(ACOUSTIC_BASS, volume=112), comp=Part(PIANO, volume=80, pan=42), seed=505, comp_centre=64)


def carnival_road():
    a = ["I", "I", "IV", "V7", "I", "I", "IV V7", "I"]
    b = ["vi", "IV", "I", "V7", "vi", "IV", "ii", "V7"]
    doubled = Part(STEEL_DRUMS, volume=82, pan=48)
    form = [Section("A", a, steel), Section("A", a, steel, doubled), Section("B", b, Part(MARIMBA, pan=70)),
            Section("B", b, steel, doubled), Section("A", a, steel, doubled)]
    return Score("GameRoom4", bpm=118, tonic=E_FLAT_4, minor=False, groove=grooves.SOCA, form=form,
                 bass=Part(FINGER_BASS, volume=98), comp=Part(CLEAN_GUITAR, volume=72, pan=36), seed=606)


def sunset_bossa():
    a = ["Imaj7", "Imaj7", "ii7", "V7", "iii7", "vi7", "ii7", "V7"]
    b = ["IVmaj7", "IVmaj7", "iii7", "vi7", "ii7", "V7", "Imaj7", "V7"]
    vibes = Part(VIBRAPHONE, volume=120, pan=70)
    form = [Section("A", a, vibes), Section("A", a, Part(FLUTE, volume=96, pan=70)), Section("B", b, vibes),
            Section("A", a, vibes, Part(FLUTE, volume=70, pan=46))]
    return Score("GameRoom5", bpm=88, tonic=D4, minor=False, groove=grooves.BOSSA, form=form,
                 bass=Part(ACOUSTIC_BASS, volume=108), comp=Part(NYLON_GUITAR, volume=70, pan=42), seed=707,
                 comp_centre=57, pad=Part(SLOW_STRINGS, volume=50, reverb=70))


def rum_shop_mento():
    a = ["I", "vi", "ii", "V7", "I", "vi", "ii V7", "I"]
    b = ["IV", "I", "V7", "I", "IV", "I", "ii", "V7"]
    clarinet = Part(CLARINET, volume=92, pan=70)
    high_steel = Part(STEEL_DRUMS, volume=100, pan=72, octave=1)
    form = [Section("A", a, clarinet), Section("A", a, high_steel), Section("B", b, Part(MARIMBA, pan=70, octave=1)),
            Section("A", a, clarinet, Part(MARIMBA, volume=72, pan=44, octave=1)), Section("B", b, high_steel)]
    return Score("GameRoom6", bpm=120, tonic=C4, minor=False, groove=grooves.MENTO, form=form,
                 bass=Part(ACOUSTIC_BASS, volume=96), comp=Part(BANJO, volume=70, pan=38), seed=808)


def track(score: Score) -> Sound:
    song, beats = arrange(score)
    samples = round(song.seconds(beats) * int(RATE))
    blend = int(RATE) // 10
    return Sound(score.name, [
        ["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", RATE, "-F", "{tmp}.render.wav", SOUNDFONT, "{tmp}.mid"],
        ["sox", "{tmp}.render.wav", "{tmp}.loop.wav", "trim", f"{samples}s", f"{samples}s"],
        # The synthesiser's chorus and its block timing make each pass differ by a hair, so the first tenth
        # of a second of the loop is blended into the start of the next pass, which follows its end exactly.
        ["sox", "{tmp}.render.wav", "{tmp}.next.wav", "trim", f"{2 * samples}s", f"{blend}s",
         "fade", "t", "0", f"{blend}s", f"{blend}s"],
        ["sox", "{tmp}.loop.wav", "{tmp}.start.wav", "trim", "0", f"{blend}s", "fade", "t", f"{blend}s"],
        ["sox", "{tmp}.loop.wav", "{tmp}.body.wav", "trim", f"{blend}s"],
        ["sox", "-m", "-v", "1", "{tmp}.start.wav", "-v", "1", "{tmp}.next.wav", "{tmp}.joined.wav"],
        ["sox", "{tmp}.joined.wav", "{tmp}.body.wav", "{tmp}.seamless.wav"],
        level("{tmp}.seamless.wav", MUSIC_PEAK, MUSIC_RMS),
    ], music=True, files={"{tmp}.mid": song.repeated(3, beats).to_bytes()})


SCORES = [menus, results, domino_calypso, harbour_skank, montuno_market, carnival_road, sunset_bossa, rum_shop_mento]


def sounds():
    if not pathlib.Path(SOUNDFONT).exists():
        raise SystemExit(f"music: the General MIDI sound font {SOUNDFONT} is missing (Debian: fluid-soundfont-gm)")
    return [track(score()) for score in SCORES]

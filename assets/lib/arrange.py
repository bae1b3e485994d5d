"""Turns a short score (key, chords per bar, form, a groove and the instruments) into a MIDI song: a
bass line, strummed or picked chords, percussion and a composed melody.

The melody is written by rule from a seeded random source, so a score always gives the same song:
strong beats take chord tones, the notes between move by scale steps, phrases rise and fall over four
bars, and the second phrase of a section repeats the start of the first before it cadences.
"""
import dataclasses
import math
import random
import re
from typing import Dict, List, Optional, Sequence, Tuple

from lib.midi import DRUM_CHANNEL, Song

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
_DEGREES = {"I": 0, "II": 2, "III": 4, "IV": 5, "V": 7, "VI": 9, "VII": 11}
_QUALITIES = {  # (upper-case numeral, lower-case numeral) -> intervals above the root
    "": ((0, 4, 7), (0, 3, 7)),
    "7": ((0, 4, 7, 10), (0, 3, 7, 10)),
    "maj7": ((0, 4, 7, 11), (0, 4, 7, 11)),
    "6": ((0, 4, 7, 9), (0, 3, 7, 9)),
    "dim": ((0, 3, 6), (0, 3, 6)),
}

Cell = Sequence[Tuple[float, float]]  # (onset, length) in beats within a bar


@dataclasses.dataclass(frozen=True)
class Chord:
    root: int  # pitch class, 0 = C
    intervals: Tuple[int, ...]

    def pitch_classes(self):
        return [(self.root + i) % 12 for i in self.intervals]


def parse_chord(symbol: str, tonic: int) -> Chord:
    """A Roman numeral in the key of `tonic` (a MIDI pitch): "I", "vi7", "bVII", "IVmaj7", "V7"."""
    parts = re.fullmatch(r"(b?)([IViv]+)(.*)", symbol)
    if not parts or parts[2].upper() not in _DEGREES or parts[3] not in _QUALITIES:
        raise ValueError(f"unknown chord {symbol!r}")
    flat, numeral, quality = parts[1] == "b", parts[2], parts[3]
    major, minor = _QUALITIES[quality]
    root = (tonic + _DEGREES[numeral.upper()] - (1 if flat else 0)) % 12
    return Chord(root, major if numeral.isupper() else minor)


def nearest(pitch_classes, near: float, lo: int = 0, hi: int = 127) -> int:
    """The pitch of one of `pitch_classes` closest to `near`, within lo..hi."""
    candidates = [p for p in range(lo, hi + 1) if p % 12 in pitch_classes]
    return min(candidates, key=lambda p: (abs(p - near), p))


def voicing(chord: Chord, centre: int) -> List[int]:
    """The chord in close position around `centre`, low to high."""
    return sorted(nearest([pc], centre) for pc in chord.pitch_classes())


@dataclasses.dataclass(frozen=True)
class Groove:
    """How one style of song plays a bar. Onsets are in beats; drum patterns may span two bars."""
    # (onset, length, degree): "R" root, "3", "5", "8" octave, "A" a half step below the next bar's root,
    # "N" the next bar's root, played early
    bass: Sequence[Tuple[float, float, str]]
    comp: Sequence[Tuple[float, float, Optional[int]]]  # (onset, length, None whole chord or a voicing index)
    drums: Dict[int, Sequence[Tuple[float, int]]]  # GM drum note -> (onset, velocity)
    fill: Dict[int, Sequence[Tuple[float, int]]]  # replaces the drums from its first onset in a section's last bar
    cells: Sequence[Cell]  # melody rhythms inside a phrase
    cadences: Sequence[Cell]  # melody rhythms of a phrase's last bar
    drum_bars: int = 1
    swing: float = 0.0  # delay of the off-beat eighths, in beats


@dataclasses.dataclass(frozen=True)
class Part:
    """A melodic voice: its General MIDI program and where it sits in the mix."""
    program: int
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    octave: int = 0  # transposition of the melody for this voice, in octaves


@dataclasses.dataclass(frozen=True)
class Section:
    name: str
    chords: Sequence[str]  # one entry a bar; "I V7" splits the bar in two halves
    lead: Part
    harmony: Optional[Part] = None  # doubles the melody a third below


@dataclasses.dataclass(frozen=True)
class Score:
    name: str
    bpm: float
    tonic: int  # MIDI pitch of the key note, as the melody's centre
    minor: bool
    groove: Groove
    form: Sequence[Section]
    bass: Part
    comp: Part
    seed: int
    comp_centre: int = 60
    pad: Optional[Part] = None  # held chords under everything


def bar_chords(entry: str, tonic: int) -> List[Tuple[float, Chord]]:
    symbols = entry.split()
    step = 4.0 / len(symbols)
    return [(i * step, parse_chord(s, tonic)) for i, s in enumerate(symbols)]


def chord_at(chords: List[Tuple[float, Chord]], beat: float) -> Chord:
    return [c for onset, c in chords if onset <= beat + 1e-9][-1]


class Melody:
    """Composes the melody of one section, bar by bar."""

    def __init__(self, score: Score, rng: random.Random):
        self.rng = rng
        self.groove = score.groove
        self.scale = [(score.tonic + s) % 12 for s in (MINOR if score.minor else MAJOR)]
        self.tonic_pc = score.tonic % 12
        self.base = score.tonic + 2
        self.lo, self.hi = score.tonic - 5, score.tonic + 19

    def scale_for(self, chord: Chord) -> List[int]:
        """The key's scale with the chord's own notes let in: over the major dominant of a minor key the
        leading tone replaces the note a half step from it, so melody and chord never rub."""
        scale = list(self.scale)
        for tone in chord.pitch_classes():
            if tone not in scale:
                raised = (tone - 1) % 12
                replaced = raised if raised in scale else (tone + 1) % 12
                scale = [tone if s == replaced else s for s in scale]
        return scale

    def scale_step(self, pitch: int, steps: int, chord: Chord) -> int:
        scale = self.scale_for(chord)
        scale_pitches = [p for p in range(self.lo - 12, self.hi + 13) if p % 12 in scale]
        at = min(range(len(scale_pitches)), key=lambda i: abs(scale_pitches[i] - pitch))
        return scale_pitches[max(0, min(len(scale_pitches) - 1, at + steps))]

    def pitch(self, previous: int, chord: Chord, strong: bool, aim: float) -> int:
        towards = 1 if aim > previous else -1
        if strong:
            wanted = previous + max(-5.0, min(5.0, aim - previous)) + self.rng.choice([-2, -1, 0, 1, 2])
            return nearest(chord.pitch_classes(), wanted, self.lo, self.hi)
        step = self.rng.choices([towards, 2 * towards, -towards], weights=[6, 2, 2])[0]
        moved = self.scale_step(previous, step, chord)
        return moved if self.lo <= moved <= self.hi else self.scale_step(previous, -step, chord)

    def snap(self, pitch: int, chord: Chord, strong: bool) -> int:
        if strong and pitch % 12 not in chord.pitch_classes():
            return nearest(chord.pitch_classes(), pitch, self.lo, self.hi)
        return pitch if pitch % 12 in self.scale_for(chord) else self.scale_step(pitch, 0, chord)

    def compose(self, bars: List[List[Tuple[float, Chord]]]) -> List[Tuple[float, float, int]]:
        """(beat, length, pitch) for the section; repeats of the opening are re-fitted to their chords."""
        notes: List[Tuple[float, float, int]] = []
        previous = self.base + 2
        opening: List[List[Tuple[float, float, int]]] = []
        for b, chords in enumerate(bars):
            in_phrase = b % 4
            last_bar = b == len(bars) - 1
            if in_phrase == 0:
                height = self.rng.choice([5, 7, 9, 11])
            if b >= 4 and in_phrase < 2 and len(opening) > in_phrase:
                bar_notes = [(o, d, self.snap(p, chord_at(chords, o), o in (0.0, 2.0)))
                             for o, d, p in opening[in_phrase]]
            else:
                cadence = in_phrase == 3 or last_bar
                cell = self.rng.choice(self.groove.cadences if cadence else self.groove.cells)
                bar_notes = []
                for k, (onset, length) in enumerate(cell):
                    # Each phrase rises to its own height and comes back down for its cadence.
                    aim = self.base + height * math.sin(math.pi * min(1.0, (in_phrase + onset / 4) / 3.5))
                    chord = chord_at(chords, onset)
                    strong = k == 0 or onset in (0.0, 2.0)
                    p = self.pitch(previous, chord, strong, aim)
                    if cadence and k == len(cell) - 1:
                        # The section's last note comes home to the key note when the chord allows.
                        ends_home = last_bar and self.tonic_pc in chord.pitch_classes()
                        p = nearest([self.tonic_pc] if ends_home else chord.pitch_classes(), p, self.lo, self.hi)
                    bar_notes.append((onset, length, p))
                    previous = p
            if b < 2:
                opening.append(bar_notes)
            if bar_notes:
                previous = bar_notes[-1][2]
            notes += [(b * 4 + o, d, p) for o, d, p in bar_notes]
        return notes

    def third_below(self, pitch: int, chord: Chord) -> int:
        return self.scale_step(pitch, -2, chord)


def swung(onset: float, swing: float) -> float:
    return onset + swing if abs((onset % 1) - 0.5) < 1e-9 else onset


def bass_pitch(degree: str, chord: Chord, next_chord: Chord, low: int) -> int:
    root = nearest([chord.root], low + 6, low, low + 12)
    if degree == "R":
        return root
    if degree == "8":
        return root + 12
    if degree in ("A", "N"):
        following = nearest([next_chord.root], low + 6, low, low + 12)
        return following - 1 if degree == "A" else following
    interval = {"3": chord.intervals[1], "5": 7}[degree]
    return root + interval


class Arranger:
    """Plays a score's form into the tracks of a song, section by section."""

    def __init__(self, score: Score):
        self.score = score
        self.groove = score.groove
        self.rng = random.Random(score.seed)
        self.song = Song(score.bpm)
        self.bass = self._track("bass", 4, score.bass)
        self.comp = self._track("comp", 3, score.comp)
        self.pad = score.pad and self._track("pad", 5, score.pad)
        self.drums = self.song.track("percussion", DRUM_CHANNEL, reverb=30)
        self.voices: Dict[Part, object] = {}
        self.melodies: Dict[str, List[Tuple[float, float, int]]] = {}
        self.writer = Melody(score, self.rng)
        self.all_bars = [bar_chords(e, score.tonic) for s in score.form for e in s.chords]

    def _track(self, name, channel, part: Part):
        return self.song.track(name, channel, part.program, volume=part.volume, pan=part.pan, reverb=part.reverb)

    def voice(self, part: Part):
        """One track for each melodic voice, on a channel of its own."""
        if part not in self.voices:
            free = [c for c in range(16) if c not in (3, 4, 5, DRUM_CHANNEL)]
            self.voices[part] = self._track(f"melody {len(self.voices) + 1}", free[len(self.voices)], part)
        return self.voices[part]

    def human(self, velocity):
        return velocity + self.rng.randint(-6, 6)

    def at(self, onset):
        return swung(onset, self.groove.swing)

    def play_melody(self, section: Section, start: float, bars):
        if section.name not in self.melodies:
            self.melodies[section.name] = self.writer.compose(bars)
        tune = self.melodies[section.name]
        lead = self.voice(section.lead)
        for i, (onset, length, pitch) in enumerate(tune):
            following = tune[i + 1][0] if i + 1 < len(tune) else len(bars) * 4
            held = min(length, following - onset) * 0.92
            accent = 96 if onset % 4 == 0 else 86
            lead.note(start + self.at(onset), held, pitch + 12 * section.lead.octave, self.human(accent))
            if section.harmony:
                chord = chord_at(bars[int(onset // 4)], onset % 4)
                below = self.writer.third_below(pitch, chord) + 12 * section.harmony.octave
                self.voice(section.harmony).note(start + self.at(onset), held, below, self.human(accent - 14))

    def play_bar(self, bar: int, chords, last_of_section: bool):
        start = bar * 4
        next_chord = self.all_bars[(bar + 1) % len(self.all_bars)][0][1]
        for onset, length, degree in self.groove.bass:
            pitch = bass_pitch(degree, chord_at(chords, onset), next_chord, 33)
            self.bass.note(start + self.at(onset), length * 0.9, pitch, self.human(100 if onset == 0 else 88))
        for onset, length, index in self.groove.comp:
            tones = voicing(chord_at(chords, onset), self.score.comp_centre)
            picked = tones if index is None else [tones[index % len(tones)] + 12 * (index // len(tones))]
            for k, p in enumerate(picked):
                # A strum: each string a little after the one below it.
                self.comp.note(start + self.at(onset) + 0.012 * k, length * 0.85, p, self.human(72))
        if self.pad:
            span = 4.0 / len(chords)
            for onset, chord in chords:
                for p in voicing(chord, self.score.comp_centre - 5):
                    self.pad.note(start + onset, span * 0.98, p, 52)
        self.play_drums(bar, last_of_section)

    def play_drums(self, bar: int, last_of_section: bool):
        g = self.groove
        start = bar * 4
        fill = g.fill if last_of_section else {}
        fill_from = min((o for hits in fill.values() for o, _ in hits), default=4.0)
        pattern_start = 4 * (bar % g.drum_bars)
        for note, hits in g.drums.items():
            for onset, velocity in hits:
                local = onset - pattern_start
                if 0 <= local < fill_from:
                    self.drums.note(start + self.at(local), 0.25, note, self.human(velocity))
        for note, hits in fill.items():
            for onset, velocity in hits:
                self.drums.note(start + onset, 0.25, note, self.human(velocity))

    def play(self) -> Tuple[Song, float]:
        bar = 0
        for section in self.score.form:
            bars = [bar_chords(e, self.score.tonic) for e in section.chords]
            self.play_melody(section, bar * 4.0, bars)
            for b, chords in enumerate(bars):
                self.play_bar(bar + b, chords, b == len(bars) - 1)
            bar += len(bars)
        return self.song, bar * 4.0


def arrange(score: Score) -> Tuple[Song, float]:
    """The song and the length of one pass through its form, in beats."""
    return Arranger(score).play()

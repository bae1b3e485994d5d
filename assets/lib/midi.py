"""Standard MIDI Files written by hand: a song is a tempo and a few tracks of timed notes.

Times and lengths are in beats (quarter notes, floats); they are turned into ticks only when the
file is written, so scores can be written in musical terms.
"""
import dataclasses
import struct
from typing import List, Tuple

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9  # General MIDI's percussion channel (channel 10 counted from 1)


def variable_length(value: int) -> bytes:
    """MIDI's variable-length quantity: seven bits a byte, the high bit set on all but the last."""
    if value < 0:
        raise ValueError("negative delta time")
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(groups))


def _clamp7(value: int) -> int:
    return max(0, min(127, int(value)))


@dataclasses.dataclass
class Track:
    name: str
    channel: int
    program: int = 0  # General MIDI program, ignored on the drum channel
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    notes: List[Tuple[float, float, int, int]] = dataclasses.field(default_factory=list)

    def note(self, start: float, length: float, pitch: int, velocity: int):
        if length <= 0:
            raise ValueError(f"{self.name}: note of no length at beat {start}")
        self.notes.append((start, length, int(pitch), _clamp7(velocity)))

    def events(self) -> List[Tuple[int, int, bytes]]:
        """(tick, order, message) triples; at one tick note-offs go before note-ons so a repeated
        pitch is not cut short by its own release."""
        ch = self.channel
        out = [
            (0, 0, bytes([0xB0 | ch, 7, _clamp7(self.volume)])),
            (0, 0, bytes([0xB0 | ch, 10, _clamp7(self.pan)])),
            (0, 0, bytes([0xB0 | ch, 91, _clamp7(self.reverb)])),
        ]
        if ch != DRUM_CHANNEL:
            out.append((0, 0, bytes([0xC0 | ch, _clamp7(self.program)])))
        for start, length, pitch, velocity in self.notes:
            on = round(start * TICKS_PER_BEAT)
            off = max(on + 1, round((start + length) * TICKS_PER_BEAT))
            out.append((on, 2, bytes([0x90 | ch, _clamp7(pitch), max(1, velocity)])))
            out.append((off, 1, bytes([0x80 | ch, _clamp7(pitch), 0])))
        return sorted(out, key=lambda e: (e[0], e[1]))


def _chunk(kind: bytes, body: bytes) -> bytes:
    return kind + struct.pack(">I", len(body)) + body


def _track_chunk(events, name: str) -> bytes:
    body = bytearray(b"\x00\xff\x03" + variable_length(len(name.encode())) + name.encode())
    now = 0
    for tick, _, message in events:
        body += variable_length(tick - now) + message
        now = tick
    body += b"\x00\xff\x2f\x00"
    return _chunk(b"MTrk", bytes(body))


@dataclasses.dataclass
class Song:
    bpm: float
    tracks: List[Track] = dataclasses.field(default_factory=list)
    beats_per_bar: int = 4

    def track(self, name, channel, program=0, **mix) -> Track:
        t = Track(name, channel, program, **mix)
        self.tracks.append(t)
        return t

    def repeated(self, passes: int, beats: float) -> "Song":
        """The song played `passes` times in a row, one pass being `beats` long."""
        tracks = [dataclasses.replace(t, notes=[(start + k * beats, length, pitch, velocity)
                                                for k in range(passes) for start, length, pitch, velocity in t.notes])
                  for t in self.tracks]
        return Song(self.bpm, tracks, self.beats_per_bar)

    def seconds(self, beats: float) -> float:
        return beats * 60.0 / self.bpm

    def to_bytes(self) -> bytes:
        """A format-1 file: a tempo track, then one track per part."""
        tempo = round(60_000_000 / self.bpm)
        meta = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                (0, 0, bytes([0xFF, 0x58, 0x04, self.beats_per_bar, 2, 24, 8]))]
        chunks = [_track_chunk(meta, "tempo")] + [_track_chunk(t.events(), t.name) for t in self.tracks]
        header = _chunk(b"MThd", struct.pack(">HHH", 1, len(chunks), TICKS_PER_BEAT))
        return header + b"".join(chunks)

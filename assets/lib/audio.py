"""Command lines shared by the sound recipes: sox synthesis in layers, mixing, and the final level."""
import dataclasses
import pathlib
import sys
from typing import List, Optional, Sequence

RATE = "44100"
LEVEL_SCRIPT = str(pathlib.Path(__file__).resolve().with_name("level.py"))

# Loudness of each kind of sound, so that effects, voice and music sit together in the mix: the voice
# stands clear above the music, effects are short peaks that need headroom rather than a loud RMS.
VOICE_RMS, VOICE_PEAK = -19.0, -1.5
MUSIC_RMS, MUSIC_PEAK = -24.0, -1.5
EFFECT_PEAK = -3.0
OGG_QUALITY = 5.0


def level(source: str, peak: float, rms: Optional[float] = None) -> List[str]:
    """The last step of every recipe: the scratch file brought to its loudness and encoded as {out}."""
    cmd = [sys.executable, LEVEL_SCRIPT, source, "{out}", "--peak", f"{peak:g}", "--quality", f"{OGG_QUALITY:g}"]
    if rms is not None:
        cmd += ["--rms", f"{rms:g}"]
    return cmd


@dataclasses.dataclass(frozen=True)
class Layer:
    """One synthesised strand of an effect: sox `synth` arguments, then effects, placed at a start time."""
    seconds: float
    synth: Sequence[str]
    effects: Sequence[str] = ()
    start: float = 0.0
    gain_db: float = 0.0

    def command(self, path: str) -> List[str]:
        return (["sox", "-n", "-r", RATE, "-c", "1", path, "synth", f"{self.seconds:g}", *self.synth, *self.effects,
                 "gain", f"{self.gain_db:g}", "pad", f"{self.start:g}"])


def layered(layers: Sequence[Layer], after: Sequence[str] = ()) -> List[List[str]]:
    """Commands that render each layer and mix them into "{tmp}.mix.wav", with `after` applied to the mix.
    sox scales a mix of n inputs by 1/n; the final level step makes up for it."""
    if not layers:
        raise ValueError("an effect needs at least one layer")
    paths = [f"{{tmp}}.{i}.wav" for i in range(len(layers))]
    commands = [layer.command(path) for layer, path in zip(layers, paths)]
    mix = ["sox", "-m", *paths] if len(paths) > 1 else ["sox", *paths]
    commands.append(mix + ["{tmp}.mix.wav", *after])
    return commands

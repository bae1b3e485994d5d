"""The two kinds of asset the build knows."""
import dataclasses
import hashlib
import pathlib
import subprocess
from typing import Callable, Dict, List, Optional, Tuple


@dataclasses.dataclass
class Sprite:
    name: str
    width: int
    height: int
    frames: List[str]  # SVG documents, one a frame, drawn in a width x height view box
    origin: Tuple[int, int] = (0, 0)
    bbox: Optional[Tuple[int, int, int, int]] = None  # left, top, right, bottom inclusive; None: whole frame
    supersample: int = 1  # rasterise larger than drawn, for pictures shown enlarged

    def __post_init__(self):
        if self.bbox is None:
            self.bbox = (0, 0, self.width - 1, self.height - 1)
        self.origin = tuple(self.origin)
        self.bbox = tuple(self.bbox)


def svg(width, height, body, defs=""):
    """An SVG document whose view box is the sprite's frame."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


@dataclasses.dataclass
class Sound:
    name: str
    commands: List[List[str]]  # shell-free command lines; "{out}" stands for the output file, "{tmp}" a scratch prefix
    music: bool = False
    extension: str = "ogg"
    # Scratch inputs written before the commands run, by name ("{tmp}.mid"): data composed in Python,
    # such as a score, that the commands then render.
    files: Dict[str, bytes] = dataclasses.field(default_factory=dict)

    def file_name(self):
        return f"{self.name}.{self.extension}"

    def recipe(self):
        if not self.files:
            return repr(self.commands)
        digests = sorted((name, hashlib.sha256(data).hexdigest()) for name, data in self.files.items())
        return repr(self.commands) + repr(digests)

    def make(self, out):
        tmp = str(out) + ".tmp"

        def expand(text):
            return text.replace("{out}", str(out)).replace("{tmp}", tmp)

        scratch = pathlib.Path(tmp).parent
        try:
            for name, data in self.files.items():
                pathlib.Path(expand(name)).write_bytes(data)
            for cmd in self.commands:
                done = subprocess.run([expand(part) for part in cmd], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, text=True)
                if done.returncode != 0:
                    raise RuntimeError(f"{self.name}: {' '.join(cmd)} failed:\n{done.stderr}")
        finally:
            for leftover in scratch.glob(pathlib.Path(tmp).name + "*"):
                leftover.unlink()

"""The two kinds of asset the build knows."""
import dataclasses
import subprocess
from typing import Callable, List, Optional, Tuple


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

    def file_name(self):
        return f"{self.name}.{self.extension}"

    def recipe(self):
        return repr(self.commands)

    def make(self, out):
        tmp = str(out) + ".tmp"
        for cmd in self.commands:
            subprocess.run([part.replace("{out}", str(out)).replace("{tmp}", tmp) for part in cmd], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

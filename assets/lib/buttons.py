"""Buttons: a raised face on a lip, frame 0 standing up and frame 1 pushed down onto its lip.

Every button of the game is drawn here so they share one shape, one light and one way of being pressed.
"""
import dataclasses
from typing import Callable, List, Optional, Tuple

from lib import palette as P
from lib.model import Sprite, svg
from lib.shapes import CAPTION, DISPLAY, embossed_text, linear, rect


@dataclasses.dataclass(frozen=True)
class Style:
    light: str
    base: str
    dark: str
    lip: str
    rim: str
    ink: str          # caption colour
    ink_shadow: str   # the drop under the caption


STYLES = {
    "red": Style(P.RED_LIGHT, P.RED, P.RED_DARK, "#4d110d", P.GOLD, P.IVORY, "#3b0b08"),
    "green": Style("#2f8a5e", P.FELT_LIGHT, P.FELT, P.FELT_DARK, P.GOLD, P.IVORY, "#04170e"),
    "wood": Style(P.WOOD_GLOW, P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK, P.GOLD, P.IVORY, "#2a1406"),
    "gold": Style(P.GOLD_LIGHT, P.GOLD, "#b48a26", P.GOLD_DARK, P.IVORY, P.WOOD_DARK, "#f9e7b0"),
    "ivory": Style(P.WHITE, P.IVORY, P.IVORY_SHADE, P.IVORY_EDGE, P.GOLD, P.WOOD_DARK, P.WHITE),
    "dim": Style("#6c6c64", "#55554f", "#3f3f3a", "#242421", "#8d8d84", "#d9d9d0", "#111110"),
}

# An icon is drawn into a box (x, y, size) in the caption's colour.
Icon = Callable[[float, float, float, str], str]


def lip_depth(h):
    return max(4.0, round(h * 0.09, 1))


def face(w, h, style: Style, pressed: bool, radius: Optional[float] = None, gid: str = "bf") -> Tuple[str, str, float]:
    """(defs, body, top) of a button face filling a w x h frame; top is where the face starts (it sinks when
    pressed)."""
    d = lip_depth(h)
    r = radius if radius is not None else min(h * 0.3, 18)
    top = d - 1 if pressed else 0.0
    fh = h - d - 1
    colours = [(0, style.dark), (1, style.base)] if pressed else [(0, style.light), (0.55, style.base), (1, style.dark)]
    defs = linear(gid, colours)
    body = rect(1.5, d + 0.5, w - 3, fh, r, fill=P.BLACK, fill_opacity="0.35")  # shadow on the ground
    body += rect(1, d - 1, w - 2, fh, r, fill=style.lip)
    body += rect(1, top + 0.5, w - 2, fh, r, fill=f"url(#{gid})", stroke=style.rim, stroke_width="2")
    if not pressed:
        # A gloss across the upper part of a standing face.
        body += rect(6, top + 3, w - 12, fh * 0.42, max(r - 4, 2), fill=P.WHITE, fill_opacity="0.18")
    else:
        body += rect(3, top + 2.5, w - 6, fh - 4, max(r - 2, 2), fill="none", stroke=P.BLACK, stroke_opacity="0.25",
                     stroke_width="3")
    return defs, body, top


def text_width(text, size, family):
    """Rough width of a caption: enough to centre it and keep it inside its face."""
    if family == DISPLAY:
        em = sum(0.25 if c == " " else 0.62 if c.isupper() else 0.47 for c in text)
    else:
        em = sum(0.2 if c == " " else 0.41 for c in text)
    return em * size


def caption_size(h, text, w, family):
    size = h * (0.5 if family == DISPLAY else 0.56)
    return min(size, (w - 28) / max(text_width(text, 1, family), 0.1))


def button(name, w, h, text="", style="red", origin: Tuple[int, int] = (0, 0), family=CAPTION,
           icon: Optional[Icon] = None, frames: Optional[List[bool]] = None, size: Optional[float] = None) -> Sprite:
    """A two-frame button (0 standing, 1 pressed) with a baked caption and an optional icon before it."""
    s = STYLES[style]
    out = []
    for pressed in (frames if frames is not None else [False, True]):
        defs, body, top = face(w, h, s, pressed)
        fh = h - lip_depth(h) - 1
        cy = top + fh / 2
        icon_size = fh * 0.56 if icon else 0
        text_size = size or (caption_size(h, text, w - icon_size, family) if text else 0)
        gap = 8 if icon and text else 0
        text_w = text_width(text, text_size, family)
        left = (w - (icon_size + gap + text_w)) / 2
        if icon:
            body += icon(left, cy - icon_size / 2, icon_size, s.ink)
        if text:
            baseline = cy + text_size * (0.35 if family == CAPTION else 0.3)
            tx = left + icon_size + gap + text_w / 2 if icon else w / 2
            body += embossed_text(tx, baseline, text, text_size, family, s.ink, s.ink_shadow, depth=1.5)
        out.append(svg(w, h, body, defs))
    return Sprite(name, w, h, out, origin)


def two_state(name, w, h, text, off="wood", on="gold", family=CAPTION, origin=(0, 0), on_pressed=False) -> Sprite:
    """A picture of two states rather than a press: frame 0 plain, frame 1 lit (a tab's page shown, a
    switch's option held). A lit switch sits pushed in; a lit tab stands up."""
    plain = button(name, w, h, text, off, family=family, frames=[False]).frames[0]
    lit = button(name, w, h, text, on, family=family, frames=[on_pressed]).frames[0]
    return Sprite(name, w, h, [plain, lit], origin)


def round_button(name, d, icons: List[Icon], style="wood", origin=(0, 0)) -> Sprite:
    """A round button, one frame for each icon given (the icon shows a state) or standing and pressed when
    one icon is given."""
    s = STYLES[style]
    states = [(icons[0], False), (icons[0], True)] if len(icons) == 1 else [(i, False) for i in icons]
    out = []
    for icon, pressed in states:
        defs, body, top = face(d, d, s, pressed, radius=(d - lip_depth(d)) / 2)
        fh = d - lip_depth(d) - 1
        size = fh * 0.58
        body += icon((d - size) / 2, top + (fh - size) / 2, size, s.ink)
        out.append(svg(d, d, body, defs))
    return Sprite(name, d, d, out, origin)

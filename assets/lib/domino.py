"""Drawing of one domino tile: the six sets' faces and backs, usable at any place and size in a picture.

A tile is drawn upright in a 50 x 100 box (the game's tile size at scale 1): a bevelled body with a soft
shadow, a divider with a centre spinner, and the pips of the upper and lower halves.
"""
import dataclasses
import math
from typing import Callable, Dict, Tuple

from lib import palette as P
from lib.shapes import circle, ellipse, fmt, group, line, linear, noise_filter, path, radial, rect

WIDTH, HEIGHT = 50, 100
BODY = (1.5, 1.5, 47.0, 97.0)  # x, y, w, h of the tile's body inside its box
CORNER = 7.0
BEVEL = 2.4
CENTRE_X, DIVIDER_Y = 25.0, 50.0
HALF_CENTRES = (26.0, 74.0)
PIP_STEP_X, PIP_STEP_Y = 11.5, 12.5
PIP_RADIUS = 4.6

# Where the pips of each value stand on a 3 x 3 grid around a half's centre (column, row from -1 to 1).
PIP_LAYOUT = {
    0: [],
    1: [(0, 0)],
    2: [(1, -1), (-1, 1)],
    3: [(1, -1), (0, 0), (-1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def pair(number: int) -> Tuple[int, int]:
    """Tile n is the n-th pair (top, bottom) with top not above bottom: 0|0, 0|1 .. 0|6, 1|1 .. 6|6."""
    if not 0 <= number <= 27:
        raise ValueError(f"no tile {number}")
    for top in range(7):
        count = 7 - top
        if number < count:
            return top, top + number
        number -= count
    raise AssertionError("unreachable")


@dataclasses.dataclass(frozen=True)
class TileSet:
    face: Tuple[str, str, str]           # light, shaded, rim
    pip: Callable[[int], str]            # pip colour by value
    pip_engrave: str                     # the lit lower lip of each pip's hollow
    divider: str
    divider_light: str
    back: Callable[[str], Tuple[str, str]]  # id prefix -> (defs, body) of the back's pattern
    grain: float = 0.0                   # strength of the wood grain over the face, 0 for none


def _ids(prefix):
    return {k: f"{prefix}{k}" for k in ("face", "rim", "shadow", "pip", "spin", "grain", "back")}


def tile(tile_set: TileSet, number: int, face_up: bool, prefix: str = "t", x: float = 0, y: float = 0,
         scale: float = 1.0, angle: float = 0.0) -> Tuple[str, str]:
    """(defs, body) drawing tile `number` face up or down with its box's top-left at (x, y)."""
    ids = _ids(prefix)
    light, shaded, rim = tile_set.face
    bx, by, bw, bh = BODY
    defs = [
        linear(ids["face"], [(0, light), (1, shaded)], 0, 0, 1, 1),
        linear(ids["rim"], [(0, light), (0.5, rim), (1, rim)], 0, 0, 1, 1),
        f'<filter id="{ids["shadow"]}" x="-20%" y="-20%" width="150%" height="150%">'
        f'<feGaussianBlur stdDeviation="0.9"/></filter>',
        radial(ids["spin"], [(0, P.GOLD_LIGHT), (0.7, P.GOLD), (1, P.GOLD_DARK)], 0.4, 0.35, 0.6),
    ]
    body = [
        rect(bx + 0.7, by + 1.1, bw, bh, CORNER, fill=P.BLACK, fill_opacity="0.45", filter=f"url(#{ids['shadow']})"),
        rect(bx, by, bw, bh, CORNER, fill=f"url(#{ids['rim']})"),
        rect(bx + BEVEL, by + BEVEL, bw - 2 * BEVEL, bh - 2 * BEVEL, CORNER - 1.6, fill=f"url(#{ids['face']})"),
    ]
    if tile_set.grain:
        defs.append(noise_filter(ids["grain"], 0.09, octaves=2, seed=number + 3, opacity=tile_set.grain,
                                 stretch=6, vertical=True))
        body.append(rect(bx, by, bw, bh, CORNER, fill=P.BLACK, filter=f"url(#{ids['grain']})"))
    # A thin light edge along the upper left sells the bevel at small sizes.
    body.append(rect(bx + 0.6, by + 0.6, bw - 1.2, bh - 1.2, CORNER - 0.4, fill="none", stroke=P.WHITE,
                     stroke_opacity="0.35", stroke_width="0.8"))
    if face_up:
        top, bottom = pair(number)
        defs.append(radial(ids["pip"], [(0, P.WHITE, 0.28), (0.5, P.WHITE, 0.0)], 0.35, 0.3, 0.7))
        body.append(_divider(tile_set, ids))
        for value, cy in ((top, HALF_CENTRES[0]), (bottom, HALF_CENTRES[1])):
            body.extend(_pip(tile_set, value, CENTRE_X + c * PIP_STEP_X, cy + r * PIP_STEP_Y, ids)
                        for c, r in PIP_LAYOUT[value])
    else:
        back_defs, back_body = tile_set.back(ids["back"])
        defs.append(back_defs)
        body.append(back_body)
    transform = f"translate({fmt(x)},{fmt(y)})"
    if scale != 1.0:
        transform += f" scale({fmt(scale)})"
    if angle:
        transform += f" rotate({fmt(-angle)},{fmt(WIDTH / 2)},{fmt(HEIGHT / 2)})"
    return "".join(defs), group("".join(body), transform=transform)


def _divider(tile_set, ids):
    return (line(7, DIVIDER_Y + 0.8, 43, DIVIDER_Y + 0.8, stroke=tile_set.divider_light, stroke_width="1",
                 stroke_opacity="0.7")
            + line(7, DIVIDER_Y, 43, DIVIDER_Y, stroke=tile_set.divider, stroke_width="1.4", stroke_linecap="round")
            + circle(CENTRE_X, DIVIDER_Y, 2.7, fill=f"url(#{ids['spin']})", stroke=P.GOLD_DARK, stroke_width="0.5"))


def _pip(tile_set, value, cx, cy, ids):
    # A pip is a drilled hollow: a lit lower lip, the coloured fill, and a glint on its upper left.
    return (circle(cx + 0.3, cy + 0.7, PIP_RADIUS + 0.5, fill=tile_set.pip_engrave, fill_opacity="0.75")
            + circle(cx, cy, PIP_RADIUS, fill=tile_set.pip(value))
            + circle(cx, cy, PIP_RADIUS, fill=f"url(#{ids['pip']})")
            + ellipse(cx - 1.5, cy - 1.6, 1.4, 1.0, fill=P.WHITE, fill_opacity="0.6"))


# The backs: each set has its own pattern, as real sets do.

def _inner_frame(inset, stroke, width, opacity="1", dash=None):
    bx, by, bw, bh = BODY
    return rect(bx + inset, by + inset, bw - 2 * inset, bh - 2 * inset, max(CORNER - inset + 1.5, 2), fill="none",
                stroke=stroke, stroke_width=fmt(width), stroke_opacity=opacity, stroke_dasharray=dash)


def _medallion(cx, cy, r, ring, fill, gid):
    from lib.shapes import star
    return (linear(gid, [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)], 0, 0, 1, 1),
            circle(cx, cy, r, fill=fill, stroke=ring, stroke_width="1.4")
            + path(star(cx, cy, r * 0.62, r * 0.26), fill=f"url(#{gid})"))


def _lattice(clip_id, step, stroke, opacity, inset=5.0):
    bx, by, bw, bh = BODY
    x0, y0, x1, y1 = bx + inset, by + inset, bx + bw - inset, by + bh - inset
    clip = f'<clipPath id="{clip_id}"><rect x="{fmt(x0)}" y="{fmt(y0)}" width="{fmt(x1 - x0)}" height="{fmt(y1 - y0)}" rx="3"/></clipPath>'
    lines = []
    span = (x1 - x0) + (y1 - y0)
    k = -span
    while k < span:
        lines.append(line(x0 + k, y0, x0 + k + (y1 - y0), y1, stroke=stroke, stroke_width="0.7", stroke_opacity=opacity))
        lines.append(line(x0 + k + (y1 - y0), y0, x0 + k, y1, stroke=stroke, stroke_width="0.7", stroke_opacity=opacity))
        k += step
    return clip, group("".join(lines), clip_path=f"url(#{clip_id})")


def _back_classic(pid):
    clip, lattice = _lattice(pid + "l", 7.0, P.IVORY_EDGE, "0.55")
    med_defs, med = _medallion(CENTRE_X, DIVIDER_Y, 9.5, P.GOLD, P.IVORY, pid + "m")
    return (clip + med_defs,
            lattice + _inner_frame(4.5, P.GOLD, 1.1) + med)


def _back_coloured(pid):
    ring = "".join(circle(CENTRE_X + 9 * math.cos(math.radians(60 * i - 90)),
                          DIVIDER_Y + 9 * math.sin(math.radians(60 * i - 90)), 3.1, fill=P.PIP_COLOURS[i + 1])
                   for i in range(6))
    bands = "".join(rect(8, 10 + 4.2 * i, 34, 2.2, 1.1, fill=P.PIP_COLOURS[i + 1], fill_opacity="0.85") for i in range(6))
    bands_low = "".join(rect(8, 65.5 + 4.2 * i, 34, 2.2, 1.1, fill=P.PIP_COLOURS[6 - i], fill_opacity="0.85")
                        for i in range(6))
    return "", _inner_frame(4.5, P.IVORY_EDGE, 1.0) + bands + bands_low + circle(CENTRE_X, DIVIDER_Y, 4, fill=P.GOLD) + ring


def _back_black(pid):
    clip, lattice = _lattice(pid + "l", 9.0, P.GOLD, "0.22")
    med_defs, med = _medallion(CENTRE_X, DIVIDER_Y, 9.5, P.GOLD, "#24211d", pid + "m")
    return (clip + med_defs,
            lattice + _inner_frame(4.5, P.GOLD, 1.0) + _inner_frame(7, P.GOLD, 0.5, "0.6")
            + med)


def _back_jade(pid):
    rings = "".join(_inner_frame(4.5 + 3.2 * i, P.IVORY, 0.8, fmt(0.55 - 0.08 * i)) for i in range(4))
    return "", rings + circle(CENTRE_X, DIVIDER_Y, 7.5, fill=P.IVORY, fill_opacity="0.9") + circle(
        CENTRE_X, DIVIDER_Y, 4.2, fill=P.TILE_JADE[2])


def _back_blue(pid):
    waves = []
    for i in range(11):
        y = 11 + 7.8 * i
        d = f"M6,{fmt(y)} " + " ".join(f"q4,{-3 if k % 2 == 0 else 3} 8,0" for k in range(5))
        waves.append(path(d, fill="none", stroke=P.SKY, stroke_width="1", stroke_opacity="0.6"))
    clip = f'<clipPath id="{pid}w"><rect x="5" y="5" width="40" height="90" rx="4"/></clipPath>'
    return clip, group("".join(waves), clip_path=f"url(#{pid}w)") + _inner_frame(4.5, P.WHITE, 0.9, "0.8")


def _back_walnut(pid):
    studs = "".join(circle(cx, cy, 2.2, fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width="0.6")
                    for cx, cy in ((10, 10), (40, 10), (10, 90), (40, 90)))
    med_defs, med = _medallion(CENTRE_X, DIVIDER_Y, 8.5, P.GOLD, P.WOOD_DARK, pid + "m")
    return med_defs, _inner_frame(5, P.GOLD, 0.9, "0.9") + studs + med


SETS: Dict[str, TileSet] = {
    # Classic ivory with black pips.
    "spr_d": TileSet(P.TILE_IVORY, lambda v: P.INK, P.WHITE, P.INK, P.WHITE, _back_classic),
    # Ivory with one colour per number.
    "spr_c": TileSet(P.TILE_IVORY, lambda v: P.PIP_COLOURS.get(v, P.INK), P.WHITE, P.INK, P.WHITE, _back_coloured),
    # Black with white pips.
    "spr_BW": TileSet(P.TILE_BLACK, lambda v: P.IVORY, P.BLACK, P.GOLD, P.BLACK, _back_black),
    # Jade green with ivory pips.
    "sGreen": TileSet(P.TILE_JADE, lambda v: P.IVORY, "#0b3a22", P.IVORY, "#0b3a22", _back_jade),
    # Royal blue with white pips.
    "sBlue": TileSet(P.TILE_BLUE, lambda v: P.WHITE, "#0a1c40", P.WHITE, "#0a1c40", _back_blue),
    # Walnut with brass pips.
    "spr_BC": TileSet(P.TILE_WALNUT, lambda v: P.GOLD, "#2a1406", P.GOLD, "#2a1406", _back_walnut, grain=0.18),
}

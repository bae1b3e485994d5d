"""The six tile sets, the empty hand slot and the end targets of the line of play."""
import math

from lib import domino, palette as P
from lib.model import Sprite, svg
from lib.shapes import circle, fmt, path, rect

# Tiles are rasterised at twice their size: the hand shows them near full size and the magnified view enlarges
# the line of play.
SUPERSAMPLE = 2
ORIGIN = (domino.WIDTH // 2, domino.HEIGHT // 2)
TARGET_SIZE = 40
TARGET_FRAMES = 10


def tile_sprite(prefix, number):
    tile_set = domino.SETS[prefix]
    frames = [svg(domino.WIDTH, domino.HEIGHT, body, defs)
              for defs, body in (domino.tile(tile_set, number, face_up) for face_up in (False, True))]
    return Sprite(f"{prefix}{number}", domino.WIDTH, domino.HEIGHT, frames, ORIGIN, None, SUPERSAMPLE)


def empty_slot():
    # Hidden until it is the swap target, when it is drawn tinted: a pale outline of a tile in the hand row.
    bx, by, bw, bh = domino.BODY
    body = (rect(bx, by, bw, bh, domino.CORNER, fill=P.WHITE, fill_opacity="0.35")
            + rect(bx + 1.5, by + 1.5, bw - 3, bh - 3, domino.CORNER - 1, fill="none", stroke=P.WHITE,
                   stroke_width="2", stroke_dasharray="6 4"))
    frame = svg(domino.WIDTH, domino.HEIGHT, body)
    return Sprite("spr_mask", domino.WIDTH, domino.HEIGHT, [frame, frame], ORIGIN, None, SUPERSAMPLE)


def end_target():
    # A gold ring that breathes, with an arrowhead cross at its heart: "lay a tile here".
    c = TARGET_SIZE / 2
    frames = []
    for i in range(TARGET_FRAMES):
        phase = math.sin(2 * math.pi * i / TARGET_FRAMES)
        r = 14 + 2.5 * phase
        glow = 0.35 + 0.2 * phase
        body = (circle(c, c, r + 3, fill=P.GOLD_LIGHT, fill_opacity=fmt(glow * 0.5))
                + circle(c, c, r, fill=P.FELT_DARK, fill_opacity="0.55", stroke=P.GOLD_LIGHT, stroke_width="3")
                + path(f"M{fmt(c)},{fmt(c - 7)} V{fmt(c + 7)} M{fmt(c - 7)},{fmt(c)} H{fmt(c + 7)}",
                       stroke=P.IVORY, stroke_width="3.5", stroke_linecap="round"))
        frames.append(svg(TARGET_SIZE, TARGET_SIZE, body))
    return Sprite("spr_addTarget", TARGET_SIZE, TARGET_SIZE, frames, (TARGET_SIZE // 2, TARGET_SIZE // 2), None,
                  SUPERSAMPLE)


def sprites():
    out = [tile_sprite(prefix, n) for prefix in domino.SETS for n in range(28)]
    return out + [empty_slot(), end_target()]

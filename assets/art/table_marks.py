"""Small pictures of the table: the turn caption plate and the soft light spot."""
from lib import palette as P
from lib.model import Sprite, svg
from lib.shapes import circle, linear, radial, rect

TURN_BOX = (300, 48)
LIGHT_SPOT = 32


def turn_box():
    # A wooden plate with a felt inlay; the caption is written on it by the game, 10 pixels below its top.
    w, h = TURN_BOX
    defs = (linear("wood", [(0, P.WOOD_GLOW), (0.45, P.WOOD), (1, P.WOOD_DARK)])
            + linear("felt", [(0, P.FELT_DARK), (1, P.FELT)]))
    body = (rect(1, 2, w - 2, h - 3, 12, fill=P.BLACK, fill_opacity="0.35")
            + rect(1, 1, w - 2, h - 4, 12, fill="url(#wood)", stroke=P.GOLD_DARK, stroke_width="1.5")
            + rect(6, 5, w - 12, h - 13, 8, fill="url(#felt)", stroke=P.GOLD, stroke_width="1.2")
            + rect(8, 6, w - 16, 3, 1.5, fill=P.WHITE, fill_opacity="0.12"))
    return Sprite("spr_turnBox", w, h, [svg(w, h, body, defs)], (0, 0))


def light_spot():
    # A soft white glow, for highlights and sparkles drawn with a tint.
    s = LIGHT_SPOT
    defs = radial("glow", [(0, P.WHITE, 1), (0.35, P.WHITE, 0.6), (1, P.WHITE, 0)])
    return Sprite("spr_mask32", s, s, [svg(s, s, circle(s / 2, s / 2, s / 2, fill="url(#glow)"), defs)], (s // 2, s // 2))


def sprites():
    return [turn_box(), light_spot()]

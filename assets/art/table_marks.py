"""Small pictures of the table: the turn caption plate, the soft light spot and the particles of the
sparkles and fireworks (white, so the effects tint them)."""
from lib import palette as P
from lib.model import Sprite, svg
from lib.shapes import circle, linear, radial, rect

TURN_BOX = (300, 48)
LIGHT_SPOT = 32
PARTICLE = 64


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


def cloud_particle():
    # A soft puff of smoke built from overlapping glows.
    s = PARTICLE
    defs = radial("puff", [(0, P.WHITE, 0.9), (0.6, P.WHITE, 0.45), (1, P.WHITE, 0)])
    body = "".join(circle(cx, cy, r, fill="url(#puff)")
                   for cx, cy, r in ((32, 34, 22), (20, 30, 14), (44, 28, 15), (30, 22, 13), (40, 42, 13)))
    return Sprite("spr_particleCloud", s, s, [svg(s, s, body, defs)], (s // 2, s // 2))


def flare_particle():
    # A four-pointed spark with a bright core.
    s = PARTICLE
    c = s / 2
    defs = radial("core", [(0, P.WHITE, 1), (0.25, P.WHITE, 0.8), (1, P.WHITE, 0)])
    rays = (f'<path d="M{c},2 Q{c + 3},{c - 3} {s - 2},{c} Q{c + 3},{c + 3} {c},{s - 2} '
            f'Q{c - 3},{c + 3} 2,{c} Q{c - 3},{c - 3} {c},2 Z" fill="{P.WHITE}" fill-opacity="0.85"/>')
    return Sprite("spr_particleFlare", s, s, [svg(s, s, circle(c, c, c * 0.6, fill="url(#core)") + rays, defs)],
                  (s // 2, s // 2))


def sprites():
    return [turn_box(), light_spot(), cloud_particle(), flare_particle()]

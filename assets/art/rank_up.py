"""The promotion popup: a framed panel with a red ribbon and gold stars. The game writes
"Promoted!" and the new rank on its felt, and places its OK button at 70% of its height."""
from lib import palette as P
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import linear, path, radial, star

PANEL = (440, 300)
RIBBON = (24, 74)  # top and bottom of the band behind "Promoted!", written 10% of the height down
RIBBON_HALF = 170


def rank_up_panel():
    w, h = PANEL
    defs, body = framed(w, h, frame=10, radius=18, gid="u")
    defs += (radial("uglow", [(0, P.GOLD_LIGHT, 0.45), (1, P.GOLD_LIGHT, 0)])
             + linear("uribbon", [(0, P.RED_LIGHT), (0.5, P.RED), (1, P.RED_DARK)])
             + linear("ugold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DARK)]))
    top, bottom = RIBBON
    # A soft glow behind the rank lines.
    body += f'<ellipse cx="{w / 2}" cy="{h * 0.4}" rx="{w * 0.36}" ry="{h * 0.16}" fill="url(#uglow)"/>'
    # A red ribbon under the heading, its tails folded behind either end.
    for side in (-1, 1):
        x0 = w / 2 + side * (RIBBON_HALF - 6)
        xt = x0 + side * 34
        body += path(f"M{x0} {top + 8} L{xt} {top + 8} L{xt - side * 12} {(top + bottom) / 2 + 8} "
                     f"L{xt} {bottom + 8} L{x0} {bottom + 8} Z", fill=P.RED_DARK, stroke=P.GOLD_DARK, stroke_width="1")
    body += path(f"M{w / 2 - RIBBON_HALF} {top} L{w / 2 + RIBBON_HALF} {top} L{w / 2 + RIBBON_HALF} {bottom} "
                 f"L{w / 2 - RIBBON_HALF} {bottom} Z", fill="url(#uribbon)", stroke=P.GOLD, stroke_width="1.5")
    for side in (-1, 1):
        body += path(star(w / 2 + side * (RIBBON_HALF - 22), (top + bottom) / 2, 13, 5.5), fill="url(#ugold)",
                     stroke=P.GOLD_DARK, stroke_width="1")
    frame = svg(w, h, body, defs)
    # Frame 1 is the one shown; frame 0 is the same so either reads right.
    return Sprite("spr_rankUpPanel", w, h, [frame, frame], (0, 0))


def sprites():
    return [rank_up_panel()]

"""Framed panels: a wooden frame around a felt inlay with a gold rim, on which the game writes white text."""
from lib import palette as P
from lib.shapes import linear, noise_filter, rect


def framed(w, h, frame=10, radius=18, inlay=P.FELT, inlay_dark=P.FELT_DARK, opacity="1", shadow=True, gid="p"):
    """(defs, body) of a w x h panel."""
    defs = (linear(gid + "wood", [(0, P.WOOD_GLOW), (0.35, P.WOOD_LIGHT), (1, P.WOOD_DARK)], 0, 0, 0.3, 1)
            + linear(gid + "felt", [(0, inlay), (1, inlay_dark)])
            + noise_filter(gid + "grain", 0.9, octaves=2, seed=4, opacity=0.08))
    body = ""
    inset = 0
    if shadow:
        inset = 4
        body += rect(2, 5, w - 4, h - 6, radius, fill=P.BLACK, fill_opacity="0.4")
    iw, ih = w - 2 * inset, h - 2 * inset
    body += rect(inset, inset - 1, iw, ih, radius, fill=f"url(#{gid}wood)", stroke=P.GOLD_DARK, stroke_width="1.5")
    body += rect(inset + 2, inset + 1, iw - 4, ih - 4, radius - 2, fill="none", stroke=P.WHITE, stroke_opacity="0.25",
                 stroke_width="1.2")
    x, y = inset + frame, inset + frame - 1
    body += rect(x, y, iw - 2 * frame, ih - 2 * frame, radius - frame / 2, fill=f"url(#{gid}felt)",
                 fill_opacity=opacity, stroke=P.GOLD, stroke_width="2")
    body += rect(x, y, iw - 2 * frame, ih - 2 * frame, radius - frame / 2, fill=P.BLACK,
                 filter=f"url(#{gid}grain)")
    body += rect(x + 3, y + 3, iw - 2 * frame - 6, ih - 2 * frame - 6, max(radius - frame / 2 - 3, 2), fill="none",
                 stroke=P.GOLD_LIGHT, stroke_opacity="0.3", stroke_width="1")
    return defs, body

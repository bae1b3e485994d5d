"""Pictures of the seats at the table: the stats bubbles that stand in for an avatar, the pass bubble, the
turn marker and the love stamp. All are centred on their position, as the seats draw them over their own
place.
"""
import math

from lib import palette as P
from lib.model import Sprite, svg
from lib.shapes import DISPLAY, circle, embossed_text, fmt, linear, path, radial, rect

LOCAL_BUBBLE = (200, 120)   # seat 1's bubble, drawn at scale 1
SEAT_BUBBLE = (160, 100)    # the other seats' bubble, drawn at scale 1.2
PASS_BUBBLE = (130, 76)
TURN_MARKER = 150
TURN_FRAMES = 12
STAMP = (200, 110)


def _bubble(w, h, tail_height, gid):
    """A rounded speech bubble of dark felt with a gold rim and a tail at the bottom centre; (defs, body)."""
    r = 18
    bh = h - tail_height - 4
    cx = w / 2
    outline = (f"M{r + 2},2 H{w - r - 2} Q{w - 2},2 {w - 2},{r + 2} V{bh - r} Q{w - 2},{bh} {w - r - 2},{bh} "
               f"H{fmt(cx + 12)} L{fmt(cx)},{h - 4} L{fmt(cx - 12)},{bh} H{r + 2} Q2,{bh} 2,{bh - r} V{r + 2} "
               f"Q2,2 {r + 2},2 Z")
    defs = linear(gid, [(0, P.FELT_LIGHT), (1, P.FELT_DARK)])
    body = (path(outline, fill=P.BLACK, fill_opacity="0.35", transform="translate(1.5,2.5)")
            + path(outline, fill=f"url(#{gid})", fill_opacity="0.95", stroke=P.GOLD, stroke_width="2.5",
                   stroke_linejoin="round")
            + rect(10, 7, w - 20, bh * 0.3, 10, fill=P.WHITE, fill_opacity="0.1"))
    return defs, body


def stats_bubble(name, size):
    w, h = size
    defs, body = _bubble(w, h, 14, "b")
    return Sprite(name, w, h, [svg(w, h, body, defs)], (w // 2, h // 2))


def pass_bubble():
    w, h = PASS_BUBBLE
    defs, body = _bubble(w, h, 14, "p")
    body += embossed_text(w / 2, 43, "Pass!", 34, DISPLAY, P.GOLD_LIGHT, depth=2, weight="bold")
    return Sprite("spr_passBubble", w, h, [svg(w, h, body, defs)], (w // 2, h // 2))


def turn_marker():
    """A gold halo that breathes around the seat whose turn it is."""
    s = TURN_MARKER
    c = s / 2
    frames = []
    for i in range(TURN_FRAMES):
        phase = math.sin(2 * math.pi * i / TURN_FRAMES)
        defs = radial("halo", [(0.62, P.GOLD_LIGHT, 0), (0.8, P.GOLD_LIGHT, fmt(0.45 + 0.2 * phase)),
                               (1, P.GOLD_LIGHT, 0)])
        body = (circle(c, c, c - 1, fill="url(#halo)")
                + circle(c, c, c * 0.74, fill="none", stroke=P.GOLD, stroke_width=fmt(3 + phase),
                         stroke_opacity=fmt(0.8 + 0.15 * phase)))
        frames.append(svg(s, s, body, defs))
    return Sprite("spr_turnMarker", s, s, frames, (s // 2, s // 2))


def love_stamp():
    """A red rubber stamp for a seat still at no game: "Love" inside a double ring, set at a slant."""
    w, h = STAMP
    ink = P.RED
    body = (f'<g transform="rotate(-12,{w / 2},{h / 2})" opacity="0.92">'
            + rect(16, 14, w - 32, h - 28, 14, fill="none", stroke=ink, stroke_width="5")
            + rect(24, 21, w - 48, h - 42, 9, fill="none", stroke=ink, stroke_width="2")
            + path(f"M{w / 2 - 62},{h / 2 + 2} c-6,-8 -14,-2 -8,6 l8,8 8,-8 c6,-8 -2,-14 -8,-6 z", fill=ink)
            + embossed_text(w / 2 + 12, h / 2 + 15, "Love", 44, DISPLAY, ink, shadow=P.RED_DARK, depth=1, weight="bold")
            + "</g>")
    return Sprite("spr_loveStamp", w, h, [svg(w, h, body)], (w // 2, h // 2))


def sprites():
    return [stats_bubble("sprite71", LOCAL_BUBBLE), stats_bubble("spr_0wins", SEAT_BUBBLE), pass_bubble(),
            turn_marker(), love_stamp()]

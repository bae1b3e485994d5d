"""Pieces of the controls tutorial: the title card, the pointing hand, the arrow, the marker ring and the
animated turn icon.

The title card has its origin at the top left (its title is written 10 pixels below its top, in white on
its dark band; the table captions, in black, fall on its light body); the pointers have theirs at the
fingertip or arrow tip, the marker and the turn icon at their centre.
"""
from lib import palette as P
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import circle, fmt, group, path, rect

TITLE_CARD = (520, 150)
BAND = 48
HAND = (64, 80)
ARROW = (60, 60)
MARKER = 90
TURN_ICON = 56
TURN_ICON_FRAMES = 8


def title_card():
    w, h = TITLE_CARD
    defs, body = framed(w, h, frame=7, radius=14, gid="t")
    body += rect(11, BAND + 4, w - 22, h - BAND - 15, 8, fill=P.IVORY, stroke=P.GOLD, stroke_width="1.5")
    return Sprite("spr_controlsTitle", w, h, [svg(w, h, body, defs)], (0, 0))


def pointing_hand():
    """A white-gloved hand pointing up; its origin is the fingertip."""
    w, h = HAND
    glove = (f"M26,6 C26,1 36,1 36,6 V34 C38,30 46,30 46,35 C48,31 56,32 56,38 C58,35 63,37 63,42 V58 "
             f"C63,70 55,78 44,78 H32 C24,78 18,72 14,64 L4,46 C1,41 7,36 12,40 L26,52 Z")
    body = (path(glove, fill=P.BLACK, fill_opacity="0.3", transform="translate(2,2)")
            + path(glove, fill=P.WHITE, stroke=P.INK, stroke_width="2.5", stroke_linejoin="round")
            + path("M36,34 V46 M46,36 V48 M56,40 V50", stroke=P.INK, stroke_width="2", stroke_linecap="round",
                   fill="none"))
    return Sprite("spr_controlsFinger", w, h, [svg(w, h, body)], (31, 2))


def arrow():
    """A gold arrow pointing down and to the right; its origin is the tip."""
    w, h = ARROW
    d = "M56,56 L30,50 L38,42 L6,10 L10,6 L42,38 L50,30 Z"
    body = (path(d, fill=P.BLACK, fill_opacity="0.3", transform="translate(2,2)")
            + path(d, fill=P.GOLD, stroke=P.WOOD_DARK, stroke_width="2", stroke_linejoin="round"))
    return Sprite("spr_controlsArrow", w, h, [svg(w, h, body)], (56, 56))


def marker():
    s = MARKER
    body = (circle(s / 2, s / 2, s / 2 - 4, fill="none", stroke=P.RED, stroke_width="5")
            + circle(s / 2, s / 2, s / 2 - 11, fill="none", stroke=P.IVORY, stroke_width="2", stroke_dasharray="6 5"))
    return Sprite("spr_controlsMarker", s, s, [svg(s, s, body)], (s // 2, s // 2))


def turn_icon():
    """An hourglass whose sand runs down, then turns over: the seat on turn is thinking."""
    s = TURN_ICON
    c = s / 2
    draining = TURN_ICON_FRAMES - 2
    frames = []
    for i in range(TURN_ICON_FRAMES):
        left = 1 - min(i, draining - 1) / (draining - 1)  # share of the sand still in the upper bulb
        angle = 0 if i < draining else 60 * (i - draining + 1)
        glass = (rect(c - 16, 4, 32, 5, 2, fill=P.WOOD) + rect(c - 16, s - 9, 32, 5, 2, fill=P.WOOD)
                 + path(f"M{c - 12},9 H{c + 12} L{c + 2},{c} L{c + 12},{s - 9} H{c - 12} L{c - 2},{c} Z",
                        fill=P.WHITE, fill_opacity="0.4", stroke=P.IVORY, stroke_width="2"))
        if left > 0:
            glass += path(f"M{fmt(c - 10 * left)},{fmt(c - 17 * left)} H{fmt(c + 10 * left)} L{c},{c} Z", fill=P.GOLD)
        pile = max(2.0, 17 * (1 - left))
        glass += path(f"M{c},{fmt(s - 9 - pile)} L{fmt(c + pile * 0.6)},{s - 9} H{fmt(c - pile * 0.6)} Z", fill=P.GOLD)
        frames.append(svg(s, s, group(glass, transform=f"rotate({angle},{c},{c})")))
    return Sprite("spr_turnIcon", s, s, frames, (s // 2, s // 2))


def sprites():
    return [title_card(), pointing_hand(), arrow(), marker(), turn_icon()]

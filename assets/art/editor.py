"""Pictures of the avatar editor that the character cards do not hold: the look selector, a round button
that turns a look value on to the next one. Its origin is the top left, as each selector is placed beside
its caption by its corner.
"""
from lib.buttons import round_button
from lib.shapes import fmt, path

SELECTOR = 60


def _turn_on(x, y, s, colour):
    """A circular arrow: the value goes round and starts again."""
    cx, cy, r = x + s / 2, y + s / 2, s * 0.36
    arc = (f"M{fmt(cx + r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 1 {fmt(cx)},{fmt(cy - r)}")
    head = (f"M{fmt(cx - s * 0.02)},{fmt(cy - r - s * 0.17)} L{fmt(cx + s * 0.2)},{fmt(cy - r)} "
            f"L{fmt(cx - s * 0.02)},{fmt(cy - r + s * 0.17)} Z")
    return (path(arc, fill="none", stroke=colour, stroke_width=fmt(s * 0.13), stroke_linecap="round")
            + path(head, fill=colour, stroke=colour, stroke_width=fmt(s * 0.04), stroke_linejoin="round"))


def sprites():
    return [round_button("spr_lookSelector", SELECTOR, [_turn_on], "wood")]

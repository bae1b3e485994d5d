"""The controls the option pages are built from: captions, on/off switches, stepping arrows and the
numbered page tabs. All have their origin at the top left, as the page builders place them.

A switch shows frame 1 while its option holds its value (lit) and frame 0 otherwise; a stepping arrow shows
frame 1 while pressed; a page tab shows frame 1 while its page is shown.
"""
from lib import palette as P
from lib.buttons import button, two_state
from lib.model import Sprite, svg
from lib.shapes import DISPLAY, embossed_text, fmt, path

LABEL = (300, 64)
SWITCH = (100, 56)
WIDE_SWITCH = (120, 56)
ARROW = (50, 56)
PAGE_TAB = (64, 48)
PAGE_TABS = 6

LABELS = {
    "spr_lblSound": "Sound",
    "spr_lblVoice": "Voice",
    "spr_lblMusic": "Music",
    "spr_lblLevel": "Computer Level",
    "spr_lblTileSet": "Tile Set",
    "spr_lblPartners": "Partners",
    "spr_lblLocation": "Location",
    "spr_lblRandomLocation": "Random Location",
}

SWITCHES = {
    "spr_switchOn": ("On", SWITCH),
    "spr_switchOff": ("Off", SWITCH),
    "spr_switchEasy": ("Easy", WIDE_SWITCH),
    "spr_switchHard": ("Hard", WIDE_SWITCH),
}


def label(name, caption):
    # Gold lettering standing on the page, no plate: the page's panel is its background.
    w, h = LABEL
    body = embossed_text(4, h * 0.7, caption, 40, DISPLAY, P.GOLD_LIGHT, depth=2, anchor="start", weight="bold")
    return Sprite(name, w, h, [svg(w, h, body)], (0, 0))


def _arrow(pointing_right):
    def draw(x, y, s, colour):
        points = [(0.3, 0.12), (0.78, 0.5), (0.3, 0.88)] if pointing_right else [(0.7, 0.12), (0.22, 0.5), (0.7, 0.88)]
        d = "M" + " L".join(f"{fmt(x + px * s)},{fmt(y + py * s)}" for px, py in points) + " Z"
        return path(d, fill=colour, stroke=colour, stroke_width=fmt(s * 0.08), stroke_linejoin="round")
    return draw


def sprites():
    out = [label(name, caption) for name, caption in LABELS.items()]
    out += [two_state(name, *size, caption, off="dim", on="green", on_pressed=True)
            for name, (caption, size) in SWITCHES.items()]
    w, h = ARROW
    out += [button("spr_arrowLeft", w, h, "", "wood", icon=_arrow(False)),
            button("spr_arrowRight", w, h, "", "wood", icon=_arrow(True))]
    return out + [two_state(f"spr_pageTab{n}", *PAGE_TAB, str(n), family=DISPLAY) for n in range(1, PAGE_TABS + 1)]

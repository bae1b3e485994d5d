"""Captions and fields of the online screens: the text field, the waiting room's label and partners
indicator, and the game-style plates shown above the invite button.

The text field has its origin at the top left, as the screens lay fields out by their corner; the labels,
the indicator and the style plates are centred on their position.
"""
from lib import icons, palette as P
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import CAPTION, DISPLAY, embossed_text, linear, rect

FIELD = (360, 56)
WAIT_LABEL = (380, 70)
PARTNERS = (220, 60)
STYLE_PLATE = (300, 90)

STYLE_PLATES = [("stavrinLbl", "Tavrin"), ("straight6Lbl", "Straight 6"), ("sQuickMatchLbl", "Quick Game"),
                ("s500Lbl", "500"), ("s250Lbl", "250")]


def text_field():
    """An ivory writing strip sunk into a gold rim; frame 1, the field with the focus, glows red."""
    w, h = FIELD
    frames = []
    for focused in (False, True):
        defs = linear("ink", [(0, P.IVORY_SHADE), (0.25, P.WHITE), (1, P.IVORY)])
        glow = rect(1, 1, w - 2, h - 2, 12, fill="none", stroke=P.RED_LIGHT, stroke_width="3") if focused else ""
        body = (rect(2, 3, w - 4, h - 4, 11, fill=P.BLACK, fill_opacity="0.35")
                + rect(3, 3, w - 6, h - 7, 10, fill="url(#ink)", stroke=P.GOLD, stroke_width="2.5")
                + rect(6, 6, w - 12, 4, 2, fill=P.BLACK, fill_opacity="0.08") + glow)
        frames.append(svg(w, h, body, defs))
    return Sprite("spr_inputField", w, h, frames, (0, 0))


def _plate(name, size, caption, family, icon=None, gid="w"):
    w, h = size
    defs, body = framed(w, h, frame=6, radius=h / 2 - 3, gid=gid)
    text_x = w / 2
    if icon:
        s = h * 0.5
        body += icon(h * 0.35, (h - s) / 2, s, P.GOLD_LIGHT)
        text_x += h * 0.3
    body += embossed_text(text_x, h / 2 + h * 0.17, caption, h * 0.46, family, P.IVORY, depth=2,
                          weight="bold" if family == DISPLAY else None)
    return Sprite(name, w, h, [svg(w, h, body, defs)], (w // 2, h // 2))


def sprites():
    out = [text_field(),
           _plate("label1", WAIT_LABEL, "Waiting for Players", DISPLAY, icons.people),
           _plate("label2", WAIT_LABEL, "Table Full", DISPLAY, icons.tick),
           _plate("SprOn", PARTNERS, "PARTNERS ON", CAPTION, icons.people),
           _plate("SprOff", PARTNERS, "CUT THROAT", CAPTION, icons.person)]
    return out + [_plate(name, STYLE_PLATE, caption, DISPLAY) for name, caption in STYLE_PLATES]

"""Pictures of the avatar extras screen: the captions beside the glasses and hat steppers, and the save
button. All have their origin at the top left, like the editor's captions and buttons they sit among.
"""
from lib import icons, palette as P
from lib.buttons import button, text_width
from lib.model import Sprite, svg
from lib.shapes import DISPLAY, embossed_text

SAVE_BUTTON = (200, 72)
CAPTION_SIZE = 44  # smaller than the editor's: two captions share the space beside the avatar
CAPTION_HEIGHT = 64


def caption(name, words):
    w, h = int(text_width(words, CAPTION_SIZE, DISPLAY)) + 12, CAPTION_HEIGHT
    body = embossed_text(4, h * 0.7, words, CAPTION_SIZE, DISPLAY, P.GOLD_LIGHT, depth=2, anchor="start",
                         weight="bold")
    return Sprite(name, w, h, [svg(w, h, body)], (0, 0))


def sprites():
    w, h = SAVE_BUTTON
    return [caption("spr_capGlasses", "Glasses"), caption("spr_capHat", "Hat"),
            button("spr_saveBtn", w, h, "Save", "green", icon=icons.tick)]

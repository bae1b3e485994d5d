"""The question and message panels with their Yes, No and OK buttons, the busy labels, the table's banner
plate and the results panels.

Panels have their origin at the top left (the dialogs lay their caption and buttons out from their top-left
corner and size); their buttons are centred on the points the dialogs give them.
"""
from lib import icons, palette as P
from lib.buttons import button
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import CAPTION, DISPLAY, embossed_text, rect

PANEL = (440, 300)
DIALOG_BUTTON = (180, 62)
BUSY = (300, 72)
BANNER = (360, 130)
RESULTS = (440, 350)
RESULTS_SHEET = (560, 460)
NAME_STRIP = (24, 84)  # top and bottom of the results sheet's light strip


def panel():
    w, h = PANEL
    defs, body = framed(w, h)
    frame = svg(w, h, body, defs)
    # The dialogs show frame 1; frame 0 is the same panel so either reads right.
    return Sprite("spr_dialogPanel", w, h, [frame, frame], (0, 0))


def dialog_buttons():
    w, h = DIALOG_BUTTON
    centre = (w // 2, h // 2)
    return [
        button("spr_yesBtn", w, h, "Yes", "green", centre, DISPLAY, icons.tick),
        button("spr_noBtn", w, h, "No", "red", centre, DISPLAY, icons.cross),
        button("spr_okBtn", w, h, "OK", "gold", centre, DISPLAY, icons.tick),
    ]


def busy_label(name, caption):
    # Shown while an answer of the server is awaited; the game draws it small, centred on its position.
    w, h = BUSY
    defs, body = framed(w, h, frame=7, radius=h / 2 - 2, gid="b")
    dots = "".join(f'<circle cx="{w - 58 + 14 * i}" cy="{h / 2 + 1}" r="4" fill="{P.GOLD_LIGHT}" '
                   f'fill-opacity="{0.45 + 0.25 * i}"/>' for i in range(3))
    body += embossed_text(w / 2 - 22, h / 2 + 12, caption, 34, CAPTION, P.IVORY, depth=2, letter_spacing="2") + dots
    return Sprite(name, w, h, [svg(w, h, body, defs)], (w // 2, h // 2))


def banner():
    # The plate behind the table's banners and notices; they stretch it to their own proportions.
    w, h = BANNER
    defs, body = framed(w, h, frame=8, radius=16, inlay="#16603f", opacity="0.95", gid="n")
    return Sprite("spr_banner", w, h, [svg(w, h, body, defs)], (0, 0))


def results_panel():
    # Behind the results rows and the friend list; both stretch it and write white and green text on it.
    w, h = RESULTS
    defs, body = framed(w, h, frame=10, radius=18, inlay=P.CHARCOAL, inlay_dark=P.CHARCOAL_DARK, gid="r")
    return Sprite("sResultsPanel", w, h, [svg(w, h, body, defs)], (0, 0))


def results_sheet():
    """The results screen's panel: a light strip across its top for the player's name, which is written
    in black, above the dark body on which the rows are written in white and green."""
    w, h = RESULTS_SHEET
    top, bottom = NAME_STRIP
    defs, body = framed(w, h, frame=10, radius=18, inlay=P.CHARCOAL, inlay_dark=P.CHARCOAL_DARK, gid="s")
    body += (rect(18, top + 2, w - 36, bottom - top, 10, fill=P.BLACK, fill_opacity="0.3")
             + rect(18, top, w - 36, bottom - top, 10, fill=P.IVORY, stroke=P.GOLD, stroke_width="2"))
    return Sprite("spr_resultsSheet", w, h, [svg(w, h, body, defs)], (0, 0))


def sprites():
    return [panel(), banner(), results_panel(), results_sheet(), busy_label("sLoad", "Loading"), busy_label("sSave", "Saving"),
            busy_label("sUpdating", "Updating")] + dialog_buttons()

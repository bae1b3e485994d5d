"""Buttons of the match table: pass, continue and exit. Their origins are at the top left; the table finds
a button's centre from its size."""
from lib import icons
from lib.buttons import button
from lib.shapes import DISPLAY


def sprites():
    return [
        button("spr_passBtn", 150, 60, "Pass", "gold", family=DISPLAY),
        button("spr_contBtn", 220, 70, "Continue", "green", family=DISPLAY, icon=icons.play),
        button("spr_exitBtn", 130, 54, "Exit", "red", icon=icons.cross),
    ]

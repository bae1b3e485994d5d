"""The choice pictures of the menus: single or online play, and the game-style tabs with their play buttons.

The game-type cards and the tabs have their origin at the top left; the play buttons are centred on the
point where the style screen puts them.
"""
from lib import domino, icons, palette as P
from lib.buttons import STYLES, button, face, two_state
from lib.model import Sprite, svg
from lib.shapes import DISPLAY, circle, embossed_text

CARD = (430, 190)
TAB = (132, 48)
PLAY = (320, 84)

# Tab caption, play button name and its caption, in the order of the style screen's tabs.
STYLE_CHOICES = [
    ("Quick Game", "spr_tabQuickGame", "SprQuickGame", "Play Quick Game"),
    ("Tavrin", "spr_tabTavrin", "SprTavrin", "Play Tavrin"),
    ("Straight 6", "spr_tabStraight6", "SprStraight6", "Play Straight 6"),
    ("250", "spr_tab250", "Spr250", "Play 250"),
    ("500", "spr_tab500", "Spr500", "Play 500"),
]


def _hand_picture(x, y, scale, prefix):
    """A fan of three tiles, as a player holds them."""
    defs, bodies = [], []
    for i, (number, angle) in enumerate(((9, 18), (20, 0), (27, -18))):
        cx = x + (i - 1) * 30 * scale
        d, b = domino.tile(domino.SETS["spr_d"], number, True, f"{prefix}{i}", cx - 25 * scale, y - 50 * scale, scale, angle)
        defs.append(d)
        bodies.append(b)
    return "".join(defs), "".join(bodies)


def _globe_picture(cx, cy, r, colour):
    """A globe ringed by four seats: players around one table, wherever they are."""
    seats = "".join(circle(cx + r * 1.25 * dx, cy + r * 1.25 * dy, r * 0.2, fill=P.GOLD_LIGHT, stroke=P.WOOD_DARK,
                           stroke_width="2") for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    return icons.globe(cx - r, cy - r, 2 * r, colour) + seats


def game_type_card(name, caption, picture):
    w, h = CARD
    frames = []
    for pressed in (False, True):
        defs, body, top = face(w, h, STYLES["green"], pressed, radius=22, gid="c")
        pic_defs, pic = picture(top)
        body += pic + embossed_text(275, top + h / 2 + 13, caption, 40, DISPLAY, P.IVORY, depth=2, weight="bold")
        frames.append(svg(w, h, body, defs + pic_defs))
    return Sprite(name, w, h, frames, (0, 0))


def game_type_cards():
    return [
        game_type_card("spr_singlePlay", "Single Player", lambda top: _hand_picture(95, top + 92, 0.95, "h")),
        game_type_card("spr_onlinePlay", "Online Play", lambda top: ("", _globe_picture(95, top + 88, 46, P.IVORY))),
    ]


def sprites():
    w, h = PLAY
    out = game_type_cards()
    for caption, tab_name, play_name, play_caption in STYLE_CHOICES:
        out.append(two_state(tab_name, TAB[0], TAB[1], caption))
        out.append(button(play_name, w, h, play_caption, "red", (w // 2, h // 2), DISPLAY, icons.play))
    return out

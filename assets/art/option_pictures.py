"""The pictures of the options: a thumbnail of each table location and of each tile set, the locked pictures
shown in their place until the player's rank opens them, and the rank badge of a locked tile set.

All have their origin at the top left, as the options lay them out beside their stepping arrows; a tile
set's rank badge is the size of the set's picture and is drawn over it.
"""
import re

from art import tables
from lib import domino, icons, palette as P
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import CAPTION, DISPLAY, embossed_text, group, rect

THUMB = (320, 200)
SET_PICTURE = (170, 250)
BADGE_RIBBON = (130, 40)
FRAME = 8

# The sprite of each location's thumbnail and of each tile set's picture, in option order.
LOCATION_THUMBS = ["sprite219", "sprite326", "sprite418", "sprite417"]
SET_PICTURES = ["sprite204", "sprite203", "sprite250", "sprite357", "sprite366", "sprite251"]
SET_PREFIXES = ["spr_d", "spr_c", "spr_BW", "sGreen", "sBlue", "spr_BC"]
# Ranks that open tile sets 3 to 6 (the badge's frames 1 to 4) and locations 3 and 4.
SET_LOCK_RANKS = [3, 5, 7, 9]
LOCATION_LOCK_RANKS = {0: 6, 2: 12}


def nested(document, x, y, w, h):
    """A whole picture placed, scaled, inside another."""
    return re.sub(r'^<svg xmlns="http://www.w3.org/2000/svg" width="\d+" height="\d+"',
                  f'<svg x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="xMidYMid slice"', document)


def _frame_around(w, h, picture, gid):
    defs, body = framed(w, h, frame=FRAME, radius=14, gid=gid)
    inner = f'<clipPath id="{gid}clip"><rect x="{FRAME + 4}" y="{FRAME + 3}" width="{w - 2 * FRAME - 8}" ' \
            f'height="{h - 2 * FRAME - 8}" rx="8"/></clipPath>'
    return defs + inner, body + group(picture, clip_path=f"url(#{gid}clip)")


def location_thumb(name, background):
    w, h = THUMB
    picture = nested(background.frames[0], FRAME + 4, FRAME + 3, w - 2 * FRAME - 8, h - 2 * FRAME - 8)
    defs, body = _frame_around(w, h, picture, "th")
    return Sprite(name, w, h, [svg(w, h, body, defs)], (0, 0))


def _lock_card(w, h, caption, gid):
    """A dark card with a padlock and the rank that opens it."""
    defs, body = framed(w, h, frame=FRAME, radius=14, inlay="#2c2c28", inlay_dark="#141412", gid=gid)
    size = h * 0.36
    body += icons.lock(w / 2 - size / 2, h * 0.14, size, P.GOLD)
    if caption:
        body += embossed_text(w / 2, h * 0.78, caption, h * 0.16, CAPTION, P.IVORY, depth=1.5, letter_spacing="1")
    return svg(w, h, body, defs)


def location_lock():
    # The location options show frame 0 for location 3 and frame 2 for location 4; frame 1 is the bare lock.
    w, h = THUMB
    frames = [_lock_card(w, h, f"Reach Rank {LOCATION_LOCK_RANKS[i]}" if i in LOCATION_LOCK_RANKS else "", "lk")
              for i in range(3)]
    return Sprite("spr_unlock12", w, h, frames, (0, 0))


def set_picture(name, prefix):
    """One tile of the set standing in front of another lying face down behind it."""
    w, h = SET_PICTURE
    tile_set = domino.SETS[prefix]
    defs, bodies = [], []
    layout = [(0, False, 100, 112, 1.55, -14), (26, True, 78, 130, 1.7, 8)]
    for i, (number, face_up, cx, cy, scale, angle) in enumerate(layout):
        d, b = domino.tile(tile_set, number, face_up, f"s{i}", cx - 25 * scale, cy - 50 * scale, scale, angle)
        defs.append(d)
        bodies.append(b)
    frame_defs, body = _frame_around(w, h, "".join(bodies), "sp")
    return Sprite(name, w, h, [svg(w, h, body, frame_defs + "".join(defs))], (0, 0))


def set_lock():
    w, h = SET_PICTURE
    return Sprite("spr_unlockDomino", w, h, [_lock_card(w, h, "", "ld")], (0, 0))


def set_lock_badge():
    """The rank that opens a locked tile set, on a gold ribbon under the padlock of the locked picture;
    frame 0 (an open set) is empty."""
    w, h = SET_PICTURE
    rw, rh = BADGE_RIBBON
    x, y = (w - rw) / 2, h * 0.62
    frames = [svg(w, h, "")]
    for rank in SET_LOCK_RANKS:
        body = (rect(x, y + 2, rw, rh, rh / 2 - 2, fill=P.BLACK, fill_opacity="0.35")
                + rect(x, y, rw, rh, rh / 2 - 2, fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width="1.5")
                + embossed_text(w / 2, y + rh / 2 + 8, f"Rank {rank}", 24, DISPLAY, P.WOOD_DARK, P.GOLD_LIGHT,
                                depth=1, weight="bold"))
        frames.append(svg(w, h, body))
    return Sprite("spr_tileUnlockNum", w, h, frames, (0, 0))


def sprites():
    backgrounds = [tables.felt_room(), tables.wood_table(), tables.beach_bar(), tables.marble_terrace()]
    out = [location_thumb(name, bg) for name, bg in zip(LOCATION_THUMBS, backgrounds)]
    out += [set_picture(name, prefix) for name, prefix in zip(SET_PICTURES, SET_PREFIXES)]
    return out + [location_lock(), set_lock(), set_lock_badge()]

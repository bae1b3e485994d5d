"""Pictures of the character screens: the slot cards, the rank dominoes, the delete button, and the avatar
editor's captions and page tabs.

A slot card has its origin at the top left (the slot screen lays the avatar, rank title and name out from
its top); it is light, as the rank title and name are written on it in black. The rank dominoes and the
delete button are centred on their position. The editor's captions have their origin at the top left and
are as wide as their lettering, as the editor places each one to the left of its selector; its tabs too.

A rank domino is a tile whose pips add up to the rank (rank 12 is the double six); the tile's set rises
with the rank, from classic ivory through black to walnut.
"""
from lib import domino, icons, palette as P
from lib.buttons import button, text_width, two_state
from lib.model import Sprite, svg
from lib.shapes import CAPTION, DISPLAY, embossed_text, linear, path, rect

CARD = (250, 400)
SLOT_DOMINO = (120, 60)
RANK_DOMINO = (160, 80)
TRASH = (100, 100)
RANKS = 12
ONLINE_RANKS = 14  # the game server promotes past the titled ranks; the slots show their number
CAPTION_HEIGHT = 100
CAPTION_SIZE = 66
EDITOR_TAB = (160, 56)

EDITOR_CAPTIONS = {
    "spr_capNose": "Nose", "spr_capMouth": "Mouth", "spr_capSkin": "Skin Tone", "spr_capChin": "Chin",
    "spr_capHairColour": "Hair Colour", "spr_capHair": "Hair", "spr_capEyebrows": "Eyebrows", "spr_capEyes": "Eyes",
}


def _card(pressed, filled):
    w, h = CARD
    defs = (linear("paper", [(0, P.WHITE), (1, P.IVORY_SHADE)])
            + linear("edge", [(0, P.GOLD_LIGHT), (1, P.GOLD_DARK)], 0, 0, 1, 1))
    sink = 3 if pressed else 0
    body = (rect(4, 8, w - 8, h - 10, 20, fill=P.BLACK, fill_opacity="0.4")
            + rect(3, 3 + sink, w - 6, h - 10, 20, fill="url(#edge)")
            + rect(10, 10 + sink, w - 20, h - 24, 15, fill="url(#paper)"))
    if pressed:
        body += rect(10, 10 + sink, w - 20, h - 24, 15, fill=P.BLACK, fill_opacity="0.12")
    if not filled:
        # An empty slot invites a new character.
        body += (rect(w / 2 - 40, h * 0.3 + sink, 80, 80, 40, fill="none", stroke=P.IVORY_EDGE, stroke_width="4",
                      stroke_dasharray="10 7")
                 + icons.plus(w / 2 - 24, h * 0.3 + 16 + sink, 48, P.IVORY_EDGE)
                 + embossed_text(w / 2, h * 0.62 + sink, "New Character", 30, DISPLAY, P.WOOD, P.WHITE, depth=1,
                                 weight="bold"))
    return svg(w, h, body, defs)


def slot_cards():
    w, h = CARD
    return [Sprite("sprite83", w, h, [_card(False, True), _card(True, True)], (0, 0)),
            Sprite("sprite84", w, h, [_card(False, False), _card(True, False)], (0, 0))]


def rank_tile(rank):
    # Past the twelfth rank every rank lies on the double six: no tile has more pips.
    if rank > RANKS:
        return 27
    half = rank // 2
    return (half * 7 - half * (half - 1) // 2) + (rank - 2 * half)  # the tile half|rank-half


def rank_set(rank):
    return "spr_d" if rank <= 4 else "spr_BW" if rank <= 8 else "spr_BC"


def _rank_domino(rank, size, pressed, gid):
    """A tile lying on its side with the rank's pips, its number on a gold tab beneath."""
    w, h = size
    scale = h / 100 * 1.45
    tile_w = 100 * scale
    sink = 2 if pressed else 0
    defs, tile = domino.tile(domino.SETS[rank_set(rank)], rank_tile(rank), True, gid, (w - 50 * scale) / 2,
                             (h - 100 * scale) / 2 - h * 0.1 + sink, scale, 90)
    tab_w = h * 0.62
    body = (tile + rect(w / 2 - tab_w / 2, h * 0.69 + sink, tab_w, h * 0.28, h * 0.12, fill=P.GOLD, stroke=P.GOLD_DARK,
                        stroke_width="1.5")
            + embossed_text(w / 2, h * 0.92 + sink, str(rank), h * 0.26, CAPTION, P.WOOD_DARK, P.GOLD_LIGHT, depth=1))
    if pressed:
        body += rect((w - tile_w) / 2, h * 0.17, tile_w, h * 0.5, 6, fill=P.BLACK, fill_opacity="0.15")
    return svg(w, h, body, defs)


def rank_dominoes():
    out = []
    for rank in range(1, ONLINE_RANKS + 1):
        w, h = SLOT_DOMINO
        out.append(Sprite(f"s{rank}", w, h, [_rank_domino(rank, SLOT_DOMINO, p, "r") for p in (False, True)],
                          (w // 2, h // 2)))
        if rank > RANKS:
            continue
        w, h = RANK_DOMINO
        out.append(Sprite(f"spr_r{rank}", w, h, [_rank_domino(rank, RANK_DOMINO, False, "r")], (w // 2, h // 2)))
    return out


def _trash_icon(x, y, s, colour):
    return (rect(x + 0.22 * s, y + 0.3 * s, 0.56 * s, 0.62 * s, 0.06 * s, fill=colour)
            + rect(x + 0.14 * s, y + 0.18 * s, 0.72 * s, 0.08 * s, 0.03 * s, fill=colour)
            + rect(x + 0.4 * s, y + 0.08 * s, 0.2 * s, 0.1 * s, 0.03 * s, fill=colour)
            + path(f"M{x + 0.4 * s:.1f},{y + 0.42 * s:.1f} V{y + 0.8 * s:.1f} M{x + 0.6 * s:.1f},{y + 0.42 * s:.1f} "
                   f"V{y + 0.8 * s:.1f}", stroke=P.RED_DARK, stroke_width=f"{0.06 * s:.1f}", stroke_linecap="round"))


def delete_button():
    w, h = TRASH
    return button("spr_trashBtn", w, h, "", "red", (w // 2, h // 2), icon=_trash_icon)


def editor_caption(name, caption):
    w, h = int(text_width(caption, CAPTION_SIZE, DISPLAY)) + 12, CAPTION_HEIGHT
    body = embossed_text(4, h * 0.66, caption, CAPTION_SIZE, DISPLAY, P.GOLD_LIGHT, depth=3, anchor="start",
                         weight="bold")
    return Sprite(name, w, h, [svg(w, h, body)], (0, 0))


def sprites():
    captions = [editor_caption(name, caption) for name, caption in EDITOR_CAPTIONS.items()]
    tabs = [two_state(name, *EDITOR_TAB, caption, family=DISPLAY)
            for name, caption in (("spr_tabFace", "Face"), ("spr_tabNation", "Nation"))]
    return slot_cards() + rank_dominoes() + [delete_button()] + captions + tabs

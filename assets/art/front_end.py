"""The front end's pictures: the studio splash, the title screen, the game's name and emblem, and the menu
backdrop with its layout panel.

The menu's pieces have their origin at the top left, except the game's name, which the menus centre over
the panel's top edge.
"""
import random

from lib import domino, palette as P
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import (CAPTION, DISPLAY, circle, embossed_text, group, linear, noise_filter, path, radial,
                        rect, text)

W, H = 1024, 640
STUDIO = "Spinner Bay"
TITLE = "Dominoes"
MENU_PANEL = (660, 380)
GAME_NAME = (400, 110)
LOGO = (250, 90)
DECORATION = (250, 180)


def _felt(gid, light=P.FELT_LIGHT, base=P.FELT, dark=P.FELT_DARK):
    defs = (radial(gid, [(0, light), (0.6, base), (1, dark)], 0.5, 0.45, 0.75)
            + noise_filter(gid + "g", 0.9, octaves=2, seed=3, opacity=0.09))
    return defs, rect(0, 0, W, H, fill=f"url(#{gid})") + rect(0, 0, W, H, fill=P.BLACK, filter=f"url(#{gid}g)")


def _tiles(placements, prefix="spr_d"):
    """(defs, body) of tiles laid about: (number, face up, x, y, scale, angle) with (x, y) the tile's centre."""
    defs, bodies = [], []
    for i, (number, face_up, cx, cy, scale, angle) in enumerate(placements):
        d, b = domino.tile(domino.SETS[prefix], number, face_up, f"k{i}", cx - 25 * scale, cy - 50 * scale, scale, angle)
        defs.append(d)
        bodies.append(b)
    return "".join(defs), "".join(bodies)


def _title_lettering(cx, baseline, size, gid):
    """The game's name in gold display lettering with a dark outline and a soft drop."""
    defs = (linear(gid, [(0, P.GOLD_LIGHT), (0.55, P.GOLD), (1, P.GOLD_DARK)])
            + f'<filter id="{gid}s" x="-10%" y="-30%" width="120%" height="160%">'
              f'<feGaussianBlur stdDeviation="{size * 0.04:.1f}"/></filter>')
    common = dict(weight="bold")
    body = (text(cx + size * 0.03, baseline + size * 0.06, TITLE, size, DISPLAY, fill=P.BLACK, fill_opacity="0.6",
                 filter=f"url(#{gid}s)", **common)
            + text(cx, baseline, TITLE, size, DISPLAY, fill="none", stroke=P.WOOD_DARK,
                   stroke_width=f"{size * 0.09:.1f}", stroke_linejoin="round", **common)
            + text(cx, baseline, TITLE, size, DISPLAY, fill=f"url(#{gid})", stroke=P.GOLD_LIGHT,
                   stroke_width=f"{size * 0.012:.1f}", **common))
    return defs, body


def splash():
    """Our studio's mark: a blank double with a gold spinner above the studio's name."""
    felt_defs, felt = _felt("bg", P.FELT, P.FELT_DARK, "#04140d")
    tile_defs, tile = domino.tile(domino.SETS["spr_d"], 0, True, "m", 0, 0, 1.7, 90)
    mark = group(tile, transform=f"translate({W / 2 - 42.5},{228 - 85})")
    glow = radial("glow", [(0, P.GOLD_LIGHT, 0.35), (1, P.GOLD_LIGHT, 0)])
    waves = "".join(path(f"M{W / 2 - 120 + 12 * k},{300 + 16 * k} " + " ".join(
        f"q15,{-9 if j % 2 == 0 else 9} 30,0" for j in range(8 - k)), fill="none", stroke=P.GOLD,
        stroke_width="4", stroke_linecap="round", stroke_opacity=f"{0.9 - 0.25 * k:.2f}") for k in range(3))
    body = (felt + circle(W / 2, 250, 230, fill="url(#glow)")
            + mark + waves
            + embossed_text(W / 2, 440, STUDIO, 84, DISPLAY, P.IVORY, depth=3, weight="bold")
            + embossed_text(W / 2, 490, "G A M E S", 34, CAPTION, P.GOLD, depth=2))
    return Sprite("spr_companySplash", W, H, [svg(W, H, body, felt_defs + tile_defs + glow)])


def title_picture():
    """The title screen: tiles scattered on a lit table under the game's name."""
    rng = random.Random(8)
    felt_defs, felt = _felt("bg")
    placements = []
    spots = [(130, 470), (250, 560), (90, 300), (880, 480), (960, 300), (780, 570), (300, 420), (720, 430),
             (180, 150), (860, 140)]
    for cx, cy in spots:
        placements.append((rng.randrange(28), rng.random() < 0.75, cx, cy, 1.15, rng.uniform(-70, 70)))
    tile_defs, tiles = _tiles(placements)
    light = radial("light", [(0, P.GOLD_LIGHT, 0.22), (1, P.GOLD_LIGHT, 0)])
    name_defs, name = _title_lettering(W / 2, 250, 150, "t")
    body = (felt + circle(W / 2, 230, 420, fill="url(#light)") + tiles
            + rect(0, 0, W, H, fill="none", stroke=P.WOOD_DARK, stroke_width="16")
            + name
            + embossed_text(W / 2, 312, "THE CLASSIC TABLE GAME", 36, CAPTION, P.IVORY, depth=2, letter_spacing="4"))
    return Sprite("spr_mainPic", W, H, [svg(W, H, body, felt_defs + tile_defs + light + name_defs)])


def game_name():
    w, h = GAME_NAME
    defs, body = _title_lettering(w / 2, h * 0.72, 82, "n")
    return Sprite("spr_gameName", w, h, [svg(w, h, body, defs)], (w // 2, h // 2))


def logo():
    """Our studio's emblem in the menus' top right corner: two crossed tiles on a gold-rimmed plaque."""
    w, h = LOGO
    plaque_defs, plaque = framed(w, h, frame=6, radius=h / 2 - 4, gid="l")
    tile_defs, tiles = _tiles([(27, True, 52, h / 2, 0.62, 30), (20, True, 52, h / 2, 0.62, -30)])
    body = (plaque + tiles + embossed_text(156, h / 2 + 6, STUDIO, 32, DISPLAY, P.GOLD_LIGHT, depth=2, weight="bold")
            + embossed_text(156, h / 2 + 28, "G A M E S", 16, CAPTION, P.IVORY, depth=1))
    return Sprite("spr_logoMenu", w, h, [svg(w, h, body, plaque_defs + tile_defs)], (0, 0))


def decoration():
    """A small stack of tiles for the menus' lower right corner."""
    w, h = DECORATION
    tile_defs, tiles = _tiles([(0, False, 70, 104, 1.2, 12), (9, True, 125, 96, 1.2, -4), (26, True, 182, 110, 1.2, -18)])
    shadow = f'<filter id="ds"><feGaussianBlur stdDeviation="6"/></filter>'
    body = path(f"M20,{h - 18} Q{w / 2},{h - 40} {w - 20},{h - 18}", fill="none", stroke=P.BLACK, stroke_width="18",
                stroke_opacity="0.35", filter="url(#ds)") + tiles
    return Sprite("spr_menuDeco", w, h, [svg(w, h, body, tile_defs + shadow)], (0, 0))


def menu_backdrop():
    """Behind every menu: felt printed with faint pips, dark at the edges."""
    felt_defs, felt = _felt("bg", "#18603f", P.FELT, P.FELT_DARK)
    pattern = ('<pattern id="pips" width="64" height="64" patternUnits="userSpaceOnUse" patternTransform="rotate(20)">'
               + circle(16, 16, 4, fill=P.BLACK, fill_opacity="0.16") + circle(48, 48, 4, fill=P.BLACK, fill_opacity="0.16")
               + circle(48, 16, 2, fill=P.GOLD_LIGHT, fill_opacity="0.08") + '</pattern>')
    vignette = radial("vig", [(0.5, P.BLACK, 0), (1, P.BLACK, 0.6)], 0.5, 0.5, 0.75)
    body = felt + rect(0, 0, W, H, fill="url(#pips)") + rect(0, 0, W, H, fill="url(#vig)")
    return Sprite("bg_menu", W, H, [svg(W, H, body, felt_defs + pattern + vignette)])


def menu_panel():
    """The layout panel on which dialogs, lists and rules lay themselves out (drawn stretched by the menus).
    Its inlay is a dark neutral rather than felt, so the green titles written on it stand out as well as
    the white text."""
    w, h = MENU_PANEL
    defs, body = framed(w, h, frame=9, radius=20, inlay=P.CHARCOAL, inlay_dark=P.CHARCOAL_DARK, opacity="0.92",
                        gid="m")
    return Sprite("spr_menuPanel", w, h, [svg(w, h, body, defs)], (0, 0))


def sprites():
    return [splash(), title_picture(), game_name(), logo(), decoration(), menu_backdrop(), menu_panel()]

"""The 55 nations' flags, simplified to read at the small sizes the game shows them. Each is one 120 x 80
picture with its origin at the top left (the screens place a flag by its corner), with a light sheen and a
thin frame so it sits on any background.
"""
import math

from lib import palette as P
from lib.flag_shapes import (H, W, crescent, ensign, hstripes, nordic_cross, poly, shield, star, sun, union_flag,
                             vstripes, wheel)
from lib.model import Sprite, svg
from lib.shapes import circle, ellipse, linear, path, rect

RED, WHITE, BLUE, NAVY = "#ce1126", "#ffffff", "#0033a0", "#012169"
GREEN, YELLOW, BLACK, GOLD = "#009b3a", "#fcd116", "#000000", "#f4c300"


def antigua():
    clip = '<clipPath id="ag"><path d="M0,0 L120,0 L60,80 Z"/></clipPath>'
    inner = (rect(0, 0, W, 36, fill=BLACK) + sun(60, 36, 9, YELLOW, 8, 0.8) + rect(0, 36, W, 16, fill="#0072c6")
             + rect(0, 52, W, 28, fill=WHITE))
    return rect(0, 0, W, H, fill=RED) + f"<defs>{clip}</defs>" + f'<g clip-path="url(#ag)">{inner}</g>'


def aruba():
    return (rect(0, 0, W, H, fill="#418fde") + rect(0, 53, W, 4, fill=YELLOW) + rect(0, 61, W, 4, fill=YELLOW)
            + star(22, 22, 13, WHITE, 4, 0.35) + star(22, 22, 10, "#ef3340", 4, 0.3))


def australia():
    stars = "".join(star(x, y, r, WHITE, 7, 0.45) for x, y, r in ((90, 64, 4.5), (76, 36, 4), (90, 14, 4), (104, 30, 4)))
    return ensign(NAVY, star(30, 60, 8, WHITE, 7, 0.45) + stars + star(97, 44, 2.4, WHITE, 5))


def bahamas():
    return hstripes(["#00abc9", "#fae042", "#00abc9"]) + poly([(0, 0), (52, 40), (0, 80)], BLACK)


def barbados():
    trident = path("M60,22 V62 M48,26 Q48,42 60,44 Q72,42 72,26 M52,50 H68", fill="none", stroke=BLACK,
                   stroke_width="3.5", stroke_linecap="round")
    return vstripes(["#00267f", "#ffc726", "#00267f"]) + trident + poly([(60, 16), (56, 24), (64, 24)], BLACK)


def belize():
    return (rect(0, 0, W, H, fill="#171696") + rect(0, 0, W, 8, fill=RED) + rect(0, 72, W, 8, fill=RED)
            + circle(60, 40, 22, fill=WHITE) + circle(60, 40, 19, fill="none", stroke="#2e8b3c", stroke_width="4",
                                                      stroke_dasharray="4 2") + shield(60, 40, 14, 16, "#7fb2e5"))


def bermuda():
    return ensign("#c8102e", shield(90, 42, 26, 30, WHITE) + circle(90, 44, 7, fill="#c8102e"))


def brazil():
    return (rect(0, 0, W, H, fill=GREEN) + poly([(60, 8), (110, 40), (60, 72), (10, 40)], "#fedf00")
            + circle(60, 40, 17, fill="#002776")
            + path("M44,37 Q60,30 76,43", fill="none", stroke=WHITE, stroke_width="3"))


def british_virgin_islands():
    return ensign(NAVY, shield(90, 42, 26, 30, "#00843d") + rect(87, 32, 6, 16, 2, fill=WHITE))


def canada():
    leaf = ("M60,14 L64,24 L70,21 L68,34 L77,26 L79,31 L86,30 L83,39 L88,41 L76,50 L78,55 L62,53 L62,66 L58,66 "
            "L58,53 L42,55 L44,50 L32,41 L37,39 L34,30 L41,31 L43,26 L52,34 L50,21 L56,24 Z")
    return vstripes([RED, WHITE, RED], [1, 2, 1]) + path(leaf, fill=RED)


def cayman():
    return ensign(NAVY, shield(90, 44, 26, 30, WHITE) + rect(78, 30, 24, 8, fill="#c8102e")
                  + path("M80,46 q5,-3 10,0 t10,0 M80,52 q5,-3 10,0 t10,0", stroke=NAVY, stroke_width="2",
                         fill="none"))


def china():
    small = "".join(star(x, y, 3.5, "#ffde00", 5, 0.382, rot) for x, y, rot in
                    ((40, 8, -50), (48, 16, -20), (48, 27, 0), (40, 35, 20)))
    return rect(0, 0, W, H, fill="#de2910") + star(20, 20, 12, "#ffde00") + small


def cuba():
    return (hstripes(["#002a8f", WHITE, "#002a8f", WHITE, "#002a8f"]) + poly([(0, 0), (62, 40), (0, 80)], "#cf142b")
            + star(20, 40, 10, WHITE))


def curacao():
    return rect(0, 0, W, H, fill="#002b7f") + rect(0, 50, W, 10, fill="#f9e814") + star(18, 16, 6, WHITE) + star(32, 28, 8, WHITE)


def dominica():
    stars = "".join(star(60 + 15 * math.cos(2 * math.pi * k / 10), 40 + 15 * math.sin(2 * math.pi * k / 10), 3,
                         "#00a95c") for k in range(10))
    cross = (rect(50, 0, 6, H, fill=YELLOW) + rect(56, 0, 6, H, fill=BLACK) + rect(62, 0, 6, H, fill=WHITE)
             + rect(0, 31, W, 6, fill=YELLOW) + rect(0, 37, W, 6, fill=BLACK) + rect(0, 43, W, 6, fill=WHITE))
    return (rect(0, 0, W, H, fill="#006b3f") + cross + circle(60, 40, 22, fill="#d41c30") + stars
            + ellipse(60, 41, 4, 7, fill="#7a3d8f"))


def dominican_republic():
    return (rect(0, 0, W, H, fill=WHITE) + rect(0, 0, 52, 32, fill="#002d62") + rect(68, 0, 52, 32, fill="#ce1126")
            + rect(0, 48, 52, 32, fill="#ce1126") + rect(68, 48, 52, 32, fill="#002d62")
            + shield(60, 40, 10, 11, "#2e7d32", "#002d62"))


def egypt():
    return hstripes(["#ce1126", WHITE, BLACK]) + poly([(60, 30), (66, 36), (64, 48), (56, 48), (54, 36)], "#c09300")


def ethiopia():
    return (hstripes(["#078930", "#fcdd09", "#da121a"]) + circle(60, 40, 15, fill="#0f47af")
            + star(60, 40, 11, "none", stroke=YELLOW, stroke_width="2"))


def france():
    return vstripes(["#002395", WHITE, "#ed2939"])


def germany():
    return hstripes([BLACK, "#dd0000", "#ffce00"])


def greece():
    return (hstripes(["#0d5eaf", WHITE] * 4 + ["#0d5eaf"]) + rect(0, 0, 44, 44.4, fill="#0d5eaf")
            + rect(17.6, 0, 8.8, 44.4, fill=WHITE) + rect(0, 17.8, 44, 8.8, fill=WHITE))


def grenada():
    border_stars = "".join(star(x, y, 4, "#fcd116") for x, y in ((30, 6), (60, 6), (90, 6), (30, 74), (60, 74), (90, 74)))
    inner = (rect(12, 12, 96, 56, fill="#fcd116") + poly([(12, 12), (60, 40), (12, 68)], "#007a5e")
             + poly([(108, 12), (60, 40), (108, 68)], "#007a5e"))
    return (rect(0, 0, W, H, fill="#ce1126") + inner + circle(60, 40, 9, fill="#ce1126") + star(60, 40, 7, "#fcd116")
            + border_stars + ellipse(26, 40, 5, 7, fill="#ce1126"))


def guadeloupe():
    return (rect(0, 0, W, H, fill=BLACK) + sun(60, 36, 14, "#ffd100", 12, 0.5)
            + path("M0,62 Q30,54 60,62 T120,62 V80 H0 Z", fill="#1f8b3b"))


def guyana():
    return (rect(0, 0, W, H, fill="#009e49") + poly([(0, 0), (W, 40), (0, 80)], WHITE)
            + poly([(0, 4), (112, 40), (0, 76)], "#fcd116") + poly([(0, 0), (60, 40), (0, 80)], BLACK)
            + poly([(0, 4), (54, 40), (0, 76)], "#ce1126"))


def india():
    return hstripes(["#ff9933", WHITE, "#138808"]) + wheel(60, 40, 10, "#000080")


def israel():
    blue = "#0038b8"
    return (rect(0, 0, W, H, fill=WHITE) + rect(0, 8, W, 11, fill=blue) + rect(0, 61, W, 11, fill=blue)
            + poly([(60, 26), (72, 47), (48, 47)], "none", stroke=blue, stroke_width="2.6")
            + poly([(60, 54), (72, 33), (48, 33)], "none", stroke=blue, stroke_width="2.6"))


def italy():
    return vstripes(["#009246", WHITE, "#ce2b37"])


def jamaica():
    return (rect(0, 0, W, H, fill="#fed100") + poly([(10, 0), (110, 0), (60, 33)], "#009b3a")
            + poly([(10, 80), (110, 80), (60, 47)], "#009b3a") + poly([(0, 6), (0, 74), (52, 40)], BLACK)
            + poly([(120, 6), (120, 74), (68, 40)], BLACK))


def japan():
    return rect(0, 0, W, H, fill=WHITE) + circle(60, 40, 22, fill="#bc002d")


def kenya():
    return (hstripes([BLACK, WHITE, "#bb0000", WHITE, "#006600"], [6, 1, 6, 1, 6])
            + ellipse(60, 40, 10, 24, fill="#bb0000", stroke=WHITE, stroke_width="1.5")
            + ellipse(60, 40, 5, 14, fill=BLACK) + path("M52,14 L68,66 M68,14 L52,66", stroke=WHITE, stroke_width="1.5"))


def lebanon():
    cedar = poly([(60, 24), (72, 44), (66, 44), (74, 54), (46, 54), (54, 44), (48, 44)], "#00a651")
    return hstripes(["#ed1c24", WHITE, "#ed1c24"], [1, 2, 1]) + cedar + rect(58, 54, 4, 5, fill="#00a651")


def martinique():
    return hstripes(["#00a650", BLACK]) + poly([(0, 0), (58, 40), (0, 80)], "#e4002b")


def mexico():
    return (vstripes(["#006847", WHITE, "#ce1126"]) + circle(60, 40, 11, fill="none", stroke="#2e8b3c", stroke_width="2")
            + ellipse(60, 38, 6, 8, fill="#8a5a2b"))


def netherlands():
    return hstripes(["#ae1c28", WHITE, "#21468b"])


def nigeria():
    return vstripes(["#008751", WHITE, "#008751"])


def pakistan():
    green = "#01411c"
    return (rect(0, 0, 30, H, fill=WHITE) + rect(30, 0, 90, H, fill=green) + crescent(72, 42, 20, WHITE, green, 0.28)
            + star(86, 30, 7, WHITE, 5, 0.382, -60))


def philippines():
    stars = "".join(star(x, y, 3.5, "#fcd116") for x, y in ((6, 8), (6, 72), (56, 40)))
    return (hstripes(["#0038a8", "#ce1126"]) + poly([(0, 0), (69, 40), (0, 80)], WHITE) + sun(24, 40, 6, "#fcd116", 8, 0.9)
            + stars)


def portugal():
    return (vstripes(["#006600", "#ff0000"], [2, 3]) + circle(48, 40, 14, fill="none", stroke=YELLOW, stroke_width="3")
            + shield(48, 40, 14, 16, "#ff0000", WHITE) + rect(44, 35, 8, 10, fill=WHITE))


def puerto_rico():
    return (hstripes(["#ed0000", WHITE, "#ed0000", WHITE, "#ed0000"]) + poly([(0, 0), (62, 40), (0, 80)], "#0050f0")
            + star(20, 40, 10, WHITE))


def russia():
    return hstripes([WHITE, "#0039a6", "#d52b1e"])


def st_kitts():
    band = (f'<g transform="rotate(-33.7,60,40)">{rect(-20, 26, 160, 28, fill="#fcd116")}'
            f'{rect(-20, 31, 160, 18, fill=BLACK)}{star(42, 40, 7, WHITE, 5, 0.382, -56)}{star(78, 40, 7, WHITE, 5, 0.382, -56)}</g>')
    return poly([(0, 0), (W, 0), (0, H)], "#009e49") + poly([(W, 0), (W, H), (0, H)], "#ce1126") + band


def st_lucia():
    return (rect(0, 0, W, H, fill="#65cfff") + poly([(60, 10), (84, 70), (36, 70)], WHITE)
            + poly([(60, 16), (80, 70), (40, 70)], BLACK) + poly([(60, 40), (84, 70), (36, 70)], "#fcd116"))


def saint_martin():
    return france()


def st_vincent():
    diamonds = "".join(poly([(x, y - 7), (x + 5, y), (x, y + 7), (x - 5, y)], "#009e60")
                       for x, y in ((50, 30), (70, 30), (60, 50)))
    return vstripes(["#002674", "#fcd022", "#009e60"], [1, 2, 1]) + diamonds


def sint_maarten():
    return (hstripes(["#dc171d", "#012a87"]) + poly([(0, 0), (54, 40), (0, 80)], WHITE)
            + shield(20, 40, 14, 16, "#fcd116", "#012a87") + circle(20, 38, 3, fill="#dc171d"))


def south_africa():
    return (hstripes(["#de3831", "#002395"]) + poly([(0, 0), (24, 0), (64, 28), (120, 28), (120, 52), (64, 52),
                                                     (24, 80), (0, 80)], WHITE)
            + poly([(0, 6), (14, 6), (58, 33), (120, 33), (120, 47), (58, 47), (14, 74), (0, 74)], "#007a4d")
            + poly([(0, 14), (38, 40), (0, 66)], "#ffb612") + poly([(0, 19), (31, 40), (0, 61)], BLACK))


def spain():
    return hstripes(["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1]) + shield(36, 40, 12, 15, "#aa151b", "#f1bf00")


def sri_lanka():
    return (rect(0, 0, W, H, fill="#ffbe29") + rect(5, 5, 14, 70, fill="#00534e") + rect(19, 5, 14, 70, fill="#eb7400")
            + rect(38, 5, 77, 70, fill="#8d153a")
            + path("M56,58 V40 Q56,28 70,28 L84,24 L88,34 L82,40 V58 M66,58 V44 M76,58 V44", fill="none",
                   stroke="#ffbe29", stroke_width="4", stroke_linecap="round", stroke_linejoin="round"))


def sweden():
    return nordic_cross("#006aa7", "#fecc00")


def trinidad():
    band = (f'<g transform="rotate(33.7,60,40)">{rect(-30, 24, 180, 32, fill=WHITE)}{rect(-30, 29, 180, 22, fill=BLACK)}</g>')
    return rect(0, 0, W, H, fill="#ce1126") + band


def turks_and_caicos():
    return ensign(NAVY, shield(90, 42, 26, 30, "#fcd116") + circle(84, 38, 4, fill="#ff6f00")
                  + ellipse(95, 46, 5, 3, fill="#e91e63"))


def united_kingdom():
    return union_flag()


def usa():
    stripes = hstripes(["#b22234", WHITE] * 6 + ["#b22234"])
    stars = "".join(circle(5 + 8 * c + (4 if r % 2 else 0), 4 + 5.2 * r, 1.3, fill=WHITE)
                    for r in range(8) for c in range(6 if r % 2 == 0 else 5))
    return stripes + rect(0, 0, 50, 43, fill="#3c3b6e") + stars


def venezuela():
    stars = "".join(star(60 + 20 * math.cos(math.radians(a)), 48 + 20 * math.sin(math.radians(a)), 2.8, WHITE)
                    for a in range(200, 341, 20))
    return hstripes(["#ffcc00", "#00247d", "#cf142b"]) + stars


def zimbabwe():
    stripes = hstripes(["#319208", "#ffd200", "#de2010", BLACK, "#de2010", "#ffd200", "#319208"])
    return (stripes + poly([(0, 0), (54, 40), (0, 80)], WHITE, stroke=BLACK, stroke_width="2.5")
            + star(18, 40, 10, "#de2010") + path("M14,34 L22,32 L22,48 L16,48 Z", fill="#ffd200"))


FLAGS = [
    ("spr_Antigua_and_Barbuda", antigua), ("spr_Aruba", aruba), ("spr_australia", australia),
    ("spr_bahamas", bahamas), ("spr_barbados", barbados), ("spr_belize", belize), ("spr_bermuda", bermuda),
    ("spr_brazil", brazil), ("spr_British_Virgin_Islands", british_virgin_islands), ("spr_canada", canada),
    ("spr_Cayman_Islands", cayman), ("spr_china", china), ("spr_cuba", cuba), ("spr_curacao", curacao),
    ("spr_dominca", dominica), ("spr_dominicanRepublic", dominican_republic), ("spr_egypt", egypt),
    ("spr_ethiopia", ethiopia), ("spr_france", france), ("spr_germany", germany), ("spr_greece", greece),
    ("spr_grenada", grenada), ("spr_guadeloupe", guadeloupe), ("spr_guyana", guyana), ("spr_india", india),
    ("spr_israel", israel), ("spr_italy", italy), ("spr_jamaica", jamaica), ("spr_japan", japan),
    ("spr_kenya", kenya), ("spr_lebanon", lebanon), ("spr_martinique", martinique), ("spr_mexico", mexico),
    ("spr_netherlands", netherlands), ("spr_nigeria", nigeria), ("spr_pakistan", pakistan),
    ("spr_philippines", philippines), ("spr_portugal", portugal), ("spr_puertoRico", puerto_rico),
    ("spr_russia", russia), ("spr_stKitts_and_Nevis", st_kitts), ("spr_stLucia", st_lucia),
    ("spr_SaintMartin", saint_martin), ("spr_stVincent", st_vincent), ("spr_sintMaarten", sint_maarten),
    ("spr_southAfrica", south_africa), ("spr_spain", spain), ("spr_sriLanka", sri_lanka), ("spr_sweden", sweden),
    ("spr_trinidad", trinidad), ("spr_Turks_and_Caicos", turks_and_caicos), ("spr_england", united_kingdom),
    ("spr_usa", usa), ("spr_venezuela", venezuela), ("spr_zimbabwe", zimbabwe),
]


def finish(field):
    """The flag clipped to a softly rounded card with a sheen and a thin frame."""
    defs = (linear("sheen", [(0, WHITE, 0.28), (0.45, WHITE, 0.0), (0.7, BLACK, 0.0), (1, BLACK, 0.18)], 0, 0, 1, 1)
            + '<clipPath id="card"><rect width="120" height="80" rx="5"/></clipPath>')
    body = (f'<g clip-path="url(#card)">{field}{rect(0, 0, W, H, fill="url(#sheen)")}</g>'
            + rect(0.6, 0.6, W - 1.2, H - 1.2, 5, fill="none", stroke=P.INK, stroke_opacity="0.45", stroke_width="1.2"))
    return svg(W, H, body, defs)


def sprites():
    return [Sprite(name, W, H, [finish(draw())], (0, 0)) for name, draw in FLAGS]

"""What an avatar can wear: fifteen glasses, eighteen hats and the sparkle that goes with the top pair.

Frame 0 of the glasses and hats is empty: the value 0 means none and is never drawn. Glasses 1, 10, 11,
12, 13 and 15 have clear lenses, because the game draws the eyes under them; the others hide the eyes.
Hats 5, 6, 7, 11 and 12 sit on top of the hair; the others cover the crown, and hat 18 leaves room for
a fringe underneath.
"""
import math

from lib import palette
from art.avatar import CENTRE_X, EYE_DX, EYE_Y, FACE_ORIGIN, HAT_ORIGIN, INK, LINE, FINE, part, blank, mirror, both_sides

LEFT = CENTRE_X - EYE_DX
RIGHT = CENTRE_X + EYE_DX


def outlined(d, fill, width=LINE, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round" {extra}/>')


def gradient(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


# Glasses ------------------------------------------------------------------------------------------------

def arms(y=EYE_Y - 3, colour=INK, width=FINE + 0.5):
    return both_sides(f'<path d="M {LEFT - 12},{y} L {CENTRE_X - 58},{y - 3}" stroke="{colour}" stroke-width="{width}" '
                      'stroke-linecap="round"/>')


def glare(x, y, w=8):
    return (f'<path d="M {x - w * 0.5},{y + w * 0.3} L {x + w * 0.1},{y - w * 0.5}" stroke="#fff" stroke-opacity="0.75" '
            'stroke-width="2.5" stroke-linecap="round"/>')


def lens_pair(shape, fill, rim=INK, rim_width=LINE, bridge="M 92,101 Q 100,97 108,101", clear=False, defs=""):
    """One lens drawn by `shape(cx)` on each eye, a bridge, arms and a glare on each lens."""
    body = arms(colour=rim)
    opacity = ' fill-opacity="0.18"' if clear else ""
    for cx in (LEFT, RIGHT):
        body += (f'<path d="{shape(cx)}" fill="{fill}"{opacity} stroke="{rim}" stroke-width="{rim_width}" '
                 'stroke-linejoin="round"/>')
        body += glare(cx - 4, EYE_Y - 2, 7 if clear else 9)
    body += f'<path d="{bridge}" fill="none" stroke="{rim}" stroke-width="{rim_width}" stroke-linecap="round"/>'
    return f"<defs>{defs}</defs>{body}"


def circle(r, dy=0):
    return lambda cx: f"M {cx - r},{EYE_Y + dy} a {r},{r} 0 1 0 {2 * r},0 a {r},{r} 0 1 0 {-2 * r},0 Z"


def rounded_rect(w, h, r, dy=0):
    return lambda cx: (f"M {cx - w / 2 + r},{EYE_Y - h / 2 + dy} h {w - 2 * r} q {r},0 {r},{r} v {h - 2 * r} "
                       f"q 0,{r} {-r},{r} h {-(w - 2 * r)} q {-r},0 {-r},{-r} v {-(h - 2 * r)} q 0,{-r} {r},{-r} Z")


def wayfarer(cx):
    side = 1 if cx > CENTRE_X else -1
    inner, outer = cx - side * 10, cx + side * 12
    return (f"M {inner},{EYE_Y - 8} L {outer},{EYE_Y - 10} Q {outer + side},{EYE_Y + 4} {cx + side * 6},{EYE_Y + 9} "
            f"Q {cx - side * 4},{EYE_Y + 10} {inner},{EYE_Y + 2} Z")


def aviator(cx):
    side = 1 if cx > CENTRE_X else -1
    return (f"M {cx - side * 9},{EYE_Y - 8} L {cx + side * 11},{EYE_Y - 8} Q {cx + side * 13},{EYE_Y + 4} "
            f"{cx + side * 4},{EYE_Y + 11} Q {cx - side * 8},{EYE_Y + 12} {cx - side * 10},{EYE_Y} Z")


def heart(cx):
    y = EYE_Y - 4
    return (f"M {cx},{y + 2} C {cx - 3},{y - 7} {cx - 14},{y - 5} {cx - 12},{y + 4} C {cx - 10},{y + 10} {cx - 3},{y + 13} "
            f"{cx},{y + 16} C {cx + 3},{y + 13} {cx + 10},{y + 10} {cx + 12},{y + 4} C {cx + 14},{y - 5} {cx + 3},{y - 7} "
            f"{cx},{y + 2} Z")


def star(cx, r=13, inner=6):
    pts = []
    for k in range(10):
        rad = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else inner
        pts.append(f"{cx + rr * math.cos(rad):.1f},{EYE_Y + 1 + rr * math.sin(rad):.1f}")
    return "M " + " L ".join(pts) + " Z"


def cat_eye(cx):
    side = 1 if cx > CENTRE_X else -1
    return (f"M {cx - side * 10},{EYE_Y - 4} Q {cx},{EYE_Y - 9} {cx + side * 15},{EYE_Y - 11} "
            f"Q {cx + side * 12},{EYE_Y + 9} {cx},{EYE_Y + 9} Q {cx - side * 11},{EYE_Y + 8} {cx - side * 10},{EYE_Y - 4} Z")


def sports():
    d = (f"M {CENTRE_X - 36},{EYE_Y - 8} Q {CENTRE_X},{EYE_Y - 14} {CENTRE_X + 36},{EYE_Y - 8} "
         f"Q {CENTRE_X + 34},{EYE_Y + 10} {CENTRE_X + 14},{EYE_Y + 9} Q {CENTRE_X + 4},{EYE_Y + 2} {CENTRE_X},{EYE_Y + 3} "
         f"Q {CENTRE_X - 4},{EYE_Y + 2} {CENTRE_X - 14},{EYE_Y + 9} Q {CENTRE_X - 34},{EYE_Y + 10} {CENTRE_X - 36},{EYE_Y - 8} Z")
    defs = gradient("sport", "#ff7a2e", "#6a1fb0")
    return (f"<defs>{defs}</defs>" + arms(EYE_Y - 6) + outlined(d, "url(#sport)")
            + glare(LEFT - 4, EYE_Y - 2, 10) + glare(RIGHT - 4, EYE_Y - 2, 10))


def visor():
    d = (f"M {CENTRE_X - 40},{EYE_Y - 10} L {CENTRE_X + 40},{EYE_Y - 10} Q {CENTRE_X + 42},{EYE_Y + 8} "
         f"{CENTRE_X + 30},{EYE_Y + 10} L {CENTRE_X - 30},{EYE_Y + 10} Q {CENTRE_X - 42},{EYE_Y + 8} {CENTRE_X - 40},{EYE_Y - 10} Z")
    defs = gradient("mirror", "#d9f3ff", "#3a7fb8") + gradient("band", "#bcbcbc", "#6c6c6c")
    return (f"<defs>{defs}</defs>" + arms(EYE_Y - 4, width=4) + outlined(d, "url(#mirror)")
            + f'<path d="M {CENTRE_X - 34},{EYE_Y + 2} L {CENTRE_X + 30},{EYE_Y - 6}" stroke="#fff" stroke-opacity="0.7" stroke-width="4"/>'
            + f'<path d="M {CENTRE_X - 20},{EYE_Y + 7} L {CENTRE_X + 36},{EYE_Y - 1}" stroke="#fff" stroke-opacity="0.45" stroke-width="2"/>')


def goggles():
    strap = both_sides(f'<path d="M {LEFT - 14},{EYE_Y - 2} L {CENTRE_X - 60},{EYE_Y - 6}" stroke="{palette.RED}" '
                       'stroke-width="7" stroke-linecap="round"/>')
    d = (f"M {CENTRE_X - 34},{EYE_Y - 12} Q {CENTRE_X},{EYE_Y - 16} {CENTRE_X + 34},{EYE_Y - 12} "
         f"Q {CENTRE_X + 40},{EYE_Y + 2} {CENTRE_X + 30},{EYE_Y + 12} Q {CENTRE_X + 12},{EYE_Y + 14} {CENTRE_X + 4},{EYE_Y + 7} "
         f"L {CENTRE_X - 4},{EYE_Y + 7} Q {CENTRE_X - 12},{EYE_Y + 14} {CENTRE_X - 30},{EYE_Y + 12} "
         f"Q {CENTRE_X - 40},{EYE_Y + 2} {CENTRE_X - 34},{EYE_Y - 12} Z")
    defs = gradient("snow", "#ffd84a", "#e0541e")
    return (f"<defs>{defs}</defs>" + strap + outlined(d, "#ececec", LINE + 0.5)
            + f'<path d="{d}" fill="url(#snow)" transform="translate(100 {EYE_Y}) scale(0.86 0.78) translate(-100 {-EYE_Y})"/>'
            + glare(LEFT - 4, EYE_Y - 2, 12))


def monocle():
    r = 11
    chain = (f'<path d="M {RIGHT + r - 2},{EYE_Y + 6} Q {RIGHT + 16},{EYE_Y + 40} {RIGHT + 2},{EYE_Y + 62}" fill="none" '
             f'stroke="{palette.GOLD}" stroke-width="1.8" stroke-dasharray="3 2"/>')
    return (chain + f'<circle cx="{RIGHT}" cy="{EYE_Y}" r="{r}" fill="#dff3ff" fill-opacity="0.18" stroke="{palette.GOLD_DARK}" '
            f'stroke-width="{LINE + 1}"/><circle cx="{RIGHT}" cy="{EYE_Y}" r="{r}" fill="none" stroke="{palette.GOLD}" '
            f'stroke-width="{LINE - 1}"/>' + glare(RIGHT - 4, EYE_Y - 2, 7))


def three_d():
    frame_shape = rounded_rect(22, 16, 3)
    body = arms(colour="#f4f4f4", width=3)
    for cx, colour in ((LEFT, "#d8283a"), (RIGHT, "#2a72d8")):
        body += f'<path d="{frame_shape(cx)}" fill="{colour}" stroke="#f4f4f4" stroke-width="5" stroke-linejoin="round"/>'
        body += f'<path d="{frame_shape(cx)}" fill="none" stroke="{INK}" stroke-width="1.2"/>'
    body += f'<path d="M 90,{EYE_Y - 2} L 110,{EYE_Y - 2}" stroke="#f4f4f4" stroke-width="5"/>'
    return body + glare(LEFT - 4, EYE_Y - 2) + glare(RIGHT - 4, EYE_Y - 2)


def diamond_rims():
    gems = "".join(f'<path d="M {x},{EYE_Y - 13} l 3,3 l -3,3 l -3,-3 Z" fill="#e8fbff" stroke="{palette.GOLD_DARK}" stroke-width="0.8"/>'
                   for x in (LEFT - 9, LEFT + 9, RIGHT - 9, RIGHT + 9))
    return lens_pair(rounded_rect(24, 18, 7), "#fff4c2", rim=palette.GOLD, rim_width=LINE, clear=True) + gems


def glasses():
    return [
        blank(),
        lens_pair(circle(10), "#dff3ff", rim="#8a8f96", rim_width=FINE, clear=True),  # round wire readers
        lens_pair(wayfarer, "#1d1d22"),  # classic black shades
        lens_pair(aviator, "url(#avi)", rim=palette.GOLD_DARK, rim_width=FINE,
                  bridge="M 90,98 L 110,98 M 91,102 Q 100,99 109,102", defs=gradient("avi", "#3a3020", "#a07848")),
        sports(),  # sports wraparound
        lens_pair(circle(11), "#2a3a2a", rim="#6e4b1f"),  # round dark lenses
        lens_pair(heart, "#ff5c8a", rim="#a4164a"),  # hearts
        (f"<defs></defs>" + arms(colour="#6a2fb0")
         + "".join(f'<path d="{star(cx)}" fill="#ffd23a" stroke="#6a2fb0" stroke-width="{LINE}" stroke-linejoin="round"/>'
                   for cx in (LEFT, RIGHT))
         + f'<path d="M 92,{EYE_Y} L 108,{EYE_Y}" stroke="#6a2fb0" stroke-width="{LINE}"/>'),  # party stars
        visor(),  # mirrored visor
        goggles(),  # snow goggles
        lens_pair(rounded_rect(24, 18, 4), "#dff3ff", rim_width=LINE + 2, clear=True),  # thick black frames
        lens_pair(rounded_rect(23, 17, 6), "#dff3ff", rim="#7a3e12", rim_width=LINE + 1, clear=True),  # tortoiseshell
        lens_pair(cat_eye, "#ffe0ea", rim="#c0283a", rim_width=LINE, clear=True),  # red cat-eye
        monocle(),  # gold monocle
        three_d(),  # cinema 3-D
        diamond_rims(),  # gold with diamonds, worn with the sparkle
    ]


def sparkle(x, y, r):
    return (f'<path d="M {x},{y - r} Q {x + r * 0.18},{y - r * 0.18} {x + r},{y} Q {x + r * 0.18},{y + r * 0.18} {x},{y + r} '
            f'Q {x - r * 0.18},{y + r * 0.18} {x - r},{y} Q {x - r * 0.18},{y - r * 0.18} {x},{y - r} Z" fill="#ffffff" '
            f'stroke="{palette.GOLD}" stroke-width="1"/>')


def extras():
    # Drawn over everything else, so the glints catch the eye even under a hat brim or a fringe.
    return sparkle(LEFT - 15, EYE_Y - 14, 7) + sparkle(RIGHT + 16, EYE_Y - 10, 5) + sparkle(RIGHT + 8, EYE_Y + 14, 4)


# Hats -----------------------------------------------------------------------------------------------------

def cap():
    crown = "M 42,74 C 40,40 64,22 100,22 C 136,22 160,40 158,74 Z"
    bill = "M 40,72 Q 100,60 160,72 Q 170,76 178,84 Q 140,76 100,78 Q 60,78 38,80 Z"
    return (f"<defs>{gradient('capg', palette.RED_LIGHT, palette.RED_DARK)}</defs>" + outlined(crown, "url(#capg)")
            + outlined(bill, palette.RED_DARK)
            + f'<path d="M 100,23 L 100,72 M 72,28 Q 66,50 68,73 M 128,28 Q 134,50 132,73" stroke="{palette.RED_DARK}" '
            'stroke-width="1.6" fill="none"/><circle cx="100" cy="23" r="4" fill="#fff" stroke="#3a2419" stroke-width="1.5"/>'
            + '<path d="M 62,38 Q 72,30 86,28" stroke="#fff" stroke-opacity="0.5" stroke-width="4" fill="none" stroke-linecap="round"/>')


def beanie():
    dome = "M 44,70 C 40,34 66,18 100,18 C 134,18 160,34 156,70 Z"
    ribs = "".join(f'<path d="M {x},{74} L {x},{88}" stroke="#1f4f7a" stroke-width="2"/>' for x in range(50, 152, 8))
    return (outlined(dome, "#3a86c8") + outlined("M 40,68 Q 100,58 160,68 L 162,88 Q 100,80 38,88 Z", "#2c6ea8")
            + ribs + '<path d="M 60,40 Q 74,28 92,26" stroke="#fff" stroke-opacity="0.45" stroke-width="4" fill="none" stroke-linecap="round"/>')


def fedora():
    return (outlined("M 18,78 Q 100,52 182,78 Q 176,90 150,84 Q 100,74 50,84 Q 24,90 18,78 Z", "#5b5f66")
            + outlined("M 54,76 C 50,40 64,20 84,18 Q 100,28 116,18 C 136,20 150,40 146,76 Q 100,66 54,76 Z", "#6e737b")
            + outlined("M 53,66 Q 100,56 147,66 L 147,76 Q 100,66 54,76 Z", "#2d2f33", FINE))


def flat_cap():
    return (outlined("M 40,74 C 36,46 60,28 100,28 C 144,28 166,42 164,62 Q 150,70 100,70 Q 60,72 40,74 Z", "#8a6a44")
            + outlined("M 44,72 Q 100,60 160,64 Q 172,72 170,80 Q 100,74 42,82 Z", "#6e5232")
            + '<path d="M 60,40 Q 100,30 150,44 M 56,52 Q 100,42 156,54" stroke="#5a4024" stroke-width="1.5" fill="none" stroke-dasharray="4 3"/>')


def sweatband():
    return (outlined("M 44,68 Q 100,52 156,68 L 156,82 Q 100,66 44,82 Z", "#f4f4f4")
            + '<path d="M 46,74 Q 100,60 154,74" stroke="#d8283a" stroke-width="4" fill="none"/>')


def party_hat():
    return (outlined("M 100,4 L 128,56 Q 100,66 72,56 Z", "url(#party)")
            + f'<circle cx="100" cy="6" r="6" fill="#ffd23a" stroke="{INK}" stroke-width="1.5"/>'
            + f"<defs>{gradient('party', '#ff7ab6', '#8a3ad8')}</defs>"
            + '<circle cx="94" cy="30" r="3" fill="#ffd23a"/><circle cx="108" cy="44" r="3" fill="#7ae0ff"/>'
            + '<circle cx="90" cy="50" r="3" fill="#fff"/>')


def bow():
    loop = "M 100,34 C 86,16 64,22 68,38 C 70,52 88,48 100,40 Z"
    return (outlined(loop, "#e84a6a") + mirror(outlined(loop, "#e84a6a"))
            + outlined("M 92,30 Q 100,26 108,30 L 108,44 Q 100,48 92,44 Z", "#c0283a", FINE)
            + '<path d="M 76,30 Q 82,28 88,32" stroke="#fff" stroke-opacity="0.6" stroke-width="2.5" fill="none" stroke-linecap="round"/>')


def cowboy():
    return (outlined("M 8,70 Q 30,92 100,80 Q 170,92 192,70 Q 186,86 160,92 Q 100,100 40,92 Q 14,86 8,70 Z", "#8a5a2c")
            + outlined("M 54,80 C 48,46 58,20 78,14 Q 100,26 122,14 C 142,20 152,46 146,80 Q 100,72 54,80 Z", "#a8703a")
            + outlined("M 52,70 Q 100,62 148,70 L 147,80 Q 100,72 53,80 Z", "#4a2912", FINE)
            + '<path d="M 70,34 Q 76,24 86,20" stroke="#fff" stroke-opacity="0.35" stroke-width="4" fill="none" stroke-linecap="round"/>')


def top_hat():
    return (outlined("M 28,76 Q 100,60 172,76 Q 168,86 150,82 Q 100,74 50,82 Q 32,86 28,76 Z", "#23232a")
            + outlined("M 60,74 L 64,4 Q 100,-2 136,4 L 140,74 Q 100,66 60,74 Z", "#2e2e36")
            + outlined("M 61,58 Q 100,52 139,58 L 140,72 Q 100,66 60,72 Z", palette.RED_DARK, FINE)
            + '<path d="M 74,12 L 72,52" stroke="#fff" stroke-opacity="0.25" stroke-width="5" stroke-linecap="round"/>')


def bucket():
    return (outlined("M 30,82 Q 100,62 170,82 L 156,64 Q 100,52 44,64 Z", "#c9b27a")
            + outlined("M 46,66 C 44,36 66,22 100,22 C 134,22 156,36 154,66 Q 100,56 46,66 Z", "#d8c48e")
            + '<path d="M 50,56 Q 100,46 150,56" stroke="#8e7a48" stroke-width="1.5" fill="none" stroke-dasharray="4 3"/>')


def tiara():
    points = "M 60,60 L 70,44 L 80,52 L 90,36 L 100,28 L 110,36 L 120,52 L 130,44 L 140,60 Q 100,50 60,60 Z"
    return (outlined(points, palette.GOLD_LIGHT, FINE)
            + f'<circle cx="100" cy="40" r="5" fill="#e8428a" stroke="{palette.GOLD_DARK}" stroke-width="1.2"/>'
            + f'<circle cx="80" cy="52" r="3" fill="#7ae0ff"/><circle cx="120" cy="52" r="3" fill="#7ae0ff"/>')


def headphones():
    cup = (f'<rect x="34" y="88" width="20" height="34" rx="9" fill="#2a2f3a" stroke="{INK}" stroke-width="{LINE}"/>'
           '<rect x="40" y="92" width="10" height="26" rx="5" fill="#d8283a"/>')
    return (f'<path d="M 46,92 C 40,30 160,30 154,92" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M 46,92 C 40,30 160,30 154,92" fill="none" stroke="#4a5060" stroke-width="6" stroke-linecap="round"/>'
            + cup + mirror(cup))


def toque():
    puffs = "M 56,66 C 36,54 42,24 66,28 C 70,8 96,2 106,16 C 118,2 146,10 140,30 C 164,28 166,58 144,66 Z"
    return (outlined(puffs, "#fbfbf8") + outlined("M 54,60 L 146,60 L 148,82 Q 100,74 52,82 Z", "#ececea")
            + '<path d="M 76,30 Q 84,44 80,58 M 104,22 Q 108,40 104,58 M 128,30 Q 122,44 124,58" stroke="#c8c8c2" stroke-width="2" fill="none"/>')


def tricorn():
    return (outlined("M 18,60 Q 60,76 100,70 Q 140,76 182,60 Q 170,84 140,86 Q 100,90 60,86 Q 30,84 18,60 Z", "#2a2424")
            + outlined("M 52,74 C 50,40 70,24 100,24 C 130,24 150,40 148,74 Q 100,66 52,74 Z", "#3a3232")
            + f'<path d="M 22,62 Q 60,80 100,74 Q 140,80 178,62" stroke="{palette.GOLD}" stroke-width="2.5" fill="none"/>'
            + '<circle cx="100" cy="50" r="8" fill="#f4f0e6"/><rect x="95" y="55" width="10" height="5" fill="#f4f0e6"/>'
            + '<circle cx="97" cy="49" r="2" fill="#2a2424"/><circle cx="103" cy="49" r="2" fill="#2a2424"/>')


def viking():
    horn = "M 48,62 C 30,56 22,36 26,16 C 34,32 44,40 58,44 Z"
    return (outlined(horn, "#f1e6c8") + mirror(outlined(horn, "#f1e6c8"))
            + outlined("M 44,76 C 42,38 66,20 100,20 C 134,20 158,38 156,76 Q 100,66 44,76 Z", "url(#steel)")
            + f"<defs>{gradient('steel', '#dfe4ea', '#7c8794')}</defs>"
            + outlined("M 42,68 Q 100,58 158,68 L 158,80 Q 100,70 42,80 Z", "#8a6a44", FINE)
            + outlined("M 96,20 L 104,20 L 104,68 L 96,68 Z", "#b8c0ca", FINE)
            + "".join(f'<circle cx="{x}" cy="74" r="2" fill="#4a2912"/>' for x in range(52, 152, 12)))


def wizard():
    return (outlined("M 22,76 Q 100,58 178,76 Q 170,88 140,84 Q 100,80 60,84 Q 30,88 22,76 Z", "#3a2a8a")
            + outlined("M 58,76 Q 72,40 96,4 Q 112,18 128,32 Q 118,36 124,40 Q 138,58 142,76 Q 100,68 58,76 Z", "#4a38b0")
            + f'<path d="M 84,44 l 3,7 l 7,1 l -5,5 l 2,7 l -7,-4 l -7,4 l 2,-7 l -5,-5 l 7,-1 Z" fill="{palette.GOLD_LIGHT}"/>'
            + '<circle cx="112" cy="58" r="3" fill="#f6d77e"/><circle cx="104" cy="30" r="2.5" fill="#f6d77e"/>')


def crown():
    band = "M 50,78 L 46,40 L 66,58 L 82,30 L 100,52 L 118,30 L 134,58 L 154,40 L 150,78 Q 100,70 50,78 Z"
    return (outlined("M 52,74 C 50,46 72,36 100,36 C 128,36 150,46 148,74 Z", "#8a1f3a")
            + outlined(band, "url(#gold)") + f"<defs>{gradient('gold', palette.GOLD_LIGHT, palette.GOLD_DARK)}</defs>"
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{palette.GOLD_DARK}" stroke-width="1"/>'
                      for x, y, r, c in ((100, 66, 5, "#d8283a"), (72, 68, 3.5, "#2a72d8"), (128, 68, 3.5, "#2a72d8"),
                                         (46, 40, 3, "#fff"), (82, 30, 3, "#fff"), (118, 30, 3, "#fff"), (154, 40, 3, "#fff"))))


def jester():
    # Sits high on the brow, so a fringe can show beneath it.
    return (outlined("M 52,66 C 50,36 72,20 100,20 C 100,40 100,50 100,58 Q 72,58 52,66 Z", "#d8283a")
            + outlined("M 100,20 C 128,20 150,36 148,66 Q 128,58 100,58 Z", "#2a72d8")
            + outlined("M 92,24 C 96,6 150,-2 178,26 C 150,18 128,26 118,40 Z", "#2a72d8")
            + outlined("M 108,24 C 104,6 50,-2 22,26 C 50,18 72,26 82,40 Z", "#d8283a")
            + f'<circle cx="178" cy="28" r="6" fill="{palette.GOLD}" stroke="{INK}" stroke-width="1.5"/>'
            + f'<circle cx="22" cy="28" r="6" fill="{palette.GOLD}" stroke="{INK}" stroke-width="1.5"/>'
            + outlined("M 50,60 Q 100,48 150,60 L 150,70 Q 100,58 50,70 Z", palette.GOLD, FINE))


def hats():
    return [blank(), cap(), beanie(), fedora(), flat_cap(), sweatband(), party_hat(), bow(), cowboy(), top_hat(),
            bucket(), tiara(), headphones(), toque(), tricorn(), viking(), wizard(), crown(), jester()]


def sprites():
    return [
        part("spr_glasses", glasses(), FACE_ORIGIN),
        part("spr_hats", hats(), HAT_ORIGIN),
        part("spr_extras", [extras()], FACE_ORIGIN),
    ]

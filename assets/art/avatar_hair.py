"""The avatar's hair: 26 front styles and the four back layers of the long styles.

Hair is drawn in light greys so that the game's hair-colour tint gives it its colour; the outline and
strands are darker greys, which the tint turns into deeper shades of the same colour. Styles 13, 18 and
22 are long versions of 8, 17 and 21: the game draws those fronts with a back layer, so their own
frames repeat the shorter style's front.
"""
import math

from art.avatar import CENTRE_X, FACE_ORIGIN, LINE, FINE, TINT_LINE, part

FILL = "#ededed"
SHINE = "#ffffff"
STRAND = "#b4b4b4"
DEEP = "#8a8a8a"

# The crown every covering style starts from: wide enough for the roundest head, over the ears' tops.
CROWN = "M 40,106 C 37,58 64,29 100,29 C 136,29 163,58 160,106"


def mass(d, fill=FILL):
    return (f'<path d="{d}" fill="{fill}" stroke="{TINT_LINE}" stroke-width="{LINE}" stroke-linejoin="round" '
            'stroke-linecap="round"/>')


def strands(*ds, colour=STRAND, width=FINE):
    return "".join(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'
                   for d in ds)


def shine(d):
    return (f'<path d="{d}" fill="none" stroke="{SHINE}" stroke-width="5" stroke-linecap="round" '
            'stroke-opacity="0.9"/>')


def mirrored(body):
    return body + f'<g transform="translate({2 * CENTRE_X} 0) scale(-1 1)">{body}</g>'


def curls(points, r, fill=FILL):
    """A mass of overlapping round curls: outlines first, then the fills, so only the outer edge shows."""
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 1.5}" fill="{TINT_LINE}"/>' for x, y in points)
    fills = "".join(f'<circle cx="{x}" cy="{y}" r="{r - 1.5}" fill="{fill}"/>' for x, y in points)
    dots = "".join(f'<path d="M {x - r * 0.45},{y + r * 0.1} q {r * 0.45},{-r * 0.55} {r * 0.9},0" fill="none" '
                   f'stroke="{STRAND}" stroke-width="{FINE}" stroke-linecap="round"/>' for x, y in points[::2])
    return rings + fills + dots


def fill_only(d):
    return f'<path d="{d}" fill="{FILL}"/>'


def hairline(d):
    return (f'<path d="{d}" fill="none" stroke="{TINT_LINE}" stroke-width="{LINE}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def curl_marks(points, r=5):
    return "".join(f'<path d="M {x - r},{y} q {r},{-r * 1.2} {r * 2},0" fill="none" stroke="{STRAND}" '
                   f'stroke-width="{FINE}" stroke-linecap="round"/>' for x, y in points)


def curly_mass(ring, r, interior, line, marks):
    """Curls round the outside, one even fill within, a drawn hairline and a few curl marks."""
    return curls(ring, r) + fill_only(interior) + hairline(line) + curl_marks(marks)


def arc_points(cx, cy, rx, ry, start, end, n):
    return [(round(cx + rx * math.cos(math.radians(start + (end - start) * k / (n - 1))), 1),
             round(cy + ry * math.sin(math.radians(start + (end - start) * k / (n - 1))), 1)) for k in range(n)]


def side_part():
    return (mass("M 47,104 C 38,62 62,27 102,27 C 140,27 164,58 154,104 L 150,104 Q 149,88 144,78 "
                 "Q 136,64 118,62 Q 96,60 80,68 Q 64,74 56,86 L 52,104 Z")
            + strands("M 76,34 Q 80,48 86,66", "M 106,34 Q 128,40 142,62", "M 92,32 Q 112,40 126,58",
                      "M 66,44 Q 62,58 58,74")
            + shine("M 60,62 Q 66,46 80,38"))


def buzz():
    return (mass("M 46,98 C 44,60 66,36 100,36 C 134,36 156,60 154,98 L 149,98 Q 146,76 138,66 "
                 "Q 100,54 62,66 Q 54,76 51,98 Z", fill="#dcdcdc")
            + strands("M 70,48 l 2,3", "M 84,42 l 1,3", "M 100,40 l 0,3", "M 116,42 l -1,3", "M 130,48 l -2,3",
                      "M 60,60 l 3,2", "M 140,60 l -3,2", colour=DEEP, width=1.5))


def spiky():
    top = ("M 40,106 C 38,76 44,56 54,46 L 50,30 L 66,38 L 68,18 L 82,32 L 92,12 L 102,30 L 116,14 L 122,32 "
           "L 138,22 L 138,40 L 154,38 L 148,52 C 158,64 162,84 160,106")
    return (mass(f"{top} L 153,106 Q 152,86 146,74 L 134,66 L 124,72 L 112,62 L 100,70 L 88,62 L 76,72 L 66,66 "
                 "L 54,76 L 49,106 Z")
            + strands("M 70,40 L 76,56", "M 92,22 L 96,46", "M 116,24 L 114,46", "M 136,32 L 130,50")
            + shine("M 58,62 Q 62,50 70,44"))


def quiff():
    # Swept up and back from the brow, the front standing proud of the crown.
    return (mass("M 44,104 C 38,70 46,46 62,36 C 70,18 96,8 124,10 C 140,11 152,18 156,28 C 146,26 138,28 134,32 "
                 "C 152,42 162,70 156,104 L 150,104 Q 149,86 144,74 Q 128,64 110,66 Q 94,58 78,64 Q 62,70 54,84 "
                 "L 50,104 Z")
            + strands("M 70,34 Q 98,14 136,16", "M 76,48 Q 104,28 140,34", "M 92,60 Q 116,42 146,52")
            + shine("M 76,26 Q 96,14 118,14"))

def afro():
    return curly_mass(arc_points(100, 70, 62, 50, 150, 390, 18), 15,
                      "M 44,100 C 34,40 70,24 100,24 C 130,24 166,40 156,100 L 148,100 Q 146,80 140,70 "
                      "Q 100,60 60,70 Q 54,80 52,100 Z",
                      "M 52,100 Q 54,80 60,70 Q 100,60 140,70 Q 146,80 148,100",
                      [(70, 40), (96, 32), (124, 40), (58, 60), (84, 52), (112, 50), (140, 58), (44, 84), (156, 84)])

def horseshoe():
    # A fringe of hair left around the back of a bald crown, from temple to temple.
    side = mass("M 54,66 Q 40,80 42,114 L 53,116 Q 50,96 58,78 Z") + strands("M 49,82 Q 46,96 48,108")
    return mirrored(side)


def mohawk():
    return (mass("M 84,70 L 80,40 L 74,18 L 88,28 L 92,6 L 102,26 L 112,8 L 116,30 L 128,20 L 122,42 L 118,70 "
                 "Q 100,64 84,70 Z")
            + strands("M 92,22 L 96,58", "M 110,22 L 106,58") + shine("M 84,40 Q 86,30 90,22"))


def curly_short():
    return curly_mass(arc_points(100, 68, 56, 34, 165, 375, 14), 10,
                      "M 46,96 C 42,50 70,34 100,34 C 130,34 158,50 154,96 L 148,96 Q 146,78 138,70 "
                      "Q 100,62 62,70 Q 54,78 52,96 Z",
                      "M 52,96 Q 54,78 62,70 Q 100,62 138,70 Q 146,78 148,96",
                      [(74, 46), (100, 42), (126, 46), (62, 60), (88, 56), (114, 56), (138, 60)])

def swept_fringe():
    return (mass(f"{CROWN} L 153,106 Q 154,90 150,80 Q 140,96 126,88 Q 104,80 84,86 Q 64,90 54,80 Q 50,92 49,106 Z")
            + strands("M 62,44 Q 92,52 126,86", "M 80,36 Q 112,46 142,74", "M 58,62 Q 72,78 96,82")
            + shine("M 64,58 Q 82,44 108,42"))


def flat_top():
    return (mass("M 44,104 C 40,84 44,62 48,50 Q 50,26 62,24 L 138,24 Q 150,26 152,50 C 156,62 160,84 156,104 "
                 "L 150,104 Q 149,86 144,74 Q 100,64 56,74 Q 51,86 50,104 Z")
            + strands("M 66,30 L 66,52", "M 83,28 L 83,50", "M 100,28 L 100,50", "M 117,28 L 117,50", "M 134,30 L 134,52")
            + shine("M 58,40 Q 62,30 76,29"))


def shaggy():
    return (mass("M 38,108 C 34,60 62,26 100,26 C 138,26 166,60 162,108 L 154,100 L 152,84 L 144,92 L 138,74 L 128,86 "
                 "L 120,70 L 110,84 L 100,70 L 90,86 L 80,72 L 70,88 L 62,74 L 54,94 L 48,86 L 46,104 Z")
            + strands("M 62,46 Q 70,60 72,76", "M 88,36 Q 92,56 90,80", "M 112,36 Q 112,58 116,76", "M 136,46 Q 134,62 132,80")
            + shine("M 58,58 Q 66,40 84,34"))


def slicked():
    return (mass("M 42,104 C 38,58 64,31 100,31 C 136,31 162,58 158,104 L 151,104 Q 150,80 142,64 Q 126,54 112,56 "
                 "L 100,64 L 88,56 Q 74,54 58,64 Q 50,80 49,104 Z")
            + strands("M 100,62 Q 96,46 100,34", "M 86,56 Q 76,42 84,34", "M 114,56 Q 124,42 116,34",
                      "M 66,62 Q 56,50 64,40", "M 134,62 Q 144,50 136,40")
            + shine("M 70,46 Q 84,36 100,36"))


def stubble():
    # Kept inside the smallest skull, so the shadow of the shaved hair never shows against the table.
    return ('<path d="M 52,96 C 50,64 70,49 100,49 C 130,49 150,64 148,96 L 146,96 Q 144,78 136,68 Q 100,58 64,68 '
            f'Q 56,78 54,96 Z" fill="{DEEP}" fill-opacity="0.35"/>')


def curtains():
    """A middle part with curtain bangs down to the cheeks; also the piece that shows under hat 18."""
    side = ("M 100,34 C 76,30 50,44 44,70 C 40,90 42,110 44,124 L 52,124 Q 52,100 58,86 Q 70,70 84,62 "
            "Q 94,56 100,46 Z")
    return (mirrored(mass(side) + strands("M 94,40 Q 70,50 58,74", "M 86,38 Q 60,52 50,90"))
            + shine("M 60,58 Q 70,44 86,38"))


def bob():
    side = ("M 100,30 C 64,30 42,52 40,86 C 38,112 42,140 48,160 L 66,160 Q 58,140 56,118 L 56,84 "
            "L 100,84 Z")
    return (mirrored(mass(side) + strands("M 52,96 Q 50,128 56,154", "M 72,36 Q 64,60 66,82"))
            + strands("M 56,82 L 144,82", colour=TINT_LINE, width=LINE)
            + strands("M 86,40 L 84,80", "M 104,38 L 104,80", "M 122,40 L 124,80")
            + shine("M 56,64 Q 62,44 82,36"))


def pixie():
    return (mass(f"{CROWN} L 153,106 Q 152,86 146,74 Q 138,68 130,70 Q 116,82 96,82 Q 70,84 58,96 Q 52,88 50,106 Z")
            + strands("M 60,50 Q 90,56 112,76", "M 84,38 Q 114,48 132,68", "M 56,78 Q 74,76 92,80")
            + shine("M 60,60 Q 78,42 104,38"))


def side_swept_long():
    return (mass("M 100,30 C 62,30 38,56 38,92 C 38,118 40,136 44,150 L 56,146 Q 52,126 54,106 Q 70,96 88,78 "
                 "Q 112,90 138,82 Q 150,96 148,124 L 158,124 C 162,96 162,76 154,58 C 144,40 124,30 100,30 Z")
            + strands("M 92,34 Q 74,56 60,100", "M 110,36 Q 96,62 88,78", "M 120,40 Q 136,60 140,80", "M 50,100 Q 48,124 50,140")
            + shine("M 58,62 Q 70,42 92,36"))


def pigtails():
    top = mirrored(mass("M 100,32 C 70,32 46,48 44,80 L 44,100 L 52,100 Q 54,80 62,70 Q 80,60 100,56 Z")
                   + strands("M 92,36 Q 70,44 60,66"))
    bunch = ('<g>' + mass("M 40,84 C 20,80 10,100 16,122 C 22,142 36,150 44,140 C 36,128 34,108 40,96 Z")
             + strands("M 26,100 Q 22,116 30,134", "M 36,92 Q 30,110 36,130")
             + f'<circle cx="42" cy="88" r="5" fill="#e84a6a" stroke="#7a1e30" stroke-width="1.5"/></g>')
    return mirrored(bunch) + top + shine("M 58,56 Q 70,42 86,38")


def top_bun():
    return (mass("M 100,6 C 84,6 78,16 78,26 C 78,36 86,42 100,42 C 114,42 122,36 122,26 C 122,16 116,6 100,6 Z")
            + strands("M 84,22 Q 100,12 116,22", "M 84,30 Q 100,22 116,32")
            + mass("M 44,104 C 42,60 66,36 100,36 C 134,36 158,60 156,104 L 150,104 Q 148,80 140,68 Q 100,56 60,68 "
                   "Q 52,80 50,104 Z")
            + strands("M 62,60 Q 80,44 100,40", "M 138,60 Q 120,44 100,40") + shine("M 58,66 Q 64,52 78,44"))


def ringlets():
    fringe = [(61, 74), (80, 69), (100, 71), (120, 69), (139, 74), (50, 92), (150, 92)]
    return (curls(arc_points(100, 64, 58, 36, 165, 375, 14), 9)
            + fill_only("M 44,100 C 38,44 70,28 100,28 C 130,28 162,44 156,100 L 150,100 L 150,70 L 50,70 L 50,100 Z")
            + curl_marks([(74, 44), (100, 40), (126, 44), (60, 58), (140, 58)]) + curls(fringe, 10))

def braids():
    def braid():
        plaits = "".join(mass(f"M 44,{y} Q 36,{y + 7} 44,{y + 14} Q 52,{y + 7} 44,{y} Z") for y in range(108, 178, 12))
        return plaits + '<rect x="38" y="180" width="12" height="6" rx="3" fill="#3d7fc1" stroke="#1c3c66" stroke-width="1.5"/>'
    top = mass("M 100,32 C 70,32 46,48 44,80 L 42,108 L 50,108 Q 52,84 60,72 Q 80,60 100,56 Z")
    return mirrored(braid() + top + strands("M 94,36 Q 70,44 58,70")) + shine("M 58,60 Q 68,44 86,38")


def wavy_fringe():
    return (mass(f"{CROWN} L 153,110 Q 150,90 146,80 Q 138,88 128,80 Q 118,90 106,80 Q 96,90 86,80 Q 74,90 64,80 "
                 "Q 56,88 52,82 Q 48,94 47,110 Z")
            + strands("M 64,46 Q 62,64 66,78", "M 86,38 Q 84,60 86,78", "M 110,38 Q 108,60 106,78", "M 132,46 Q 130,64 128,78")
            + shine("M 58,60 Q 70,42 90,36"))


def big_curls():
    return curly_mass(arc_points(100, 86, 70, 70, 150, 390, 18), 16,
                      "M 40,110 C 30,40 70,22 100,22 C 130,22 170,40 160,110 L 150,100 Q 148,80 140,72 "
                      "Q 100,62 60,72 Q 52,80 50,100 Z",
                      "M 50,100 Q 52,80 60,72 Q 100,62 140,72 Q 148,80 150,100",
                      [(70, 36), (100, 28), (130, 36), (52, 58), (80, 50), (120, 50), (148, 58), (40, 90), (160, 90),
                       (36, 124), (164, 124)])

def fronts():
    styles = [side_part, buzz, spiky, quiff, afro, horseshoe, mohawk, curly_short, swept_fringe, flat_top, shaggy,
              slicked, stubble, swept_fringe, curtains, bob, pixie, side_swept_long, side_swept_long, pigtails,
              top_bun, ringlets, ringlets, braids, wavy_fringe, big_curls]
    return [style() for style in styles]


def backs():
    long_straight = mass("M 42,80 C 34,120 36,170 44,196 L 156,196 C 164,170 166,120 158,80 Z") + strands(
        "M 50,110 Q 46,150 52,190", "M 150,110 Q 154,150 148,190")
    flowing = mass("M 44,76 C 26,110 30,150 22,196 Q 40,188 56,198 L 144,198 Q 160,188 178,196 C 170,150 174,110 156,76 Z") + strands(
        "M 42,110 Q 34,150 36,186", "M 158,110 Q 166,150 164,186", "M 54,130 Q 50,160 56,190", "M 146,130 Q 150,160 144,190")
    curly = curls(arc_points(100, 112, 62, 52, -10, 190, 13), 15)
    wavy = mass("M 42,80 C 30,110 42,130 34,150 C 28,166 40,182 36,194 L 164,194 C 160,182 172,166 166,150 "
                "C 158,130 170,110 158,80 Z") + strands("M 44,110 Q 38,130 46,150 Q 40,170 46,188",
                                                      "M 156,110 Q 162,130 154,150 Q 160,170 154,188")
    return [long_straight, flowing, curly, wavy]


def sprites():
    return [part("sprite337", fronts(), FACE_ORIGIN), part("sprite336", backs(), FACE_ORIGIN)]

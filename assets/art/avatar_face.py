"""The avatar's features: eyes with their blink and pass frames, eyebrows, noses and mouths.

They are drawn untinted over every skin tone, so their shadows are translucent and their lines share
the avatar's warm ink.
"""
from art.avatar import (CENTRE_X, EYE_DX, EYE_Y, BROW_Y, NOSE_Y, MOUTH_Y, FACE_ORIGIN, LOW_ORIGIN, INK, LINE,
                        FINE, part, both_sides)

WHITE = "#fbfaf6"
PUPIL = "#1c1410"
BROW = "#3b2616"
SHADOW = "#5a2a14"
LIP = "#a4493e"
MOUTH_DARK = "#5c1a1a"
TONGUE = "#d9646a"
TEETH = "#ffffff"
RED_LIPS = "#c8323a"
PINK_LIPS = "#d8707f"

EYE_X = (CENTRE_X - EYE_DX, CENTRE_X + EYE_DX)


def glint(x, y, r=1.8):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="#fff"/>'


def iris(x, y, r, colour, pupil=None):
    pupil = pupil if pupil is not None else r * 0.5
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{colour}"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{pupil}" fill="{PUPIL}"/>'
            + glint(x - r * 0.35, y - r * 0.4, max(1.2, r * 0.32)))


def lash(x, rx, y, lift, width=LINE):
    return (f'<path d="M {x - rx - 1},{y + 1} Q {x},{y - lift} {x + rx + 1},{y + 1}" fill="none" stroke="{INK}" '
            f'stroke-width="{width}" stroke-linecap="round"/>')


def round_eyes(rx, ry, colour, r, dx=0.0, dy=0.0, lower=False, lid_lift=None):
    out = ""
    for x in EYE_X:
        out += (f'<ellipse cx="{x}" cy="{EYE_Y}" rx="{rx}" ry="{ry}" fill="{WHITE}" stroke="{INK}" '
                f'stroke-width="{FINE}"/>')
        clip = f'<clipPath id="white{x}"><ellipse cx="{x}" cy="{EYE_Y}" rx="{rx}" ry="{ry}"/></clipPath>'
        out += f'<defs>{clip}</defs><g clip-path="url(#white{x})">{iris(x + dx, EYE_Y + dy, r, colour)}</g>'
        out += lash(x, rx, EYE_Y - ry * 0.45, (lid_lift if lid_lift is not None else ry * 1.4))
        if lower:
            out += (f'<path d="M {x - rx * 0.7},{EYE_Y + ry + 2} Q {x},{EYE_Y + ry + 4} {x + rx * 0.7},{EYE_Y + ry + 2}" '
                    f'fill="none" stroke="{SHADOW}" stroke-opacity="0.45" stroke-width="1.5" stroke-linecap="round"/>')
    return out


def almond_eyes(colour, r=4.5, lashes=False, wing=False):
    out = ""
    for side, x in zip((-1, 1), EYE_X):
        shape = f"M {x - 9},{EYE_Y} Q {x},{EYE_Y - 10} {x + 9},{EYE_Y} Q {x},{EYE_Y + 8} {x - 9},{EYE_Y} Z"
        out += f'<defs><clipPath id="al{x}"><path d="{shape}"/></clipPath></defs>'
        out += f'<path d="{shape}" fill="{WHITE}" stroke="{INK}" stroke-width="{FINE}" stroke-linejoin="round"/>'
        out += f'<g clip-path="url(#al{x})">{iris(x, EYE_Y - 0.5, r, colour)}</g>'
        out += (f'<path d="M {x - 10},{EYE_Y + 0.5} Q {x},{EYE_Y - 11} {x + 10},{EYE_Y + 0.5}" fill="none" '
                f'stroke="{INK}" stroke-width="{LINE + (0.5 if lashes else 0)}" stroke-linecap="round"/>')
        outer = x + 10 * side
        if wing:
            out += (f'<path d="M {outer - 2 * side},{EYE_Y - 1} l {5 * side},-4" stroke="{INK}" stroke-width="{FINE + 0.5}" '
                    'stroke-linecap="round"/>')
        if lashes:
            for k, (lx, ly) in enumerate(((3, -9), (-1, -10), (-5, -9))):
                out += (f'<path d="M {x + side * lx},{EYE_Y - 5 + k * 0.3} l {side * 2.5},{ly * 0.45}" stroke="{INK}" '
                        'stroke-width="1.6" stroke-linecap="round"/>')
    return out


def sleepy_eyes(colour, r=4.5, dx=0.0, dy=2.0, lid_y=None):
    """Eyes whose upper lids cover the top: only the lower part of the white shows."""
    out = ""
    lid = lid_y if lid_y is not None else EYE_Y - 1
    for x in EYE_X:
        white = f"M {x - 8},{lid} L {x + 8},{lid} Q {x + 8},{EYE_Y + 8} {x},{EYE_Y + 8} Q {x - 8},{EYE_Y + 8} {x - 8},{lid} Z"
        out += f'<defs><clipPath id="sl{x}"><path d="{white}"/></clipPath></defs>'
        out += f'<path d="{white}" fill="{WHITE}" stroke="{INK}" stroke-width="{FINE}" stroke-linejoin="round"/>'
        out += f'<g clip-path="url(#sl{x})">{iris(x + dx, EYE_Y + dy, r, colour)}</g>'
        out += (f'<path d="M {x - 10},{lid + 0.5} Q {x},{lid - 2.5} {x + 10},{lid + 0.5}" fill="none" stroke="{INK}" '
                f'stroke-width="{LINE + 0.5}" stroke-linecap="round"/>')
    return out


def dot_eyes():
    return "".join(f'<ellipse cx="{x}" cy="{EYE_Y}" rx="4.2" ry="5.8" fill="{PUPIL}"/>' + glint(x - 1.4, EYE_Y - 2.2, 1.6)
                   for x in EYE_X)


def happy_eyes():
    return "".join(f'<path d="M {x - 8},{EYE_Y + 3} Q {x},{EYE_Y - 8} {x + 8},{EYE_Y + 3}" fill="none" stroke="{INK}" '
                   f'stroke-width="{LINE + 0.5}" stroke-linecap="round"/>' for x in EYE_X)


def hooded_eyes():
    out = round_eyes(7, 6, "#6b4226", 4.2, dy=0.5, lid_lift=6)
    for x in EYE_X:
        out += (f'<path d="M {x - 8},{EYE_Y - 8} Q {x},{EYE_Y - 12} {x + 8},{EYE_Y - 8}" fill="none" stroke="{SHADOW}" '
                'stroke-opacity="0.5" stroke-width="1.6" stroke-linecap="round"/>')
        out += (f'<path d="M {x - 5},{EYE_Y + 9} Q {x},{EYE_Y + 11} {x + 5},{EYE_Y + 9}" fill="none" stroke="{SHADOW}" '
                'stroke-opacity="0.35" stroke-width="1.4" stroke-linecap="round"/>')
    return out


def closed_eyes():
    out = ""
    for side, x in zip((-1, 1), EYE_X):
        out += (f'<path d="M {x - 9},{EYE_Y} Q {x},{EYE_Y + 7} {x + 9},{EYE_Y}" fill="none" stroke="{INK}" '
                f'stroke-width="{LINE}" stroke-linecap="round"/>')
        out += (f'<path d="M {x + side * 8},{EYE_Y + 1.5} l {side * 3},2" stroke="{INK}" stroke-width="1.6" '
                'stroke-linecap="round"/>')
    return out


def eyes():
    return [
        round_eyes(7, 8, "#6b4226", 5),  # warm brown
        round_eyes(7, 8, "#3d7fc1", 5.5, dx=0.5),  # blue
        sleepy_eyes("#6b4226"),  # relaxed, half lidded
        dot_eyes(),  # cartoon dots
        almond_eyes("#4f8a3c"),  # green almonds
        round_eyes(9, 9, "#8a6a2a", 6),  # big and hazel
        round_eyes(9, 10, "#4a3020", 3, lid_lift=13),  # wide open
        happy_eyes(),  # smiling
        round_eyes(9, 11, "#5a5fc0", 7.5, dy=1, lid_lift=14),  # large and bright
        hooded_eyes(),  # heavy lidded
        round_eyes(7, 7.5, "#7d8b99", 5, lower=True),  # grey, lined
        almond_eyes("#6b4226", lashes=True, wing=True),  # long lashes
        sleepy_eyes("#3a2a20", r=4.5, dx=2.5, dy=1, lid_y=EYE_Y - 2),  # cool sideways glance
        closed_eyes(),  # the blink
        sleepy_eyes("#6b4226", r=4, dx=-3, dy=3.5, lid_y=EYE_Y + 1),  # the pass: a sour look aside
    ]


def brows():
    arched = (f'<path d="M {EYE_X[0] - 11},{BROW_Y + 3} Q {EYE_X[0] - 2},{BROW_Y - 6} {EYE_X[0] + 10},{BROW_Y + 1}" '
              f'fill="none" stroke="{BROW}" stroke-width="4.2" stroke-linecap="round"/>')
    bushy = (f'<path d="M {EYE_X[0] - 12},{BROW_Y + 2} Q {EYE_X[0]},{BROW_Y - 7} {EYE_X[0] + 11},{BROW_Y - 1} '
             f'L {EYE_X[0] + 11},{BROW_Y + 4} Q {EYE_X[0]},{BROW_Y - 1} {EYE_X[0] - 12},{BROW_Y + 5} Z" fill="{BROW}" '
             f'stroke="{BROW}" stroke-width="2" stroke-linejoin="round"/>')
    thin = (f'<path d="M {EYE_X[0] - 11},{BROW_Y + 1} L {EYE_X[0] - 3},{BROW_Y - 3} Q {EYE_X[0] + 4},{BROW_Y - 3} '
            f'{EYE_X[0] + 10},{BROW_Y + 2}" fill="none" stroke="{BROW}" stroke-width="2.6" stroke-linecap="round" '
            'stroke-linejoin="round"/>')
    return [both_sides(b) for b in (arched, bushy, thin)]


def shade(d, opacity=0.16):
    return f'<path d="{d}" fill="{SHADOW}" fill-opacity="{opacity}"/>'


def stroke(d, width=FINE + 0.4, opacity=0.7):
    return (f'<path d="{d}" fill="none" stroke="{SHADOW}" stroke-opacity="{opacity}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def light(x, y, rx=2.5, ry=1.8):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#fff" fill-opacity="0.45"/>'


def nostrils(dx=4.5, y=NOSE_Y + 4, r=1.6):
    return "".join(f'<ellipse cx="{CENTRE_X + s * dx}" cy="{y}" rx="{r + 0.4}" ry="{r}" fill="{SHADOW}" fill-opacity="0.55"/>'
                   for s in (-1, 1))


def noses():
    x, y = CENTRE_X, NOSE_Y
    return [
        # small button
        shade(f"M {x - 6},{y + 4} Q {x},{y + 10} {x + 6},{y + 4} Q {x},{y + 7} {x - 6},{y + 4} Z")
        + stroke(f"M {x - 6},{y + 3} Q {x},{y + 8} {x + 6},{y + 3}") + light(x - 2, y - 1),
        # round tip
        shade(f"M {x + 2},{y - 6} a 7,7 0 0 1 0,13 a 5,5 0 0 0 0,-13 Z", 0.2)
        + stroke(f"M {x - 5},{y + 5} a 6.5,6 0 1 1 10,0") + nostrils(4, y + 5.5, 1.4) + light(x - 2, y - 1),
        # long and straight
        stroke(f"M {x + 1},{y - 18} L {x + 4},{y + 3} Q {x + 4},{y + 7} {x - 1},{y + 7}", opacity=0.6)
        + shade(f"M {x + 1},{y - 18} L {x + 5},{y + 3} L {x + 8},{y + 3} L {x + 3},{y - 18} Z", 0.12)
        + nostrils(4, y + 5.5, 1.3),
        # pointed
        shade(f"M {x + 1},{y - 12} L {x + 8},{y + 5} L {x},{y + 7} Z", 0.14)
        + stroke(f"M {x + 1},{y - 12} L {x + 8},{y + 5} Q {x + 3},{y + 8} {x - 3},{y + 5}"),
        # broad
        shade(f"M {x - 10},{y + 4} Q {x},{y + 12} {x + 10},{y + 4} Q {x},{y + 8} {x - 10},{y + 4} Z", 0.18)
        + stroke(f"M {x - 9},{y} q -3,5 2,7 M {x + 9},{y} q 3,5 -2,7 M {x - 4},{y + 7} q 4,2 8,0")
        + nostrils(5.5, y + 5, 1.7) + light(x - 2, y - 1, 3.5, 2.2),
        # hooked
        stroke(f"M {x},{y - 16} Q {x + 9},{y - 6} {x + 6},{y + 4} Q {x + 3},{y + 8} {x - 3},{y + 5}", opacity=0.65)
        + shade(f"M {x},{y - 16} Q {x + 9},{y - 6} {x + 6},{y + 4} L {x + 9},{y + 4} Q {x + 12},{y - 6} {x + 2},{y - 16} Z", 0.12)
        + nostrils(3.5, y + 5.5, 1.2),
        # tiny
        nostrils(3, y + 3, 1.5) + light(x - 1, y - 2, 2, 1.5),
        # upturned
        shade(f"M {x - 5},{y + 3} Q {x},{y + 8} {x + 5},{y + 3} Q {x},{y + 5} {x - 5},{y + 3} Z", 0.2)
        + stroke(f"M {x - 6},{y + 1} Q {x - 5},{y + 7} {x},{y + 6} Q {x + 5},{y + 7} {x + 6},{y + 1}")
        + nostrils(3, y + 3.5, 1.4) + light(x, y - 1),
        # big and round
        f'<circle cx="{x}" cy="{y + 1}" r="9" fill="{SHADOW}" fill-opacity="0.1"/>'
        + shade(f"M {x + 3},{y - 8} a 9,9 0 0 1 0,18 a 7,7 0 0 0 0,-18 Z", 0.18)
        + stroke(f"M {x - 6},{y + 8} a 9,8.5 0 1 1 12,0") + nostrils(4.5, y + 8, 1.6) + light(x - 3, y - 3, 3.5, 2.5),
    ]


def smile_line(x0, x1, depth, y=MOUTH_Y, colour=None, width=LINE):
    colour = colour or MOUTH_DARK
    mid = (x0 + x1) / 2
    return (f'<path d="M {x0},{y} Q {mid},{y + depth} {x1},{y}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round"/>')


def open_mouth(half_w, depth, teeth=True, tongue=True, top_curve=2, lips=None):
    x, y = CENTRE_X, MOUTH_Y - 2
    shape = (f"M {x - half_w},{y} Q {x},{y + top_curve} {x + half_w},{y} "
             f"Q {x + half_w * 0.8},{y + depth} {x},{y + depth} Q {x - half_w * 0.8},{y + depth} {x - half_w},{y} Z")
    out = f'<defs><clipPath id="om{half_w}{depth}"><path d="{shape}"/></clipPath></defs>'
    out += f'<path d="{shape}" fill="{MOUTH_DARK}"/>'
    inner = ""
    if teeth:
        inner += f'<rect x="{x - half_w}" y="{y - 2}" width="{2 * half_w}" height="{depth * 0.32 + 2}" fill="{TEETH}"/>'
    if tongue:
        inner += f'<ellipse cx="{x + 1}" cy="{y + depth}" rx="{half_w * 0.55}" ry="{depth * 0.42}" fill="{TONGUE}"/>'
    out += f'<g clip-path="url(#om{half_w}{depth})">{inner}</g>'
    out += (f'<path d="{shape}" fill="none" stroke="{lips or INK}" stroke-width="{FINE + (1 if lips else 0)}" '
            'stroke-linejoin="round"/>')
    return out


def lips(colour, half_w=11, full=4.0, smile=2.5, gap=True):
    x, y = CENTRE_X, MOUTH_Y
    upper = (f"M {x - half_w},{y} Q {x - half_w * 0.5},{y - full - 1} {x - 2},{y - full + 0.5} L {x},{y - full + 1.6} "
             f"L {x + 2},{y - full + 0.5} Q {x + half_w * 0.5},{y - full - 1} {x + half_w},{y} Q {x},{y + smile} {x - half_w},{y} Z")
    lower = (f"M {x - half_w + 1},{y + 0.5} Q {x},{y + smile + 1} {x + half_w - 1},{y + 0.5} "
             f"Q {x + half_w * 0.6},{y + full + 4 + smile} {x},{y + full + 4 + smile * 0.6} "
             f"Q {x - half_w * 0.6},{y + full + 4 + smile} {x - half_w + 1},{y + 0.5} Z")
    out = f'<path d="{lower}" fill="{colour}" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'
    out += f'<path d="{upper}" fill="{colour}" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'
    out += f'<ellipse cx="{x - 2}" cy="{y + full}" rx="{half_w * 0.35}" ry="1.4" fill="#fff" fill-opacity="0.45"/>'
    if gap:
        out += smile_line(x - half_w + 1, x + half_w - 1, smile + 1, y + 0.5, INK, 1.6)
    return out


def moustache():
    x, y = CENTRE_X, MOUTH_Y - 7
    half = (f"M {x},{y - 1} Q {x - 8},{y - 6} {x - 16},{y + 1} Q {x - 20},{y + 5} {x - 22},{y + 2} "
            f"Q {x - 18},{y + 9} {x - 10},{y + 6} Q {x - 4},{y + 5} {x},{y + 3} Z")
    return (f'<path d="{half}" fill="#4a2e1c" stroke="{INK}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<g transform="translate({2 * CENTRE_X} 0) scale(-1 1)"><path d="{half}" fill="#4a2e1c" stroke="{INK}" '
            'stroke-width="1.5" stroke-linejoin="round"/></g>')


def lower_lip_shadow(half_w=6, y=MOUTH_Y + 6):
    return (f'<path d="M {CENTRE_X - half_w},{y} Q {CENTRE_X},{y + 3} {CENTRE_X + half_w},{y}" fill="none" '
            f'stroke="{SHADOW}" stroke-opacity="0.3" stroke-width="2" stroke-linecap="round"/>')


def mouths():
    x, y = CENTRE_X, MOUTH_Y
    return [
        smile_line(x - 13, x + 13, 9) + lower_lip_shadow(),  # gentle smile
        open_mouth(14, 11, tongue=False),  # grin
        f'<path d="M {x - 11},{y + 1} Q {x},{y + 3} {x + 11},{y}" fill="none" stroke="{MOUTH_DARK}" '
        f'stroke-width="{LINE}" stroke-linecap="round"/>' + lower_lip_shadow(5, y + 6),  # calm
        f'<path d="M {x - 12},{y + 2} Q {x + 2},{y + 6} {x + 13},{y - 4}" fill="none" stroke="{MOUTH_DARK}" '
        f'stroke-width="{LINE}" stroke-linecap="round"/>' + lower_lip_shadow(5, y + 8),  # smirk
        open_mouth(11, 14, teeth=True, tongue=True, top_curve=-1),  # laugh
        lips(RED_LIPS, 12, 4, 3.5),  # red lips, smiling
        lips(PINK_LIPS, 9, 5, 1.0),  # full pink lips
        open_mouth(13, 11, tongue=False, lips=RED_LIPS),  # red-lipped grin
        moustache() + smile_line(x - 10, x + 10, 6, y + 2),  # moustache
        f'<path d="M {x - 12},{y + 6} Q {x - 6},{y - 2} {x},{y + 1} Q {x + 6},{y - 3} {x + 12},{y + 5}" fill="none" '
        f'stroke="{MOUTH_DARK}" stroke-width="{LINE}" stroke-linecap="round"/>',  # the sulk after a pass or a loss
        open_mouth(17, 16, teeth=True, tongue=True, top_curve=3),  # the win
    ]


def sprites():
    return [
        part("sprite280", eyes(), FACE_ORIGIN),
        part("spr_eyebrow", brows(), LOW_ORIGIN),
        part("spr_noses", noses(), FACE_ORIGIN),
        part("sprite281", mouths(), LOW_ORIGIN),
    ]

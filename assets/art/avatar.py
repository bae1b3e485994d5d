"""The avatar's shared frame and its head shapes.

Every avatar part is drawn on one 200 x 200 face canvas. The game places the layers in shares of the
head sprite's size (the head at the holder's position, most parts 13% of its height above it, the
mouth and eyebrows 12%, the hat also 1% of its width to the left), so each part's origin takes that
share back out and every part lines up on the same canvas point.

Skin and hair are drawn white and grey and tinted by the game; every other part carries its own
colours and draws shadows as translucent darks so it sits on any skin tone. Light comes from the
upper left.
"""
from lib import palette
from lib.model import Sprite, svg

SIZE = 200
CENTRE_X = 100
HEAD_ORIGIN = (100, 100)
FACE_ORIGIN = (100, 100 - 26)  # 13% of the head's height
LOW_ORIGIN = (100, 100 - 24)  # 12%: mouth and eyebrows
HAT_ORIGIN = (100 - 2, 100 - 26)  # 1% of the width to the left as well

# Canvas points every part is drawn around.
EYE_Y = 104
EYE_DX = 21
BROW_Y = 87
NOSE_Y = 122
MOUTH_Y = 143

# Tinted parts: white fill, grey shading, a grey outline that the tint turns into a deep tone.
TINT_FILL = "#ffffff"
TINT_SHADE = "#d2d2d2"
TINT_DEEP = "#a8a8a8"
TINT_LINE = "#5e5e5e"

# Untinted parts share one warm ink for their outlines.
INK = "#3a2419"
LINE = 3
FINE = 2

SUPERSAMPLE = 2


def frame(body, defs=""):
    return svg(SIZE, SIZE, body, defs)


def part(name, bodies, origin, defs=""):
    """A sprite of the face canvas, one frame per body."""
    return Sprite(name, SIZE, SIZE, [frame(b, defs) for b in bodies], origin=origin, supersample=SUPERSAMPLE)


def blank():
    return ""


def mirror(body):
    """The body again, mirrored about the face's centre line."""
    return f'<g transform="translate({2 * CENTRE_X} 0) scale(-1 1)">{body}</g>'


def both_sides(body):
    return body + mirror(body)


# Head shapes: how high the skull reaches, the cheek half-width, the jaw's half-width and height,
# the chin's height and how broad the chin is.
HEADS = [
    dict(top=46, cheek=51, jaw=33, jaw_y=150, chin=170, chin_w=14),  # soft oval
    dict(top=46, cheek=54, jaw=47, jaw_y=154, chin=169, chin_w=30),  # square jaw
    dict(top=47, cheek=57, jaw=45, jaw_y=147, chin=167, chin_w=22),  # round
    dict(top=43, cheek=49, jaw=29, jaw_y=156, chin=177, chin_w=9),  # long, narrow chin
]


def head_outline(top, cheek, jaw, jaw_y, chin, chin_w):
    # The right half as three curves from the skull top to the chin, as (control, control, end) offsets
    # from the centre line; the left half traces the same curves back.
    right = [
        ((cheek * 0.62, top), (cheek, top + 22), (cheek, 102)),
        ((cheek, 102 + (jaw_y - 102) * 0.55), (jaw + (cheek - jaw) * 0.35, jaw_y - 4), (jaw, jaw_y)),
        ((jaw - (jaw - chin_w) * 0.45, jaw_y + (chin - jaw_y) * 0.8), (chin_w, chin), (0, chin)),
    ]
    starts = [(0, top)] + [seg[2] for seg in right[:-1]]
    at = lambda p, sign: f"{CENTRE_X + sign * p[0]:.1f},{p[1]:.1f}"  # noqa: E731
    d = [f"M {at((0, top), 1)}"]
    d += [f"C {at(c1, 1)} {at(c2, 1)} {at(end, 1)}" for c1, c2, end in right]
    d += [f"C {at(c2, -1)} {at(c1, -1)} {at(begin, -1)}" for (c1, c2, _), begin in zip(reversed(right), reversed(starts))]
    return " ".join(d) + " Z"


def head(shape):
    h = HEADS[shape]
    outline = head_outline(**h)
    clip = f'<clipPath id="skin"><path d="{outline}"/></clipPath>'
    fade = ('<linearGradient id="neckfade" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{TINT_SHADE}"/><stop offset="0.75" stop-color="{TINT_SHADE}"/>'
            f'<stop offset="1" stop-color="{TINT_SHADE}" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="neckline" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{TINT_LINE}"/><stop offset="0.7" stop-color="{TINT_LINE}"/>'
            f'<stop offset="1" stop-color="{TINT_LINE}" stop-opacity="0"/></linearGradient>')
    neck_w = 21 if shape != 2 else 24
    neck = (f'<path d="M {CENTRE_X - neck_w},{h["jaw_y"] - 10} L {CENTRE_X - neck_w - 2},200 L {CENTRE_X + neck_w + 2},200 '
            f'L {CENTRE_X + neck_w},{h["jaw_y"] - 10} Z" fill="url(#neckfade)" stroke="url(#neckline)" stroke-width="{LINE}"/>')
    ear_x = h["cheek"] - 2
    ear = (f'<ellipse cx="{CENTRE_X + ear_x}" cy="110" rx="10" ry="15" fill="{TINT_FILL}" stroke="{TINT_LINE}" '
           f'stroke-width="{LINE}"/>'
           f'<path d="M {CENTRE_X + ear_x + 1},102 q 6,3 4,10 q -2,5 -5,6" fill="none" stroke="{TINT_DEEP}" '
           f'stroke-width="{FINE}" stroke-linecap="round"/>')
    ears = ear + mirror(ear)
    # Shadow on the right cheek and under the jaw, blush on both cheeks, a soft light on the brow.
    shading = (f'<g clip-path="url(#skin)">'
               f'<ellipse cx="{CENTRE_X + h["cheek"] + 18}" cy="118" rx="34" ry="70" fill="#000" opacity="0.07"/>'
               f'<ellipse cx="{CENTRE_X}" cy="{h["chin"] + 8}" rx="{h["jaw"] + 10}" ry="14" fill="#000" opacity="0.05"/>'
               f'<ellipse cx="{CENTRE_X - 22}" cy="66" rx="22" ry="12" fill="#fff" opacity="0.6"/>'
               f'<ellipse cx="{CENTRE_X - EYE_DX - 6}" cy="131" rx="11" ry="7" fill="#ff6a6a" opacity="0.16"/>'
               f'<ellipse cx="{CENTRE_X + EYE_DX + 6}" cy="131" rx="11" ry="7" fill="#ff6a6a" opacity="0.16"/>'
               '</g>')
    neck_shadow = (f'<path d="M {CENTRE_X - neck_w},{h["chin"] - 6} Q {CENTRE_X},{h["chin"] + 14} '
                   f'{CENTRE_X + neck_w},{h["chin"] - 6} L {CENTRE_X + neck_w},{h["chin"] + 10} '
                   f'Q {CENTRE_X},{h["chin"] + 20} {CENTRE_X - neck_w},{h["chin"] + 10} Z" fill="#000" opacity="0.12"/>')
    marks = ""
    if shape == 1:  # a cleft in the square chin
        marks = (f'<path d="M {CENTRE_X},{h["chin"] - 9} v 5" stroke="{TINT_DEEP}" stroke-width="{FINE}" '
                 'stroke-linecap="round"/>')
    face = f'<path d="{outline}" fill="{TINT_FILL}" stroke="{TINT_LINE}" stroke-width="{LINE}" stroke-linejoin="round"/>'
    return frame(neck + neck_shadow + ears + face + shading + marks, fade + clip)


def backdrop():
    glow = ('<radialGradient id="glow"><stop offset="0" stop-color="#ffffff"/>'
            f'<stop offset="0.7" stop-color="{palette.IVORY}" stop-opacity="0.85"/>'
            f'<stop offset="1" stop-color="{palette.IVORY}" stop-opacity="0"/></radialGradient>')
    return frame(f'<circle cx="100" cy="100" r="98" fill="url(#glow)"/>', glow)


def sprites():
    heads = Sprite("sprite334", SIZE, SIZE, [head(s) for s in range(len(HEADS))], origin=HEAD_ORIGIN,
                   bbox=(40, 40, 159, 179), supersample=SUPERSAMPLE)
    return [heads, Sprite("sprite335", SIZE, SIZE, [backdrop()], origin=(100, 100), supersample=SUPERSAMPLE)]

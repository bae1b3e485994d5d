"""The 55 nations' flags, taken from the MIT-licensed flag-icons package (assets/package.json pins it; the
setup installs it into assets/node_modules). Each is one 120 x 80 picture with its origin at the top left
(the screens place a flag by its corner). The package's 4:3 drawings fill the card and lose a sliver at the
top and bottom; a light sheen and a thin frame let the flag sit on any background.
"""
import pathlib
import re

from lib import palette as P
from lib.model import Sprite, svg
from lib.shapes import linear, rect

W, H = 120, 80
FLAG_DIR = pathlib.Path(__file__).resolve().parent.parent / "node_modules" / "flag-icons" / "flags" / "4x3"

# In nation order; the United Kingdom keeps the sprite name the screens know it by.
FLAGS = [
    ("spr_Antigua_and_Barbuda", "ag"), ("spr_Aruba", "aw"), ("spr_australia", "au"), ("spr_bahamas", "bs"),
    ("spr_barbados", "bb"), ("spr_belize", "bz"), ("spr_bermuda", "bm"), ("spr_brazil", "br"),
    ("spr_British_Virgin_Islands", "vg"), ("spr_canada", "ca"), ("spr_Cayman_Islands", "ky"), ("spr_china", "cn"),
    ("spr_cuba", "cu"), ("spr_curacao", "cw"), ("spr_dominca", "dm"), ("spr_dominicanRepublic", "do"),
    ("spr_egypt", "eg"), ("spr_ethiopia", "et"), ("spr_france", "fr"), ("spr_germany", "de"), ("spr_greece", "gr"),
    ("spr_grenada", "gd"), ("spr_guadeloupe", "gp"), ("spr_guyana", "gy"), ("spr_india", "in"),
    ("spr_israel", "il"), ("spr_italy", "it"), ("spr_jamaica", "jm"), ("spr_japan", "jp"), ("spr_kenya", "ke"),
    ("spr_lebanon", "lb"), ("spr_martinique", "mq"), ("spr_mexico", "mx"), ("spr_netherlands", "nl"),
    ("spr_nigeria", "ng"), ("spr_pakistan", "pk"), ("spr_philippines", "ph"), ("spr_portugal", "pt"),
    ("spr_puertoRico", "pr"), ("spr_russia", "ru"), ("spr_stKitts_and_Nevis", "kn"), ("spr_stLucia", "lc"),
    ("spr_SaintMartin", "mf"), ("spr_stVincent", "vc"), ("spr_sintMaarten", "sx"), ("spr_southAfrica", "za"),
    ("spr_spain", "es"), ("spr_sriLanka", "lk"), ("spr_sweden", "se"), ("spr_trinidad", "tt"),
    ("spr_Turks_and_Caicos", "tc"), ("spr_england", "gb"), ("spr_usa", "us"), ("spr_venezuela", "ve"),
    ("spr_zimbabwe", "zw"),
]


def flag_field(iso):
    """The package's drawing as a nested picture filling the card."""
    source = FLAG_DIR / f"{iso}.svg"
    if not source.exists():
        raise SystemExit(f"flag {iso} not found in {FLAG_DIR}: run npm ci --prefix assets --no-audit --no-fund")
    text = re.sub(r"<\?xml[^>]*\?>", "", source.read_text(encoding="utf-8")).strip()
    opening = re.match(r"<svg\b([^>]*)>", text)
    if not opening:
        raise SystemExit(f"{source} is not an SVG drawing")
    attributes = re.sub(r'\s(width|height|x|y|preserveAspectRatio)="[^"]*"', "", opening.group(1))
    return (f'<svg x="0" y="0" width="{W}" height="{H}" preserveAspectRatio="xMidYMid slice"{attributes}>'
            + text[opening.end():])


def finish(field):
    """The flag clipped to a softly rounded card with a sheen and a thin frame."""
    defs = (linear("sheen", [(0, P.WHITE, 0.22), (0.45, P.WHITE, 0.0), (0.7, P.BLACK, 0.0), (1, P.BLACK, 0.14)],
                   0, 0, 1, 1)
            + f'<clipPath id="card"><rect width="{W}" height="{H}" rx="5"/></clipPath>')
    body = (f'<g clip-path="url(#card)">{field}{rect(0, 0, W, H, fill="url(#sheen)")}</g>'
            + rect(0.6, 0.6, W - 1.2, H - 1.2, 5, fill="none", stroke=P.INK, stroke_opacity="0.45", stroke_width="1.2"))
    return svg(W, H, body, defs)


def sprites():
    # Drawn enlarged on the nation picker, so stored at twice the size.
    return [Sprite(name, W, H, [finish(flag_field(iso))], (0, 0), supersample=2) for name, iso in FLAGS]

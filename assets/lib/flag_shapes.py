"""Building blocks of flags, drawn in a 120 x 80 field: stripes, stars, crosses and the union flag."""
import math

from lib.shapes import circle, fmt, group, path, rect

W, H = 120, 80


def hstripes(colours, weights=None, x=0, y=0, w=W, h=H):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    out, at = [], y
    for colour, weight in zip(colours, weights):
        band = h * weight / total
        out.append(rect(x, at, w, band + 0.3, fill=colour))
        at += band
    return "".join(out)


def vstripes(colours, weights=None, x=0, y=0, w=W, h=H):
    weights = weights or [1] * len(colours)
    total = sum(weights)
    out, at = [], x
    for colour, weight in zip(colours, weights):
        band = w * weight / total
        out.append(rect(at, y, band + 0.3, h, fill=colour))
        at += band
    return "".join(out)


def poly(points, fill, **style):
    return path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points) + " Z", fill=fill, **style)


def star(cx, cy, r, fill, points=5, inner=0.382, rotation=-90.0, **style):
    coords = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        a = math.radians(rotation + i * 180.0 / points)
        coords.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return poly(coords, fill, **style)


def nordic_cross(field, cross, x=38, thickness=13):
    return (rect(0, 0, W, H, fill=field) + rect(x, 0, thickness, H, fill=cross)
            + rect(0, (H - thickness) / 2, W, thickness, fill=cross))


def union_flag(x=0, y=0, w=W, h=H):
    """The union flag in a w x h box."""
    clip_id = f"uj{int(x)}{int(y)}{int(w)}"
    sx, sy = w / 60, h / 30
    body = (rect(0, 0, 60, 30, fill="#012169")
            + path("M0,0 L60,30 M60,0 L0,30", stroke="#ffffff", stroke_width="6")
            + path("M0,0 L60,30 M60,0 L0,30", stroke="#c8102e", stroke_width="2")
            + path("M30,0 V30 M0,15 H60", stroke="#ffffff", stroke_width="10")
            + path("M30,0 V30 M0,15 H60", stroke="#c8102e", stroke_width="6"))
    clip = f'<clipPath id="{clip_id}"><rect width="60" height="30"/></clipPath>'
    return (f"<defs>{clip}</defs>"
            + group(group(body, clip_path=f"url(#{clip_id})"), transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(sx)},{fmt(sy)})"))


def ensign(field, badge):
    """A blue or red ensign: the union flag in the upper hoist and the territory's badge in the fly."""
    return rect(0, 0, W, H, fill=field) + union_flag(0, 0, 60, 40) + badge


def shield(cx, cy, w, h, fill, stroke="#ffffff"):
    d = (f"M{fmt(cx - w / 2)},{fmt(cy - h / 2)} H{fmt(cx + w / 2)} V{fmt(cy)} "
         f"Q{fmt(cx + w / 2)},{fmt(cy + h / 2)} {fmt(cx)},{fmt(cy + h / 2)} "
         f"Q{fmt(cx - w / 2)},{fmt(cy + h / 2)} {fmt(cx - w / 2)},{fmt(cy)} Z")
    return path(d, fill=fill, stroke=stroke, stroke_width="1.5")


def sun(cx, cy, r, fill, rays=16, ray_length=0.6):
    spikes = []
    for i in range(rays * 2):
        radius = r * (1 + ray_length) if i % 2 == 0 else r
        a = math.radians(i * 180.0 / rays)
        spikes.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return poly(spikes, fill) + circle(cx, cy, r, fill=fill)


def wheel(cx, cy, r, colour, spokes=24):
    lines = "".join(f"M{fmt(cx)},{fmt(cy)} L{fmt(cx + r * math.cos(2 * math.pi * k / spokes))},"
                    f"{fmt(cy + r * math.sin(2 * math.pi * k / spokes))} " for k in range(spokes))
    return (circle(cx, cy, r, fill="none", stroke=colour, stroke_width="1.6")
            + path(lines, stroke=colour, stroke_width="0.7") + circle(cx, cy, r * 0.18, fill=colour))


def crescent(cx, cy, r, fill, cut, offset=0.3):
    return circle(cx, cy, r, fill=fill) + circle(cx + r * offset, cy - r * offset * 0.4, r * 0.82, fill=cut)

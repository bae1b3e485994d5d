"""Small SVG building blocks shared by the art modules: shapes, gradients, shadows and lettering."""
from xml.sax.saxutils import escape

DISPLAY = "Lobster Two"
BODY = "Lato"
CAPTION = "Bebas Neue"


def attrs(**values):
    """SVG attributes from keyword arguments; a trailing underscore is dropped, other underscores become dashes."""
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def rect(x, y, w, h, r=0, **style):
    return f'<rect {attrs(x=fmt(x), y=fmt(y), width=fmt(w), height=fmt(h), rx=fmt(r) if r else None, **style)}/>'


def circle(cx, cy, r, **style):
    return f'<circle {attrs(cx=fmt(cx), cy=fmt(cy), r=fmt(r), **style)}/>'


def ellipse(cx, cy, rx, ry, **style):
    return f'<ellipse {attrs(cx=fmt(cx), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry), **style)}/>'


def line(x1, y1, x2, y2, **style):
    return f'<line {attrs(x1=fmt(x1), y1=fmt(y1), x2=fmt(x2), y2=fmt(y2), **style)}/>'


def path(d, **style):
    return f'<path {attrs(d=d, **style)}/>'


def group(body, **style):
    return f'<g {attrs(**style)}>{body}</g>'


def fmt(value):
    """Numbers short enough to keep the SVG text small and stable (stable text keeps rebuilds incremental)."""
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


def stops(colours):
    """Gradient stops from (offset, colour) or (offset, colour, opacity) tuples."""
    out = []
    for stop in colours:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append(f'<stop {attrs(offset=fmt(offset), stop_color=colour, stop_opacity=opacity)}/>')
    return "".join(out)


def linear(gid, colours, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient {attrs(id=gid, x1=fmt(x1), y1=fmt(y1), x2=fmt(x2), y2=fmt(y2))}>'
            f'{stops(colours)}</linearGradient>')


def radial(gid, colours, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    return (f'<radialGradient {attrs(id=gid, cx=fmt(cx), cy=fmt(cy), r=fmt(r), fx=fmt(fx) if fx is not None else None, fy=fmt(fy) if fy is not None else None)}>'
            f'{stops(colours)}</radialGradient>')


def noise_filter(fid, frequency, octaves=3, seed=1, opacity=0.12, stretch=1.0, vertical=False):
    """Grain laid over a surface (felt fibres, wood grain, stone); stretch > 1 draws it out sideways, or
    downwards when vertical."""
    fx, fy = (frequency, frequency / stretch) if vertical else (frequency / stretch, frequency)
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{fmt(fx)} {fmt(fy)}" numOctaves="{octaves}" seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 {fmt(opacity * 3)} 0"/>'
            f'<feComposite in2="SourceGraphic" operator="in"/></filter>')


def text(x, y, content, size, family=BODY, fill="#ffffff", anchor="middle", weight=None, **style):
    """Lettering baked into a picture; y is the baseline."""
    return (f'<text {attrs(x=fmt(x), y=fmt(y), font_family=family, font_size=fmt(size), font_weight=weight, fill=fill, text_anchor=anchor, **style)}>'
            f'{escape(content)}</text>')


def embossed_text(x, y, content, size, family, fill, shadow="#000000", depth=2, glow=None, **style):
    """Lettering with a dark drop beneath it (and optionally a light edge above), readable on any surface."""
    out = text(x, y + depth, content, size, family, fill=shadow, fill_opacity="0.55", **style)
    if glow:
        out += text(x, y - 1, content, size, family, fill=glow, fill_opacity="0.6", **style)
    return out + text(x, y, content, size, family, fill=fill, **style)


def star(cx, cy, outer, inner, points=5, rotation=-90.0):
    import math
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / points)
        coords.append(f"{fmt(cx + radius * math.cos(angle))},{fmt(cy + radius * math.sin(angle))}")
    return "M" + " L".join(coords) + " Z"

"""Simple line icons drawn into a square box (x, y, size) in one colour."""
import math

from lib.shapes import circle, fmt, path, rect


def _p(x, y, s, points):
    return " ".join(f"{fmt(x + px * s)},{fmt(y + py * s)}" for px, py in points)


def back_arrow(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.85, 0.5)])} L{_p(x, y, s, [(0.2, 0.5)])} M{_p(x, y, s, [(0.48, 0.2)])} "
                f"L{_p(x, y, s, [(0.17, 0.5), (0.48, 0.8)])}", fill="none", stroke=colour,
                stroke_width=fmt(s * 0.14), stroke_linecap="round", stroke_linejoin="round")


def play(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.25, 0.12), (0.88, 0.5), (0.25, 0.88)])} Z", fill=colour, stroke=colour,
                stroke_width=fmt(s * 0.06), stroke_linejoin="round")


def music(x, y, s, colour):
    # Two joined quavers.
    return (path(f"M{_p(x, y, s, [(0.36, 0.72)])} V{fmt(y + 0.18 * s)} L{_p(x, y, s, [(0.86, 0.08)])} "
                 f"V{fmt(y + 0.62 * s)}", fill="none", stroke=colour, stroke_width=fmt(s * 0.09),
                 stroke_linejoin="round")
            + circle(x + 0.26 * s, y + 0.74 * s, 0.13 * s, fill=colour)
            + circle(x + 0.76 * s, y + 0.64 * s, 0.13 * s, fill=colour))


def music_off(x, y, s, colour):
    return music(x, y, s, colour) + path(f"M{_p(x, y, s, [(0.1, 0.1)])} L{_p(x, y, s, [(0.92, 0.92)])}",
                                         stroke=colour, stroke_width=fmt(s * 0.1), stroke_linecap="round")


def power(x, y, s, colour):
    r = 0.36 * s
    cx, cy = x + s / 2, y + 0.55 * s
    a0, a1 = math.radians(-60), math.radians(240)
    start = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    end = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    return (path(f"M{fmt(start[0])},{fmt(start[1])} A{fmt(r)},{fmt(r)} 0 1 1 {fmt(end[0])},{fmt(end[1])}",
                 fill="none", stroke=colour, stroke_width=fmt(s * 0.11), stroke_linecap="round")
            + path(f"M{fmt(cx)},{fmt(y + 0.08 * s)} V{fmt(cy)}", stroke=colour, stroke_width=fmt(s * 0.11),
                   stroke_linecap="round"))


def cross(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.2, 0.2)])} L{_p(x, y, s, [(0.8, 0.8)])} M{_p(x, y, s, [(0.8, 0.2)])} "
                f"L{_p(x, y, s, [(0.2, 0.8)])}", stroke=colour, stroke_width=fmt(s * 0.15), stroke_linecap="round")


def tick(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.15, 0.55), (0.4, 0.8), (0.88, 0.22)])}", fill="none", stroke=colour,
                stroke_width=fmt(s * 0.15), stroke_linecap="round", stroke_linejoin="round")


def globe(x, y, s, colour):
    cx, cy, r = x + s / 2, y + s / 2, 0.42 * s
    w = fmt(s * 0.07)
    return (circle(cx, cy, r, fill="none", stroke=colour, stroke_width=w)
            + path(f"M{fmt(cx - r)},{fmt(cy)} H{fmt(cx + r)}", stroke=colour, stroke_width=w)
            + f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.45)}" ry="{fmt(r)}" fill="none" '
              f'stroke="{colour}" stroke-width="{w}"/>')


def shield(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.5, 0.06)])} L{_p(x, y, s, [(0.86, 0.2)])} "
                f"C{_p(x, y, s, [(0.86, 0.6), (0.7, 0.82), (0.5, 0.94)])} "
                f"C{_p(x, y, s, [(0.3, 0.82), (0.14, 0.6), (0.14, 0.2)])} Z", fill="none", stroke=colour,
                stroke_width=fmt(s * 0.09), stroke_linejoin="round") + tick(x + 0.2 * s, y + 0.18 * s, 0.6 * s, colour)


def heart(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.5, 0.88)])} C{_p(x, y, s, [(0.05, 0.55), (0.08, 0.12), (0.5, 0.3)])} "
                f"C{_p(x, y, s, [(0.92, 0.12), (0.95, 0.55), (0.5, 0.88)])} Z", fill=colour)


def speech(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.1, 0.18)])} H{fmt(x + 0.9 * s)} V{fmt(y + 0.68 * s)} H{fmt(x + 0.45 * s)} "
                f"L{_p(x, y, s, [(0.22, 0.9), (0.26, 0.68)])} H{fmt(x + 0.1 * s)} Z", fill=colour)


def person(x, y, s, colour):
    return (circle(x + 0.5 * s, y + 0.3 * s, 0.2 * s, fill=colour)
            + path(f"M{_p(x, y, s, [(0.12, 0.95)])} C{_p(x, y, s, [(0.12, 0.55), (0.88, 0.55), (0.88, 0.95)])} Z",
                   fill=colour))


def people(x, y, s, colour):
    return (person(x - 0.18 * s, y + 0.08 * s, 0.8 * s, colour) + person(x + 0.38 * s, y + 0.08 * s, 0.8 * s, colour))


def plus(x, y, s, colour):
    return path(f"M{_p(x, y, s, [(0.5, 0.15)])} V{fmt(y + 0.85 * s)} M{_p(x, y, s, [(0.15, 0.5)])} H{fmt(x + 0.85 * s)}",
                stroke=colour, stroke_width=fmt(s * 0.16), stroke_linecap="round")


def gear(x, y, s, colour):
    cx, cy = x + s / 2, y + s / 2
    teeth = "".join(rect(cx - 0.09 * s, y + 0.02 * s, 0.18 * s, 0.22 * s, 0.03 * s, fill=colour,
                         transform=f"rotate({k * 45},{fmt(cx)},{fmt(cy)})") for k in range(8))
    return teeth + circle(cx, cy, 0.32 * s, fill=colour) + circle(cx, cy, 0.12 * s, fill="#000000", fill_opacity="0.4")


def lock(x, y, s, colour):
    return (path(f"M{_p(x, y, s, [(0.3, 0.45)])} V{fmt(y + 0.3 * s)} A{fmt(0.2 * s)},{fmt(0.2 * s)} 0 0 1 "
                 f"{fmt(x + 0.7 * s)},{fmt(y + 0.3 * s)} V{fmt(y + 0.45 * s)}", fill="none", stroke=colour,
                 stroke_width=fmt(s * 0.1))
            + rect(x + 0.18 * s, y + 0.44 * s, 0.64 * s, 0.48 * s, 0.08 * s, fill=colour)
            + circle(x + 0.5 * s, y + 0.64 * s, 0.07 * s, fill="#000000", fill_opacity="0.55"))

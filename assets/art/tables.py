"""The five table locations, seen from above at the room's size, and the backdrop of the magnified view.

The line of play runs around the middle of the room (about x 180 to 850, y 220 to 520) and the human's hand
lies along the bottom, so each surface keeps its middle calm and puts its decoration towards the edges.
"""
import math
import random

from lib import palette as P
from lib.model import Sprite, svg
from lib.shapes import circle, ellipse, fmt, group, linear, noise_filter, path, radial, rect

W, H = 1024, 640


def _vignette(gid, strength=0.55):
    return (radial(gid, [(0.55, P.BLACK, 0), (1, P.BLACK, strength)], 0.5, 0.52, 0.72),
            rect(0, 0, W, H, fill=f"url(#{gid})"))


def _grain(fid, frequency, opacity, seed, stretch=1.0, octaves=3):
    return noise_filter(fid, frequency, octaves=octaves, seed=seed, opacity=opacity, stretch=stretch), \
        rect(0, 0, W, H, fill=P.BLACK, filter=f"url(#{fid})")


def felt_room():
    """Location 1: green baize inside a polished wooden rail."""
    rail = 30
    vig_defs, vig = _vignette("vig", 0.5)
    grain_defs, grain = _grain("fibre", 0.9, 0.10, 7)
    defs = (linear("rail", [(0, P.WOOD_GLOW), (0.5, P.WOOD), (1, P.WOOD_DARK)], 0, 0, 1, 1)
            + radial("felt", [(0, P.FELT_LIGHT), (0.7, P.FELT), (1, P.FELT_DARK)], 0.5, 0.55, 0.7)
            + '<filter id="inner" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="6"/></filter>'
            + vig_defs + grain_defs)
    body = (rect(0, 0, W, H, fill="url(#rail)")
            + rect(rail, rail, W - 2 * rail, H - 2 * rail, 26, fill="url(#felt)")
            + grain
            # The rail's shadow falls onto the cloth.
            + rect(rail, rail, W - 2 * rail, H - 2 * rail, 26, fill="none", stroke=P.BLACK, stroke_width="14",
                   stroke_opacity="0.45", filter="url(#inner)")
            + rect(rail + 12, rail + 12, W - 2 * rail - 24, H - 2 * rail - 24, 18, fill="none", stroke=P.GOLD,
                   stroke_width="1.5", stroke_opacity="0.55")
            + rect(3, 3, W - 6, H - 6, 30, fill="none", stroke=P.WHITE, stroke_width="2", stroke_opacity="0.18")
            + vig)
    return Sprite("bg_location1", W, H, [svg(W, H, body, defs)])


def wood_table():
    """Location 2: a tabletop of warm oak boards."""
    rng = random.Random(2)
    board_h = 80
    boards = []
    defs = [noise_filter("grain", 0.03, octaves=4, seed=11, opacity=0.12, stretch=14)]
    for i in range(H // board_h):
        tone = rng.choice([P.WOOD_LIGHT, "#b07441", "#9c6233", "#a86d3b"])
        gid = f"b{i}"
        defs.append(linear(gid, [(0, P.WOOD_GLOW, 0.55), (0.12, tone), (0.9, tone), (1, P.WOOD_DARK)]))
        y = i * board_h
        boards.append(rect(0, y, W, board_h, fill=tone) + rect(0, y, W, board_h, fill=f"url(#{gid})"))
        # Joints between boards, staggered as on a real top.
        joint = rng.randrange(150, 870)
        boards.append(path(f"M{joint},{y + 2} V{y + board_h - 2}", stroke=P.WOOD_DARK, stroke_width="2",
                           stroke_opacity="0.7"))
        boards.append(path(f"M0,{y + board_h - 1} H{W}", stroke="#2c1707", stroke_width="2.5", stroke_opacity="0.8"))
    knots = "".join(ellipse(x, y, 16, 7, fill="none", stroke=P.WOOD_DARK, stroke_width="2", stroke_opacity="0.45")
                    + ellipse(x, y, 6, 2.5, fill=P.WOOD_DARK, fill_opacity="0.5")
                    for x, y in ((96, 58), (930, 300), (150, 590), (880, 602)))
    vig_defs, vig = _vignette("vig", 0.45)
    defs.append(vig_defs)
    body = "".join(boards) + rect(0, 0, W, H, fill=P.BLACK, filter="url(#grain)") + knots + vig
    return Sprite("bg_location2", W, H, [svg(W, H, body, "".join(defs))])


def beach_bar():
    """Location 3: a beach-bar table under a madras tablecloth, standing in warm sand, with palm shade at
    the corners. The cloth is what the tiles land on, so they land with the cloth's soft sound."""
    rng = random.Random(3)
    sand_defs, sand_grain = _grain("sand", 1.4, 0.22, 5, octaves=2)
    # One repeat of the plaid: muted bands in both directions over a deep red, so ivory tiles stand out.
    tile = 96
    bands = "".join(
        rect(0, offset, tile, width, fill=colour, fill_opacity=opacity)
        + rect(offset, 0, width, tile, fill=colour, fill_opacity=opacity)
        for offset, width, colour, opacity in ((0, 26, "#e0a030", 0.32), (40, 8, "#1f6f8b", 0.45),
                                               (58, 18, "#2e8b57", 0.35), (84, 3, P.IVORY, 0.3)))
    defs = (sand_defs
            + noise_filter("weave", 0.9, octaves=2, seed=9, opacity=0.10, stretch=1)
            + f'<pattern id="madras" width="{tile}" height="{tile}" patternUnits="userSpaceOnUse">'
            + rect(0, 0, tile, tile, fill="#7e211c") + bands + '</pattern>'
            + '<filter id="soft"><feGaussianBlur stdDeviation="14"/></filter>')
    tx, ty, tw, th = 70, 118, W - 140, H - 150
    shells = "".join(ellipse(x, y, 9, 6, fill=P.IVORY, stroke=P.SAND, stroke_width="1.5",
                             transform=f"rotate({rng.randint(0, 180)},{x},{y})")
                     for x, y in ((34, 70), (990, 60), (40, 610), (984, 420)))
    palm = "".join(path(f"M{cx},{cy} " + " ".join(
        f"Q{cx + 170 * math.cos(a) - 40 * math.sin(a):.0f},{cy + 170 * math.sin(a) + 40 * math.cos(a):.0f} "
        f"{cx + 260 * math.cos(a):.0f},{cy + 260 * math.sin(a):.0f} M{cx},{cy}" for a in angles),
        fill="none", stroke=P.BLACK, stroke_width="34", stroke_opacity="0.22", stroke_linecap="round",
        filter="url(#soft)")
        for cx, cy, angles in ((-20, -30, [0.2, 0.6, 1.0, 1.4]), (W + 20, H + 30, [3.4, 3.8, 4.2, 4.6])))
    body = (rect(0, 0, W, H, fill=P.SAND) + sand_grain
            + rect(tx + 8, ty + 14, tw, th, 18, fill=P.BLACK, fill_opacity="0.3", filter="url(#soft)")
            + rect(tx, ty, tw, th, 18, fill="url(#madras)")
            + rect(tx, ty, tw, th, 18, fill=P.BLACK, filter="url(#weave)")
            # The cloth darkens a little where it falls over the table's edge.
            + rect(tx + 5, ty + 5, tw - 10, th - 10, 15, fill="none", stroke=P.BLACK, stroke_width="10",
                   stroke_opacity="0.18")
            + shells + palm)
    return Sprite("bg_location3", W, H, [svg(W, H, body, defs)])


def _smooth(points):
    """A path through the points without kinks (Catmull-Rom turned into cubic curves)."""
    d = f"M{points[0][0]:.0f},{points[0][1]:.0f}"
    padded = [points[0]] + points + [points[-1]]
    for i in range(1, len(padded) - 2):
        p0, p1, p2, p3 = padded[i - 1], padded[i], padded[i + 1], padded[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.0f},{c1[1]:.0f} {c2[0]:.0f},{c2[1]:.0f} {p2[0]:.0f},{p2[1]:.0f}"
    return d


def marble_terrace():
    """Location 4: a polished grey marble top edged with terracotta and a gold inlay."""
    rng = random.Random(4)
    veins = []
    # Veins run roughly one way across the slab, as in a cut stone, each with a fainter branch.
    for _ in range(9):
        x, y = rng.uniform(-200, W * 0.6), rng.uniform(-150, H * 0.5)
        points = [(x, y)]
        for _ in range(6):
            x += rng.uniform(120, 220)
            y += rng.uniform(20, 110)
            points.append((x, y))
        d = _smooth(points)
        width = rng.uniform(0.8, 2.4)
        veins.append(path(d, fill="none", stroke=P.MARBLE_VEIN, stroke_width=fmt(width),
                          stroke_opacity=fmt(rng.uniform(0.25, 0.5)), filter="url(#veinblur)"))
        bx, by = points[rng.randrange(2, 5)]
        veins.append(path(f"M{bx:.0f},{by:.0f} q{rng.uniform(30, 80):.0f},{rng.uniform(-60, -10):.0f} "
                          f"{rng.uniform(90, 160):.0f},{rng.uniform(-90, -30):.0f}", fill="none", stroke=P.MARBLE_VEIN,
                          stroke_width=fmt(width * 0.5), stroke_opacity="0.25", filter="url(#veinblur)"))
    border = 26
    tiles = []
    for i in range(0, W, 52):
        for y in (0, H - border):
            tiles.append(rect(i + 1, y + 1, 50, border - 2, 2, fill="#b8603a"))
    for j in range(border, H - border, 52):
        for x in (0, W - border):
            tiles.append(rect(x + 1, j + 1, border - 2, 50, 2, fill="#b8603a"))
    cloud_defs = noise_filter("cloud", 0.004, octaves=4, seed=21, opacity=0.035)
    vig_defs, vig = _vignette("vig", 0.35)
    defs = ('<filter id="veinblur"><feGaussianBlur stdDeviation="0.8"/></filter>' + cloud_defs + vig_defs
            + linear("stone", [(0, P.MARBLE_LIGHT), (1, P.MARBLE)], 0, 0, 1, 1))
    body = (rect(0, 0, W, H, fill="#8f4427") + "".join(tiles)
            + rect(border, border, W - 2 * border, H - 2 * border, fill="url(#stone)")
            + rect(border, border, W - 2 * border, H - 2 * border, fill=P.BLACK, filter="url(#cloud)")
            + group("".join(veins), clip_path="url(#inside)")
            + rect(border + 14, border + 14, W - 2 * border - 28, H - 2 * border - 28, 4, fill="none", stroke=P.GOLD,
                   stroke_width="3", stroke_opacity="0.8")
            + rect(border + 20, border + 20, W - 2 * border - 40, H - 2 * border - 40, 3, fill="none",
                   stroke=P.GOLD_DARK, stroke_width="1", stroke_opacity="0.6")
            + vig)
    defs += f'<clipPath id="inside"><rect x="{border}" y="{border}" width="{W - 2 * border}" height="{H - 2 * border}"/></clipPath>'
    return Sprite("bg_location4", W, H, [svg(W, H, body, defs)])


def club_table():
    """Location 5: red baize of a members' club, inside a black leather rail with brass studs."""
    rail = 36
    grain_defs, grain = _grain("fibre", 0.9, 0.10, 13)
    vig_defs, vig = _vignette("vig", 0.5)
    defs = (radial("baize", [(0, P.RED_LIGHT), (0.6, P.RED), (1, P.RED_DARK)], 0.5, 0.55, 0.75)
            + linear("leather", [(0, "#3a302a"), (0.5, "#1d1815"), (1, "#0c0a09")], 0, 0, 1, 1)
            + radial("stud", [(0, P.GOLD_LIGHT), (0.6, P.GOLD), (1, P.GOLD_DARK)], 0.35, 0.35, 0.6)
            + '<filter id="inner" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="7"/></filter>'
            + grain_defs + vig_defs)
    studs = []
    for x in range(18, W, 44):
        studs += [circle(x, rail / 2, 4, fill="url(#stud)"), circle(x, H - rail / 2, 4, fill="url(#stud)")]
    for y in range(62, H - 40, 44):
        studs += [circle(rail / 2, y, 4, fill="url(#stud)"), circle(W - rail / 2, y, 4, fill="url(#stud)")]
    body = (rect(0, 0, W, H, fill="url(#leather)")
            + rect(rail, rail, W - 2 * rail, H - 2 * rail, 20, fill="url(#baize)")
            + grain
            + rect(rail, rail, W - 2 * rail, H - 2 * rail, 20, fill="none", stroke=P.BLACK, stroke_width="16",
                   stroke_opacity="0.5", filter="url(#inner)")
            + rect(rail - 3, rail - 3, W - 2 * rail + 6, H - 2 * rail + 6, 22, fill="none", stroke=P.GOLD,
                   stroke_width="3")
            + "".join(studs) + vig)
    return Sprite("bg_location5", W, H, [svg(W, H, body, defs)])


def magnifier_backdrop():
    """Behind the magnified view: the felt darkened, so the enlarged tiles stand out."""
    vig_defs, vig = _vignette("vig", 0.8)
    grain_defs, grain = _grain("fibre", 0.9, 0.08, 17)
    defs = radial("felt", [(0, P.FELT), (1, P.FELT_DARK)], 0.5, 0.5, 0.7) + vig_defs + grain_defs
    body = (rect(0, 0, W, H, fill="url(#felt)") + grain
            + rect(10, 10, W - 20, H - 20, 16, fill="none", stroke=P.GOLD, stroke_width="3", stroke_opacity="0.7")
            + vig)
    return Sprite("bg_magnifier", W, H, [svg(W, H, body, defs)])


def sprites():
    return [felt_room(), wood_table(), beach_bar(), marble_terrace(), club_table(), magnifier_backdrop()]

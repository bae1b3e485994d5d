"""The table's options button and the two overlay panels it opens, with their switches and song buttons.

The panels have their origin at the top left (they place their switches from their corner, at x + 195 and
y + 155 and lower, and write their two captions centred at y + 25 and y + 60); the captions of the switches
are part of the panels. Switches and song buttons also have their origin at the top left.
"""
from lib import icons, palette as P
from lib.buttons import button, round_button
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import CAPTION, DISPLAY, embossed_text, fmt, path, rect

PANEL = (300, 360)
TOGGLE = (100, 56)
SONG_BUTTON = (64, 56)
OPTIONS_BUTTON = 64


def panel(name, rows):
    """A panel with a dark band for its two captions and a gold caption at the left of each switch row."""
    w, h = PANEL
    defs, body = framed(w, h, frame=9, radius=18, gid="o")
    body += rect(18, 14, w - 36, 66, 10, fill=P.BLACK, fill_opacity="0.3")
    for caption, y in rows:
        body += embossed_text(26, y, caption, 34, DISPLAY, P.GOLD_LIGHT, depth=2, anchor="start", weight="bold")
    return Sprite(name, w, h, [svg(w, h, body, defs)], (0, 0))


def toggle():
    """An on/off slider: frame 0 off (grey, knob at the left), frame 1 on (green, knob at the right)."""
    w, h = TOGGLE
    frames = []
    for on in (False, True):
        track = P.FELT_LIGHT if on else "#55554f"
        knob_x = w - h / 2 if on else h / 2
        body = (rect(2, 6, w - 4, h - 10, (h - 10) / 2, fill=P.BLACK, fill_opacity="0.35")
                + rect(2, 4, w - 4, h - 10, (h - 10) / 2, fill=track, stroke=P.GOLD, stroke_width="2")
                + embossed_text(w * 0.34 if on else w * 0.66, h / 2 + 8, "On" if on else "Off", 22, CAPTION,
                                P.IVORY, depth=1)
                + f'<circle cx="{fmt(knob_x)}" cy="{fmt(h / 2 - 1)}" r="{fmt(h / 2 - 9)}" fill="{P.IVORY}" '
                  f'stroke="{P.GOLD_DARK}" stroke-width="2"/>')
        frames.append(svg(w, h, body))
    return Sprite("spr_toggle", w, h, frames, (0, 0))


def _skip(forward):
    def draw(x, y, s, colour):
        a, b, c = (0.15, 0.5, 0.85) if forward else (0.85, 0.5, 0.15)
        d = (f"M{fmt(x + a * s)},{fmt(y + 0.2 * s)} L{fmt(x + b * s)},{fmt(y + 0.5 * s)} L{fmt(x + a * s)},{fmt(y + 0.8 * s)} Z "
             f"M{fmt(x + b * s)},{fmt(y + 0.2 * s)} L{fmt(x + c * s)},{fmt(y + 0.5 * s)} L{fmt(x + b * s)},{fmt(y + 0.8 * s)} Z")
        return path(d, fill=colour)
    return draw


def sprites():
    w, h = SONG_BUTTON
    return [
        panel("spr_overlayLeft", [("Sound", 190), ("Voice", 320)]),
        panel("spr_overlayRight", [("Music", 190)]),
        toggle(),
        button("spr_prevSong", w, h, "", "wood", icon=_skip(False)),
        button("spr_nextSong", w, h, "", "wood", icon=_skip(True)),
        round_button("spr_tableOptBtn", OPTIONS_BUTTON, [icons.gear], "wood"),
    ]

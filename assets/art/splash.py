"""Placeholder-free first pictures: the maker's splash mark."""
from lib.model import Sprite, svg


def sprites():
    w, h = 1024, 640
    body = ('<rect width="1024" height="640" fill="#0f3b2a"/>'
            '<circle cx="512" cy="300" r="120" fill="#f4ecd8" stroke="#c9a227" stroke-width="8"/>'
            '<circle cx="470" cy="260" r="16" fill="#1b1b1b"/><circle cx="554" cy="340" r="16" fill="#1b1b1b"/>'
            '<circle cx="512" cy="300" r="16" fill="#1b1b1b"/>')
    return [Sprite("spr_companySplash", w, h, [svg(w, h, body)])]

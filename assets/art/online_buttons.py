"""Buttons, headings and panels of the online screens: accounts, the lobby, choice panels, list panels,
the player cards and the stats card.

Buttons placed in a room have their origin at the top left; the buttons stacked in choice panels, the
list arrows and rows, and the cards are centred on their position (a list row's origin lies 20 pixels
below the line its name is written on).
"""
from lib import icons, palette as P
from lib.buttons import button, round_button, two_state
from lib.model import Sprite, svg
from lib.panels import framed
from lib.shapes import BODY, DISPLAY, embossed_text, fmt, path, text

ROOM_BUTTON = (240, 72)
LOBBY_BUTTON = (320, 100)
CHOICE_BUTTON = (260, 60)
CHOICE_PANEL = (300, 300)
LIST_ROW = (300, 56)
CARD = (560, 140)
STATS_CARD = (460, 400)
ROUND = 64
HEADING = (420, 80)

CHOICES = {
    "spr_choicePublic": ("Public Game", "green"),
    "spr_choicePrivate": ("Private Game", "wood"),
    "spr_choiceCutThroat": ("Cut Throat", "wood"),
    "spr_choicePartners": ("Partners", "green"),
    "spr_cancelBtn": ("Cancel", "red"),
    "spr_addFriendBtn": ("Add Friend", "green"),
    "spr_partnerBtn": ("Partner Up", "gold"),
    "spr_removeFriendBtn": ("Remove Friend", "red"),
    "spr_inviteGameBtn": ("Invite to Game", "green"),
}

ROOM_BUTTONS = {
    "spr_loginBtn": ("Login", "red", icons.person),
    "spr_sendBtn": ("Send", "green", icons.tick),
    "spr_changePwdBtn": ("Change", "green", icons.tick),
    "spr_saveChangesBtn": ("Save Changes", "green", icons.tick),
    "spr_friendsBtn": ("Friends", "wood", icons.people),
    "spr_blockedBtn": ("Blocked", "wood", icons.cross),
    "spr_leavePartnerBtn": ("Leave Partner", "red", icons.cross),
    "spr_shareBtn": ("Share", "ivory", icons.speech),
    "spr_fbookBtn": ("Facebook", "ivory", icons.person),
}

HEADINGS = {
    "spr_headLogin": "Login",
    "spr_headCreateAccount": "Create Account",
    "spr_headChangePwd": "Change Password",
}


def heading(name, caption):
    w, h = HEADING
    body = embossed_text(w / 2, h * 0.68, caption, 46 if len(caption) < 16 else 38, DISPLAY, P.GOLD_LIGHT, depth=3,
                         weight="bold")
    return Sprite(name, w, h, [svg(w, h, body)], (w // 2, h // 2))


def recovery_heading():
    # The recovery heading carries its explanation beneath it.
    w, h = 460, 130
    body = (embossed_text(w / 2, 48, "Forgot your password?", 38, DISPLAY, P.GOLD_LIGHT, depth=3, weight="bold")
            + text(w / 2, 88, "Enter your email address and further", 20, BODY, P.IVORY)
            + text(w / 2, 114, "instructions will be emailed to you.", 20, BODY, P.IVORY))
    return Sprite("spr_headForgotPwd", w, h, [svg(w, h, body)], (w // 2, h // 2))


def panel(name, size, origin_centre, gid):
    w, h = size
    defs, body = framed(w, h, frame=8, radius=16, inlay=P.CHARCOAL, inlay_dark=P.CHARCOAL_DARK, gid=gid)
    return Sprite(name, w, h, [svg(w, h, body, defs)], (w // 2, h // 2) if origin_centre else (0, 0))


def list_row():
    w, h = LIST_ROW
    defs, body = framed(w, h, frame=4, radius=h / 2 - 3, inlay=P.FELT, inlay_dark=P.FELT_DARK, shadow=False, gid="l")
    return Sprite("spr_listRow", w, h, [svg(w, h, body, defs)], (w // 2, h - 8))


def _chevron(up):
    def draw(x, y, s, colour):
        a, b = (0.7, 0.3) if up else (0.3, 0.7)
        d = f"M{fmt(x + 0.2 * s)},{fmt(y + a * s)} L{fmt(x + 0.5 * s)},{fmt(y + b * s)} L{fmt(x + 0.8 * s)},{fmt(y + a * s)}"
        return path(d, fill="none", stroke=colour, stroke_width=fmt(s * 0.16), stroke_linecap="round",
                    stroke_linejoin="round")
    return draw


def _refresh(x, y, s, colour):
    r = 0.32 * s
    cx, cy = x + s / 2, y + s / 2
    return (path(f"M{fmt(cx + r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 1 {fmt(cx)},{fmt(cy - r)}", fill="none",
                 stroke=colour, stroke_width=fmt(s * 0.12), stroke_linecap="round")
            + path(f"M{fmt(cx - 0.02 * s)},{fmt(cy - r - 0.14 * s)} L{fmt(cx + 0.16 * s)},{fmt(cy - r)} "
                   f"L{fmt(cx - 0.02 * s)},{fmt(cy - r + 0.14 * s)} Z", fill=colour))


def sprites():
    cw, ch = CHOICE_BUTTON
    out = [button(name, cw, ch, caption, style, (cw // 2, ch // 2)) for name, (caption, style) in CHOICES.items()]
    rw, rh = ROOM_BUTTON
    out += [button(name, rw, rh, caption, style, icon=icon) for name, (caption, style, icon) in ROOM_BUTTONS.items()]
    lw, lh = LOBBY_BUTTON
    out += [button("spr_hostBtn", lw, lh, "Host Game", "red", family=DISPLAY, icon=icons.plus),
            button("spr_joinBtn", lw, lh, "Join Game", "green", family=DISPLAY, icon=icons.play)]
    out += [heading(name, caption) for name, caption in HEADINGS.items()]
    out += [two_state(name, *ROOM_BUTTON, caption) for name, caption in (("spr_tabGame", "Game"),
                                                                          ("spr_tabPassword", "Password"))]
    out += [recovery_heading(), list_row(),
            panel("spr_choicePanel", CHOICE_PANEL, True, "c"),
            panel("spr_playerCard", CARD, True, "p"),
            panel("spr_statsCard", STATS_CARD, False, "s"),
            round_button("spr_arrowUp", ROUND, [_chevron(True)], "wood", (ROUND // 2, ROUND // 2)),
            round_button("spr_arrowDown", ROUND, [_chevron(False)], "wood", (ROUND // 2, ROUND // 2)),
            round_button("spr_refreshBtn", ROUND, [_refresh], "green", (ROUND // 2, ROUND // 2)),
            round_button("spr_closeBtn", ROUND, [icons.cross], "red", (ROUND // 2, ROUND // 2))]
    return out

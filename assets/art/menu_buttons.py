"""Buttons of the menu screens.

Buttons that stand in a room have their origin at the top left, as the menus line them up by their left
edge (the right-hand column of the menus starts at x 768); buttons that the game centres on a point (the
game-style play buttons) have it at their centre.
"""
from lib import icons
from lib.buttons import button, round_button
from lib.shapes import DISPLAY

LANDING = (300, 90)
COLUMN = (184, 64)
LINK = (150, 46)
ROUND = 72


def landing():
    w, h = LANDING
    return [
        button("SprPlay", w, h, "Play", "red", family=DISPLAY, icon=icons.play),
        button("SprRules", w, h, "Rules", "wood", family=DISPLAY),
        button("SprCredits", w, h, "Credits", "wood", family=DISPLAY),
        button("SprOnline", w, h, "Online", "wood", family=DISPLAY),
        # The landing music switch shows the music's state rather than a press: 0 on, 1 off.
        round_button("SprMusic", ROUND, [icons.music, icons.music_off], "wood"),
        round_button("SprExit", ROUND, [icons.power], "red"),
    ]


def column():
    w, h = COLUMN
    return [
        button("spr_backBtn", w, h, "Back", "wood", icon=icons.back_arrow),
        button("spr_optionsBtn", w, h, "Options", "wood", icon=icons.gear),
        button("spr_extrasBtn", w, h, "Extras", "gold", icon=icons.plus),
        button("spr_controlsBtn", w, h, "Controls", "wood", icon=icons.play),
    ]


def title():
    return [
        button("spr_startBtn", 280, 84, "Start", "red", family=DISPLAY, icon=icons.play),
        button("spr_quitBtn", 184, 64, "Quit", "wood", icon=icons.power),
    ]


def links():
    w, h = LINK
    return [
        button("spr_websiteBtn", w, h, "Our Site", "ivory", icon=icons.globe),
        button("spr_policyBtn", w, h, "Privacy", "ivory", icon=icons.shield),
        button("spr_likeBtn", w, h, "Like Us", "ivory", icon=icons.heart),
        button("spr_followBtn", w, h, "Follow Us", "ivory", icon=icons.speech),
    ]


def accounts():
    return [
        button("spr_createAcc", 300, 72, "Create Account", "green", icon=icons.person),
        button("SprCreate", 240, 72, "Create", "red", family=DISPLAY, icon=icons.plus),
        button("spr_invFriendBtn", 260, 64, "Invite Friends", "green", icon=icons.people),
    ]


def sprites():
    return landing() + column() + title() + links() + accounts()

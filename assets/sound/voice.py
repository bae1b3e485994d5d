"""The announcer's voice lines: spoken by espeak-ng, then shaped with sox into one lively, present voice."""
from lib.audio import RATE, VOICE_PEAK, VOICE_RMS, level
from lib.model import Sound

VOICE = ["-v", "en-029+m3"]

# Speed (words a minute) and pitch (0-99) by the mood of the moment: up for a win, down for a loss.
CALM = ["-s", "150", "-p", "45"]
CHEER = ["-s", "160", "-p", "58"]
SYMPATHY = ["-s", "140", "-p", "38"]

# Clears the rumble, lifts the presence band, evens out the syllables, cuts the synthesiser's silence at
# both ends (the game times follow-up lines on a line's length) and adds a little room.
SHAPE = [
    "highpass", "100", "equalizer", "2800", "1q", "3",
    "compand", "0.005,0.15", "6:-60,-60,-30,-13,-12,-9,0,-7",
    "silence", "1", "0.02", "-45d", "reverse", "silence", "1", "0.02", "-45d", "reverse",
    "pad", "0.02", "0.2", "reverb", "15", "50", "20", "100", "0", "-8",
]

LINES = {
    "vo_welcome1": ("Welcome to Tavrin Dominoes!", CHEER),
    "vo_noProblem": ("No problem!", CALM),
    "vo_yeahMan": ("Yeah man!", CHEER),
    "vo_double6pose1": ("Double six! Pose it down, the game begin!", CHEER),
    "vo_double6pose2": ("Double six again! Pose it!", CHEER),
    "vo_pass1": ("Pass!", CALM),
    "vo_posePass": ("Pose pass! Nobody could follow that!", CALM),
    "vo_exitGame": ("You leaving the table?", CALM),
    "vo_exit": ("Leaving already?", CALM),
    "vo_playerTurn": ("Your play!", CALM),
    "vo_playerPose": ("Your pose, boss!", CALM),
    "vo_gameWin": ("Domino! You win that one!", CHEER),
    "vo_gameWin2": ("That game is yours, my friend!", CHEER),
    "vo_partnerWin": ("Your partner play out! Your side win!", CHEER),
    "vo_goodGame": ("Good game! You play that sweet!", CHEER),
    "vo_keyGame": ("Key! Key game!", CALM),
    "vo_blockedGame1": ("Blocked! Count your pips!", CALM),
    "vo_blockedGame2": ("The game lock up! Count them!", CALM),
    "vo_blockedGame3": ("Nobody can play. Lock up!", CALM),
    "vo_gameLost1": ("They beat you that one.", SYMPATHY),
    "vo_gameLost2": ("Next game, next game.", SYMPATHY),
    "vo_gameLost3": ("Not this time, boss!", SYMPATHY),
    "vo_gameLost4": ("Ooh, so close!", SYMPATHY),
    "vo_gameLost5": ("They catch you that time.", SYMPATHY),
    "vo_gameLost6": ("Shake it off, shuffle up!", SYMPATHY),
    "vo_gameLost7": ("That one slip away.", SYMPATHY),
    "vo_gameLost8": ("Hard game. Keep your head up.", SYMPATHY),
    "vo_gameLost9": ("You'll catch them next time.", SYMPATHY),
    "vo_gameLost10": ("Oh no, game lost!", SYMPATHY),
    "vo_gameLost11": ("Don't fret, plenty more games to play.", SYMPATHY),
    "vo_gameLost12": ("Somebody else play out.", SYMPATHY),
    "vo_setLost1": ("Set lost!", SYMPATHY),
    "vo_setLost2": ("The set done. You lose this one.", SYMPATHY),
    "vo_setLost3": ("They take the set. Shuffle up again!", SYMPATHY),
    "vo_setLost4": ("That's the set. Better luck next time.", SYMPATHY),
    "vo_setLost5": ("The set gone to another player.", SYMPATHY),
    "vo_setLost_Part1": ("You and your partner lose the set.", SYMPATHY),
    "vo_setLost_Part2": ("Set lost! Team up and go again.", SYMPATHY),
    "vo_setLost_Part3": ("The other team take the set.", SYMPATHY),
    "vo_setLost_Part4": ("Rough set for you and your partner.", SYMPATHY),
    "vo_setLost_Part5": ("That set gone to the other team.", SYMPATHY),
    "vo_tavrinGiven": ("Six love! Tavrin!", CALM),
    "vo_whoWantsTavrin": ("Who want Tavrin?", CALM),
}


def line(name, words, mood):
    return Sound(name, [
        ["espeak-ng", *VOICE, *mood, "-w", "{tmp}.spoken.wav", words],
        ["sox", "{tmp}.spoken.wav", "-r", RATE, "{tmp}.shaped.wav", *SHAPE],
        level("{tmp}.shaped.wav", VOICE_PEAK, VOICE_RMS),
    ])


def sounds():
    return [line(name, words, mood) for name, (words, mood) in LINES.items()]

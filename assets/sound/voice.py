"""The announcer's voice lines: spoken by espeak-ng, then shaped with sox into one lively, present voice."""
from lib.audio import RATE, VOICE_PEAK, VOICE_RMS, level
from lib.model import Sound

VOICE = ["-v", "en-029+m3", "-s", "150", "-p", "45"]

# Clears the rumble, lifts the presence band, evens out the syllables, cuts the synthesiser's silence at
# both ends (the game times follow-up lines on a line's length) and adds a little room.
SHAPE = [
    "highpass", "100", "equalizer", "2800", "1q", "3",
    "compand", "0.005,0.15", "6:-60,-60,-30,-13,-12,-9,0,-7",
    "silence", "1", "0.02", "-45d", "reverse", "silence", "1", "0.02", "-45d", "reverse",
    "pad", "0.02", "0.2", "reverb", "15", "50", "20", "100", "0", "-8",
]

LINES = {
    "vo_welcome1": "Welcome to Tavrin Dominoes!",
    "vo_noProblem": "No problem!",
    "vo_yeahMan": "Yeah man!",
    "vo_double6pose1": "Double six starts the first game!",
    "vo_double6pose2": "Double six starts again!",
    "vo_pass1": "Pass!",
    "vo_posePass": "Pose pass!",
    "vo_exitGame": "You want to leave the game?",
    "vo_exit": "Leaving already?",
    "vo_playerTurn": "Your turn!",
    "vo_playerPose": "Your pose!",
    "vo_gameWin": "You win the game!",
    "vo_gameWin2": "That game is yours!",
    "vo_partnerWin": "Your partner takes the game!",
    "vo_goodGame": "Good game! Well played!",
    "vo_keyGame": "Key game!",
    "vo_blockedGame1": "Blocked game!",
    "vo_blockedGame2": "It's blocked! Count your pips!",
    "vo_blockedGame3": "Nobody can play. The game is blocked!",
    "vo_gameLost1": "You lost that one.",
    "vo_gameLost2": "Better luck next game.",
    "vo_gameLost3": "Not this time!",
    "vo_gameLost4": "Ooh, so close!",
    "vo_gameLost5": "They got you that time.",
    "vo_gameLost6": "Shake it off, next game!",
    "vo_gameLost7": "That one got away.",
    "vo_gameLost8": "Tough game. Keep your head up.",
    "vo_gameLost9": "You'll get them next time.",
    "vo_gameLost10": "Oh no, game lost!",
    "vo_gameLost11": "Don't worry, plenty more games to play.",
    "vo_gameLost12": "Somebody else takes that one.",
    "vo_setLost1": "Set lost!",
    "vo_setLost2": "The set is over. You lost this one.",
    "vo_setLost3": "They took the set. Try again!",
    "vo_setLost4": "That's the set. Better luck next time.",
    "vo_setLost5": "The set goes to another player.",
    "vo_setLost_Part1": "You and your partner lost the set.",
    "vo_setLost_Part2": "Set lost! Team up and try again.",
    "vo_setLost_Part3": "The other team takes the set.",
    "vo_setLost_Part4": "Tough set for you and your partner.",
    "vo_setLost_Part5": "That set goes to the other team.",
    "vo_tavrinGiven": "Tavrin given! Six love!",
    "vo_whoWantsTavrin": "Who wants Tavrin?",
}


def line(name, words):
    return Sound(name, [
        ["espeak-ng", *VOICE, "-w", "{tmp}.spoken.wav", words],
        ["sox", "{tmp}.spoken.wav", "-r", RATE, "{tmp}.shaped.wav", *SHAPE],
        level("{tmp}.shaped.wav", VOICE_PEAK, VOICE_RMS),
    ])


def sounds():
    return [line(name, words) for name, words in LINES.items()]

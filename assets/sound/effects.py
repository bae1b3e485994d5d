"""Short sound effects, synthesised with sox."""
from lib.model import Sound


def sounds():
    return [
        Sound("sound_click", [["sox", "-n", "-r", "44100", "-c", "1", "{out}", "synth", "0.05", "sine", "1200",
                               "fade", "0", "0.05", "0.04", "gain", "-6"]]),
    ]

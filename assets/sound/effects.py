"""The sound effects, synthesised with sox in layers: noise bursts for impacts, short sines for the
ring of a tile, sweeps for the tape and the radio."""
from lib.audio import EFFECT_PEAK, Layer, layered, level
from lib.model import Sound

# Effects that last, such as noise, would drown everything else at the peak level of a click.
SUSTAINED_RMS = -20.0


def decaying(seconds):
    """A fade that starts at full level and dies away over the whole layer: the shape of a struck thing."""
    return ["fade", "l", "0", f"{seconds:g}", f"{seconds * 0.98:g}"]


def strike(seconds, synth, effects=(), start=0.0, gain_db=0.0):
    return Layer(seconds, synth, [*effects, *decaying(seconds)], start, gain_db)


def effect(name, layers, after=(), peak=EFFECT_PEAK, rms=None):
    return Sound(name, layered(layers, after) + [level("{tmp}.mix.wav", peak, rms)])


def click():
    return effect("sound_btnClick1", [
        strike(0.012, ["sine", "2200"]),
        strike(0.008, ["whitenoise"], ["highpass", "3000"], gain_db=-6),
        strike(0.030, ["sine", "900"], gain_db=-10),
    ], peak=-6.0)


def switch_tile():
    # A quick swish as the tile turns, ending on a light tap.
    return effect("sound_switchDom", [
        Layer(0.14, ["pinknoise"], ["bandpass", "2500", "1.5q", "fade", "h", "0.07", "0.14", "0.07"], gain_db=-4),
        strike(0.015, ["whitenoise"], ["bandpass", "3000", "2q"], start=0.12),
        strike(0.030, ["sine", "1600"], start=0.12, gain_db=-6),
    ], peak=-5.0)


def tile_on_hard_table():
    # A tile on wood or stone: a sharp click made of the tile's own short, unevenly spaced ring, a dull knock
    # of the table under it, and a small bounce.
    return effect("sound_dominoPlayed", [
        strike(0.018, ["whitenoise"], ["bandpass", "3000", "1q"]),
        strike(0.035, ["sine", "1150"], gain_db=-6),
        strike(0.025, ["sine", "2330"], gain_db=-9),
        strike(0.018, ["sine", "3700"], gain_db=-12),
        strike(0.045, ["sine", "160"], gain_db=-8),
        strike(0.008, ["whitenoise"], ["bandpass", "3300", "2q"], start=0.03, gain_db=-14),
        strike(0.015, ["sine", "2330"], start=0.03, gain_db=-16),
    ], after=["pad", "0", "0.2", "reverb", "15", "60", "20", "trim", "0", "0.25"])


def tile_on_cloth_table():
    # The cloth swallows the click: a soft low thud with only a hint of the tile itself.
    return effect("sound_dominoPlayedBlanket", [
        strike(0.040, ["pinknoise"], ["lowpass", "900"]),
        strike(0.060, ["sine", "240"], gain_db=-4),
        strike(0.035, ["sine", "520"], gain_db=-10),
        strike(0.008, ["whitenoise"], ["bandpass", "1800", "2q"], gain_db=-14),
    ], after=["lowpass", "2500", "pad", "0", "0.15", "reverb", "10", "80", "15", "trim", "0", "0.2"], peak=-4.0)


def rewind():
    # A tape winding back ever faster, then the deck's stop.
    run = 1.2
    return effect("sound_rewind", [
        Layer(run, ["square", "400:2400"], ["lowpass", "3000", "tremolo", "28", "80", "fade", "q", "0.08"],
              gain_db=-10),
        Layer(run, ["sine", "800:5000"], ["tremolo", "40", "60", "fade", "q", "0.1"], gain_db=-12),
        Layer(run, ["pinknoise"], ["highpass", "2000", "fade", "q", "0.05", f"{run:g}", "0.1"], gain_db=-20),
        strike(0.10, ["sine", "120"], start=run, gain_db=-2),
        strike(0.02, ["whitenoise"], ["bandpass", "1500", "1q"], start=run, gain_db=-4),
    ], rms=SUSTAINED_RMS)


def radio_change(number, seconds, whistles):
    # Static between stations with the whistle of the tuning dial; the band of an old radio speaker.
    layers = [
        Layer(seconds, ["whitenoise"], ["bandpass", "1800", "0.8q", "tremolo", "7", "40"], gain_db=-6),
        Layer(seconds, ["whitenoise"], ["highpass", "2500", "tremolo", "23", "100"], gain_db=-14),
    ]
    part = seconds / len(whistles)
    layers += [Layer(part, ["sine", sweep], ["tremolo", "5", "30", "fade", "h", f"{part / 4:g}", f"{part:g}",
                                             f"{part / 4:g}"], start=i * part, gain_db=-12)
               for i, sweep in enumerate(whistles)]
    return effect(f"sound_radioChange{number}", layers,
                  after=["highpass", "300", "lowpass", "4000", "fade", "q", "0.05", f"{seconds:g}", "0.15"],
                  rms=SUSTAINED_RMS)


def pan_note(start, semitones_from_a4, seconds, gain_db=0.0):
    """A struck steel-pan note: a plucked fundamental with a quickly fading octave above it."""
    return [
        Layer(seconds, ["pluck", f"%{semitones_from_a4}"], ["fade", "0", f"{seconds:g}", f"{seconds / 3:g}"], start,
              gain_db),
        strike(seconds / 3, ["sine", f"%{semitones_from_a4 + 12}"], start=start, gain_db=gain_db - 9),
    ]


def rank_up():
    # A rising arpeggio that lands on a held chord, with a sparkle over it.
    arpeggio = [3, 7, 10, 15]  # C5 E5 G5 C6
    layers = [layer for i, n in enumerate(arpeggio) for layer in pan_note(i * 0.11, n, 0.5)]
    layers += [layer for n in (3, 7, 10, 15) for layer in pan_note(0.5, n, 1.2, gain_db=-3)]
    layers.append(Layer(1.0, ["whitenoise"], ["highpass", "6000", "tremolo", "12", "70", *decaying(1.0)],
                        start=0.5, gain_db=-22))
    return effect("sound_rankUp", layers, after=["compand", "0.005,0.3", "6:-60,-60,-30,-14,0,-6", "pad", "0", "0.4",
                                                   "reverb", "30", "50", "40"], rms=SUSTAINED_RMS)


def love_stamp():
    # A rubber stamp coming down hard on paper.
    return effect("sound_loveStamp", [
        strike(0.010, ["whitenoise"], ["bandpass", "4000", "2q"], gain_db=-16),
        strike(0.15, ["sine", "110:60"], start=0.03),
        strike(0.05, ["pinknoise"], ["lowpass", "1200"], start=0.03, gain_db=-4),
        strike(0.012, ["whitenoise"], ["bandpass", "2000", "1q"], start=0.03, gain_db=-8),
    ], after=["pad", "0", "0.15", "reverb", "10", "50", "15", "trim", "0", "0.3"])


def sounds():
    return [
        click(),
        switch_tile(),
        tile_on_hard_table(),
        tile_on_cloth_table(),
        rewind(),
        radio_change(1, 0.9, ["2400:600"]),
        radio_change(2, 1.2, ["700:2200"]),
        radio_change(3, 1.5, ["1500:400", "900:2600"]),
        rank_up(),
        love_stamp(),
    ]

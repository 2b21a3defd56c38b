# A jump and a stamp: a springy boing upwards, then a soft double thump on landing.
from sfx import *


def sound():
    boing = pluck(tone(glide(180, 520, 0.5), 0.35, "triangle", vibrato_rate=18, vibrato_depth=0.06),
                  decay=0.18)
    thump = pluck(lowpass(mix((0.0, tone(glide(120, 55), 0.18)), (0.0, noise(0.18, seed=31), 0.4)), 900),
                  attack=0.002, decay=0.05)
    return normalize(mix((0.0, boing, 0.8), (0.42, thump), (0.56, thump, 0.7)), 0.85)

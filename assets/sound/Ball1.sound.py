# A rubber ball bouncing on the floor: a round, low thud with a short ring.
from sfx import *


def sound():
    thud = pluck(tone(glide(190, 110), 0.25), attack=0.001, decay=0.06)
    slap = pluck(lowpass(noise(0.05, seed=101), 1800), attack=0.0005, decay=0.01)
    return normalize(mix((0.0, thud), (0.0, slap, 0.5)), 0.85)

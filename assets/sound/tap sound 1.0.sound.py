# A short, soft wooden tap: a falling sine blip over a click of filtered noise.
from sfx import *


def sound():
    body = pluck(tone(glide(1400, 700), 0.12), attack=0.002, decay=0.03)
    click = pluck(bandpass(noise(0.03, seed=11), 3000, q=2.0), attack=0.001, decay=0.006)
    return normalize(mix((0.0, body), (0.0, click, 0.6)), 0.8)

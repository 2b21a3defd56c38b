# Peekaboo: a quiet hush while the eyes are covered, then a playful rising "boo!".
from sfx import *


def sound():
    hush = envelope(bandpass(noise(0.35, seed=51), 2500, q=1.0), [(0.0, 0.0), (0.1, 0.4), (0.35, 0.0)])
    boo = syllable(glide(200, 330, 0.7), 0.45, "u", "o", seed=52)
    return normalize(mix((0.0, hush, 0.5), (0.38, boo)), 0.85)

# Picked up when it feels poorly: a dizzy, sliding whistle and a wobbly "whoa".
import math

from sfx import *


def sound():
    slide = pluck(tone(glide(1500, 500, 0.7), 0.6, "sine", vibrato_rate=9, vibrato_depth=0.05), decay=0.5)
    whoa = syllable(lambda t: 260 + 60 * (1 - t) + 25 * math.sin(t * 30), 0.6, "o", "a", seed=81)
    return normalize(mix((0.0, slide, 0.5), (0.45, whoa)), 0.85)

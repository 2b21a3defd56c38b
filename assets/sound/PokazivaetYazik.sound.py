# Sticking out the tongue: a cheeky raspberry, a buzzing "bleh" that wobbles.
from sfx import *


def sound():
    buzz = tone(glide(150, 120), 0.55, "saw", vibrato_rate=22, vibrato_depth=0.12)
    flutter = envelope(tone(28, 0.55, "triangle"), [(0.0, 1.0), (0.55, 1.0)])
    shaped = [b * (0.6 + 0.4 * f) for b, f in zip(buzz, flutter)]
    raspberry = bandpass(shaped, 700, q=1.2)
    lip = syllable(glide(240, 200), 0.22, "e", "a", seed=41)
    body = envelope(raspberry, [(0.0, 0.0), (0.04, 1.0), (0.45, 0.8), (0.55, 0.0)])
    return normalize(mix((0.0, lip, 0.7), (0.12, body)), 0.85)

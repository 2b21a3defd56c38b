# Flipped onto its hands: a whoosh that swings round, then a delighted "whee!".
from sfx import *


def sound():
    whoosh = envelope(bandpass(noise(0.45, seed=21), glide(500, 2200), q=1.5),
                      [(0.0, 0.0), (0.2, 1.0), (0.45, 0.0)])
    whee = syllable(glide(520, 980, 0.6), 0.5, "u", "i", seed=22)
    return normalize(mix((0.0, whoosh, 0.7), (0.32, whee)), 0.85)

# An egg shell cracking: a few dry, quick crackles.
from sfx import *


def crackle(seed, centre):
    return pluck(bandpass(noise(0.05, seed), centre, q=2.5), attack=0.0005, decay=0.012)


def sound():
    return normalize(mix((0.0, crackle(131, 2500)), (0.04, crackle(132, 3200), 0.7),
                         (0.07, crackle(133, 2000), 0.9), (0.13, crackle(134, 2800), 0.5)), 0.85)

# Camera shutter: a sharp click, the blades' short rattle, and the second click.
from sfx import *


def click(seed):
    return pluck(highpass(noise(0.03, seed), 1500), attack=0.0005, decay=0.004)


def sound():
    rattle = envelope(bandpass(noise(0.08, seed=91), 4000, q=1.5), [(0.0, 0.6), (0.08, 0.0)])
    return normalize(mix((0.0, click(92)), (0.01, rattle, 0.5), (0.11, click(93), 0.8)), 0.85)

# Crunching a bite, variation 2: a few crisp, dry crunches in a row.
from sfx import *

VARIATION = 2


def sound():
    parts = []
    for i in range(2 + VARIATION % 2):
        crunch = envelope(bandpass(noise(0.09, seed=160 + VARIATION * 10 + i), 1300 + 350 * VARIATION + 200 * i, q=1.4),
                          [(0.0, 1.0), (0.09, 0.0)])
        parts.append((i * (0.11 + 0.02 * VARIATION), crunch, 1.0 - 0.2 * i))
    return normalize(mix(*parts), 0.85)

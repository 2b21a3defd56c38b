# A bigger blast: a crackling burst over a deep, falling boom.
from sfx import *


def sound():
    boom = pluck(tone(glide(120, 35), 1.2), attack=0.003, decay=0.35)
    burst = envelope(lowpass(noise(1.2, seed=151), glide(3000, 200)), [(0.0, 1.0), (0.2, 0.6), (1.2, 0.0)])
    crackles = [(0.08 + i * 0.09, pluck(bandpass(noise(0.04, 152 + i), 1800 + 400 * i, q=2.0), decay=0.01),
                 0.4) for i in range(5)]
    return normalize(soft_clip(mix((0.0, boom), (0.0, burst, 0.8), *crackles), 1.8), 0.85)

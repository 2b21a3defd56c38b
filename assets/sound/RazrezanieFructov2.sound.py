# Slicing a fruit: a quick blade swish and a juicy squelch.
from sfx import *


def sound():
    swish = envelope(bandpass(noise(0.16, seed=111), glide(1800, 5000), q=2.0),
                     [(0.0, 0.0), (0.05, 1.0), (0.16, 0.0)])
    squelch = pluck(bandpass(noise(0.2, seed=112), glide(900, 300), q=4.0), decay=0.06)
    return normalize(mix((0.0, swish), (0.1, squelch, 0.8)), 0.85)

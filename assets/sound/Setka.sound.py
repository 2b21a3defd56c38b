# The ball drops through the basket's net: a soft, airy swish.
from sfx import *


def sound():
    return normalize(envelope(bandpass(noise(0.35, seed=121), glide(3000, 1600), q=1.2),
                              [(0.0, 0.0), (0.06, 1.0), (0.35, 0.0)]), 0.8)

# A little spade digging in: a gritty scrape and a dull scoop.
from sfx import *


def sound():
    scrape = envelope(bandpass(noise(0.3, seed=171), glide(900, 1600), q=1.8), [(0.0, 0.0), (0.05, 1.0), (0.3, 0.0)])
    scoop = pluck(lowpass(noise(0.15, seed=172), 500), decay=0.05)
    return normalize(mix((0.0, scrape), (0.22, scoop, 0.9)), 0.85)

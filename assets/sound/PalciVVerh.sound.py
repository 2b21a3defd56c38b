# Thumbs up: a bright two-note chime going up, with a little sparkle.
from sfx import *


def bell(note, seconds):
    f = note_frequency(note)
    return pluck(mix((0.0, tone(f, seconds)), (0.0, tone(f * 2.0, seconds), 0.3),
                     (0.0, tone(f * 3.01, seconds), 0.12)), decay=0.25)


def sound():
    sparkle = pluck(bandpass(noise(0.3, seed=61), 6500, q=3.0), decay=0.08)
    return normalize(mix((0.0, bell("E5", 0.5)), (0.14, bell("B5", 0.8)), (0.14, sparkle, 0.3)), 0.85)

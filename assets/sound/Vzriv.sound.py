# A cartoon bomb going off: a soft "poof" with a rumble, more puff than bang.
from sfx import *


def sound():
    rumble = envelope(lowpass(noise(0.9, seed=141), glide(1400, 150)), [(0.0, 1.0), (0.9, 0.0)])
    pop = pluck(tone(glide(160, 45), 0.4), decay=0.12)
    return normalize(soft_clip(mix((0.0, rumble), (0.0, pop, 0.8)), 1.5), 0.85)

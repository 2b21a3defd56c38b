# A bubble pops: a quick upward "bloop".
from sfx import *


def sound():
    bloop = pluck(tone(glide(380, 1300, 0.6), 0.12), attack=0.003, decay=0.05)
    return normalize(bloop, 0.8)

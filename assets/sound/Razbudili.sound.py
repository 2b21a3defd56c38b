# Woken up by the light: a sleepy, sinking yawn and a grumpy little "hm?".
from sfx import *


def sound():
    yawn = syllable(glide(330, 190, 0.8), 0.85, "a", "o", seed=71)
    hm = syllable(glide(230, 300), 0.22, "u", seed=72)
    return normalize(mix((0.0, yawn), (1.0, hm, 0.8)), 0.85)

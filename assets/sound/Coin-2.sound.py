# A coin: two quick metallic clinks, the second higher.
from sfx import *


def clink(frequency):
    partials = [(1.0, 1.0), (2.76, 0.5), (5.4, 0.25)]
    return pluck(mix(*[(0.0, tone(frequency * ratio, 0.4), level) for ratio, level in partials]),
                 attack=0.001, decay=0.09)


def sound():
    return normalize(mix((0.0, clink(1568)), (0.075, clink(2093))), 0.85)

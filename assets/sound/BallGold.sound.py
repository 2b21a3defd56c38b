# A golden ball scores: a shiny arpeggio up a major chord.
from sfx import *


def sound():
    notes = ["C6", "E6", "G6", "C7"]
    parts = []
    for i, name in enumerate(notes):
        f = note_frequency(name)
        ping = pluck(mix((0.0, tone(f, 0.5)), (0.0, tone(f * 2.0, 0.5), 0.2)), decay=0.15)
        parts.append((i * 0.07, ping, 1.0 - i * 0.1))
    return normalize(mix(*parts), 0.85)

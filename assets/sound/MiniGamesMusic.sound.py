# The mini-games' tune: a bouncy, light loop in C major at 132 beats a minute, eight bars long.
# Plucked melody, a round bass, a soft tick and shaker; note tails wrap around so the loop is seamless.
from sfx import *

MAX_SECONDS = 16.0
BEAT = 60.0 / 132.0
BARS = 8

# (beat, length in beats, note) of the melody, two four-bar phrases.
MELODY = [
    (0, 0.5, "E5"), (0.5, 0.5, "G5"), (1, 1, "C6"), (2, 0.5, "B5"), (2.5, 0.5, "A5"), (3, 1, "G5"),
    (4, 0.5, "A5"), (4.5, 0.5, "G5"), (5, 0.5, "E5"), (5.5, 0.5, "C5"), (6, 1.5, "D5"),
    (8, 0.5, "E5"), (8.5, 0.5, "G5"), (9, 1, "A5"), (10, 0.5, "G5"), (10.5, 0.5, "E5"), (11, 1, "C5"),
    (12, 0.5, "D5"), (12.5, 0.5, "E5"), (13, 0.5, "D5"), (13.5, 0.5, "B4"), (14, 1.5, "C5"),
    (16, 0.5, "C6"), (16.5, 0.5, "B5"), (17, 1, "A5"), (18, 0.5, "G5"), (18.5, 0.5, "A5"), (19, 1, "E5"),
    (20, 0.5, "F5"), (20.5, 0.5, "E5"), (21, 0.5, "D5"), (21.5, 0.5, "E5"), (22, 1.5, "G5"),
    (24, 0.5, "E5"), (24.5, 0.5, "G5"), (25, 1, "C6"), (26, 0.5, "B5"), (26.5, 0.5, "G5"), (27, 0.5, "D5"),
    (27.5, 0.5, "E5"), (28, 1, "C5"), (29, 0.5, "G4"), (29.5, 0.5, "B4"), (30, 1.5, "C5"),
]
# One root per bar: C, A minor, F, G, twice.
BASS_ROOTS = ["C3", "A2", "F2", "G2", "C3", "A2", "F2", "G2"]


def wrapped_mix(length, parts):
    out = [0.0] * length
    for start, samples, level in parts:
        begin = samples_for(start)
        for i, s in enumerate(samples):
            out[(begin + i) % length] += s * level
    return out


def sound():
    total = samples_for(BARS * 4 * BEAT)
    parts = []
    for beat, beats, note in MELODY:
        f = note_frequency(note)
        voice = mix((0.0, tone(f, beats * BEAT + 0.3, "triangle")), (0.0, tone(f * 2, beats * BEAT + 0.3), 0.25))
        parts.append((beat * BEAT, pluck(voice, attack=0.004, decay=0.22), 0.42))
    for bar, root in enumerate(BASS_ROOTS):
        f = note_frequency(root)
        for step, ratio in enumerate([1.0, 1.5, 2.0, 1.5]):
            bass = pluck(tone(f * ratio, BEAT * 0.9), attack=0.006, decay=0.2)
            parts.append(((bar * 4 + step) * BEAT, bass, 0.5))
    tick = pluck(highpass(noise(0.05, seed=201), 6000), attack=0.0005, decay=0.01)
    kick = pluck(tone(glide(140, 50), 0.15), attack=0.001, decay=0.05)
    for beat in range(BARS * 4):
        parts.append((beat * BEAT, kick, 0.55 if beat % 2 == 0 else 0.3))
        parts.append(((beat + 0.5) * BEAT, tick, 0.25))
    return normalize(wrapped_mix(total, parts), 0.7)

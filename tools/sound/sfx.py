"""Small synthesis kit for the game's sound effects and music.

A sound is a list of float samples in -1..1 at RATE samples per second, mono. Every function
returns a new list; nothing here reads the clock or an unseeded random source, so a recipe gives
the same bytes on every run.
"""

import math
import random

RATE = 44100


def samples_for(seconds):
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples_for(seconds)


def _as_function(value):
    return value if callable(value) else (lambda _t: value)


def glide(start, end, curve=1.0):
    """A value moving from start to end over a sound's length; t runs 0..1."""
    return lambda t: start + (end - start) * (t ** curve)


def tone(frequency, seconds, shape="sine", vibrato_rate=0.0, vibrato_depth=0.0):
    """An oscillator. frequency is in Hz or a function of the relative time 0..1."""
    freq = _as_function(frequency)
    count = samples_for(seconds)
    out = [0.0] * count
    phase = 0.0
    for i in range(count):
        t = i / count if count else 0.0
        f = freq(t)
        if vibrato_depth:
            f *= 1.0 + vibrato_depth * math.sin(2.0 * math.pi * vibrato_rate * i / RATE)
        phase = (phase + f / RATE) % 1.0
        if shape == "sine":
            v = math.sin(2.0 * math.pi * phase)
        elif shape == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * phase - 1.0
        else:
            raise ValueError("unknown wave shape " + shape)
        out[i] = v
    return out


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(samples_for(seconds))]


def envelope(samples, points):
    """Multiplies by a piecewise-linear gain: points are (seconds, gain), in time order."""
    out = list(samples)
    if not points:
        return out
    index = 0
    for i in range(len(out)):
        t = i / RATE
        while index + 1 < len(points) and points[index + 1][0] <= t:
            index += 1
        t0, g0 = points[index]
        if index + 1 < len(points):
            t1, g1 = points[index + 1]
            gain = g0 + (g1 - g0) * (t - t0) / (t1 - t0) if t1 > t0 and t >= t0 else g0
        else:
            gain = g0
        out[i] *= gain
    return out


def pluck(samples, attack=0.005, decay=0.2):
    """A quick rise and an exponential fall: the shape of most cartoon blips."""
    count = len(samples)
    attack_count = max(1, samples_for(attack))
    out = [0.0] * count
    for i in range(count):
        rise = min(1.0, i / attack_count)
        out[i] = samples[i] * rise * math.exp(-(i / RATE) / decay)
    return out


def gain(samples, amount):
    return [s * amount for s in samples]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz or a function of the relative time."""
    cut = _as_function(cutoff)
    count = len(samples)
    out = [0.0] * count
    state = 0.0
    for i in range(count):
        c = cut(i / count if count else 0.0)
        k = 1.0 - math.exp(-2.0 * math.pi * c / RATE)
        state += k * (samples[i] - state)
        out[i] = state
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def bandpass(samples, centre, q=5.0):
    """Resonant two-pole band-pass (unity gain at the centre); centre in Hz or a function."""
    cen = _as_function(centre)
    count = len(samples)
    out = [0.0] * count
    x1 = x2 = y1 = y2 = 0.0
    for i in range(count):
        w = 2.0 * math.pi * min(cen(i / count if count else 0.0), RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0 = alpha / a0
        b2 = -alpha / a0
        a1 = -2.0 * math.cos(w) / a0
        a2 = (1.0 - alpha) / a0
        x = samples[i]
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def mix(*parts):
    """Adds parts given as (start seconds, samples) or (start seconds, samples, gain)."""
    length = 0
    for part in parts:
        length = max(length, samples_for(part[0]) + len(part[1]))
    out = [0.0] * length
    for part in parts:
        start = samples_for(part[0])
        amount = part[2] if len(part) > 2 else 1.0
        for i, s in enumerate(part[1]):
            out[start + i] += s * amount
    return out


def concat(*sounds):
    out = []
    for s in sounds:
        out.extend(s)
    return out


def normalize(samples, peak=0.85):
    top = max((abs(s) for s in samples), default=0.0)
    return list(samples) if top == 0.0 else [s * peak / top for s in samples]


def soft_clip(samples, drive=1.0):
    return [math.tanh(s * drive) for s in samples]


# Vowel formants (Hz) of a small cartoon voice, brighter than an adult's.
VOWELS = {
    "a": (900, 1400, 2900),
    "e": (600, 2300, 3200),
    "i": (380, 2900, 3600),
    "o": (600, 1000, 2800),
    "u": (420, 900, 2600),
}


def voice(pitch, seconds, vowel_from, vowel_to=None, breath=0.05, seed=1):
    """A formant-filtered buzz: pitch in Hz or a function; the vowel glides from one to another."""
    buzz = lowpass(tone(pitch, seconds, "saw", vibrato_rate=6.0, vibrato_depth=0.015), 3500)
    hiss = noise(seconds, seed)
    source = [s + breath * h for s, h in zip(buzz, hiss)]
    start = VOWELS[vowel_from]
    end = VOWELS[vowel_to or vowel_from]
    out = [0.0] * len(source)
    for n, weight in enumerate((1.0, 0.6, 0.25)):
        band = bandpass(source, glide(start[n], end[n]), q=6.0)
        for i, b in enumerate(band):
            out[i] += b * weight
    return out


def syllable(pitch, seconds, vowel_from, vowel_to=None, seed=1):
    """One voiced syllable with a soft start and end."""
    v = voice(pitch, seconds, vowel_from, vowel_to, seed=seed)
    edge = min(0.02, seconds / 4)
    return envelope(v, [(0.0, 0.0), (edge, 1.0), (seconds - edge, 1.0), (seconds, 0.0)])


def note_frequency(name):
    """'A4', 'C#5', 'Bb3' -> Hz."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)

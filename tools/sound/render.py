#!/usr/bin/env python3
"""Renders one sound recipe to a 16-bit mono WAV file.

Usage: render.py RECIPE.sound.py OUTPUT.wav

A recipe is a Python file that imports the kit (`from sfx import *`) and defines `sound()`,
returning a list of samples in -1..1 at sfx.RATE. A recipe may set MAX_SECONDS to allow a longer
sound (music); effects are held to 2 seconds.
"""

import os
import runpy
import struct
import sys
import wave

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sfx  # noqa: E402

EFFECT_MAX_SECONDS = 2.0


def render(recipe_path):
    recipe = runpy.run_path(recipe_path)
    make = recipe.get("sound")
    if not callable(make):
        raise ValueError(recipe_path + " defines no sound()")
    samples = make()
    if not samples:
        raise ValueError(recipe_path + " made an empty sound")
    limit = recipe.get("MAX_SECONDS", EFFECT_MAX_SECONDS)
    seconds = len(samples) / sfx.RATE
    if seconds > limit:
        raise ValueError("%s lasts %.2f s, more than %.2f s" % (recipe_path, seconds, limit))
    return samples


def write_wav(path, samples):
    frames = bytearray()
    for s in samples:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(sfx.RATE)
        out.writeframes(bytes(frames))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: render.py RECIPE.sound.py OUTPUT.wav\n")
        return 2
    try:
        samples = render(argv[1])
    except Exception as problem:  # a broken recipe is reported, not dumped as a trace
        sys.stderr.write("render.py: %s\n" % problem)
        return 1
    write_wav(argv[2], samples)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

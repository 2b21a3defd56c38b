#!/usr/bin/env python3
"""The six frames of the twinkle that flares and fades around the prize sign of the egg game."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import circle, path, run, star_path, svg  # noqa: E402


def blink(frame):
    size = [0.3, 0.6, 1.0, 0.8, 0.5, 0.2][frame - 1]
    body = path(star_path(30, 30, 28 * size, 6 * size, 4), '#ffffff', '#ffd23f', 2, 'opacity="%g"' % min(1, size + 0.2))
    body += circle(30, 30, 5 * size, '#fff7c0')
    return svg(60, 60, body)


FILES = {}
for i in range(1, 7):
    FILES['Blink/Blink%04d.svg' % i] = (lambda i: lambda: blink(i))(i)

if __name__ == '__main__':
    run(FILES)

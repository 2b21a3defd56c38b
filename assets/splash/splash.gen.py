#!/usr/bin/env python3
"""Six juice splashes left by a cut fruit (splash01 and Splash02 to Splash06, the names the game
opens). They are drawn in light greys so the game's tint gives each fruit its own juice colour."""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, path, run, svg  # noqa: E402

SIZE = 160


def blob(rng, cx, cy, radius, lumps):
    points = []
    for i in range(lumps):
        angle = 2 * math.pi * i / lumps
        r = radius * rng.uniform(0.7, 1.15)
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    d = 'M%.1f,%.1f ' % points[0]
    for i in range(lumps):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % lumps]
        d += 'Q%.1f,%.1f %.1f,%.1f ' % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    return d + 'Z'


def splash(seed):
    rng = random.Random(seed)
    p = Paint()
    fill = p.lit('#f2f2f2', 0.3, 0.2)
    body = path(blob(rng, 80, 80, 40, 12), fill, '#c8c8c8', 2)
    for _ in range(9):
        angle = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(52, 72)
        body += circle(80 + r * math.cos(angle), 80 + r * math.sin(angle), rng.uniform(4, 10), fill, '#c8c8c8', 1.5)
    body += circle(68, 66, 9, '#ffffff', extra='opacity="0.6"')
    return svg(SIZE, SIZE, body, p.text())


NAMES = ['splash01'] + ['Splash%02d' % i for i in range(2, 7)]


def files():
    return {name + '.svg': (lambda seed=i: splash(seed)) for i, name in enumerate(NAMES)}


if __name__ == '__main__':
    run(files())

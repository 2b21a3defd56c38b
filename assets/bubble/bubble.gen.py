#!/usr/bin/env python3
"""The soap bubble of Blow Bubble: the whole bubble, a thin film with a rainbow rim and a shine, so
that the creature inside shows through; thirteen frames of its burst, the film tearing into drops
that fly out and fade; and the small decorative bubble that rises behind the stacks."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, path, run, shine, shine_arc, svg  # noqa: E402

SIZE = 140
C = SIZE / 2
R = 62
POP_FRAMES = 13


def film(paint, r, opacity=1.0):
    fill = paint.lit('#e8f8ff', 0.5, 0.1)
    body = circle(C, C, r, fill, None, 0, 'opacity="%g"' % (0.35 * opacity))
    body += circle(C, C, r, 'none', '#5aa9d6', 3, 'opacity="%g"' % opacity)
    body += circle(C, C, r - 4, 'none', '#ff9be0', 2, 'opacity="%g"' % (0.5 * opacity))
    body += circle(C, C, r - 7, 'none', '#9bffcf', 2, 'opacity="%g"' % (0.4 * opacity))
    return body


def whole():
    paint = Paint()
    body = film(paint, R)
    body += shine(C - 24, C - 26, 16, 9, -35, 0.8)
    body += shine_arc('M %g %g A %g %g 0 0 0 %g %g' % (C + 40, C + 20, R - 12, R - 12, C + 10, C + 48), 4, 0.6)
    return svg(SIZE, SIZE, body, paint.text())


def pop(frame):
    """Frame 1 is the bubble with its first tear; by frame 13 the drops have almost faded."""
    paint = Paint()
    t = frame / POP_FRAMES
    body = ''
    if frame <= 4:
        tear = 30 + frame * 40
        body += path('M %g %g A %g %g 0 1 1 %g %g' % (
            C + R * math.cos(math.radians(-90 + tear / 2)), C + R * math.sin(math.radians(-90 + tear / 2)), R, R,
            C + R * math.cos(math.radians(-90 - tear / 2)), C + R * math.sin(math.radians(-90 - tear / 2))),
            'none', '#5aa9d6', 3, 'opacity="%g"' % (1 - t))
    fade = max(0.0, 1 - t)
    for k in range(10):
        a = math.radians(k * 36 + 10)
        d = R * (0.7 + 0.5 * t)
        body += circle(C + d * math.cos(a), C + d * math.sin(a), max(1.5, 6 * fade + 1), '#e8f8ff', '#5aa9d6', 2,
                       'opacity="%g"' % fade)
    return svg(SIZE, SIZE, body, paint.text())


def small():
    paint = Paint()
    body = circle(20, 20, 16, paint.lit('#e8f8ff', 0.5, 0.1), None, 0, 'opacity="0.4"')
    body += circle(20, 20, 16, 'none', '#ffffff', 2.5, 'opacity="0.85"')
    body += shine(14, 13, 5, 3, -35, 0.9)
    return svg(40, 40, body, paint.text())


FILES = {'Bouble.svg': whole, 'BoubleSmall.svg': small}
for i in range(1, POP_FRAMES + 1):
    FILES['BoublePops%04d.svg' % i] = (lambda i: lambda: pop(i))(i)

if __name__ == '__main__':
    run(FILES)

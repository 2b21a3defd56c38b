#!/usr/bin/env python3
"""The Bloppo, the little round creature of the colour games, in the parts the game puts together:
a head the game tints (drawn in light greys, so that the tint gives the colour and the greys its
shading), the untinted face (eye whites, inner ears, mouth, cheeks), the pupils that follow the
finger, tinted eyelids for blinking, and the 18 frames of the sparkling burst when it pops.

The game places the pupils 50 points left and right of the centre and 20 below it (at scale 1),
so the eye whites are drawn there."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, ellipse, path, run, shine, svg  # noqa: E402

SIZE = 180
C = SIZE / 2
EYE_X, EYE_Y = 50, 20  # from the centre; y downwards in the picture
OUTLINE = '#5c5c66'


def head():
    paint = Paint()
    grey = paint.lit('#f2f2f2', 0.6, 0.3)
    body = ''
    for side in (-1, 1):
        body += ellipse(C + side * 52, C - 62, 22, 26, grey, OUTLINE, 4, 'transform="rotate(%d %g %g)"'
                        % (side * 28, C + side * 52, C - 62))
    body += circle(C, C + 6, 76, grey, OUTLINE, 4)
    body += shine(C - 34, C - 34, 20, 10, -35, 0.6)
    return svg(SIZE, SIZE, body, paint.text())


def face():
    body = ''
    for side in (-1, 1):
        body += ellipse(C + side * 52, C - 62, 11, 14, '#ff9fb8', extra='opacity="0.9" transform="rotate(%d %g %g)"'
                        % (side * 28, C + side * 52, C - 62))
        body += ellipse(C + side * EYE_X, C + EYE_Y, 22, 25, '#ffffff', '#3a3a44', 3)
        body += ellipse(C + side * 66, C + 50, 11, 7, '#ff6f91', extra='opacity="0.45"')
    body += path('M %g %g Q %g %g %g %g' % (C - 18, C + 52, C, C + 68, C + 18, C + 52), '#7a1f2e', '#3a1016', 3)
    return svg(SIZE, SIZE, body)


def pupil():
    body = circle(13, 13, 11, '#1d1d26') + circle(9, 9, 4, '#ffffff')
    return svg(26, 26, body)


def closed_eyes():
    body = ''
    for side in (-1, 1):
        x, y = C + side * EYE_X, C + EYE_Y
        body += ellipse(x, y, 24, 27, '#e6e6e6', OUTLINE, 3)
        body += path('M %g %g Q %g %g %g %g' % (x - 16, y + 2, x, y + 14, x + 16, y + 2), 'none', '#2a2a33', 4)
    return svg(SIZE, SIZE, body)


def burst(frame):
    """Sparks flying out in a ring and fading; a soft flash at the start."""
    t = frame / 17
    paint = Paint()
    body = ''
    if frame < 6:
        body += circle(100, 100, 30 + 60 * t, paint.glow('#ffffff', 0.9 * (1 - frame / 6)))
    for i in range(10):
        angle = math.radians(i * 36 + 12)
        distance = 24 + 70 * t
        x, y = 100 + distance * math.cos(angle), 100 + distance * math.sin(angle)
        size = 12 * (1 - t) + 3
        colour = ['#fff27a', '#ffffff', '#9ff5ff'][i % 3]
        points = []
        for k in range(8):
            radius = size if k % 2 == 0 else size * 0.4
            a = math.radians(k * 45 + frame * 20)
            points.append('%.1f,%.1f' % (x + radius * math.cos(a), y + radius * math.sin(a)))
        body += path('M' + ' L'.join(points) + ' Z', colour, extra='opacity="%.2f"' % (1 - t * 0.9))
    return svg(200, 200, body, paint.text())


FILES = {
    'HeadBase.svg': head,
    'Ears_n_Mouth.svg': face,
    'BluppoPupil.svg': pupil,
    'EyesClosed.svg': closed_eyes,
}
for n in range(18):
    FILES['SFX/SFX_%d.svg' % n] = (lambda n=n: burst(n))

if __name__ == '__main__':
    run(FILES)

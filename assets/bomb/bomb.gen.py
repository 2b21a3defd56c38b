#!/usr/bin/env python3
"""The Fruit Cutter's bomb: three frames of the burning fuse (Bomb0001 to 0003) and twelve of the
explosion (Boom0001 to 0012), all on one 128 x 128 square so the frames line up."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, darker, ink, lighter, path, rect, run, shine, star_path, svg  # noqa: E402

SIZE = 128
BODY = '#3a3f5c'
FIRE = '#ffb21a'


def bomb(frame):
    p = Paint()
    body = path('M78,34 C88,20 98,18 104,22', 'none', '#8a6a4a', 5)
    spark = [(104, 20), (107, 17), (102, 16)][frame]
    body += path(star_path(spark[0], spark[1], 13 - frame * 2, 5), p.glow('#fff2a8', 0.95))
    body += path(star_path(spark[0], spark[1], 9 - frame, 4, turn=-90 + frame * 20), FIRE, ink(FIRE), 2)
    body += rect(62, 30, 22, 16, p.horizontal('#8a90a8', '#5a607a'), '#24283a', 3, radius=4, extra='transform="rotate(35 73 38)"')
    body += circle(58, 74, 40, p.lit(BODY, 0.5), '#161a2c', 3)
    body += shine(42, 56, 12, 8, -35, 0.45)
    # A friendly warning face: it is still a cartoon.
    body += circle(46, 74, 5, '#ffffff') + circle(70, 74, 5, '#ffffff')
    body += circle(47, 75, 2.5, '#161a2c') + circle(71, 75, 2.5, '#161a2c')
    body += path('M48,90 Q58,84 68,90', 'none', '#ffffff', 3)
    return svg(SIZE, SIZE, body, p.text())


def boom(frame):
    """The blast swells, flashes white at its height and breaks up into smoke puffs."""
    t = (frame + 1) / 12
    p = Paint()
    body = ''
    grow = min(1, t * 2.2)
    fade = 1 if t < 0.55 else max(0, 1 - (t - 0.55) / 0.45)
    if fade > 0:
        body += path(star_path(64, 64, 20 + 42 * grow, 12 + 24 * grow, points=10, turn=frame * 9),
                     p.glow(FIRE, 0.95), extra='opacity="%g"' % fade)
        body += path(star_path(64, 64, 14 + 34 * grow, 8 + 18 * grow, points=8, turn=-frame * 7),
                     lighter(FIRE, 0.2), darker(FIRE, 0.3), 3, 'opacity="%g"' % fade)
        body += circle(64, 64, 6 + 18 * grow, '#fffbe0', extra='opacity="%g"' % fade)
    for i in range(7):
        angle = 2 * math.pi * i / 7 + 0.3
        r = 14 + 44 * t
        size = 6 + 10 * t
        body += circle(64 + r * math.cos(angle), 64 + r * math.sin(angle), size, '#8b8ea0', '#5a5d70', 2,
                       'opacity="%g"' % (min(1, t * 3) * (1 - t * 0.85)))
    return svg(SIZE, SIZE, body, p.text())


def files():
    out = {}
    for i in range(3):
        out['Bomb%04d.svg' % (i + 1)] = (lambda i=i: bomb(i))
    for i in range(12):
        out['Boom%04d.svg' % (i + 1)] = (lambda i=i: boom(i))
    return out


if __name__ == '__main__':
    run(files())

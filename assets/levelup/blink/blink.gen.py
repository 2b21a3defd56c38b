#!/usr/bin/env python3
"""The six frames of a pop-up's twinkling star: Blink0001.svg .. Blink0006.svg.

A four-pointed golden sparkle that swells, turns a little and fades; each frame is the same size
with the sparkle at its centre, so the frames stack in one place."""

import math
import os
import sys

SIZE = 48
# (size of the sparkle as a fraction of the largest, turn in degrees, opacity) per frame.
FRAMES = [(0.3, 0, 0.7), (0.65, 8, 1), (1.0, 16, 1), (0.85, 24, 1), (0.55, 32, 0.8), (0.25, 40, 0.5)]


def sparkle(scale, turn, opacity):
    c = SIZE / 2
    outer, inner = 22 * scale, 5 * scale
    points = []
    for i in range(8):
        r = outer if i % 2 == 0 else inner
        a = math.radians(45 * i + turn - 90)
        points.append('%.2f,%.2f' % (c + r * math.cos(a), c + r * math.sin(a)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs><radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fffbe0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffd84a" stop-opacity="0"/></radialGradient></defs>'
            '<g opacity="%.2f"><circle cx="%g" cy="%g" r="%.2f" fill="url(#glow)"/>'
            '<polygon points="%s" fill="#ffe45c" stroke="#d08a00" stroke-width="1.5" stroke-linejoin="round"/>'
            '<circle cx="%g" cy="%g" r="%.2f" fill="#ffffff"/></g></svg>\n'
            % (SIZE, SIZE, SIZE, SIZE, opacity, c, c, 14 * scale + 2, ' '.join(points), c, c, 3 * scale))


def main():
    names = ['Blink%04d.svg' % (i + 1) for i in range(len(FRAMES))]
    if sys.argv[1:] == ['--list']:
        print('\n'.join(names))
        return
    if len(sys.argv) != 2:
        sys.exit('usage: blink.gen.py --list | FOLDER')
    for name, frame in zip(names, FRAMES):
        with open(os.path.join(sys.argv[1], name), 'w', encoding='utf-8') as f:
            f.write(sparkle(*frame))


if __name__ == '__main__':
    main()

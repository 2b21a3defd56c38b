#!/usr/bin/env python3
"""Minesweeper's pictures: the isometric earth tile and the turf block over it, the highlight, the
mine, flag and question mark, the numbers 1 to 8, the three board buttons and the 19 frames of the
explosion.

Tiles are TILE_W wide; their top is a rhombus of 127 degrees (so TOP_H tall) over a side of DEPTH,
which is what the game derives from the picture's size. The turf block has the same shape: the game
lifts it by DEPTH so that it stands on the earth. The highlight draws its rhombus in the lower part
of a picture of the same size, so that lifted by DEPTH again it lies on the turf's top."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, darker, ellipse, ink, lighter, path, rect, run, shine, svg  # noqa: E402

TILE_W = 120
TOP_H = TILE_W * math.sin(math.radians(26.5)) / math.sin(math.radians(63.5))
TILE_H = 84
DEPTH = TILE_H - TOP_H
FONT = 'font-family="Comfortaa" font-weight="bold"'


def block(top, left, right, extra=''):
    w, t, h = TILE_W, TOP_H, TILE_H
    body = path('M 0 %g L %g %g L %g %g L 0 %g Z' % (t / 2, w / 2, t, w / 2, h, t / 2 + DEPTH), left, ink(left), 2)
    body += path('M %g %g L %g %g L %g %g L %g %g Z' % (w / 2, t, w, t / 2, w, t / 2 + DEPTH, w / 2, h), right,
                 ink(right), 2)
    body += path('M 0 %g L %g 0 L %g %g L %g %g Z' % (t / 2, w / 2, w, t / 2, w / 2, t), top, ink(left), 2)
    return svg(TILE_W, TILE_H, body + extra)


def earth():
    speckles = ''.join(circle(x, y, 2.2, '#6b3f1f', extra='opacity="0.5"')
                       for x, y in ((40, 20), (62, 12), (80, 28), (55, 40), (30, 30), (90, 20)))
    return block('#c88a52', '#9a5e30', '#7e4a24', speckles)


def herb():
    blades = ''
    for x, y in ((34, 24), (52, 14), (70, 36), (86, 22), (58, 30), (44, 38)):
        blades += path('M %g %g L %g %g L %g %g' % (x - 4, y + 4, x, y - 8, x + 4, y + 4), '#7fe04a', '#2f7a1a', 1.5)
    return block('#5fcf3a', '#43a52a', '#358a20', blades)


def spot():
    w, t = TILE_W, TOP_H
    top = DEPTH
    shape = 'M 2 %g L %g %g L %g %g L %g %g Z' % (top + t / 2, w / 2, top + 2, w - 2, top + t / 2, w / 2, top + t - 2)
    return svg(TILE_W, TILE_H, path(shape, '#fff27a', '#ffffff', 4, 'fill-opacity="0.45"'))


def mine(ring=False):
    paint = Paint()
    body = ''
    if ring:
        body += circle(30, 32, 27, '#ff6b5a', '#8a1f14', 3)
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        body += path('M %g %g L %g %g' % (30, 34, 30 + 20 * math.cos(a), 34 + 20 * math.sin(a)), 'none', '#2a2a33', 5)
    body += circle(30, 34, 15, paint.lit('#4a4a58'), '#15151c', 3)
    body += shine(25, 29, 5, 3, -35, 0.7)
    body += path('M 36 20 Q 42 10 48 12', 'none', '#8a5a2e', 3) + circle(49, 11, 4, '#ffb02e', '#b0500a', 1.5)
    return svg(60, 60, body, paint.text())


def flag():
    body = rect(10, 6, 5, 52, '#8a5a2e', '#4a2a10', 2, 2)
    body += path('M 15 8 Q 30 4 44 12 Q 30 20 15 26 Z', '#ff4a4a', '#8a1414', 3)
    body += ellipse(12, 56, 10, 3, '#2a1a10', extra='opacity="0.3"')
    return svg(50, 60, body)


def question():
    body = rect(22, 30, 5, 28, '#8a5a2e', '#4a2a10', 2, 2)
    body += circle(25, 20, 17, '#4aa8ff', '#123a80', 3)
    body += ('<text x="25" y="28" %s font-size="24" text-anchor="middle" fill="#ffffff">?</text>' % FONT)
    return svg(50, 60, body)


NUMBER_COLOURS = ['#2f7bff', '#2fa83a', '#ff3b3b', '#7a3bff', '#b0500a', '#0aa8a8', '#333333', '#888888']


def number(n):
    colour = NUMBER_COLOURS[n - 1]
    body = ('<text x="22" y="36" %s font-size="36" text-anchor="middle" fill="%s" stroke="#ffffff" '
            'stroke-width="5" paint-order="stroke">%d</text>' % (FONT, colour, n))
    return svg(44, 44, body)


def board_button(side):
    paint = Paint()
    body = rect(3, 3, 154, 74, paint.vertical('#ffd36b', '#f09a2e'), '#8a4a12', 4, 30)
    cells = 4
    for row in range(cells):
        for column in range(cells):
            body += rect(16 + column * 11, 17 + row * 11, 9, 9, '#5fcf3a' if (row + column) % 2 else '#c88a52',
                         '#4a2a10', 1, 2)
    body += ('<text x="104" y="52" %s font-size="26" text-anchor="middle" fill="#ffffff" stroke="#8a4a12" '
             'stroke-width="5" paint-order="stroke">%d×%d</text>' % (FONT, side, side))
    return svg(160, 80, body, paint.text())


def explosion(frame):
    """A fireball that swells, then breaks into smoke puffs that fade."""
    t = (frame - 1) / 18
    paint = Paint()
    body = ''
    fire = max(0.0, 1 - t * 1.6)
    if fire > 0:
        body += circle(60, 60, 18 + 34 * t, paint.glow('#ffe066', 0.95 * fire))
        body += circle(60, 60, 10 + 28 * t, paint.glow('#ff7a1a', fire))
    for i in range(7):
        a = math.radians(i * 51 + 20)
        distance = 12 + 40 * t
        x, y = 60 + distance * math.cos(a), 60 + distance * math.sin(a)
        body += circle(x, y, 6 + 12 * t, '#8a8a94', '#55555e', 2, 'opacity="%.2f"' % max(0.0, 0.9 - t * 0.9))
    return svg(120, 120, body, paint.text())


FILES = {
    'Earth.svg': earth,
    'herb.svg': herb,
    'spot.svg': spot,
    'mine.svg': mine,
    'mineFull.svg': lambda: mine(ring=True),
    'flag.svg': flag,
    'Question.svg': question,
    '7x7.svg': lambda: board_button(7),
    '10x10.svg': lambda: board_button(10),
    '15x15.svg': lambda: board_button(15),
}
for n in range(1, 9):
    FILES['Numbers000%d.svg' % n] = (lambda n=n: number(n))
for n in range(1, 20):
    FILES['Explosion/Explosion%04d.svg' % n] = (lambda n=n: explosion(n))

if __name__ == '__main__':
    run(FILES)

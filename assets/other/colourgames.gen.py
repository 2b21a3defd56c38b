#!/usr/bin/env python3
"""Backdrops of Slide Color, Change Color and Blow Bubble, in the kit and style of the shop
(../shop/shopart.py): soft gradients, round shapes, clean outlines in a deep shade of the fill.
Each is drawn at the reference width; the games scale it to the screen's width from the bottom,
so the upper part may be cut on a short screen and stays plain."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, ellipse, ink, path, rect, rounded_rect_path, run, svg  # noqa: E402

W, H = 540, 1200


def scatter(seed, count):
    state = seed
    for _ in range(count):
        values = []
        for _ in range(3):
            state = (state * 1103515245 + 12345) % 2 ** 31
            values.append(state)
        yield values


def nature():
    """A sunny meadow: sky, rolling hills and flowers; the board stands on the grass."""
    paint = Paint()
    body = rect(0, 0, W, H, paint.vertical('#8fd8ff', '#d9f4ff'))
    body += circle(440, 150, 60, paint.lit('#ffe066'), ink('#ffc83d'), 4)
    for x, y, r in ((90, 200, 34), (130, 190, 44), (175, 205, 30), (330, 300, 28), (365, 290, 38)):
        body += circle(x, y, r, '#ffffff', None, 0, 'opacity="0.9"')
    body += path('M 0 520 Q 140 430 300 500 T 540 470 V 1200 H 0 Z', paint.vertical('#8fe06a', '#5cbf3a'),
                 '#3f8f26', 4)
    body += path('M 0 640 Q 200 560 380 630 T 540 610 V 1200 H 0 Z', paint.vertical('#74cf4c', '#3f9a2c'),
                 '#2f7a1e', 4)
    for x, y, s in scatter(5, 36):
        cx, cy = x % W, 680 + y % 500
        colour = ['#ffffff', '#ffe066', '#ff8fb1', '#b98cff'][s % 4]
        for k in range(5):
            import math
            a = k * 2 * math.pi / 5
            body += circle(cx + 6 * math.cos(a), cy + 6 * math.sin(a), 4.5, colour, ink(colour), 1.2)
        body += circle(cx, cy, 3.5, '#ffb02e', '#b86a00', 1)
    return svg(W, H, body, paint.text())


def change_color():
    """A warm playroom with painted stripes; the round rug the board stands on is a picture of its own."""
    paint = Paint()
    body = rect(0, 0, W, H, paint.vertical('#ffd9a8', '#ffb3c7'))
    for i in range(9):
        body += rect(i * 64, 0, 32, H, '#ffffff', extra='opacity="0.18"')
    for x, y, s in scatter(9, 18):
        body += circle(x % W, y % H, 8 + s % 12, '#ffffff', None, 0, 'opacity="0.25"')
    return svg(W, H, body, paint.text())


def change_color_rug():
    """The round rug under the board, placed by the game around it on every screen."""
    paint = Paint()
    body = ellipse(255, 335, 250, 330, paint.lit('#ff8fb1', 0.3, 0.2), ink('#ff8fb1'), 5)
    body += ellipse(255, 335, 220, 300, 'none', '#ffffff', 4, 'stroke-dasharray="14 12" opacity="0.7"')
    return svg(510, 670, body, paint.text())


def bubble_back():
    """Under the sea: blue water lighter at the top, sand at the bottom and a few pebbles."""
    paint = Paint()
    body = rect(0, 0, W, H, paint.vertical('#7fe3ff', '#1f6fbf'))
    for i, x in enumerate((60, 180, 320, 450)):
        body += path('M %d 0 L %d 0 L %d 900 L %d 900 Z' % (x, x + 50, x + 140, x + 90), '#ffffff', None, 0,
                     'opacity="0.08"')
    body += path('M 0 1110 Q 130 1080 270 1105 T 540 1100 V 1200 H 0 Z', paint.vertical('#ffe3a3', '#e6b86a'),
                 '#b8863f', 4)
    for x, y, s in scatter(3, 12):
        body += ellipse(x % W, 1140 + y % 50, 10 + s % 10, 6 + s % 5, paint.lit('#c9b79c'), '#8a7659', 2)
    for x, y, s in scatter(17, 20):
        body += circle(x % W, y % 1000, 3 + s % 7, 'none', '#ffffff', 2, 'opacity="0.5"')
    return svg(W, H, body, paint.text())


FILES = {
    'BackNature.svg': nature,
    'ChangeColorBackground.svg': change_color,
    'ChangeColorRug.svg': change_color_rug,
    'BoubleBack.svg': bubble_back,
}

if __name__ == '__main__':
    run(FILES)

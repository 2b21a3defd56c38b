#!/usr/bin/env python3
"""Backgrounds, buttons and small pictures of the Fruit Cutter and Sudoku screens: the wooden
chopping board (portrait, its grain running along the sideways game), the Sudoku table, the board
size buttons, the cell frame, the life heart and its empty slot, and the blade trace of the menu's
preview."""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import (Paint, circle, ellipse, heart_path, ink, path, rect, rounded_rect_path, run,  # noqa: E402
                     shine, svg)

W, H = 540, 960
# The Sudoku table is laid from the screen's bottom at its width: tall enough for a 20:9 phone.
TALL_H = 1200
FONT = "font-family=\"Comfortaa\" font-weight=\"bold\""


def wooden_back():
    rng = random.Random(5)
    p = Paint()
    body = rect(0, 0, W, H, p.horizontal('#c98a4f', '#b5733a', '#d49a5e'))
    # Planks along the screen's height: across the player's view of the sideways game.
    for i in range(5):
        x = i * W / 5
        body += rect(x + 2, -4, W / 5 - 4, H + 8, 'none', '#8f5526', 3, radius=10)
        for _ in range(7):
            gx = x + rng.uniform(10, W / 5 - 10)
            body += path('M%.1f,0 C%.1f,%d %.1f,%d %.1f,%d' % (gx, gx + rng.uniform(-14, 14), H // 3, gx + rng.uniform(-14, 14),
                                                             2 * H // 3, gx + rng.uniform(-6, 6), H),
                         'none', '#a4672f', rng.uniform(1.5, 3), 'opacity="0.6"')
        for _ in range(2):
            kx, ky = x + rng.uniform(20, W / 5 - 20), rng.uniform(60, H - 60)
            body += ellipse(kx, ky, 7, 14, '#9a5c28', '#7a4218', 2, 'opacity="0.8"')
    body += rect(0, 0, W, H, p.glow('#ffe2b0', 0.25))
    return svg(W, H, body, p.text())


def sudoku_back():
    H = TALL_H
    p = Paint()
    body = rect(0, 0, W, H, p.vertical('#bfe8ff', '#8fd0f5'))
    # A checked tablecloth under the board.
    for y in range(0, H, 60):
        for x in range(0, W, 60):
            if (x // 60 + y // 60) % 2 == 0:
                body += rect(x, y, 60, 60, '#ffffff', extra='opacity="0.18"')
    for i in range(12):
        cx, cy = (i * 97) % W, (i * 173) % H
        body += circle(cx, cy, 6 + i % 3 * 3, '#ffffff', extra='opacity="0.25"')
    return svg(W, H, body, p.text())


def size_button(number):
    p = Paint()
    green = '#4cc94a'
    body = circle(50, 50, 44, p.lit(green), ink(green), 4)
    for i in range(3):
        for j in range(3):
            body += rect(26 + i * 17, 20 + j * 17, 14, 14, '#ffffff', extra='opacity="0.25"', radius=3)
    body += ('<text x="50" y="66" text-anchor="middle" font-size="%d" %s fill="#ffffff" stroke="%s" '
             'stroke-width="4" paint-order="stroke">%d</text>' % (44 if number < 10 else 38, FONT, ink(green), number))
    body += shine(34, 28, 12, 7, -30, 0.45)
    return svg(100, 100, body, p.text())


def frame():
    p = Paint()
    body = rect(4, 4, 112, 112, '#ffffff', extra='opacity="0.55"', radius=18)
    body += path(rounded_rect_path(4, 4, 112, 112, 18), 'none', '#4a90c8', 5)
    return svg(120, 120, body, p.text())


def heart(full):
    p = Paint()
    red = '#ff4b6e'
    if full:
        body = path(heart_path(38, 40, 62), p.lit(red), ink(red), 3) + shine(26, 28, 8, 5, -30)
    else:
        body = path(heart_path(38, 40, 62), '#ffffff', '#b0a0a8', 3, 'opacity="0.55"')
    return svg(76, 76, body, p.text())


def swing():
    p = Paint()
    d = 'M8,60 Q60,6 112,30 Q62,26 8,60 Z'
    return svg(120, 70, path(d, p.horizontal('#9fe8ff', '#ffffff'), '#5cc8ff', 2), p.text())


def files():
    return {
        'WoodenBackVert.svg': wooden_back,
        'SudokuBack.svg': sudoku_back,
        'Sudoku5_sd.svg': lambda: size_button(5),
        'Sudoku7_sd.svg': lambda: size_button(7),
        'Sudoku10_sd.svg': lambda: size_button(10),
        'frame.svg': frame,
        'PictHealth.svg': lambda: heart(True),
        'Heart0002.svg': lambda: heart(False),
        'swing1.svg': swing,
    }


if __name__ == '__main__':
    run(files())

#!/usr/bin/env python3
"""The locked-item screen: its card (a cream sheet with a padlock and a star at its foot, under
the explanation and the two buttons the game puts on it) and the grey nine-patch of the wait
button, in the shop's style (drawing kit: ../shop/shopart.py)."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, ink, lighter, path, rect, run, shine, star_path, svg  # noqa: E402

W, H = 480, 500


def card():
    p = Paint()
    steel = '#9aa8bd'
    lock_x, lock_y = W / 2, H - 58
    lock = (path('M%g,%g V%g A22,22 0 0 1 %g,%g V%g' % (lock_x - 22, lock_y, lock_y - 16, lock_x + 22, lock_y - 16,
                                                          lock_y), 'none', '#5a6478', 8)
            + rect(lock_x - 34, lock_y - 4, 68, 50, p.lit(steel, 0.45), ink(steel), 3, 12)
            + circle(lock_x, lock_y + 16, 6, '#474e5c') + rect(lock_x - 2.5, lock_y + 18, 5, 14, '#474e5c', radius=2)
            + path(star_path(lock_x + 44, lock_y - 18, 16, 7), p.lit('#ffd21f', 0.5), '#a34a00', 2.4))
    body = (rect(6, 12, W - 12, H - 16, '#5a3200', radius=34, extra='opacity="0.25"')
            + rect(6, 6, W - 12, H - 16, p.vertical('#fffaf0', '#ffe7c4'), '#b0662a', 4, 34)
            + rect(20, 20, W - 40, H - 44, 'none', '#e8b27a', 2.4, 24, 'stroke-dasharray="10 8"')
            + lock + shine(70, 40, 40, 8, -4, 0.5))
    return svg(W, H, body, p.text())


def grey_patch():
    p = Paint()
    body = (rect(2, 2, 56, 56, p.vertical(lighter('#b9c0cc', 0.5), '#8a93a3', '#b9c0cc'), '#474e5c', 3, 17)
            + rect(8, 6, 44, 16, '#ffffff', radius=8, extra='opacity="0.35"'))
    return svg(60, 60, body, p.text())


if __name__ == '__main__':
    run({'BackLocked.svg': card, 'GrayButton9patch.svg': grey_patch})

#!/usr/bin/env python3
"""The free-coins screen's two round buttons: play the mini-games (a game pad) and watch a video
(a play sign on a little screen), in the shop's style (drawing kit: ../shop/shopart.py)."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, ink, path, rect, run, shine_arc, svg  # noqa: E402


def button(colour, icon):
    def make():
        p = Paint()
        body = (rect(4, 8, 112, 70, '#2a1a10', radius=35, extra='opacity="0.22"')
                + rect(4, 4, 112, 70, p.vertical('#ffffff', colour, colour), ink(colour), 3, 35)
                + rect(16, 9, 88, 20, '#ffffff', radius=10, extra='opacity="0.35"')
                + icon(p))
        return svg(120, 80, body, p.text())
    return make


def game_pad(p):
    pad = '#5a4ad1'
    return (path('M30,30 C40,24 80,24 90,30 C100,36 102,60 92,62 C84,64 78,54 72,52 H48 C42,54 36,64 28,62 '
                 'C18,60 20,36 30,30 Z', p.lit(pad), ink(pad), 3)
            + path('M38,36 V48 M32,42 H44', 'none', '#ffffff', 4)
            + circle(78, 38, 4, '#ffd21f', '#8a5a00', 1.6) + circle(86, 46, 4, '#ff5a7a', '#8a1030', 1.6)
            + shine_arc('M34,32 C42,28 52,27 60,27', 3, 0.6))


def video(p):
    screen = '#3a4a6a'
    return (rect(30, 22, 60, 40, p.lit(screen, 0.3), ink(screen), 3, 8)
            + path('M52,32 L72,42 L52,52 Z', '#ffffff', '#c8d4e8', 1.6)
            + path('M46,66 H74', 'none', ink(screen), 4))


if __name__ == '__main__':
    run({'PlayMiniGames.svg': button('#ffb13c', game_pad), 'WatchAds.svg': button('#7ed957', video)})

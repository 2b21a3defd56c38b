#!/usr/bin/env python3
"""The desktop host's panels (the store's purchase sheet and the rewarded video) in the game's
style: a cream card, the video's dark screen and its green progress bar, all stretched as
nine-patches (drawing kit: ../shop/shopart.py)."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, rect, run, svg  # noqa: E402


def card():
    p = Paint()
    body = (rect(3, 6, 84, 81, '#5a3200', radius=26, extra='opacity="0.25"')
            + rect(3, 3, 84, 81, p.vertical('#fffaf0', '#ffe7c4'), '#b0662a', 4, 26)
            + rect(13, 13, 64, 61, 'none', '#e8b27a', 2.4, 18, 'stroke-dasharray="8 6"'))
    return svg(90, 90, body, p.text())


def screen():
    p = Paint()
    body = (rect(2, 2, 56, 56, p.vertical('#3a4a6a', '#1c2438'), '#0e1424', 3, 14)
            + rect(8, 6, 44, 10, '#ffffff', radius=5, extra='opacity="0.12"'))
    return svg(60, 60, body, p.text())


def bar():
    p = Paint()
    return svg(18, 18, rect(1, 1, 16, 16, p.vertical('#9af06a', '#36a11d'), '#1e5e0e', 1.6, 8), p.text())


if __name__ == '__main__':
    run({'PanelCard.svg': card, 'VideoScreen.svg': screen, 'VideoBar.svg': bar})

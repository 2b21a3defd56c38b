#!/usr/bin/env python3
"""Pictures of the Basketball mini-game.

The court is played sideways: the phone lies on its side and the player's "up" is the screen's
right. Every picture but the background is drawn upright as the player sees it and turned by the
game; the background is the whole portrait screen with the court drawn across it (the floor along
the screen's left edge, the hoop near the top). Its hoop stands where the game's colliders are:
rim from 0.75 to 0.835 of the height at 0.61 of the width, the board's face at 0.865 of the height.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import (Paint, circle, darker, ellipse, group, ink, lighter, path, rect, run, shine,  # noqa: E402
                     star_path, svg)

W, H = 540, 960
ORANGE = '#ff8a1f'
GOLD = '#ffc21a'
DARK = '#6b3fd1'
RIM = '#ff5a1f'
NET = '#ffffff'


def to_portrait(content):
    """Content drawn in the player's landscape view (960 x 540, y down) put onto the portrait screen."""
    return group(content, 'matrix(0 1 -1 0 %d 0)' % W)


def background():
    p = Paint()
    # The player's view: x from the left (screen top) to the right, y down from the ceiling.
    floor_top = 540 - 0.07 * W           # where a resting ball's lowest point is
    rim_height = 540 - 0.61 * W          # the rim's line in the player's view
    rim_left, rim_right = H - 0.835 * H, H - 0.75 * H
    board_face = H - 0.865 * H
    board_top = 540 - 0.82 * W
    wall = p.vertical('#ffe2b8', '#ffc98a')
    body = rect(0, 0, 960, 540, wall)
    # Soft wall panels and a stripe, so the court is not flat.
    for i in range(6):
        body += rect(40 + i * 160, 40, 120, 300, lighter('#ffd29c', 0.4), radius=26, extra='opacity="0.55"')
    body += rect(0, 360, 960, 18, '#ffb870', extra='opacity="0.7"')
    # Wooden floor with planks.
    body += rect(0, floor_top, 960, 540 - floor_top, p.vertical('#d98b4a', '#a8612c'))
    for x in range(0, 960, 96):
        body += path('M%g,%g V540' % (x + 40, floor_top + 4), 'none', '#8f4f22', 2)
    body += path('M0,%g H960' % floor_top, 'none', '#7a3f18', 4)
    body += path('M%d,%g H960' % (0, floor_top + 10), 'none', '#f0b27a', 2, 'opacity="0.7"')
    # A painted court line and a star on the wall.
    body += ellipse(720, floor_top + 14, 150, 8, 'none', '#fff3df', 3)
    body += path(star_path(820, 120, 34, 15), p.lit(GOLD), ink(GOLD), 3)
    # Pole and backboard.
    pole_x = board_face - 40
    body += rect(pole_x - 12, board_top + 60, 24, floor_top - board_top - 60, p.horizontal('#8aa0b8', '#5d7188'),
                 '#3b4a5c', 3, radius=6)
    body += rect(pole_x - 30, floor_top - 16, 60, 18, '#5d7188', '#3b4a5c', 3, radius=6)
    body += rect(board_face - 24, board_top - 30, 26, rim_height - board_top + 60, p.horizontal('#ffffff', '#dfe8f2'),
                 '#3b4a5c', 4, radius=8)
    body += rect(board_face - 18, rim_height - 60, 14, 52, 'none', RIM, 3, radius=3)
    # The rim seen from the side: a short bar from the board to the far end, and its bracket.
    body += rect(rim_left - 4, rim_height - 6, rim_right - rim_left + 8, 12, p.vertical(lighter(RIM, 0.3), RIM),
                 ink(RIM), 3, radius=6)
    body += path('M%g,%g L%g,%g' % (board_face, rim_height + 16, rim_left + 4, rim_height + 2), 'none', '#3b4a5c', 5)
    return svg(W, H, to_portrait(body), p.text())


def ball(colour, seams, glow=None):
    p = Paint()
    body = ''
    if glow:
        body += circle(32, 32, 31, p.glow(glow, 0.7))
    body += circle(32, 32, 27, p.lit(colour), ink(colour), 3)
    line = darker(colour, 0.55)
    body += path('M5,32 H59', 'none', line, 2.5)
    body += path('M32,5 V59', 'none', line, 2.5)
    body += path('M13,13 C24,24 24,40 13,51', 'none', line, 2.5)
    body += path('M51,13 C40,24 40,40 51,51', 'none', line, 2.5)
    body += seams
    body += shine(22, 20, 8, 5)
    return svg(64, 64, body, p.text())


def stars(colour):
    return ''.join(path(star_path(x, y, 5, 2), '#ffffff', extra='opacity="0.9"')
                   for x, y in ((44, 20), (20, 44), (42, 46)))


def shadow():
    return svg(64, 24, ellipse(32, 12, 28, 9, '#2a1a10', extra='opacity="0.35"'))


def aim():
    # The colliders' shape: only its outline matters, the game never shows it.
    return svg(32, 32, circle(16, 16, 15, '#ffffff'))


def net(frame):
    """The net hanging from the rim, seen from the front; frames stretch it and let it swing back."""
    stretch = [1.0, 1.25, 1.4, 1.2, 1.05][frame]
    sway = [0, -3, 2, -1, 0][frame]
    p = Paint()
    top, width, bottom_width = 8, 92, 56
    depth = 58 * stretch
    body = ''
    rows = 4
    for i in range(7):
        x0 = 4 + i * width / 6
        x1 = 50 - bottom_width / 2 + i * bottom_width / 6 + sway
        body += path('M%g,%g Q%g,%g %g,%g' % (x0, top, (x0 + x1) / 2 + sway, top + depth / 2, x1, top + depth),
                     'none', NET, 2.5)
    for r in range(1, rows + 1):
        t = r / rows
        y = top + depth * t
        half = (width * (1 - t) + bottom_width * t) / 2
        body += path('M%g,%g Q50,%g %g,%g' % (50 - half + sway * t, y, y + 5, 50 + half + sway * t, y), 'none', NET, 2)
    rim = rect(0, 2, 100, 12, p.vertical(lighter(RIM, 0.3), RIM), ink(RIM), 3, radius=6)
    return svg(100, 100, group(body, opacity=0.95) + rim, p.text())


def net_back():
    p = Paint()
    board = rect(10, 4, 100, 64, p.vertical('#ffffff', '#dfe8f2'), '#3b4a5c', 4, radius=8)
    board += rect(42, 30, 36, 28, 'none', RIM, 3, radius=3)
    return svg(120, 80, board, p.text())


def burst(colour, frames, frame, sparkle):
    """A ball bursting into light: a ring that grows and thins, and sparks flying out."""
    t = (frame + 1) / frames
    p = Paint()
    body = circle(64, 64, 20 + 40 * t, p.glow(colour, 0.9 * (1 - t) + 0.1))
    body += circle(64, 64, 14 + 44 * t, 'none', lighter(colour, 0.3), max(1, 10 * (1 - t)),
                   'opacity="%g"' % (1 - t * 0.8))
    for i in range(sparkle):
        angle = 2 * math.pi * i / sparkle + t
        r = 10 + 50 * t
        x, y = 64 + r * math.cos(angle), 64 + r * math.sin(angle)
        body += path(star_path(x, y, 7 * (1 - t) + 2, 3 * (1 - t) + 1), lighter(colour, 0.5),
                     extra='opacity="%g"' % (1 - t))
    return svg(128, 128, body, p.text())


def collapse(frame):
    """The lost ball: it squashes, cracks into a puff and is gone."""
    t = frame / 13
    p = Paint()
    body = ''
    if t < 0.6:
        s = 1 - t
        body += group(circle(32, 32, 26, p.lit(ORANGE), ink(ORANGE), 3)
                      + path('M8,32 H56 M32,8 V56', 'none', darker(ORANGE, 0.55), 2.5),
                      'translate(32 32) scale(%g %g) translate(-32 -32)' % (1 + t * 0.4, s))
    for i in range(6):
        angle = 2 * math.pi * i / 6 + 0.4
        r = 8 + 40 * t
        body += circle(32 + r * math.cos(angle), 32 + r * math.sin(angle), 6 * (1 - t) + 1, '#ffffff',
                       '#c9b8a8', 2, 'opacity="%g"' % (1 - t * 0.9))
    return svg(64, 64, body, p.text())


def location(frame):
    """Where the next ball appears: a ring that closes in on the spot."""
    t = frame / 9
    body = circle(40, 40, 36 - 22 * t, 'none', '#ffffff', 6 - 3 * t, 'opacity="%g"' % (0.4 + 0.6 * t))
    body += circle(40, 40, 30 - 20 * t, 'none', GOLD, 3, 'opacity="%g"' % (0.3 + 0.5 * t))
    return svg(80, 80, body)


def files():
    out = {
        'BackgroundVertical.svg': background,
        'Basketball.svg': lambda: ball(ORANGE, ''),
        'BasketballGolden.svg': lambda: ball(GOLD, stars(GOLD), '#fff2a8'),
        'BasketballDarkMatter.svg': lambda: ball(DARK, stars(DARK), '#b79bff'),
        'BallShadow.svg': shadow,
        'Aim.svg': aim,
        'NetBack.svg': net_back,
    }
    for i in range(5):
        out['BasketAnimation%04d.svg' % (i + 1)] = (lambda i=i: net(i))
    for name, colour, count, sparks in (('NormalSplash', '#ffb347', 14, 6), ('GoldenSplash', GOLD, 14, 8),
                                         ('DarkMatterSplash', '#a77bff', 21, 10)):
        for i in range(count):
            out['%s/%s_%d.svg' % (name, name, i)] = (lambda c=colour, n=count, i=i, s=sparks: burst(c, n, i, s))
    for i in range(14):
        out['BallCollapse/BallCollapse%04d.svg' % (i + 1)] = (lambda i=i: collapse(i))
    for i in range(10):
        out['BallLocation/Location%04d.svg' % (i + 1)] = (lambda i=i: location(i))
    return out


if __name__ == '__main__':
    run(files())

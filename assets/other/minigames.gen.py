#!/usr/bin/env python3
"""The mini-games' shared pictures: backdrops, the head-up display's panel and buttons, the strip's
pause button, the Download entry's sister-app icon.

Same kit and style as the shop (../shop/shopart.py): round shapes, light from the upper left,
clean outlines in a deep shade of the fill. The panel is much wider than tall so that it fits a portrait
screen with room beneath it for the play button, and a sideways one when turned."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import (Paint, circle, darker, ellipse, group, ink, lighter, path, rect, rounded_rect_path,  # noqa: E402
                     run, shine, shine_arc, star_path, svg)


def backdrop(top, bottom, dots, seed):
    """A calm full-screen gradient with soft round bubbles."""
    paint = Paint()
    body = rect(0, 0, 540, 960, paint.vertical(top, bottom))
    state = seed
    for _ in range(26):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = state % 540
        state = (state * 1103515245 + 12345) % 2 ** 31
        y = state % 960
        state = (state * 1103515245 + 12345) % 2 ** 31
        r = 14 + state % 46
        body += circle(x, y, r, paint.glow(dots, 0.45))
    body += rect(0, 0, 540, 960, paint.glow('#ffffff', 0.25))
    return svg(540, 960, body, paint.text())


def background2():
    return backdrop('#8fd8ff', '#c9a7ff', '#ffffff', 7)


# The games' own backdrops are scaled to the screen's width and stand on its bottom edge: tall
# enough for a 20:9 phone, their tops are cut on shorter screens.
TALL = 1200


def match_color_background():
    """A soft purple playroom wall sprinkled with faint stars, lighter in the middle where the
    creatures stand."""
    paint = Paint()
    body = rect(0, 0, 540, TALL, paint.vertical('#5a4bbf', '#2f2a7a'))
    for row in range(TALL // 80):
        for column in range(7):
            x, y = 40 + column * 80 + (row % 2) * 40, 40 + row * 80
            body += path(star_path(x, y, 9, 4), '#ffffff', extra='opacity="0.12"')
    body += ellipse(270, TALL - 480, 300, 420, paint.glow('#8f86ff', 0.35))
    return svg(540, TALL, body, paint.text())


def sapper_background():
    """A meadow seen from above: stripes of mown grass and a few flowers."""
    paint = Paint()
    body = rect(0, 0, 540, TALL, paint.vertical('#9be36a', '#4fae3a'))
    for i in range(8):
        body += rect(i * 68, 0, 34, TALL, '#ffffff', extra='opacity="0.06"')
    state = 11
    for _ in range(50):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = state % 540
        state = (state * 1103515245 + 12345) % 2 ** 31
        y = state % TALL
        colour = ['#ffffff', '#ffe066', '#ff8fb1'][state % 3]
        body += circle(x, y, 5, colour, ink('#3f9a2c'), 1.5) + circle(x, y, 2, '#ffb02e')
    return svg(540, TALL, body, paint.text())


def top_bar():
    paint = Paint()
    body = rect(0, 0, 540, 96, paint.vertical('#ffb86b', '#f08a2e'), '#8a4a12', 4, 18)
    return svg(540, 96, body, paint.text())


def round_button(size, colour):
    paint = Paint()
    c = size / 2
    r = c - 4
    body = circle(c, c + 3, r, ink(colour), extra='opacity="0.3"')
    body += circle(c, c, r, paint.lit(colour), ink(colour), 3)
    body += circle(c, c, r * 0.8, 'none', '#ffffff', 2, 'opacity="0.45"')
    body += shine_arc('M %g %g A %g %g 0 0 1 %g %g' % (c - r * 0.7, c - r * 0.2, r * 0.75, r * 0.75, c, c - r * 0.75),
                      4, 0.7)
    return svg(size, size, body, paint.text())


def icon(size, strokes):
    """A bold white symbol with a dark outline, for a round button."""
    outline = ''.join('<path d="%s" fill="none" stroke="#3a404c" stroke-width="11" stroke-linecap="round" '
                      'stroke-linejoin="round"/>' % d for d in strokes)
    fill = ''.join('<path d="%s" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
                   'stroke-linejoin="round"/>' % d for d in strokes)
    return svg(size, size, outline + fill)


def solid_icon(size, shape):
    return svg(size, size, path(shape, '#ffffff', '#2c5a1a', 4))


def restart_icon():
    c, r = 30, 17
    start = math.radians(-60)
    end = math.radians(240)
    arc = 'M %g %g A %g %g 0 1 1 %g %g' % (c + r * math.cos(start), c + r * math.sin(start), r, r,
                                           c + r * math.cos(end), c + r * math.sin(end))
    tip_x, tip_y = c + r * math.cos(start), c + r * math.sin(start)
    head = 'M %g %g L %g %g L %g %g' % (tip_x - 12, tip_y - 3, tip_x, tip_y, tip_x - 2, tip_y + 12)
    outline = '<path d="%s %s" fill="none" stroke="#2c5a1a" stroke-width="12" stroke-linecap="round" ' \
              'stroke-linejoin="round"/>' % (arc, head)
    fill = '<path d="%s %s" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" ' \
           'stroke-linejoin="round"/>' % (arc, head)
    return svg(60, 60, outline + fill)


def panel():
    """The head-up display's card: cream paper in a wooden frame. Wide enough that, turned for a
    sideways game, the play button beneath it still stands on the screen."""
    paint = Paint()
    w, h = 520, 330
    body = path(rounded_rect_path(8, 14, w - 16, h - 18, 40), '#5a3418', extra='opacity="0.3"')
    body += path(rounded_rect_path(6, 6, w - 12, h - 18, 40), paint.vertical('#e9a15f', '#b86a2f'), '#6b3a14', 5)
    body += path(rounded_rect_path(24, 24, w - 48, h - 54, 28), paint.vertical('#fff8e8', '#ffe9c4'), '#b9773f', 3)
    body += shine_arc('M 60 38 Q 260 26 460 38', 6, 0.5)
    for x, y in ((28, 28), (w - 28, 28), (28, h - 40), (w - 28, h - 40)):
        body += circle(x, y, 7, paint.lit('#ffd36b'), '#8a5a14', 2)
    return svg(w, h, body, paint.text())


def pill_button():
    paint = Paint()
    body = rect(3, 8, 214, 78, '#1e5e0e', extra='opacity="0.35"', radius=39)
    body += rect(3, 3, 214, 78, paint.vertical('#9af06a', '#36a11d', '#5cc23a'), '#1e5e0e', 4, 39)
    body += shine_arc('M 30 22 Q 110 8 190 22', 8, 0.45)
    return svg(220, 90, body, paint.text())


def coins_button():
    paint = Paint()
    body = rect(3, 3, 150, 70, paint.vertical('#9af06a', '#36a11d', '#5cc23a'), '#1e5e0e', 4, 35)
    body += shine_arc('M 24 18 Q 78 8 130 18', 6, 0.45)
    return svg(156, 76, body, paint.text())


def xel():
    """The sister application's mascot: a round purple star-eared creature waving."""
    paint = Paint()
    body = path(star_path(70, 74, 62, 40, 6), paint.lit('#b57bff'), ink('#b57bff'), 4)
    body += circle(70, 76, 40, paint.lit('#c99bff'), ink('#b57bff'), 3)
    body += circle(56, 70, 9, '#ffffff', '#3a2a5c', 2) + circle(84, 70, 9, '#ffffff', '#3a2a5c', 2)
    body += circle(58, 72, 4, '#2a1a40') + circle(86, 72, 4, '#2a1a40')
    body += path('M 56 90 Q 70 102 84 90', 'none', '#3a2a5c', 4)
    body += shine(52, 52, 14, 7)
    body += ('<text x="70" y="134" font-family="Comfortaa" font-weight="bold" font-size="22" text-anchor="middle" '
             'fill="#ffffff" stroke="#3a2a5c" stroke-width="4" paint-order="stroke">Xel</text>')
    return svg(140, 140, body, paint.text())


FILES = {
    'BackGround2.svg': background2,
    'MatchColorbackground.svg': match_color_background,
    'Background_saper.svg': sapper_background,
    'BackShopTopNarrow.svg': top_bar,
    'ButGrey.svg': lambda: round_button(76, '#b9c0cc'),
    'ButGreenRestartMenu.svg': lambda: round_button(110, '#5cc23a'),
    'PictBack.svg': lambda: icon(40, ['M 19 8 L 7 20 L 19 32 M 8 20 H 33']),
    'PictClose.svg': lambda: icon(40, ['M 10 10 L 30 30 M 30 10 L 10 30']),
    'PictPause.svg': lambda: icon(40, ['M 14 9 V 31 M 26 9 V 31']),
    'Continue.svg': lambda: solid_icon(60, 'M 20 12 L 46 30 L 20 48 Z'),
    'PictRestart.svg': restart_icon,
    'BackLocked.svg': panel,
    'ButShopFreeCoins.svg': pill_button,
    'ButGreenForCoins.svg': coins_button,
    'Xel.svg': xel,
}

if __name__ == '__main__':
    run(FILES)

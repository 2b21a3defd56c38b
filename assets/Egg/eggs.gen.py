#!/usr/bin/env python3
"""The egg game's pictures: three egg designs (Easter bands, white with speckles, spiral stripes),
each whole and as a left and a right half broken along a zigzag; nine crack overlays that add one
crack line at a time; five table-top backdrops in different cloth colours.

Whole egg, halves and cracks share one canvas, so placed alike they stand exactly on each other.
Same kit and style as the shop (../shop/shopart.py): round shapes, light from the upper left, clean
outlines in a deep shade of the fill."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, ink, path, rect, run, shine, svg  # noqa: E402

W, H = 300, 400
EGG = 'M 150 20 C 250 20 280 220 280 270 C 280 340 220 385 150 385 C 80 385 20 340 20 270 C 20 220 50 20 150 20 Z'
# The break runs down the middle as a zigzag.
ZIG = [(150, 0), (135, 60), (165, 120), (135, 180), (165, 240), (135, 300), (165, 360), (150, 400)]
LEFT = 'M 0 0 ' + ' '.join('L %d %d' % p for p in ZIG) + ' L 0 400 Z'
RIGHT = 'M 300 0 ' + ' '.join('L %d %d' % p for p in ZIG) + ' L 300 400 Z'

DESIGNS = {
    'Easter': ('#ffe9f2', '#d9669a'),
    'White': ('#fbfbf6', '#9a9a8a'),
    'Spiral': ('#d9f0ff', '#3f7fbf'),
}


def decoration(name):
    if name == 'Easter':
        body = ''
        for y, colour in ((120, '#7fd6ff'), (200, '#ffd84a'), (280, '#8fe06a')):
            body += path('M 10 %d ' % y + ' '.join('L %d %d' % (x, y + (-14 if (x // 30) % 2 else 14))
                                                   for x in range(30, 300, 30)) + ' L 290 %d' % y,
                         'none', colour, 14)
        for x, y in ((90, 160), (210, 160), (150, 240), (100, 320), (200, 320)):
            body += circle(x, y, 9, '#ff8fb1', ink('#ff8fb1'), 2)
        return body
    if name == 'White':
        state, body = 3, ''
        for _ in range(30):
            state = (state * 1103515245 + 12345) % 2 ** 31
            x = 40 + state % 220
            state = (state * 1103515245 + 12345) % 2 ** 31
            y = 50 + state % 320
            body += circle(x, y, 3 + state % 5, '#d8cfb8', None, 0)
        return body
    body = ''
    for k in range(6):
        y = 40 + k * 60
        body += path('M -20 %d Q 150 %d 320 %d' % (y + 60, y - 40, y + 20), 'none', '#7fbfff', 16)
    return body


def egg(name, clip=None):
    paint = Paint()
    fill, line = DESIGNS[name]
    inside = ''
    clip_id = 'c%s%s' % (name, 'x' if clip is None else str(len(clip)))
    defs = '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, EGG)
    inside += path(EGG, paint.lit(fill, 0.5, 0.2))
    inside += '<g clip-path="url(#%s)">%s</g>' % (clip_id, decoration(name))
    inside += path(EGG, 'none', ink(line), 5)
    inside += shine(105, 95, 28, 16, -30, 0.6)
    if clip is None:
        body = inside
    else:
        half_id = 'h' + clip_id
        defs += '<clipPath id="%s"><path d="%s"/></clipPath>' % (half_id, clip)
        body = '<g clip-path="url(#%s)">%s</g>' % (half_id, inside)
        body += path(' '.join(('M' if i == 0 else 'L') + ' %d %d' % p for i, p in enumerate(ZIG)), 'none',
                     ink(line), 5, 'clip-path="url(#%s)"' % clip_id)
    return svg(W, H, body, paint.text() + defs)


CRACKS = [
    'M 150 60 L 140 90 L 158 110',
    'M 120 150 L 100 170 L 112 195',
    'M 190 140 L 210 165 L 198 190 L 220 210',
    'M 80 240 L 60 260 L 72 285',
    'M 150 200 L 130 230 L 155 260 L 140 290',
    'M 230 250 L 250 275 L 238 300',
    'M 110 320 L 130 345 L 115 365',
    'M 190 310 L 175 340 L 200 360',
    'M 150 110 L 170 140 L 150 175 L 160 200',
]


def crack(n):
    body = ''
    for d in CRACKS[:n]:
        body += path(d, 'none', '#ffffff', 9, 'opacity="0.8"')
        body += path(d, 'none', '#4a3a2a', 4.5)
    return svg(W, H, body)


def table(cloth, check):
    paint = Paint()
    body = rect(0, 0, 540, 960, paint.vertical('#fff3d9', '#ffd9a8'))
    body += rect(0, 520, 540, 440, paint.vertical(cloth, check))
    for i in range(0, 540, 60):
        body += rect(i, 520, 30, 440, '#ffffff', extra='opacity="0.22"')
    for j in range(520, 960, 60):
        body += rect(0, j, 540, 30, '#ffffff', extra='opacity="0.22"')
    body += rect(0, 508, 540, 18, '#ffffff', ink(cloth), 3)
    body += circle(440, 180, 70, paint.lit('#ffffff'), '#e0c8a0', 4)
    body += path('M 440 130 V 180 L 470 200', 'none', '#8a6a4a', 6)
    return svg(540, 960, body, paint.text())


FILES = {
    'WggEasterLeft.svg': lambda: egg('Easter', LEFT),
    'EggEasterRight.svg': lambda: egg('Easter', RIGHT),
    'EggEaster.svg': lambda: egg('Easter'),
    'EggWhiteLeft.svg': lambda: egg('White', LEFT),
    'EggWhiteRight.svg': lambda: egg('White', RIGHT),
    'EggWhite.svg': lambda: egg('White'),
    'EggSpiralLeft.svg': lambda: egg('Spiral', LEFT),
    'EggSpiralRight.svg': lambda: egg('Spiral', RIGHT),
    'EggSpiral.svg': lambda: egg('Spiral'),
    'Back/BackTableBlue.svg': lambda: table('#6fb8ff', '#3f7fd6'),
    'Back/BackTableBlueYellow.svg': lambda: table('#7fc8ff', '#ffd84a'),
    'Back/BackTableGreen.svg': lambda: table('#8fe06a', '#3f9a2c'),
    'Back/BackTableOrange.svg': lambda: table('#ffb86b', '#f08a2e'),
    'Back/BackTablePurple.svg': lambda: table('#c9a7ff', '#7f5ad6'),
}
for n in range(1, 10):
    FILES['Crack/Crack%04d.svg' % n] = (lambda n: lambda: crack(n))(n)

if __name__ == '__main__':
    run(FILES)

#!/usr/bin/env python3
"""The ten food pictures of the picture Sudoku, 110 x 110 each. Hot dog, pizza, sushi and donut are
the shop's own goods pictures; the others are drawn here in the same style."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'shop'))
from shopart import (Paint, circle, darker, ellipse, ground_shadow, group, ink, lighter, load_generator, path, rect,  # noqa: E402
                     run, shine, svg)

SIZE = 110


def goods():
    return load_generator(os.path.join(HERE, '..', 'shop', 'temp_goods', 'goods.gen.py')).PICTURES


def cola():
    p = Paint()
    red = '#e8352b'
    body = ground_shadow(55, 100, 24, 5)
    body += rect(33, 22, 44, 76, p.horizontal(darker(red, 0.2), lighter(red, 0.25), red), ink(red), 3, radius=10)
    body += rect(36, 14, 38, 10, '#c9ced8', '#6a7080', 3, radius=4)
    body += path('M36,54 C48,46 62,62 74,52 L74,64 C62,74 48,58 36,66 Z', '#ffffff')
    body += path('M62,14 L68,4', 'none', '#ffffff', 5) + path('M62,14 L68,4', 'none', '#5cc8ff', 3)
    return svg(SIZE, SIZE, body + shine(42, 38, 4, 14, 0), p.text())


def raspberry():
    p = Paint()
    c = '#e8336b'
    body = ground_shadow(55, 100, 26, 5)
    for row, count in ((0, 3), (1, 4), (2, 3), (3, 2)):
        for i in range(count):
            x = 55 + (i - (count - 1) / 2) * 16
            y = 44 + row * 14
            body += circle(x, y, 9.5, p.lit(c, 0.5), ink(c), 2.2)
            body += circle(x - 3, y - 3, 2.2, '#ffffff', extra='opacity="0.7"')
    for angle in (-60, -20, 20, 60):
        body += group(path('M0,0 C-5,-6 -4,-14 0,-18 C4,-14 5,-6 0,0 Z', p.lit('#5cc23a'), ink('#5cc23a'), 2),
                      'translate(55 36) rotate(%g)' % angle)
    return svg(SIZE, SIZE, body, p.text())


def watermelon():
    p = Paint()
    body = ground_shadow(55, 100, 40, 5)
    body += path('M10,46 A45,45 0 0 0 100,46 Z', p.lit('#3ea83a'), ink('#3ea83a'), 3)
    body += path('M17,46 A38,38 0 0 0 93,46 Z', '#f4ffe0')
    body += path('M21,46 A34,34 0 0 0 89,46 Z', p.lit('#ff4b5c', 0.3), None)
    for x, y in ((38, 58), (55, 66), (72, 58), (46, 74), (64, 74)):
        body += ellipse(x, y, 2.5, 4, '#2a1a10')
    body += path('M10,46 H100', 'none', ink('#ff4b5c'), 3)
    return svg(SIZE, SIZE, body, p.text())


def lobster():
    p = Paint()
    c = '#f0502a'
    body = ground_shadow(55, 102, 30, 5)
    for side in (-1, 1):
        body += path('M%g,52 C%g,40 %g,30 %g,22' % (55 + side * 12, 55 + side * 26, 55 + side * 30, 55 + side * 26),
                     'none', ink(c), 5)
        claw = 'M0,0 C-10,-4 -14,-16 -6,-24 L0,-14 L6,-24 C14,-16 10,-4 0,0 Z'
        body += group(path(claw, p.lit(c), ink(c), 2.5), 'translate(%g 26) rotate(%g)' % (55 + side * 26, side * 15))
        for k in range(3):
            body += path('M%g,%g l%g,6' % (55 + side * 12, 64 + k * 8, side * 12), 'none', ink(c), 3)
    body += ellipse(55, 60, 15, 20, p.lit(c), ink(c), 3)
    for k in range(3):
        body += ellipse(55, 82 + k * 7, 12 - k * 2, 5, p.lit(c), ink(c), 2.5)
    body += path('M46,102 L55,94 L64,102 Z', p.lit(c), ink(c), 2.5)
    body += circle(49, 48, 3.5, '#ffffff', '#2a1a10', 1.5) + circle(61, 48, 3.5, '#ffffff', '#2a1a10', 1.5)
    body += circle(49, 48, 1.5, '#2a1a10') + circle(61, 48, 1.5, '#2a1a10')
    return svg(SIZE, SIZE, body + shine(50, 56, 4, 7, 20), p.text())


def candy_cane():
    p = Paint()
    body = ground_shadow(55, 100, 20, 5)
    cane = 'M46,98 L46,38 C46,16 78,16 78,38 L78,46'
    body += path(cane, 'none', '#7a1a1a', 17)
    body += path(cane, 'none', '#ffffff', 12)
    stripes = ''.join(path('M20,%g L100,%g' % (y, y - 30), 'none', '#e8352b', 6) for y in range(30, 150, 16))
    body += group(stripes, clip=p.clip('<path d="M40,104 L40,38 C40,8 84,8 84,38 L84,50 L72,50 L72,38 C72,24 52,24 52,38 L52,104 Z"/>'))
    body += path('M43,90 L43,40', 'none', '#ffffff', 2, 'opacity="0.6"')
    return svg(SIZE, SIZE, body, p.text())


def chilli():
    p = Paint()
    c = '#e8232b'
    body = ground_shadow(55, 100, 28, 5)
    d = 'M28,34 C40,28 52,34 58,46 C66,62 78,80 92,92 C70,94 48,82 36,66 C28,56 24,42 28,34 Z'
    body += path(d, p.lit(c), ink(c), 3)
    body += path('M28,34 C22,28 22,20 30,16', 'none', '#3ea83a', 5)
    body += path('M24,36 C28,28 36,28 38,34', 'none', '#3ea83a', 6)
    return svg(SIZE, SIZE, body + shine(40, 44, 4, 10, -40), p.text())


KINDS = ['DrinkCola', 'FastHotDog', 'FastPizza', 'FastSushi', 'FruitRaspberry', 'FruitWatermelon', 'SpecialHomar',
         'SweetCandyCane', 'SweetDonut', 'VegeChilli']


def files():
    shop = goods()
    drawn = {'DrinkCola': cola, 'FruitRaspberry': raspberry, 'FruitWatermelon': watermelon, 'SpecialHomar': lobster,
             'SweetCandyCane': candy_cane, 'VegeChilli': chilli, 'FastHotDog': shop['HotDog'],
             'FastPizza': shop['Pizza'], 'FastSushi': shop['Sushi'], 'SweetDonut': shop['Donut']}
    return {name + '.svg': drawn[name] for name in KINDS}


if __name__ == '__main__':
    run(files())

#!/usr/bin/env python3
"""The Fruit Cutter's fruits, each as two halves: NAMEPart1 is the left half and NAMEPart2 the
right one, both on the whole fruit's 110 x 110 square, so that the two drawn at one point make the
whole fruit again, with no seam. The juice comes from the splash the game draws."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, circle, darker, ellipse, group, ink, path, rect, run, shine, svg  # noqa: E402

SIZE = 110
LEAF = '#5cc23a'
STEM = '#8a5a2b'


def leaf(p, x, y, length, angle):
    d = 'M0,0 C%g,%g %g,%g %g,0 C%g,%g %g,%g 0,0 Z' % (
        length * 0.3, -length * 0.45, length * 0.75, -length * 0.4, length, length * 0.75, length * 0.35,
        length * 0.3, length * 0.4)
    return group(path(d, p.lit(LEAF, cx=0.3, cy=0.2), ink(LEAF), 2.4), 'translate(%g %g) rotate(%g)' % (x, y, angle))


def apple(p):
    c = '#ff4b4b'
    d = ('M55,34 C66,24 94,28 94,56 C94,82 74,98 62,96 C58,95 56,93 55,93 C54,93 52,95 48,96 '
         'C36,98 16,82 16,56 C16,28 44,24 55,34 Z')
    return (path('M55,36 C55,26 57,18 62,12', 'none', STEM, 4.5) + leaf(p, 58, 20, 24, -30)
            + path(d, p.lit(c), ink(c), 3) + shine(36, 50, 8, 12, 20))


def carrot(p):
    c = '#ff8a1f'
    body = path('M40,30 C52,24 70,26 76,34 C72,56 62,82 50,100 C46,96 36,60 40,30 Z', p.lit(c), ink(c), 3)
    body += ''.join(path('M%g,%g q6,2 12,0' % (44 + i * 2, 44 + i * 14), 'none', darker(c, 0.3), 2) for i in range(3))
    return (leaf(p, 56, 30, 24, -70) + leaf(p, 56, 30, 22, -110) + leaf(p, 58, 30, 20, -90) + body
            + shine(50, 40, 5, 9, 10))


def lemon(p):
    c = '#ffe23a'
    d = 'M14,58 C14,36 34,24 55,24 C76,24 96,36 96,58 C96,80 76,92 55,92 C34,92 14,80 14,58 Z'
    return (path(d, p.lit(c), ink(c), 3) + ellipse(10, 58, 6, 5, c, ink(c), 3) + ellipse(100, 58, 6, 5, c, ink(c), 3)
            + shine(38, 42, 12, 7, -20))


def peach(p):
    c = '#ffab73'
    d = 'M55,30 C74,22 96,38 94,62 C92,86 72,98 55,98 C38,98 18,86 16,62 C14,38 36,22 55,30 Z'
    return (path('M55,32 C55,24 56,18 58,14', 'none', STEM, 4) + leaf(p, 58, 18, 22, -20)
            + path(d, p.lit(c, 0.5), ink(c), 3)
            + path('M55,34 C48,52 48,76 55,96', 'none', darker(c, 0.25), 2.5) + shine(34, 50, 8, 12, 20))


def pear(p):
    c = '#b8e04a'
    d = ('M55,20 C66,20 68,36 72,46 C84,56 94,68 92,80 C90,94 74,100 55,100 C36,100 20,94 18,80 '
         'C16,68 26,56 38,46 C42,36 44,20 55,20 Z')
    return (path('M55,22 C55,16 57,10 60,6', 'none', STEM, 4) + leaf(p, 58, 12, 20, -20)
            + path(d, p.lit(c), ink(c), 3) + shine(38, 62, 7, 12, 20))


def pineapple(p):
    c = '#ffc533'
    body = ''
    for angle in (-40, -15, 10, 35, -28, 22):
        body += group(path('M0,0 C-6,-14 -4,-26 0,-36 C4,-26 6,-14 0,0 Z', p.lit(LEAF), ink(LEAF), 2.4),
                      'translate(55 36) rotate(%g)' % angle)
    body += ellipse(55, 68, 30, 34, p.lit(c), ink(c), 3)
    lines = darker(c, 0.35)
    lattice = ''
    for k in range(-2, 3):
        lattice += path('M%g,34 L%g,102' % (40 + k * 14, 74 + k * 14), 'none', lines, 2, 'opacity="0.7"')
        lattice += path('M%g,34 L%g,102' % (74 + k * 14, 40 + k * 14), 'none', lines, 2, 'opacity="0.7"')
    body += group(lattice, clip=p.clip(ellipse(55, 68, 28, 32, '#000')))
    return body + shine(42, 56, 6, 10, 20)


def plum(p):
    c = '#8a4fd1'
    d = 'M55,26 C78,26 92,44 92,64 C92,86 74,98 55,98 C36,98 18,86 18,64 C18,44 32,26 55,26 Z'
    return (path('M55,28 C55,20 58,14 62,10', 'none', STEM, 4) + path(d, p.lit(c), ink(c), 3)
            + path('M58,30 C66,50 66,76 58,96', 'none', darker(c, 0.3), 2.5) + shine(36, 48, 7, 11, 20))


def tomato(p):
    c = '#ff3b1f'
    body = ellipse(55, 62, 40, 34, p.lit(c), ink(c), 3)
    star = ''.join(group(path('M0,0 C-4,-4 -4,-12 0,-16 C4,-12 4,-4 0,0 Z', p.lit(LEAF), ink(LEAF), 2),
                         'translate(55 30) rotate(%g)' % a) for a in (-100, -50, 0, 50, 100))
    return body + star + shine(36, 50, 10, 7, -20)


def gingerbread(p):
    c = '#c9783a'
    d = ('M55,10 C68,10 74,20 72,30 C70,36 66,38 64,40 L88,44 C98,46 98,60 88,60 L70,58 L76,84 '
         'C80,96 66,100 62,90 L55,74 L48,90 C44,100 30,96 34,84 L40,58 L22,60 C12,60 12,46 22,44 L46,40 '
         'C44,38 40,36 38,30 C36,20 42,10 55,10 Z')
    icing = '#ffffff'
    body = path(d, p.lit(c, 0.35), ink(c), 3)
    body += circle(49, 26, 3, '#3d2a1c') + circle(61, 26, 3, '#3d2a1c')
    body += path('M48,33 Q55,39 62,33', 'none', '#3d2a1c', 2.5)
    body += path('M24,52 Q28,48 32,52 M78,52 Q82,48 86,52', 'none', icing, 3)
    body += circle(55, 48, 3.5, '#ff4b6e', icing, 1.5) + circle(55, 58, 3.5, '#3ec46d', icing, 1.5)
    body += path('M40,84 Q44,80 48,84 M62,84 Q66,80 70,84', 'none', icing, 3)
    return body + shine(44, 18, 6, 4, -20)


FRUITS = [('Apple', apple), ('Carrot', carrot), ('Lemon', lemon), ('Peach', peach), ('Pear', pear),
          ('Pineapple', pineapple), ('Plum', plum), ('Tomato', tomato), ('GingerBread', gingerbread)]


def half(draw, left):
    p = Paint()
    x = 0 if left else SIZE / 2
    return svg(SIZE, SIZE, group(draw(p), clip=p.clip(rect(x, 0, SIZE / 2, SIZE, '#000'))), p.text())


def files():
    out = {}
    for name, draw in FRUITS:
        out[name + 'Part1.svg'] = (lambda d=draw: half(d, True))
        out[name + 'Part2.svg'] = (lambda d=draw: half(d, False))
    return out


if __name__ == '__main__':
    run(files())

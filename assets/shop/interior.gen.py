#!/usr/bin/env python3
"""The furniture of the four rooms: its pictures and the eighteen interior catalogues.

Each interior type has three items: the default one the room starts with (owned, price 0) and two
to buy, opening with the levels. Items of one theme go together (cosy, fresh, starry), but any mix
looks right: every picture of a type has the same size and sits on the same place.

A pattern puts its picture on the room node whose tag it names. Pictures are drawn for a 540 x 960
screen and are centred on their node; LAYOUT gives the place (centre, y up from the bottom of the
screen) and z-order each tag is drawn for, which the rooms' and room shops' layout files follow.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shopart import (Paint, circle, darker, ellipse, ground_shadow, group, heart_path, ink, lighter, mix, path,  # noqa: E402
                     plist, rect, rounded_rect_path, run, shine, shine_arc, star_path, svg)

W, H = 540, 960
FURNITURE = 'interior/furniture/'

# Where each tag's picture is drawn: centre (y up) and z-order.
LAYOUT = {
    'livingRoom': {1002: ((270, 480), 0), 1001: ((270, 180), 1), 1003: ((360, 640), 2), 1005: ((345, 400), 3),
                   1004: ((105, 335), 4)},
    'kitchen': {2001: ((270, 480), 0), 2003: ((110, 340), 2), 2002: ((455, 505), 3)},
    'bedroom': {3006: ((270, 480), 0), 3007: ((270, 190), 1), 3003: ((450, 565), 2), 3001: ((310, 360), 3),
                3002: ((318, 330), 4), 3008: ((62, 345), 5), 3005: ((62, 480), 6), 3004: ((62, 480), 7)},
    'bathroom': {4001: ((270, 480), 0), 4003: ((270, 180), 1), 4002: ((450, 650), 2), 4005: ((92, 250), 3),
                 4006: ((470, 470), 7), 4004: ((440, 200), 7)},
}

THEMES = {
    'cosy': dict(wall='#ffe0a6', wall2='#ffd080', wood='#c98a4b', fabric='#ff6f5e', accent='#47b5e8',
                 soft='#fff4dc', leaf='#5cc23a'),
    'fresh': dict(wall='#c9efdb', wall2='#ace3c6', wood='#e3c79c', fabric='#33bfa5', accent='#ff8fb1',
                  soft='#f2fff8', leaf='#3faf6a'),
    'sky': dict(wall='#bfe6ff', wall2='#ffffff', wood='#c98a4b', fabric='#ff6f5e', accent='#47b5e8',
                soft='#fff4dc', leaf='#5cc23a'),
    'aqua': dict(wall='#d8eef8', wall2='#c4e4f6', wood='#c98a4b', fabric='#ff6f5e', accent='#47b5e8',
                 soft='#f2fbff', leaf='#5cc23a'),
    'starry': dict(wall='#4a4fa3', wall2='#3c4090', wood='#8a5a3c', fabric='#8d55d6', accent='#ffcb3d',
                   soft='#e9e4ff', leaf='#4fb58a'),
}


# ---------------------------------------------------------------------------------------------
# Walls and floors

def wallpaper(p, theme, kind):
    """A full-screen wall; the floor picture covers its lower part."""
    t = THEMES[theme]
    parts = [rect(0, 0, W, H, p.vertical(lighter(t['wall'], 0.25), darker(t['wall'], 0.08)))]
    if kind == 'stripes':
        parts += [rect(x, 0, 30, H, t['wall2'], extra='opacity="0.7"') for x in range(15, W, 70)]
        parts += [circle(x + 30, y, 3, lighter(t['wall'], 0.6)) for x in range(15, W, 70) for y in range(40, H, 80)]
    elif kind == 'leaves':
        for row, y in enumerate(range(30, H, 90)):
            for x in range(20 + (row % 2) * 45, W + 40, 90):
                parts.append(group(path('M0,0 C6,-12 18,-14 24,-10 C20,-2 10,4 0,0 Z', t['wall2'])
                                   + path('M2,-1 L20,-9', 'none', darker(t['wall2'], 0.15), 1.5),
                                   'translate(%g %g) rotate(%g)' % (x, y, -20 + (x * 7 % 40))))
    elif kind == 'stars':
        for row, y in enumerate(range(30, H, 80)):
            for x in range(25 + (row % 2) * 40, W + 40, 80):
                parts.append(path(star_path(x, y, 9, 4), t['accent'], extra='opacity="0.75"'))
                parts.append(circle(x + 30, y + 34, 2.2, '#ffffff', extra='opacity="0.6"'))
    elif kind == 'clouds':
        parts += [ellipse(x, y, rx, rx * 0.42, t['wall2'], extra='opacity="0.85"') for x, y, rx in
                  ((80, 120, 50), (120, 100, 36), (430, 90, 60), (475, 72, 40), (300, 500, 44), (70, 560, 38),
                   (470, 600, 34), (260, 700, 30))]
    elif kind == 'dots':
        parts += [circle(x + (y // 60 % 2) * 30, y, 7, t['wall2']) for y in range(30, H, 60) for x in range(20, W + 30, 60)]
    elif kind == 'tiles':
        for y in range(0, H, 54):
            for x in range(0, W, 54):
                shade = t['wall2'] if (x // 54 + y // 54) % 2 else lighter(t['wall'], 0.2)
                parts.append(rect(x + 2, y + 2, 50, 50, shade, darker(t['wall'], 0.12), 1.5, 6))
    # A gentle light from the upper left over the whole wall.
    parts.append(rect(0, 0, W, H, p.glow('#ffffff', 0.35), extra='transform="translate(-200 -300) scale(1.6)"'))
    return parts


def window(p, x, y, w, h, frame, sky_top, sky_bottom, curtain, night=False):
    """A window with its sky and two tied curtains; (x, y) is its upper left corner."""
    parts = [rect(x - 8, y - 8, w + 16, h + 16, p.lit(frame), ink(frame), 3, 10),
             rect(x, y, w, h, p.vertical(sky_top, sky_bottom), ink(frame), 2.5, 4)]
    if night:
        parts += [path(star_path(x + w * fx, y + h * fy, 5, 2), '#fff6b0') for fx, fy in
                  ((0.2, 0.2), (0.7, 0.3), (0.4, 0.6), (0.85, 0.7), (0.15, 0.75))]
        parts.append(circle(x + w * 0.72, y + h * 0.22, 14, '#fff3b0'))
        parts.append(circle(x + w * 0.72 + 7, y + h * 0.22 - 4, 12, sky_top))
    else:
        parts += [ellipse(x + w * 0.3, y + h * 0.35, 26, 11, '#ffffff', extra='opacity="0.9"'),
                  ellipse(x + w * 0.42, y + h * 0.3, 18, 12, '#ffffff', extra='opacity="0.9"'),
                  circle(x + w * 0.8, y + h * 0.2, 13, '#fff07a')]
    parts.append(rect(x + w / 2 - 3, y, 6, h, p.lit(frame), ink(frame), 2))
    parts.append(rect(x, y + h / 2 - 3, w, 6, p.lit(frame), ink(frame), 2))
    for side in (-1, 1):
        cx = x + (0 if side < 0 else w)
        d = ('M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z'
             % (cx - side * 6, y - 14, cx + side * 40, y + h * 0.3, cx + side * 10, y + h * 0.55, cx + side * 30,
                y + h + 10, cx - side * 10, y + h + 12, cx - side * 26, y + h * 0.5, cx - side * 20, y - 14))
        parts.append(path(d, p.lit(curtain), ink(curtain), 3))
    parts.append(rect(x - 24, y - 22, w + 48, 12, p.lit('#b0805a'), '#5a3a1a', 2.5, 6))
    return parts


def skirting(p, y, colour):
    return [rect(0, y, W, 16, p.vertical(lighter(colour, 0.3), darker(colour, 0.2)), ink(colour), 2)]


def planks(p, height, wood, rug=None):
    """A wooden floor seen a little from above, with a skirting board along its top edge."""
    parts = [rect(0, 0, W, height, p.vertical(darker(wood, 0.05), lighter(wood, 0.12)))]
    rows = 7
    for i in range(rows + 1):
        y = 16 + (height - 16) * (i / rows) ** 1.35
        parts.append(path('M0,%g H%g' % (y, W), 'none', darker(wood, 0.3), 2))
        for j in range(6):
            x = (j * 110 + i * 47) % W
            nxt = 16 + (height - 16) * ((i + 1) / rows) ** 1.35
            parts.append(path('M%g,%g V%g' % (x, y, nxt), 'none', darker(wood, 0.25), 1.6))
    if rug:
        parts.append(ellipse(W / 2, height * 0.58, 230, 80, p.lit(rug, 0.3, 0.2), ink(rug), 3))
        parts.append(ellipse(W / 2, height * 0.58, 200, 62, 'none', lighter(rug, 0.45), 4, 'stroke-dasharray="10 8"'))
    parts += skirting(p, 0, darker(wood, 0.1))
    return parts


def tiled_floor(p, height, light, dark, mat=None):
    parts = [rect(0, 0, W, height, light)]
    rows = 6
    for i in range(rows):
        y0 = 16 + (height - 16) * (i / rows) ** 1.3
        y1 = 16 + (height - 16) * ((i + 1) / rows) ** 1.3
        for j in range(-1, 10):
            if (i + j) % 2:
                spread0, spread1 = 1 + i * 0.05, 1 + (i + 1) * 0.05
                x0 = W / 2 + (j * 60 - W / 2) * spread0
                x1 = W / 2 + (j * 60 - W / 2) * spread1
                parts.append(path('M%g,%g L%g,%g L%g,%g L%g,%g Z' % (x0, y0, x0 + 60 * spread0, y0, x1 + 60 * spread1, y1,
                                                                   x1, y1), dark))
    if mat:
        parts.append(path(rounded_rect_path(150, height * 0.45, 240, 110, 40), p.lit(mat, 0.3, 0.2), ink(mat), 3))
        parts += [path('M%g,%g V%g' % (x, height * 0.45 + 6, height * 0.45 + 104), 'none', lighter(mat, 0.4), 3)
                  for x in range(180, 380, 24)]
    parts += skirting(p, 0, darker(dark, 0.15))
    return parts


def carpet(p, height, colour, pattern):
    parts = [rect(0, 0, W, height, p.vertical(darker(colour, 0.08), lighter(colour, 0.1)))]
    if pattern == 'dots':
        parts += [circle(x + (y // 40 % 2) * 30, y, 5, lighter(colour, 0.35)) for y in range(40, height, 40)
                  for x in range(10, W + 30, 60)]
    elif pattern == 'checks':
        for y in range(16, height, 48):
            for x in range(0, W, 48):
                if (x // 48 + y // 48) % 2:
                    parts.append(rect(x, y, 48, 48, darker(colour, 0.1), extra='opacity="0.6"'))
    parts += skirting(p, 0, darker(colour, 0.3))
    return parts


# ---------------------------------------------------------------------------------------------
# Living room

def sofa(p, fabric, legs, cushions):
    parts = [ground_shadow(170, 198, 150, 10, 0.25)]
    parts += [rect(x, 184, 14, 18, p.lit(legs), ink(legs), 2.5, 4) for x in (40, 286)]
    parts.append(path(rounded_rect_path(30, 30, 280, 120, 40), p.lit(fabric, 0.3, 0.2), ink(fabric), 3.5))
    for x in (52, 172):
        parts.append(path(rounded_rect_path(x, 46, 116, 92, 26), p.lit(lighter(fabric, 0.08), 0.3, 0.15), ink(fabric), 3))
    parts.append(path(rounded_rect_path(36, 118, 268, 56, 24), p.lit(fabric, 0.25, 0.25), ink(fabric), 3.5))
    parts.append(path('M170,122 V170', 'none', darker(fabric, 0.35), 2.5))
    for x in (6, 274):
        parts.append(path(rounded_rect_path(x, 84, 60, 108, 28), p.lit(fabric, 0.3, 0.3), ink(fabric), 3.5))
    parts.append(group(path(rounded_rect_path(0, 0, 62, 54, 18), p.lit(cushions, 0.35, 0.2), ink(cushions), 3)
                       + circle(31, 27, 5, darker(cushions, 0.25)), 'translate(70 78) rotate(-10)'))
    parts.append(shine_arc('M50,40 C90,34 140,34 160,36', 5, 0.35))
    return parts


def painting(p, frame, scene):
    parts = [rect(6, 6, 188, 138, p.lit(frame, 0.4, 0.3), ink(frame), 3, 8), rect(20, 20, 160, 110, '#ffffff', ink(frame), 2)]
    clip = p.clip('<rect x="20" y="20" width="160" height="110"/>')
    if scene == 'hills':
        art = [rect(20, 20, 160, 110, p.vertical('#8fd8ff', '#d8f4ff')), circle(146, 46, 14, '#ffe45a'),
               path('M20,104 C60,70 90,80 120,96 C150,80 170,84 180,90 V130 H20 Z', '#6fcf4a', '#3a8a2a', 2),
               path('M20,116 C50,100 100,104 180,114 V130 H20 Z', '#4fb53a'),
               ellipse(60, 48, 18, 7, '#ffffff'), ellipse(72, 44, 12, 7, '#ffffff')]
    elif scene == 'portrait':
        art = [rect(20, 20, 160, 110, p.vertical('#ffd6e8', '#ffb0cf')),
               circle(100, 86, 38, p.lit('#3fd83a'), '#1a6a14', 3),
               ellipse(86, 80, 10, 12, '#ffffff', '#1a3a14', 2), ellipse(114, 80, 10, 12, '#ffffff', '#1a3a14', 2),
               circle(88, 82, 5, '#3b2628'), circle(116, 82, 5, '#3b2628'),
               path('M88,100 Q100,110 112,100', 'none', '#3b2628', 3),
               path('M70,56 L62,36 L80,50 Z M130,56 L138,36 L120,50 Z', p.lit('#3fd83a'), '#1a6a14', 2.5)]
    else:  # night sky
        art = [rect(20, 20, 160, 110, p.vertical('#1f2466', '#4a4fa3')), circle(60, 50, 16, '#fff3b0'),
               circle(67, 45, 14, '#1f2466')]
        art += [path(star_path(x, y, 5, 2), '#fff6b0') for x, y in ((110, 40), (150, 60), (130, 90), (40, 100), (90, 110))]
        art.append(path('M20,120 L60,90 L90,112 L130,80 L180,118 V130 H20 Z', '#2a2f70'))
    parts.append(group(''.join(art), clip=clip))
    parts.append(shine_arc('M16,20 L16,60', 3, 0.5))
    return parts


def tv(p, kind, theme):
    t = THEMES[theme]
    parts = [ground_shadow(95, 244, 86, 7, 0.25)]
    cabinet = t['wood']
    parts.append(path(rounded_rect_path(10, 160, 170, 80, 12), p.lit(cabinet, 0.3, 0.25), ink(cabinet), 3))
    parts.append(path('M95,166 V234', 'none', darker(cabinet, 0.35), 2.5))
    parts += [circle(x, 200, 4, lighter(cabinet, 0.5), ink(cabinet), 1.6) for x in (82, 108)]
    if kind == 'retro':
        parts.append(path('M70,52 L50,10 M110,52 L134,6', 'none', '#5a5a66', 4))
        parts += [circle(50, 10, 5, '#ff5f5f', '#7a1a1a', 2), circle(134, 6, 5, '#ff5f5f', '#7a1a1a', 2)]
        parts.append(path(rounded_rect_path(16, 46, 160, 114, 24), p.lit(t['accent'], 0.35, 0.25), ink(t['accent']), 3.5))
        parts.append(path(rounded_rect_path(28, 58, 108, 90, 18), p.lit('#3a4a5a', 0.5, 0.3, 0.3, 0.25), '#1a222a', 3))
        parts += [circle(156, y, 7, p.lit('#ffd23f'), '#8a6a0a', 2) for y in (80, 106)]
        parts.append(path(rounded_rect_path(146, 126, 20, 20, 4), '#2a2f3a'))
    elif kind == 'flat':
        parts.append(rect(88, 140, 14, 22, '#5a5f6a', '#2a2f3a', 2))
        parts.append(path(rounded_rect_path(6, 40, 178, 104, 10), p.lit('#3a3f4a', 0.3, 0.2), '#14161c', 3.5))
        parts.append(path(rounded_rect_path(16, 50, 158, 84, 4), p.lit('#4f8ad8', 0.5, 0.4, 0.3, 0.3), '#1a222a', 2))
        parts.append(path('M36,118 L70,84 L96,108 L122,76 L156,118 Z', '#7fd0ff', extra='opacity="0.5"'))
        parts.append(circle(95, 139, 2.5, '#7fff7a'))
    else:  # arcade
        parts.append(path(rounded_rect_path(22, 20, 146, 142, 18), p.lit(t['fabric'], 0.35, 0.25), ink(t['fabric']), 3.5))
        parts.append(rect(34, 10, 122, 24, p.lit(t['accent']), ink(t['accent']), 3, 10))
        parts += [path(star_path(x, 22, 6, 2.6), '#ffffff') for x in (60, 95, 130)]
        parts.append(path(rounded_rect_path(38, 44, 114, 80, 10), p.lit('#2a3a6a', 0.5, 0.3, 0.3, 0.25), '#10162a', 3))
        parts += [rect(x, y, 10, 10, c) for x, y, c in ((60, 70, '#ffd23f'), (80, 90, '#ff5f9a'), (110, 64, '#7fff7a'),
                                                        (124, 96, '#4fc3f7'))]
        parts += [circle(70, 144, 6, '#ff5f5f', '#7a1a1a', 2), circle(94, 146, 6, '#ffd23f', '#8a6a0a', 2),
                  rect(116, 136, 6, 14, '#3a3f4a', radius=3), circle(119, 134, 6, '#ff5f5f', '#7a1a1a', 2)]
    parts.append(shine_arc('M36,66 C44,60 56,58 66,58', 4, 0.5))
    return parts


# ---------------------------------------------------------------------------------------------
# Kitchen

def kitchen_wall(p, theme, kind):
    t = THEMES[theme]
    parts = wallpaper(p, theme, kind)
    floor_top = 720  # the floor starts here (picture y down), a counter stands along the wall above it
    parts += window(p, 250, 170, 170, 150, '#ffffff', '#8fd8ff', '#d8f4ff', t['accent'])
    # Upper cabinets and a shelf.
    parts.append(path(rounded_rect_path(260, 370, 260, 90, 12), p.lit(t['wood'], 0.3, 0.25), ink(t['wood']), 3))
    parts += [path('M%g,376 V454' % x, 'none', darker(t['wood'], 0.3), 2.5) for x in (347, 434)]
    parts += [circle(x, 430, 4, lighter(t['wood'], 0.5), ink(t['wood']), 1.6) for x in (335, 360, 422, 446)]
    # Tiles behind the counter.
    parts.append(rect(230, 470, 310, 100, lighter(t['soft'], 0.2)))
    parts += [path('M230,%g H540' % y, 'none', darker(t['soft'], 0.12), 2) for y in (503, 536)]
    parts += [path('M%g,470 V570' % x, 'none', darker(t['soft'], 0.12), 2) for x in range(262, 540, 33)]
    # Counter with drawers, standing on the floor.
    parts.append(rect(230, 560, 320, 24, p.lit(lighter(t['wood'], 0.15), 0.3, 0.2), ink(t['wood']), 3, 6))
    parts.append(rect(240, 584, 300, floor_top - 584 + 14, p.lit(t['fabric'], 0.25, 0.2), ink(t['fabric']), 3))
    parts += [path('M%g,590 V%g' % (x, floor_top + 10), 'none', darker(t['fabric'], 0.3), 2.5) for x in (340, 440)]
    parts += [rect(x, 610, 40, 8, lighter(t['fabric'], 0.5), ink(t['fabric']), 2, 4) for x in (270, 370, 470)]
    # A stove top and a pot.
    parts += [ellipse(x, 560, 26, 5, '#3a3f4a') for x in (290, 360)]
    parts.append(path(rounded_rect_path(330, 510, 60, 44, 10), p.lit('#c8d0dc', 0.4, 0.25), '#4a5262', 3))
    parts.append(rect(322, 508, 76, 8, '#8a93a4', '#4a5262', 2, 4))
    # Floor.
    floor = planks(p, H - floor_top, t['wood'] if theme != 'fresh' else '#e8cfa0')
    parts.append(group(''.join(floor), 'translate(0 %d)' % floor_top))
    return parts


def fridge(p, kind, theme):
    t = THEMES[theme]
    body = {'white': '#f2f6fa', 'retro': '#ff6f6f', 'chrome': '#c8d0dc'}[kind]
    parts = [ground_shadow(95, 396, 88, 6, 0.25)]
    parts.append(path(rounded_rect_path(8, 8, 174, 384, 30), p.lit(body, 0.45, 0.22), ink(body), 3.5))
    split = 140 if kind != 'chrome' else 0
    if kind == 'chrome':
        parts.append(path('M95,14 V386', 'none', darker(body, 0.35), 3))
        parts += [rect(x, 150, 10, 90, p.lit('#ffffff'), '#4a5262', 2, 5) for x in (76, 104)]
        parts.append(path(rounded_rect_path(26, 60, 50, 70, 8), p.lit('#4fc3f7', 0.5, 0.2), '#1c6a94', 2.5))
        parts += [circle(51, 80 + i * 16, 3, '#ffffff') for i in range(3)]
    else:
        parts.append(path('M12,%d H178' % split, 'none', darker(body, 0.35), 3))
        parts += [rect(150, 40, 12, 70, p.lit('#ffffff'), darker(body, 0.5), 2, 6),
                  rect(150, 170, 12, 110, p.lit('#ffffff'), darker(body, 0.5), 2, 6)]
    # Magnets and a child's drawing.
    parts.append(group(rect(0, 0, 56, 66, '#ffffff', '#9aa0a8', 2) + circle(28, 30, 14, '#3fd83a', '#1a6a14', 2)
                       + circle(23, 27, 2.5, '#3b2628') + circle(33, 27, 2.5, '#3b2628')
                       + path('M22,36 Q28,41 34,36', 'none', '#3b2628', 2), 'translate(40 190) rotate(-6)'))
    parts.append(circle(68, 188, 6, p.lit(t['accent']), ink(t['accent']), 2))
    parts.append(path(heart_path(58, 300, 22), p.lit('#ff5f9a'), '#8a1a4a', 2))
    parts.append(path(star_path(120, 330, 12, 5), p.lit('#ffd23f'), '#8a6a0a', 2))
    parts.append(shine_arc('M24,40 V120', 6, 0.55))
    parts.append(shine_arc('M24,170 V330', 6, 0.45))
    return parts


def flower(p, kind, theme):
    t = THEMES[theme]
    pot = t['fabric'] if kind != 'cactus' else '#e07a4a'
    parts = [ground_shadow(60, 176, 40, 5, 0.25)]
    if kind == 'daisy':
        parts.append(path('M60,118 C58,90 62,60 60,44', 'none', '#3f8a2a', 5))
        parts.append(group(path('M0,0 C8,-10 22,-10 26,-4 C18,2 8,4 0,0 Z', p.lit('#5cc23a'), '#2f6b1a', 2), 'translate(60 96)'))
        parts.append(group(path('M0,0 C-8,-10 -22,-10 -26,-4 C-18,2 -8,4 0,0 Z', p.lit('#5cc23a'), '#2f6b1a', 2), 'translate(60 84)'))
        for i in range(10):
            a = i * 36
            parts.append(group(ellipse(0, -16, 7, 14, p.lit('#ffffff', 0.2, 0.12), '#9a9aa8', 2), 'translate(60 42) rotate(%d)' % a))
        parts.append(circle(60, 42, 11, p.lit('#ffd23f'), '#a8740a', 2.5))
    elif kind == 'cactus':
        body = '#4fb55a'
        parts.append(path(rounded_rect_path(44, 36, 32, 90, 16), p.lit(body), ink(body), 3))
        parts.append(path('M46,88 C30,88 24,74 26,60 C28,54 36,54 36,60 C36,70 40,76 46,76 Z', p.lit(body), ink(body), 3))
        parts.append(path('M74,74 C90,74 96,60 94,48 C92,42 84,42 84,48 C84,56 80,62 74,62 Z', p.lit(body), ink(body), 3))
        parts += [path('M%g,%g l-4,-3 M%g,%g l4,-3' % (x, y, x + 2, y + 2), 'none', '#f6f0c8', 1.6) for x, y in
                  ((52, 50), (64, 66), (54, 86), (66, 100), (30, 66), (90, 54))]
        parts.append(path(star_path(60, 34, 9, 4, 6), p.lit('#ff7eb6'), '#a8245e', 2))
    else:  # sunflower
        parts.append(path('M60,122 C62,94 56,70 60,48', 'none', '#3f8a2a', 6))
        parts.append(group(path('M0,0 C10,-12 26,-12 30,-4 C20,2 10,4 0,0 Z', p.lit('#5cc23a'), '#2f6b1a', 2), 'translate(60 100)'))
        for i in range(14):
            parts.append(group(ellipse(0, -24, 7, 14, p.lit('#ffcb1f', 0.3, 0.15), '#b07a0a', 2),
                               'translate(60 44) rotate(%d)' % (i * 360 / 14)))
        parts.append(circle(60, 44, 15, p.lit('#8a5a2a', 0.3, 0.3), '#4a2a10', 2.5))
        parts += [circle(60 + 6 * math.cos(a), 44 + 6 * math.sin(a), 1.8, '#4a2a10') for a in range(0, 7)]
    parts.append(path('M26,120 L94,120 L86,174 L34,174 Z', p.lit(pot, 0.35, 0.2), ink(pot), 3))
    parts.append(rect(20, 112, 80, 16, p.lit(lighter(pot, 0.1), 0.35, 0.2), ink(pot), 3, 6))
    parts.append(shine_arc('M34,134 L38,166', 4, 0.45))
    return parts


# ---------------------------------------------------------------------------------------------
# Bedroom

def bedroom_wall(p, theme, kind):
    t = THEMES[theme]
    parts = wallpaper(p, theme, kind)
    parts += window(p, 190, 180, 160, 150, '#ffffff', '#1f2466', '#5a60b8', t['accent'], night=True)
    # A little garland and a picture frame.
    parts.append(path('M40,150 Q270,230 500,150', 'none', '#8a7a6a', 2))
    parts += [path(star_path(40 + i * 46, 150 + 80 * math.sin(math.pi * i / 10) * 0.95, 8, 3.5),
                   ['#ffd23f', '#ff8fb1', '#7fd0ff'][i % 3], '#8a6a4a', 1.5) for i in range(1, 10)]
    return parts


def bed(p, frame, sheet, style):
    parts = [ground_shadow(200, 254, 190, 8, 0.25)]
    # Headboard on the left, footboard on the right, mattress between.
    head_h = 200 if style != 'royal' else 236
    parts.append(path(rounded_rect_path(4, 250 - head_h, 54, head_h, 26), p.lit(frame, 0.3, 0.25), ink(frame), 3.5))
    parts.append(path(rounded_rect_path(342, 130, 54, 120, 24), p.lit(frame, 0.3, 0.25), ink(frame), 3.5))
    parts.append(path(rounded_rect_path(40, 120, 320, 56, 22), p.lit(sheet, 0.35, 0.15), ink(sheet), 3))
    parts.append(path(rounded_rect_path(30, 170, 340, 60, 16), p.lit(frame, 0.3, 0.25), ink(frame), 3.5))
    parts += [rect(x, 226, 18, 26, p.lit(darker(frame, 0.2)), ink(frame), 2.5, 5) for x in (40, 342)]
    if style == 'heart':
        parts.append(path(heart_path(31, 90, 30), p.lit('#ff8fb1'), '#a8245e', 2.5))
        parts.append(path(heart_path(369, 168, 22), p.lit('#ff8fb1'), '#a8245e', 2.5))
    elif style == 'royal':
        parts += [path(star_path(31, y, 10, 4.5), p.lit('#ffd23f'), '#8a6a0a', 2) for y in (50, 90)]
        parts.append(circle(31, 10, 8, p.lit('#ffd23f'), '#8a6a0a', 2))
        parts.append(circle(369, 124, 7, p.lit('#ffd23f'), '#8a6a0a', 2))
        parts.append(path('M40,200 H360', 'none', '#ffd23f', 4))
    else:
        parts += [path('M%g,%g V%g' % (x, 250 - head_h + 30, 240), 'none', darker(frame, 0.3), 2.5) for x in (22, 40)]
    parts.append(shine_arc('M14,%g V%g' % (250 - head_h + 28, 200), 4, 0.4))
    return parts


def blanket(p, colour, pattern, pillow):
    parts = []
    parts.append(path(rounded_rect_path(8, 6, 100, 54, 26), p.lit(pillow, 0.3, 0.18), ink(pillow), 3))
    d = 'M70,34 C140,26 300,26 372,34 L372,92 C300,104 140,104 70,96 Z'
    parts.append(path(d, p.lit(colour, 0.3, 0.2), ink(colour), 3))
    clip = p.clip('<path d="%s"/>' % d)
    if pattern == 'patchwork':
        art = ''.join(rect(70 + i * 50, 20 + j * 40, 50, 40, [lighter(colour, 0.3), darker(colour, 0.12), '#ffe9a8'][(i + j) % 3])
                      for i in range(7) for j in range(3))
        art += ''.join(path('M%g,20 V110' % (70 + i * 50), 'none', '#ffffff', 2, 'stroke-dasharray="5 5" opacity="0.8"')
                       for i in range(1, 7))
    elif pattern == 'stars':
        art = ''.join(path(star_path(90 + i * 46 + (j % 2) * 20, 46 + j * 30, 9, 4), '#fff3a8', extra='opacity="0.9"')
                      for i in range(6) for j in range(2))
    else:  # stripes
        art = ''.join(rect(70 + i * 36, 20, 18, 90, lighter(colour, 0.35), extra='opacity="0.7"') for i in range(9))
    parts.append(group(art, clip=clip))
    parts.append(path('M70,40 C140,32 300,32 372,40', 'none', lighter(colour, 0.5), 5, 'opacity="0.7"'))
    parts.append(path(d, 'none', ink(colour), 3))
    return parts


def closet(p, wood, knobs, style):
    parts = [ground_shadow(85, 396, 80, 6, 0.25)]
    parts.append(path(rounded_rect_path(10, 30, 150, 350, 16), p.lit(wood, 0.3, 0.25), ink(wood), 3.5))
    parts.append(rect(4, 20, 162, 22, p.lit(lighter(wood, 0.1), 0.3, 0.2), ink(wood), 3, 8))
    parts.append(path('M85,48 V372', 'none', darker(wood, 0.35), 3))
    parts += [rect(x, 56, 58, 300, 'none', darker(wood, 0.25), 2.5, 10) for x in (20, 92)]
    parts += [circle(x, 210, 6, p.lit(knobs), ink(knobs), 2) for x in (74, 96)]
    parts += [rect(x, 380, 16, 14, darker(wood, 0.3), ink(wood), 2, 4) for x in (20, 134)]
    if style == 'stars':
        parts += [path(star_path(x, y, 10, 4.5), p.lit(knobs), ink(knobs), 2) for x, y in ((49, 110), (121, 150), (49, 290),
                                                                                          (121, 300))]
    elif style == 'hearts':
        parts += [path(heart_path(x, y, 18), p.lit('#ff8fb1'), '#a8245e', 2) for x, y in ((49, 110), (121, 110))]
    parts.append(shine_arc('M26,66 V200', 5, 0.4))
    return parts


def nightstand(p, wood):
    parts = [ground_shadow(55, 126, 50, 5, 0.25)]
    parts.append(rect(6, 8, 98, 14, p.lit(lighter(wood, 0.1), 0.3, 0.2), ink(wood), 3, 6))
    parts.append(path(rounded_rect_path(12, 20, 86, 92, 10), p.lit(wood, 0.3, 0.25), ink(wood), 3))
    parts.append(rect(20, 34, 70, 32, 'none', darker(wood, 0.25), 2.5, 6))
    parts.append(circle(55, 50, 5, lighter(wood, 0.5), ink(wood), 1.6))
    parts += [rect(x, 110, 12, 14, darker(wood, 0.3), ink(wood), 2, 3) for x in (18, 80)]
    return parts


def lamp(p, kind, lit, theme):
    """The lit and the unlit lamp have the same outline, so either covers the other."""
    t = THEMES[theme]
    parts = []
    if lit:
        parts.append(circle(50, 58, 48, p.glow('#fff3a0', 0.85)))
    if kind == 'mushroom':
        cap = '#ff5f5f' if lit else '#8a4a4a'
        parts.append(rect(40, 84, 20, 56, p.lit('#fff4dc' if lit else '#a89a88'), '#6a5a4a', 3, 8))
        parts.append(path('M8,88 C8,40 92,40 92,88 Z', p.lit(cap, 0.35, 0.2), ink(cap), 3.5))
        parts += [circle(x, y, r, '#ffffff' if lit else '#b0a8a0') for x, y, r in ((30, 68, 7), (56, 56, 8), (76, 74, 6))]
    elif kind == 'moon':
        moon_colour = '#ffe45a' if lit else '#8a8468'
        parts.append(path('M62,14 C34,18 22,50 34,76 C44,96 70,104 90,96 C64,96 48,74 52,50 C54,34 60,22 62,14 Z',
                          p.lit(moon_colour, 0.4, 0.2), ink(moon_colour), 3.5))
        parts.append(path(star_path(74, 44, 10, 4.5), '#ffffff' if lit else '#a8a290'))
        parts.append(path('M50,104 V130', 'none', '#6a6a7a', 5))
    else:  # classic
        shade = t['accent'] if lit else darker(t['accent'], 0.5)
        parts.append(path('M46,80 V130', 'none', '#8a7060', 6))
        parts.append(path('M22,82 L34,22 L66,22 L78,82 Z', p.lit(lighter(shade, 0.15) if lit else shade, 0.3, 0.2), ink(shade), 3.5))
        parts.append(path('M22,82 H78', 'none', '#ffffff' if lit else '#7a7a7a', 4))
    parts.append(path(rounded_rect_path(22, 128, 56, 18, 8), p.lit('#c0a080' if lit else '#7a6a5a', 0.3, 0.2), '#4a3a2a', 3))
    return parts


# ---------------------------------------------------------------------------------------------
# Bathroom

def bathroom_wall(p, theme, kind):
    t = THEMES[theme]
    parts = wallpaper(p, theme, kind)
    # A mirror and a towel rail. The mirror hangs low enough to stay clear of the top bar on a 4:3
    # screen, which shows the wall only from 120 points down.
    parts.append(path(rounded_rect_path(200, 230, 140, 180, 70), p.lit('#ffffff', 0.2, 0.15), '#6a8aa0', 4))
    parts.append(path(rounded_rect_path(212, 242, 116, 156, 58), p.vertical('#d8f2ff', '#9ad4f0'), '#6a8aa0', 2))
    parts.append(shine_arc('M236,270 L262,250 M236,296 L288,254', 5, 0.8))
    parts.append(rect(60, 420, 120, 10, p.lit('#c8d0dc'), '#4a5262', 2, 5))
    towel = t['accent']
    parts.append(path('M74,424 H166 V520 C150,530 90,530 74,520 Z', p.lit(towel, 0.35, 0.2), ink(towel), 3))
    parts += [path('M74,%g H166' % y, 'none', lighter(towel, 0.45), 4) for y in (496, 506)]
    # A bath tub edge along the floor line.
    tub = '#ffffff'
    parts.append(path('M230,560 H540 V640 H250 C238,640 230,632 230,620 Z', p.lit(tub, 0.2, 0.15), '#7a9ab0', 3.5))
    parts += [ellipse(x, 556, 14, 10, '#ffffff', '#a8c0d0', 2) for x in (270, 300, 330, 480)]
    return parts


def toilet(p, colour, lid):
    parts = [ground_shadow(75, 204, 60, 6, 0.25)]
    parts.append(path(rounded_rect_path(20, 10, 110, 70, 16), p.lit(colour, 0.35, 0.18), ink(colour), 3.5))
    parts.append(rect(94, 24, 24, 10, p.lit('#c8d0dc'), '#4a5262', 2, 5))
    parts.append(path('M40,80 L110,80 L104,160 C100,190 50,190 46,160 Z', p.lit(colour, 0.35, 0.18), ink(colour), 3.5))
    parts.append(path('M10,110 C10,90 140,90 140,110 C140,140 100,156 75,156 C50,156 10,140 10,110 Z',
                      p.lit(colour, 0.35, 0.18), ink(colour), 3.5))
    parts.append(ellipse(75, 108, 52, 12, p.lit(lid, 0.35, 0.2), ink(lid), 3))
    parts.append(path('M46,186 L104,186 L100,200 L50,200 Z', p.lit(darker(colour, 0.05)), ink(colour), 3))
    parts.append(shine_arc('M30,24 H70', 4, 0.6))
    return parts


def aid_box(p, colour, symbol):
    parts = [path(rounded_rect_path(8, 14, 114, 108, 16), p.lit(colour, 0.35, 0.2), ink(colour), 3.5),
             path('M50,14 V6 C50,2 80,2 80,6 V14', 'none', ink(colour), 5)]
    if symbol == 'cross':
        parts.append(path('M52,40 H78 V56 H94 V82 H78 V98 H52 V82 H36 V56 H52 Z', '#ff3b4e', '#8a1020', 3))
    elif symbol == 'heart':
        parts.append(path(heart_path(65, 70, 46), p.lit('#ff5f7e'), '#8a1030', 3))
    else:  # plus in a circle
        parts.append(circle(65, 68, 28, '#ffffff', ink(colour), 3))
        parts.append(path('M58,50 H72 V61 H83 V75 H72 V86 H58 V75 H47 V61 H58 Z', '#3fbf6a', '#1a6a3a', 2.5))
    parts.append(shine_arc('M20,32 C20,24 26,20 34,20', 4, 0.6))
    return parts


def shower(p, colour, head):
    """Upright in its holder; the spray side of the head faces left (it points down once the player
    picks it up and turns it)."""
    parts = [rect(34, 112, 22, 44, p.lit(colour, 0.4, 0.2), ink(colour), 3, 10)]
    parts.append(path('M38,110 L44,56 L52,56 L54,110 Z', p.lit(colour, 0.4, 0.2), ink(colour), 3))
    if head == 'duck':
        parts.append(ellipse(46, 34, 30, 26, p.lit('#ffd23f', 0.35, 0.2), '#a8740a', 3.5))
        parts.append(path('M18,36 L4,30 L6,42 Z', p.lit('#ff8a1f'), '#a84a0a', 2.5))
        parts.append(circle(40, 26, 4, '#3b2628'))
        parts += [circle(22, y, 2, '#1c6a94') for y in (20, 48)]
    elif head == 'flower':
        for i in range(6):
            parts.append(group(ellipse(0, -22, 11, 15, p.lit('#ff8fb1', 0.3, 0.2), '#a8245e', 2.5),
                               'translate(46 36) rotate(%d)' % (i * 60)))
        parts.append(circle(46, 36, 14, p.lit('#ffd23f'), '#a8740a', 2.5))
        parts += [circle(40 + dx, 36 + dy, 1.8, '#a8740a') for dx, dy in ((-4, -4), (4, -2), (0, 5))]
    else:  # round chrome head
        parts.append(path('M20,12 C40,4 74,10 74,36 C74,60 40,66 20,58 Z', p.lit(colour, 0.45, 0.2), ink(colour), 3.5))
        parts.append(ellipse(20, 35, 8, 23, p.lit(lighter(colour, 0.2)), ink(colour), 3))
        parts += [circle(20, y, 1.8, darker(colour, 0.5)) for y in (22, 30, 38, 46)]
    parts.append(shine_arc('M40,120 V148', 3, 0.6))
    return parts


def soap(p, colour, shape):
    parts = [ground_shadow(50, 64, 42, 5, 0.25)]
    parts.append(path('M8,50 C8,42 92,42 92,50 C92,60 8,60 8,50 Z', p.lit('#ffffff', 0.2, 0.2), '#7a9ab0', 3))
    if shape == 'bar':
        parts.append(path(rounded_rect_path(18, 18, 64, 34, 14), p.lit(colour, 0.4, 0.15), ink(colour), 3))
        parts.append(path(rounded_rect_path(28, 26, 44, 16, 8), 'none', darker(colour, 0.15), 2))
    elif shape == 'duck':
        parts.append(ellipse(54, 40, 28, 14, p.lit(colour, 0.35, 0.15), ink(colour), 3))
        parts.append(circle(32, 24, 12, p.lit(colour, 0.35, 0.15), ink(colour), 3))
        parts.append(path('M22,26 L10,28 L20,32 Z', p.lit('#ff8a1f'), '#a84a0a', 2))
        parts.append(circle(30, 21, 2.4, '#3b2628'))
    else:  # heart
        parts.append(path(heart_path(50, 34, 44), p.lit(colour, 0.4, 0.15), ink(colour), 3))
    parts += [circle(x, y, r, '#ffffff', '#a8c8d8', 1.4, 'opacity="0.9"') for x, y, r in ((70, 14, 6), (82, 24, 4),
                                                                                        (60, 8, 3.5))]
    return parts


# ---------------------------------------------------------------------------------------------
# The catalogue: type, file, item key, name, price, level, default, pictures [(tag, file, size, drawing)].

def picture(width, height, draw):
    def make():
        p = Paint()
        body = ''.join(draw(p))
        return svg(width, height, body, p.text())
    return make


def items():
    lr, kn, br, ba = 'livingRoom', 'kitchen', 'bedroom', 'bathroom'
    catalogue = {}

    def add(type_name, key, name, price, level, pictures, default=False):
        catalogue.setdefault(type_name, []).append(dict(key=key, name=name, price=price, level=level, default=default,
                                                        pictures=pictures))

    def pic(room, tag, name, width, height, draw):
        return (tag, FURNITURE + room + '/' + name + '.png', picture(width, height, draw))

    add('INTERIOR_LR_WALL', 'lr_wall_sunny', 'Sunny stripes', 0, 0,
        [pic(lr, 1002, 'WallSunny', W, H, lambda p: wallpaper(p, 'cosy', 'stripes')
             + window(p, 40, 150, 150, 140, '#ffffff', '#8fd8ff', '#d8f4ff', '#ff6f5e'))], True)
    add('INTERIOR_LR_WALL', 'lr_wall_leaves', 'Mint leaves', 150, 3,
        [pic(lr, 1002, 'WallLeaves', W, H, lambda p: wallpaper(p, 'fresh', 'leaves')
             + window(p, 40, 150, 150, 140, '#ffffff', '#8fd8ff', '#d8f4ff', '#ff8fb1'))])
    add('INTERIOR_LR_WALL', 'lr_wall_stars', 'Starry night', 420, 10,
        [pic(lr, 1002, 'WallStars', W, H, lambda p: wallpaper(p, 'starry', 'stars')
             + window(p, 40, 150, 150, 140, '#e9e4ff', '#1f2466', '#5a60b8', '#8d55d6', night=True))])

    add('INTERIOR_LR_FLOOR', 'lr_floor_oak', 'Oak boards', 0, 0,
        [pic(lr, 1001, 'FloorOak', W, 360, lambda p: planks(p, 360, '#c98a4b'))], True)
    add('INTERIOR_LR_FLOOR', 'lr_floor_rug', 'Round rug', 120, 2,
        [pic(lr, 1001, 'FloorRug', W, 360, lambda p: planks(p, 360, '#e3c79c', '#33bfa5'))])
    add('INTERIOR_LR_FLOOR', 'lr_floor_carpet', 'Velvet carpet', 360, 9,
        [pic(lr, 1001, 'FloorCarpet', W, 360, lambda p: carpet(p, 360, '#9a63c9', 'dots'))])

    add('INTERIOR_LR_COUCH', 'lr_couch_red', 'Red sofa', 0, 0,
        [pic(lr, 1005, 'SofaRed', 340, 210, lambda p: sofa(p, '#ff6f5e', '#8a5a2b', '#ffd23f'))], True)
    add('INTERIOR_LR_COUCH', 'lr_couch_teal', 'Teal sofa', 220, 4,
        [pic(lr, 1005, 'SofaTeal', 340, 210, lambda p: sofa(p, '#33bfa5', '#e3c79c', '#ff8fb1'))])
    add('INTERIOR_LR_COUCH', 'lr_couch_royal', 'Royal sofa', 540, 12,
        [pic(lr, 1005, 'SofaRoyal', 340, 210, lambda p: sofa(p, '#8d55d6', '#ffcb3d', '#ffcb3d'))])

    add('INTERIOR_LR_PAINTING', 'lr_painting_hills', 'Sunny hills', 0, 0,
        [pic(lr, 1003, 'PaintingHills', 200, 150, lambda p: painting(p, '#c98a4b', 'hills'))], True)
    add('INTERIOR_LR_PAINTING', 'lr_painting_portrait', 'Portrait of a pet', 100, 2,
        [pic(lr, 1003, 'PaintingPortrait', 200, 150, lambda p: painting(p, '#ffcb3d', 'portrait'))])
    add('INTERIOR_LR_PAINTING', 'lr_painting_night', 'Moonlit hills', 300, 8,
        [pic(lr, 1003, 'PaintingNight', 200, 150, lambda p: painting(p, '#8d55d6', 'night'))])

    add('INTERIOR_LR_GAME', 'lr_tv_retro', 'Retro TV', 0, 0,
        [pic(lr, 1004, 'TvRetro', 190, 250, lambda p: tv(p, 'retro', 'cosy'))], True)
    add('INTERIOR_LR_GAME', 'lr_tv_flat', 'Flat screen', 260, 5,
        [pic(lr, 1004, 'TvFlat', 190, 250, lambda p: tv(p, 'flat', 'fresh'))])
    add('INTERIOR_LR_GAME', 'lr_tv_arcade', 'Arcade machine', 600, 14,
        [pic(lr, 1004, 'TvArcade', 190, 250, lambda p: tv(p, 'arcade', 'starry'))])

    add('INTERIOR_KN_BACKGROUND', 'kn_wall_cosy', 'Cosy kitchen', 0, 0,
        [pic(kn, 2001, 'KitchenCosy', W, H, lambda p: kitchen_wall(p, 'cosy', 'dots'))], True)
    add('INTERIOR_KN_BACKGROUND', 'kn_wall_fresh', 'Mint kitchen', 200, 4,
        [pic(kn, 2001, 'KitchenFresh', W, H, lambda p: kitchen_wall(p, 'fresh', 'tiles'))])
    add('INTERIOR_KN_BACKGROUND', 'kn_wall_starry', 'Starry kitchen', 480, 11,
        [pic(kn, 2001, 'KitchenStarry', W, H, lambda p: kitchen_wall(p, 'starry', 'stars'))])

    add('INTERIOR_KN_FRIDGE', 'kn_fridge_white', 'White fridge', 0, 0,
        [pic(kn, 2003, 'FridgeWhite', 190, 400, lambda p: fridge(p, 'white', 'cosy'))], True)
    add('INTERIOR_KN_FRIDGE', 'kn_fridge_retro', 'Retro fridge', 180, 3,
        [pic(kn, 2003, 'FridgeRetro', 190, 400, lambda p: fridge(p, 'retro', 'fresh'))])
    add('INTERIOR_KN_FRIDGE', 'kn_fridge_chrome', 'Chrome fridge', 450, 10,
        [pic(kn, 2003, 'FridgeChrome', 190, 400, lambda p: fridge(p, 'chrome', 'starry'))])

    add('INTERIOR_KN_FLOWER', 'kn_flower_daisy', 'Daisy', 0, 0,
        [pic(kn, 2002, 'FlowerDaisy', 120, 180, lambda p: flower(p, 'daisy', 'cosy'))], True)
    add('INTERIOR_KN_FLOWER', 'kn_flower_cactus', 'Cactus', 90, 2,
        [pic(kn, 2002, 'FlowerCactus', 120, 180, lambda p: flower(p, 'cactus', 'fresh'))])
    add('INTERIOR_KN_FLOWER', 'kn_flower_sunflower', 'Sunflower', 240, 7,
        [pic(kn, 2002, 'FlowerSunflower', 120, 180, lambda p: flower(p, 'sunflower', 'starry'))])

    add('INTERIOR_BR_BACKGROUND', 'br_wall_sky', 'Sky blue', 0, 0,
        [pic(br, 3006, 'WallSky', W, H, lambda p: bedroom_wall(p, 'sky', 'clouds')),
         pic(br, 3007, 'FloorSky', W, 380, lambda p: planks(p, 380, '#c98a4b', '#47b5e8'))], True)
    add('INTERIOR_BR_BACKGROUND', 'br_wall_fresh', 'Mint dreams', 180, 3,
        [pic(br, 3006, 'WallFresh', W, H, lambda p: bedroom_wall(p, 'fresh', 'leaves')),
         pic(br, 3007, 'FloorFresh', W, 380, lambda p: carpet(p, 380, '#9fdcc0', 'checks'))])
    add('INTERIOR_BR_BACKGROUND', 'br_wall_starry', 'Starry dreams', 450, 10,
        [pic(br, 3006, 'WallStarry', W, H, lambda p: bedroom_wall(p, 'starry', 'stars')),
         pic(br, 3007, 'FloorStarry', W, 380, lambda p: carpet(p, 380, '#6a4fb0', 'dots'))])

    add('INTERIOR_BR_BED', 'br_bed_wood', 'Wooden bed', 0, 0,
        [pic(br, 3001, 'BedWood', 400, 260, lambda p: bed(p, '#c98a4b', '#f4f8ff', 'plain'))], True)
    add('INTERIOR_BR_BED', 'br_bed_heart', 'Heart bed', 240, 5,
        [pic(br, 3001, 'BedHeart', 400, 260, lambda p: bed(p, '#ffb3cf', '#ffffff', 'heart'))])
    add('INTERIOR_BR_BED', 'br_bed_royal', 'Royal bed', 560, 13,
        [pic(br, 3001, 'BedRoyal', 400, 260, lambda p: bed(p, '#8d55d6', '#fff6e0', 'royal'))])

    add('INTERIOR_BR_BLANKET', 'br_blanket_patchwork', 'Patchwork quilt', 0, 0,
        [pic(br, 3002, 'BlanketPatchwork', 380, 110, lambda p: blanket(p, '#ff6f5e', 'patchwork', '#ffffff'))], True)
    add('INTERIOR_BR_BLANKET', 'br_blanket_stripes', 'Striped blanket', 110, 2,
        [pic(br, 3002, 'BlanketStripes', 380, 110, lambda p: blanket(p, '#33bfa5', 'stripes', '#fff0f6'))])
    add('INTERIOR_BR_BLANKET', 'br_blanket_stars', 'Starry blanket', 320, 9,
        [pic(br, 3002, 'BlanketStars', 380, 110, lambda p: blanket(p, '#3c4090', 'stars', '#e9e4ff'))])

    add('INTERIOR_BR_CLOSET', 'br_closet_wood', 'Wooden wardrobe', 0, 0,
        [pic(br, 3003, 'ClosetWood', 170, 400, lambda p: closet(p, '#c98a4b', '#ffd23f', 'plain'))], True)
    add('INTERIOR_BR_CLOSET', 'br_closet_white', 'Heart wardrobe', 200, 4,
        [pic(br, 3003, 'ClosetHeart', 170, 400, lambda p: closet(p, '#f4f0ea', '#ff8fb1', 'hearts'))])
    add('INTERIOR_BR_CLOSET', 'br_closet_stars', 'Starry wardrobe', 480, 12,
        [pic(br, 3003, 'ClosetStars', 170, 400, lambda p: closet(p, '#4a4fa3', '#ffcb3d', 'stars'))])

    for key, name, price, level, kind, theme, wood, default in (
            ('br_lamp_mushroom', 'Mushroom lamp', 0, 0, 'mushroom', 'cosy', '#c98a4b', True),
            ('br_lamp_classic', 'Reading lamp', 130, 3, 'classic', 'fresh', '#e3c79c', False),
            ('br_lamp_moon', 'Moon lamp', 380, 11, 'moon', 'starry', '#8a5a3c', False)):
        base = 'Lamp' + kind.capitalize()
        add('INTERIOR_BR_LAMP', key, name, price, level,
            [pic(br, 3008, base + 'Table', 110, 130, lambda p, wood=wood: nightstand(p, wood)),
             pic(br, 3004, base + 'On', 100, 150, lambda p, kind=kind, theme=theme: lamp(p, kind, True, theme)),
             pic(br, 3005, base + 'Off', 100, 150, lambda p, kind=kind, theme=theme: lamp(p, kind, False, theme))],
            default)

    add('INTERIOR_BA_WALL', 'ba_wall_blue', 'Blue tiles', 0, 0,
        [pic(ba, 4001, 'WallBlue', W, H, lambda p: bathroom_wall(p, 'aqua', 'tiles')),
         pic(ba, 4003, 'FloorBlue', W, 360, lambda p: tiled_floor(p, 360, '#e8f4fa', '#b8dcef', '#47b5e8'))], True)
    add('INTERIOR_BA_WALL', 'ba_wall_fresh', 'Mint tiles', 170, 3,
        [pic(ba, 4001, 'WallFresh', W, H, lambda p: bathroom_wall(p, 'fresh', 'tiles')),
         pic(ba, 4003, 'FloorFresh', W, 360, lambda p: tiled_floor(p, 360, '#eafaf2', '#bfe8d4', '#ff8fb1'))])
    add('INTERIOR_BA_WALL', 'ba_wall_starry', 'Starry tiles', 440, 10,
        [pic(ba, 4001, 'WallStarry', W, H, lambda p: bathroom_wall(p, 'starry', 'stars')),
         pic(ba, 4003, 'FloorStarry', W, 360, lambda p: tiled_floor(p, 360, '#d8d4f4', '#a8a2e0', '#ffcb3d'))])

    add('INTERIOR_BA_TOILET', 'ba_toilet_white', 'White toilet', 0, 0,
        [pic(ba, 4005, 'ToiletWhite', 150, 210, lambda p: toilet(p, '#f4f8fc', '#f4f8fc'))], True)
    add('INTERIOR_BA_TOILET', 'ba_toilet_mint', 'Mint toilet', 140, 3,
        [pic(ba, 4005, 'ToiletMint', 150, 210, lambda p: toilet(p, '#f4f8fc', '#33bfa5'))])
    add('INTERIOR_BA_TOILET', 'ba_toilet_golden', 'Golden throne', 520, 13,
        [pic(ba, 4005, 'ToiletGolden', 150, 210, lambda p: toilet(p, '#ffd23f', '#8d55d6'))])

    add('INTERIOR_BA_AID', 'ba_aid_box', 'First aid box', 0, 0,
        [pic(ba, 4002, 'AidBox', 130, 130, lambda p: aid_box(p, '#f4f8fc', 'cross'))], True)
    add('INTERIOR_BA_AID', 'ba_aid_mint', 'Mint cabinet', 110, 2,
        [pic(ba, 4002, 'AidMint', 130, 130, lambda p: aid_box(p, '#33bfa5', 'plus'))])
    add('INTERIOR_BA_AID', 'ba_aid_heart', 'Heart cabinet', 300, 8,
        [pic(ba, 4002, 'AidHeart', 130, 130, lambda p: aid_box(p, '#ffd6e6', 'heart'))])

    add('INTERIOR_BA_SHOWER', 'ba_shower_chrome', 'Chrome shower', 0, 0,
        [pic(ba, 4006, 'ShowerChrome', 90, 160, lambda p: shower(p, '#c8d0dc', 'round'))], True)
    add('INTERIOR_BA_SHOWER', 'ba_shower_duck', 'Duck shower', 150, 4,
        [pic(ba, 4006, 'ShowerDuck', 90, 160, lambda p: shower(p, '#47b5e8', 'duck'))])
    add('INTERIOR_BA_SHOWER', 'ba_shower_flower', 'Flower shower', 360, 11,
        [pic(ba, 4006, 'ShowerFlower', 90, 160, lambda p: shower(p, '#33bfa5', 'flower'))])

    add('INTERIOR_BA_SOAP', 'ba_soap_bar', 'Soap bar', 0, 0,
        [pic(ba, 4004, 'SoapBar', 100, 70, lambda p: soap(p, '#ff9ab8', 'bar'))], True)
    add('INTERIOR_BA_SOAP', 'ba_soap_duck', 'Duck soap', 80, 2,
        [pic(ba, 4004, 'SoapDuck', 100, 70, lambda p: soap(p, '#ffd23f', 'duck'))])
    add('INTERIOR_BA_SOAP', 'ba_soap_heart', 'Heart soap', 200, 6,
        [pic(ba, 4004, 'SoapHeart', 100, 70, lambda p: soap(p, '#ff5f7e', 'heart'))])
    return catalogue


# The items' names in Russian, shown in the room shops when the device speaks Russian.
RUSSIAN_NAMES = {
    'lr_wall_sunny': 'Солнечные полоски', 'lr_wall_leaves': 'Мятные листья', 'lr_wall_stars': 'Звёздная ночь',
    'lr_floor_oak': 'Дубовый пол', 'lr_floor_rug': 'Круглый коврик', 'lr_floor_carpet': 'Бархатный ковёр',
    'lr_couch_red': 'Красный диван', 'lr_couch_teal': 'Бирюзовый диван', 'lr_couch_royal': 'Королевский диван',
    'lr_painting_hills': 'Солнечные холмы', 'lr_painting_portrait': 'Портрет питомца',
    'lr_painting_night': 'Холмы под луной',
    'lr_tv_retro': 'Старый телевизор', 'lr_tv_flat': 'Плоский экран', 'lr_tv_arcade': 'Игровой автомат',
    'kn_wall_cosy': 'Уютная кухня', 'kn_wall_fresh': 'Мятная кухня', 'kn_wall_starry': 'Звёздная кухня',
    'kn_fridge_white': 'Белый холодильник', 'kn_fridge_retro': 'Ретро-холодильник',
    'kn_fridge_chrome': 'Хромированный холодильник',
    'kn_flower_daisy': 'Ромашка', 'kn_flower_cactus': 'Кактус', 'kn_flower_sunflower': 'Подсолнух',
    'br_wall_sky': 'Небесная', 'br_wall_fresh': 'Мятные сны', 'br_wall_starry': 'Звёздные сны',
    'br_bed_wood': 'Деревянная кровать', 'br_bed_heart': 'Кровать-сердце', 'br_bed_royal': 'Королевская кровать',
    'br_blanket_patchwork': 'Лоскутное одеяло', 'br_blanket_stripes': 'Полосатое одеяло',
    'br_blanket_stars': 'Звёздное одеяло',
    'br_closet_wood': 'Деревянный шкаф', 'br_closet_white': 'Шкаф с сердечками', 'br_closet_stars': 'Звёздный шкаф',
    'br_lamp_mushroom': 'Лампа-гриб', 'br_lamp_classic': 'Лампа для чтения', 'br_lamp_moon': 'Лампа-луна',
    'ba_wall_blue': 'Голубая плитка', 'ba_wall_fresh': 'Мятная плитка', 'ba_wall_starry': 'Звёздная плитка',
    'ba_toilet_white': 'Белый унитаз', 'ba_toilet_mint': 'Мятный унитаз', 'ba_toilet_golden': 'Золотой трон',
    'ba_aid_box': 'Аптечка', 'ba_aid_mint': 'Мятный шкафчик', 'ba_aid_heart': 'Шкафчик-сердце',
    'ba_shower_chrome': 'Хромированный душ', 'ba_shower_duck': 'Душ-утёнок', 'ba_shower_flower': 'Душ-цветок',
    'ba_soap_bar': 'Кусок мыла', 'ba_soap_duck': 'Мыло-утёнок', 'ba_soap_heart': 'Мыло-сердце',
}


def catalogue_plist(type_name, entries):
    records = {}
    for entry in entries:
        records[entry['key']] = {
            'Name': entry['name'],
            'RussianName': RUSSIAN_NAMES[entry['key']],
            'Price': str(entry['price']),
            'IsLocked': 'false' if entry['default'] else 'true',
            'IsEnabled': 'false',
            'IsNewItem': 'false',
            'IsDefault': 'true' if entry['default'] else 'false',
            'IsLockedByLevel': 'true' if entry['level'] > 1 else 'false',
            'LockedByLevel': str(max(entry['level'], 1)),
            'Patterns': [{'PatternPicturePath': 'shop/' + file, 'TagToReplace': str(tag)}
                         for tag, file, _ in entry['pictures']],
        }
    return plist({'Version': '2', 'ItemType': type_name, 'ItemDictionary': records})


CATALOGUE_FILES = {
    'INTERIOR_LR_GAME': 'living_room/InteriorLivingRoomGames.plist',
    'INTERIOR_LR_FLOOR': 'living_room/InteriorLivingRoomFloor.plist',
    'INTERIOR_LR_PAINTING': 'living_room/InteriorLivingRoomPaint.plist',
    'INTERIOR_LR_COUCH': 'living_room/InteriorLivingRoomChair.plist',
    'INTERIOR_LR_WALL': 'living_room/InteriorLivingRoomWall.plist',
    'INTERIOR_KN_FLOWER': 'kitchen/InteriorKitchenFlower.plist',
    'INTERIOR_KN_FRIDGE': 'kitchen/InteriorKitchenFrige.plist',
    'INTERIOR_KN_BACKGROUND': 'kitchen/InteriorKitchenWall.plist',
    'INTERIOR_BR_BED': 'bedroom/InteriorBedroomBed.plist',
    'INTERIOR_BR_BLANKET': 'bedroom/InteriorBedroomBlanket.plist',
    'INTERIOR_BR_CLOSET': 'bedroom/InteriorBedroomCloset.plist',
    'INTERIOR_BR_LAMP': 'bedroom/InteriorBedroomLamp.plist',
    'INTERIOR_BR_BACKGROUND': 'bedroom/InteriorBedroomWall.plist',
    'INTERIOR_BA_AID': 'bathroom/InteriorBathroomAid.plist',
    'INTERIOR_BA_SHOWER': 'bathroom/InteriorBathroomShower.plist',
    'INTERIOR_BA_SOAP': 'bathroom/InteriorBathroomSoap.plist',
    'INTERIOR_BA_TOILET': 'bathroom/InteriorBathroomToilet.plist',
    'INTERIOR_BA_WALL': 'bathroom/InteriorBathroomWall.plist',
}


def files():
    outputs = {}
    for type_name, entries in items().items():
        outputs['plist/interior/' + CATALOGUE_FILES[type_name]] = lambda t=type_name, e=entries: catalogue_plist(t, e)
        for entry in entries:
            for _, file, make in entry['pictures']:
                outputs[file[:-len('.png')] + '.svg'] = make
    return outputs


def preview(room, choice, folder, output):
    """Composes the room as the player sees it, with the items of one rank (0 the defaults) of every
    type, from pictures already written to `folder` and rendered to PNG beside their SVG."""
    placed = []
    for type_name, entries in items().items():
        entry = entries[min(choice, len(entries) - 1)]
        for tag, file, _ in entry['pictures']:
            if tag in LAYOUT[room]:
                (x, y), z = LAYOUT[room][tag]
                placed.append((z, tag, file, x, y))
    body = []
    for z, tag, file, x, y in sorted(placed):
        source = os.path.join(folder, file[:-len('.png')] + '.svg')
        with open(source, encoding='utf-8') as picture:
            head = picture.read(300)
        width = float(head.split('width="')[1].split('"')[0])
        height = float(head.split('height="')[1].split('"')[0])
        body.append('<image href="%s" x="%g" y="%g" width="%g" height="%g"/>'
                    % (source, x - width / 2, H - y - height / 2, width, height))
    with open(output, 'w', encoding='utf-8') as out:
        out.write(svg(W, H, ''.join(body)))


if __name__ == '__main__':
    if len(sys.argv) == 6 and sys.argv[1] == '--preview':
        preview(sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5])
    else:
        run(files())

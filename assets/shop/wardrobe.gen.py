#!/usr/bin/env python3
"""The wardrobe's own pictures and its layout: the seven slot buttons (a plain and a chosen look),
the bottom panel with its arrows, buy and level-locked buttons (the on/off toggles are the
settings' own, shop/toggle), the colour-picker buttons, the colour swatch with its chosen and owned marks.

Swatches are drawn white so that the tint the game gives them is the colour itself. The layout
file places the slot buttons in a column on the left, the pet in the middle and the picker on the
right, for the 540 x 960 design screen."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shopart import Paint, circle, darker, ellipse, ink, lighter, path, rect, run, svg  # noqa: E402

TEXT = 'font-family="DejaVu Sans" font-weight="bold" text-anchor="middle"'
ICON = '#4a6fa5'


def words(x, y, size, text, fill='#ffffff', line='#1e5e0e'):
    return ('<text x="%g" y="%g" %s font-size="%g" fill="%s" stroke="%s" stroke-width="2.4" paint-order="stroke">%s</text>'
            % (x, y, TEXT, size, fill, line, text))


def pill(p, w, h, top, bottom, line):
    return (rect(2, 5, w - 4, h - 6, darker(bottom, 0.5), radius=(h - 6) / 2, extra='opacity="0.25"')
            + rect(2, 2, w - 4, h - 6, p.vertical(top, bottom), line, 3, (h - 6) / 2)
            + rect(12, 6, w - 24, (h - 6) * 0.3, '#ffffff', radius=(h - 6) * 0.15, extra='opacity="0.35"'))


# ---- slot icons, drawn into a 90 x 90 square

def shirt(c):
    return path('M28,30 L40,22 Q45,28 50,22 L62,30 L68,42 L60,46 V68 H30 V46 L22,42 Z', c, ink(c), 3)


def hat(c):
    return (ellipse(45, 60, 28, 8, darker(c, 0.2), ink(c), 3)
            + path('M27,58 Q27,28 45,26 Q63,28 63,58 Z', c, ink(c), 3) + circle(45, 24, 6, '#ffffff', ink(c), 2.5))


def eye(c):
    return (path('M18,45 Q45,20 72,45 Q45,70 18,45 Z', '#ffffff', ink(c), 3)
            + circle(45, 45, 11, c, ink(c), 2.5) + circle(45, 45, 5, '#2e2e34') + circle(41, 41, 2.5, '#ffffff'))


def scarf(c):
    return (path('M20,34 Q45,48 70,34 L70,44 Q45,58 20,44 Z', c, ink(c), 3)
            + path('M52,48 L60,72 L50,74 L44,50 Z', darker(c, 0.15), ink(c), 3))


def glove(c):
    return (path('M30,68 V40 Q30,34 35,34 V26 Q35,22 39,22 Q43,22 43,26 V34 H47 V24 Q47,20 51,20 Q55,20 55,24 V36 '
                 'L60,30 Q64,27 66,31 L58,48 V68 Z', c, ink(c), 3)
            + rect(28, 62, 32, 10, lighter(c, 0.4), ink(c), 2.5, 4))


def boot(c):
    return path('M30,20 H50 V52 L68,58 Q72,60 72,66 V70 H28 V66 Z', c, ink(c), 3) + rect(28, 64, 44, 6, darker(c, 0.3))


def glasses(c):
    return (circle(30, 46, 13, '#dff3ff', ink(c), 4) + circle(60, 46, 13, '#dff3ff', ink(c), 4)
            + path('M43,44 Q45,40 47,44', 'none', ink(c), 4))


SLOT_ICONS = [shirt, hat, eye, scarf, glove, boot, glasses]


def slot_button(icon, chosen):
    def make():
        p = Paint()
        plate = '#ffd36b' if chosen else '#e9f4ff'
        edge = '#c27a00' if chosen else '#7fa6cf'
        body = (rect(5, 8, 80, 80, darker(plate, 0.5), radius=18, extra='opacity="0.25"')
                + rect(5, 5, 80, 80, p.lit(plate, 0.5, 0.15), edge, 3.5, 18)
                + rect(14, 10, 62, 12, '#ffffff', radius=6, extra='opacity="0.45"')
                + icon('#ff8a3c' if chosen else ICON))
        return svg(90, 90, body, p.text())
    return make


def panel():
    p = Paint()
    body = (rect(0, 8, 540, 92, p.vertical('#fff3dc', '#ffd9a8'), '#b0662a', 3, 18)
            + rect(14, 14, 512, 12, '#ffffff', radius=6, extra='opacity="0.45"'))
    return svg(540, 100, body, p.text())


def arrow(pointing_left):
    def make():
        p = Paint()
        d = 'M44,12 L16,35 L44,58 Z' if pointing_left else 'M16,12 L44,35 L16,58 Z'
        body = path(d, p.lit('#ffb13c', 0.5), '#a34a00', 3.5) + path(d, 'none', '#ffffff', 1.2, 'opacity="0.5"')
        return svg(60, 70, body, p.text())
    return make


def buy_button():
    p = Paint()
    return svg(150, 64, pill(p, 150, 64, '#9af06a', '#36a11d', '#1e5e0e'), p.text())


def locked_button():
    p = Paint()
    steel = '#9aa8bd'
    body = (pill(p, 150, 64, '#d7deea', '#7d8aa3', '#474e5c')
            + path('M26,30 V24 A9,9 0 0 1 44,24 V30', 'none', '#474e5c', 4)
            + rect(22, 28, 26, 22, p.lit(steel, 0.5), '#474e5c', 2.5, 5))
    return svg(150, 64, body, p.text())


def palette(close):
    def make():
        p = Paint()
        body = (path('M40,8 Q72,8 72,38 Q72,52 58,52 Q50,52 50,60 Q50,72 38,72 Q8,70 8,40 Q8,8 40,8 Z',
                     p.lit('#f6e2c0', 0.4), '#8a5a22', 3)
                + circle(26, 28, 6, '#ff5a5a') + circle(42, 20, 6, '#ffd21f') + circle(58, 30, 6, '#4fc3f7')
                + circle(24, 48, 6, '#7ed957'))
        if close:
            body += circle(58, 60, 15, '#ff6a4b', '#7a1a0c', 3) + path('M52,54 L64,66 M64,54 L52,66', 'none', '#ffffff', 4)
        return svg(80, 80, body, p.text())
    return make


def swatch():
    # Light grey: tinted it shows the colour, and under the overlay shader (the pressed look) a
    # lighter, brighter shade of it instead of plain white.
    return svg(70, 70, circle(35, 35, 30, '#e6e6e6', '#3a3a3a', 3.5)
               + ellipse(26, 24, 10, 6, '#ffffff', extra='opacity="0.6"'))


def chosen_mark():
    return svg(70, 70, circle(35, 35, 33, 'none', '#ffd21f', 5) + circle(35, 35, 35, 'none', '#a34a00', 1.5))


def owned_mark():
    p = Paint()
    return svg(28, 28, circle(14, 14, 12, p.lit('#5cc23a', 0.4), '#1e5e0e', 2)
               + path('M8,14 L12,19 L20,9', 'none', '#ffffff', 3.5), p.text())


# Layout tags: slot buttons in their table order down the left, the pet in the middle.
SLOT_TAGS = [10010, 10013, 10011, 10015, 10016, 10017, 10012]


def layout():
    nodes = [{'name': 'slot%d' % n, 'tag': tag, 'position': [55, 770 - 92 * n]} for n, tag in enumerate(SLOT_TAGS)]
    nodes += [
        {'name': 'rightArrowAnchor', 'tag': 10005, 'position': [540, 50]},
        {'name': 'leftArrowAnchor', 'tag': 10006, 'position': [0, 50]},
        {'name': 'colourPicker', 'tag': 10008, 'position': [485, 640]},
        {'name': 'pet', 'tag': 10020, 'position': [300, 315]},
    ]
    return json.dumps({'type': 'node', 'name': 'wardrobe', 'children': nodes}, indent=1) + '\n'


def files():
    outputs = {}
    for n, icon in enumerate(SLOT_ICONS, 1):
        outputs['wearable/buttons/ShopSquarePlane2%04d.svg' % n] = slot_button(icon, False)
        outputs['wearable/buttons/ShopSquarePlane1%04d.svg' % n] = slot_button(icon, True)
    outputs.update({
        'wearable/BackShopRow100.svg': panel,
        'wearable/ButShopArrowLeft.svg': arrow(True),
        'wearable/ButShopArrowRight.svg': arrow(False),
        'wearable/ButGreenBuy.svg': buy_button,
        'wearable/PictLocked.svg': locked_button,
        'wearable/ColorPicker.svg': palette(False),
        'wearable/ColorPickerClose.svg': palette(True),
        'wearable/ColorPickerNew.svg': swatch,
        'wearable/ColorPickerChosen.svg': chosen_mark,
        'wearable/ColorPickerV.svg': owned_mark,
        'wearable/Clothes.json': layout,
    })
    return outputs


if __name__ == '__main__':
    run(files())

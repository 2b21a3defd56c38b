#!/usr/bin/env python3
"""The pictures of the shop's screens: the top bar and its coins button, the main screen's four
category cards and new-item star, the six food category cards, the goods rows (divider, buy and
locked buttons, coin, stock badge, meter icons) and the coin packs with their bonus badges.

Cards and buttons share one look with the rest of the shop: round corners, a lit gradient, a deep
outline of the same hue, a glossy highlight on top. Category cards leave a plate near their
bottom edge for the caption the game writes 14 points above it; the buy button leaves its right
two thirds for the price and the locked button its middle for the level."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from shopart import (Paint, circle, darker, ellipse, ground_shadow, group, heart_path, ink, lighter,  # noqa: E402
                     load_generator, path, rect, rounded_rect_path, run, shine, shine_arc, star_path, svg)


GOODS = load_generator(os.path.join(HERE, 'temp_goods', 'goods.gen.py'))


def good(name, x, y, size):
    """A goods picture of the catalogue, drawn into the square at (x, y)."""
    text = GOODS.PICTURES[name]()
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="110" height="110"'
    return text.replace(head, '<svg x="%g" y="%g" width="%g" height="%g"' % (x, y, size, size), 1)


TEXT = 'font-family="DejaVu Sans" font-weight="bold" text-anchor="middle"'


def label(x, y, size, words, fill='#ffffff', line='#1e5e0e', width=2.2):
    return ('<text x="%g" y="%g" %s font-size="%g" fill="%s" stroke="%s" stroke-width="%g" paint-order="stroke">%s</text>'
            % (x, y, TEXT, size, fill, line, width, words))


# ---------------------------------------------------------------------------------------------
# The frame

def top_bar():
    p = Paint()
    body = (path('M0,0 H540 V112 Q540,126 526,126 H14 Q0,126 0,112 Z', p.vertical('#fff3dc', '#ffd9a8'), '#b0662a', 3)
            + path('M0,116 Q0,130 14,130 H526 Q540,130 540,116', 'none', '#7a3e12', 2, 'opacity="0.35"')
            + rect(12, 10, 516, 14, '#ffffff', radius=7, extra='opacity="0.45"'))
    return svg(540, 134, body, p.text())


def green_pill(p, w, h):
    return (rect(2, 4, w - 4, h - 4, '#1e5e0e', radius=(h - 4) / 2, extra='opacity="0.25"')
            + rect(2, 2, w - 4, h - 6, p.vertical('#9af06a', '#36a11d', '#5cc23a'), '#1e5e0e', 3, (h - 6) / 2)
            + rect(10, 6, w - 20, (h - 6) * 0.32, '#ffffff', radius=(h - 6) * 0.16, extra='opacity="0.32"'))


def coins_button():
    p = Paint()
    return svg(170, 84, green_pill(p, 170, 84), p.text())


def new_star():
    p = Paint()
    body = (path(star_path(24, 25, 21, 9.5), p.lit('#ffd21f', 0.55), '#a34a00', 2.6)
            + path('M16,19 Q19,13 24,11', 'none', '#ffffff', 2.6, 'opacity="0.85"'))
    return svg(48, 48, body, p.text())


# ---------------------------------------------------------------------------------------------
# Category cards

def card(w, h, colour, inner):
    p = Paint()
    # The caption's plate straddles the bottom edge, centred 16 points above it.
    plate_h = 28
    body = (rect(4, 8, w - 8, h - 18, darker(colour, 0.5), radius=26, extra='opacity="0.3"')
            + rect(4, 4, w - 8, h - 18, p.lit(colour, 0.5, 0.2, 0.4, 0.25), ink(colour), 3.5, 26)
            + rect(14, 12, w - 28, 18, '#ffffff', radius=9, extra='opacity="0.35"')
            + inner(p)
            + rect(10, h - 2 - plate_h, w - 20, plate_h, '#4b2a0c', '#ffffff', 2, plate_h / 2,
                   'fill-opacity="0.75"'))
    return svg(w, h, body, p.text())


def main_card(colour, inner):
    return lambda: card(170, 190, colour, inner)


def food_inner(p):
    return good('Apple', 18, 26, 84) + good('Banana', 70, 50, 84)


def potions_inner(p):
    return good('PotionHealth', 14, 30, 82) + good('PotionEnergy', 74, 38, 78)


def cloth_inner(p):
    hat = ('M50,92 C50,62 66,44 86,44 C106,44 122,62 122,92 Z')
    brim = rect(34, 88, 104, 16, p.lit('#4f8ef7'), ink('#4f8ef7'), 3, 8)
    band = rect(50, 78, 72, 12, '#ffd21f', '#a86a00', 2.4, 3)
    pompom = circle(86, 42, 11, p.lit('#ff6fa8'), ink('#ff6fa8'), 2.6)
    scarf = (path('M40,118 C70,128 102,128 132,118 L134,132 C102,142 70,142 38,132 Z', p.lit('#ff5a5a'), ink('#ff5a5a'), 3)
             + path('M104,128 L112,150 L98,152 L92,130 Z', p.lit('#ff5a5a'), ink('#ff5a5a'), 3))
    return (ground_shadow(86, 152, 52, 6) + path(hat, p.lit('#4f8ef7'), ink('#4f8ef7'), 3) + band + brim + pompom
            + scarf + shine(66, 62, 6, 10, 25))


def interior_inner(p):
    wood = '#c98a4b'
    cushion = '#3fb6a8'
    couch = (rect(32, 70, 106, 44, p.lit(cushion), ink(cushion), 3, 16)
             + rect(26, 96, 118, 36, p.lit(cushion, 0.3), ink(cushion), 3, 14)
             + rect(20, 86, 24, 48, p.lit(lighter(cushion, 0.1)), ink(cushion), 3, 11)
             + rect(126, 86, 24, 48, p.lit(lighter(cushion, 0.1)), ink(cushion), 3, 11)
             + rect(34, 132, 10, 14, wood, ink(wood), 2.4, 3) + rect(126, 132, 10, 14, wood, ink(wood), 2.4, 3))
    lamp = (path('M70,30 L100,30 L108,52 L62,52 Z', p.lit('#ffd21f'), '#a86a00', 3)
            + path('M85,52 V68', 'none', '#7a4a1a', 3))
    return ground_shadow(85, 150, 62, 6) + lamp + couch + shine(52, 80, 8, 5, -10)


def food_card(colour, *pictures):
    def inner(p):
        if len(pictures) == 1:
            return good(pictures[0], 32, 18, 106)
        return good(pictures[0], 12, 24, 86) + good(pictures[1], 70, 40, 86)
    return lambda: card(170, 170, colour, inner)


# ---------------------------------------------------------------------------------------------
# Goods rows

def divider():
    p = Paint()
    return svg(540, 6, rect(20, 1, 500, 4, p.horizontal('#e8b27a', '#e8b27a', '#b0662a'), radius=2, extra='opacity="0.8"'),
               p.text())


def coin(p, cx, cy, r):
    """The game's coin, as the rooms' coins button and the prices draw it: gold with a star."""
    return (circle(cx, cy + r * 0.12, r, '#b86a00')
            + circle(cx, cy, r, p.lit('#ffc928', 0.6, 0.25), '#8a4b00', max(1.6, r * 0.12))
            + circle(cx, cy, r * 0.68, 'none', '#d98a00', max(1.2, r * 0.1))
            + path(star_path(cx, cy + r * 0.04, r * 0.5, r * 0.22), '#ffe36a', '#b86a00', max(1, r * 0.08))
            + shine_arc('M%g,%g A%g,%g 0 0 1 %g,%g' % (cx - r * 0.6, cy - r * 0.1, r * 0.62, r * 0.62, cx - r * 0.05,
                                                          cy - r * 0.62), max(1.5, r * 0.14), 0.8))


def buy_button():
    p = Paint()
    return svg(110, 64, green_pill(p, 110, 64), p.text())


def locked_button():
    p = Paint()
    steel = '#9aa8bd'
    # A grey pill with a small padlock at its left end; its middle stays free for the level.
    body = (rect(2, 4, 106, 60, '#2f3440', radius=29, extra='opacity="0.25"')
            + rect(2, 2, 106, 58, p.vertical('#d7deea', '#7d8aa3', steel), '#474e5c', 3, 29)
            + rect(12, 6, 86, 16, '#ffffff', radius=8, extra='opacity="0.4"')
            + path('M10,31 V25 A5,5 0 0 1 20,25 V31', 'none', '#474e5c', 3)
            + rect(6, 30, 18, 15, p.lit(steel, 0.5), '#474e5c', 2.2, 3.5))
    return svg(110, 64, body, p.text())


def stock_badge():
    p = Paint()
    return svg(36, 36, circle(18, 18, 15, p.lit('#ff7a3a', 0.4), '#ffffff', 3) + circle(18, 18, 16.8, 'none', '#9a3a10', 1.6),
               p.text())


def meter_icon(draw):
    def make():
        p = Paint()
        return svg(24, 24, draw(p), p.text())
    return make


def fun_icon(p):
    c = '#ffc21a'
    return (circle(12, 12, 10, p.lit(c), ink(c), 2) + circle(8.5, 10, 1.4, '#5a3200') + circle(15.5, 10, 1.4, '#5a3200')
            + path('M7.5,14 Q12,18.5 16.5,14', 'none', '#5a3200', 1.8))


def hunger_icon(p):
    c = '#ff9a3c'
    return (ellipse(12, 13, 10, 7, '#ffffff', ink('#c8c8c8'), 1.6)
            + path('M6,11 C7,6 17,6 18,11 C17,14 7,14 6,11 Z', p.lit(c), ink(c), 1.6)
            + circle(9, 9.5, 1, '#ffffff', extra='opacity="0.7"'))


def health_icon(p):
    c = '#ff3b4e'
    return path(heart_path(12, 12.5, 20), p.lit(c), ink(c), 2) + shine(8, 8.5, 2, 3, -30)


def energy_icon(p):
    c = '#ffd21f'
    return path('M14,2 L5,14 L11,14 L9,22 L19,9 L13,9 Z', p.lit(c), '#a86a00', 1.8)


# ---------------------------------------------------------------------------------------------
# Coin packs

def coin_pile(p, count, cx, base, r):
    parts = ''
    for i in range(count):
        parts += ellipse(cx, base - i * r * 0.32, r, r * 0.42, p.lit('#ffc928', 0.5), '#8a4b00', 1.8)
    return parts


def pack(draw):
    def make():
        p = Paint()
        return svg(110, 110, ground_shadow(55, 100, 40, 6) + draw(p), p.text())
    return make


def stack(p):
    return coin_pile(p, 4, 55, 90, 24) + coin(p, 55, 50, 17)


def stack_large(p):
    return coin_pile(p, 5, 36, 92, 22) + coin_pile(p, 7, 74, 92, 22) + coin(p, 55, 32, 15)


def pot(p):
    clay = '#5a6e8a'
    return (coin_pile(p, 3, 55, 44, 28) + coin(p, 40, 28, 12) + coin(p, 66, 24, 12)
            + path('M18,46 H92 C92,78 80,100 55,100 C30,100 18,78 18,46 Z', p.lit(clay, 0.35), ink(clay), 3)
            + rect(14, 40, 82, 12, p.lit(lighter(clay, 0.15)), ink(clay), 3, 6) + shine(34, 66, 5, 12, 20))


def bag(p):
    cloth = '#c98a4b'
    return (path('M30,40 C20,56 16,74 22,88 C28,100 82,100 88,88 C94,74 90,56 80,40 Z', p.lit(cloth, 0.35), ink(cloth), 3)
            + path('M38,40 C40,30 70,30 72,40', p.lit(cloth), ink(cloth), 3)
            + path('M34,42 Q55,50 76,42', 'none', '#7a4a1a', 4)
            + coin(p, 46, 22, 11) + coin(p, 64, 20, 11)
            + path(star_path(55, 72, 12, 5.5), '#ffe36a', '#8a4b00', 1.6)
            + shine(36, 60, 5, 11, 20))


def chest(p):
    wood = '#b0662a'
    return (path('M14,52 H96 V92 Q96,98 90,98 H20 Q14,98 14,92 Z', p.lit(wood, 0.3), ink(wood), 3)
            + coin_pile(p, 2, 40, 50, 20) + coin_pile(p, 3, 70, 50, 20) + coin(p, 55, 34, 14)
            + path('M14,52 C14,30 96,30 96,52', 'none', ink(wood), 3)
            + rect(14, 50, 82, 10, '#ffc928', '#8a4b00', 2.4, 3)
            + rect(48, 60, 14, 18, '#ffd21f', '#8a4b00', 2.4, 3) + circle(55, 68, 2.4, '#5a3200'))


def bonus(percent):
    def make():
        p = Paint()
        ribbon = '#ff4b6e'
        # Drawn in the right half of its box: the row centres the box where the coin amount's end
        # reaches into its left half.
        body = (path('M64,10 H132 L125,25 L132,40 H64 L70,25 Z', p.lit(ribbon, 0.4), ink(ribbon), 2.6)
                + label(99, 32, 17, '+%d%%' % percent, '#ffffff', '#8a1030', 2.4))
        return svg(140, 50, body, p.text())
    return make


def files():
    outputs = {
        'shared/BackShopTopNarrow.svg': top_bar,
        'shared/ButGreenForCoins.svg': coins_button,
        'shopMain/StarNewItems.svg': new_star,
        'shopMain/ButShopCategoriesFood.svg': main_card('#ff9a3c', food_inner),
        'shopMain/ButShopCategoriesPotions.svg': main_card('#8a6ff0', potions_inner),
        'shopMain/ButShopCategoriesCloth.svg': main_card('#4fc3f7', cloth_inner),
        'shopMain/ButShopCategoriesInterior.svg': main_card('#7ed957', interior_inner),
        'foodMain/ButShopDrinks.svg': food_card('#4fc3f7', 'OrangeJuice', 'Milk'),
        'foodMain/ButShopSweets.svg': food_card('#ff6fa8', 'Cupcake', 'Lollipop'),
        'foodMain/ButShopFruits.svg': food_card('#ffb13c', 'Apple', 'Pear'),
        'foodMain/ButShopFastFood.svg': food_card('#ff6a4b', 'Burger', 'Fries'),
        'foodMain/ButShopVeges.svg': food_card('#7ed957', 'Carrot', 'Broccoli'),
        'foodMain/ButShopSpecial.svg': food_card('#b08af0', 'BirthdayCake'),
        'temp_goods/ShopDivider.svg': divider,
        'temp_goods/ButGreenBuy1.svg': buy_button,
        'temp_goods/PictLocked.svg': locked_button,
        'temp_goods/PictShopFun.svg': meter_icon(fun_icon),
        'temp_goods/PictShopHunger.svg': meter_icon(hunger_icon),
        'temp_goods/PictShopHealth.svg': meter_icon(health_icon),
        'temp_goods/PictShopEnergy.svg': meter_icon(energy_icon),
        'shopList/BackAmount.svg': stock_badge,
        'temp_goods/PictShopCoinStack.svg': pack(stack),
        'temp_goods/PictShopCoinStackLarge.svg': pack(stack_large),
        'temp_goods/PictShopCoinPot.svg': pack(pot),
        'temp_goods/PictShopCoinBag.svg': pack(bag),
        'temp_goods/PictShopCoinChest.svg': pack(chest),
    }
    for percent in (15, 25, 40, 55):
        outputs['temp_goods/PictPlus%d%%.svg' % percent] = bonus(percent)
    return outputs


if __name__ == '__main__':
    run(files())

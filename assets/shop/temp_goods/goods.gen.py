#!/usr/bin/env python3
"""The goods catalogue "Goods.plist" and one 110 x 110 picture per good.

The table below is the catalogue: category, name, picture, the five effects, price, unlock price
and unlock level. Goods are numbered in table order from 1; the room carousels and shop lists show
each category in that order. Two places depend on positions: the kitchen's tutorial gives two of
the thirteenth food (the fifth fruit, Banana, after the eight drinks) and the bathroom's tutorial two of the second potion
(the healing potion); the low-energy screen shows the energy potion's picture, PotionEnergy.png.

Balance: a meal fills 25 to 45 satiety, a snack or fruit 12 to 22, a drink 8 to 15; vegetables and
fruit add health, sweets add fun but no health, fast food fills well and little else, potions heal
(and one of them restores energy). Prices run from 3 coins for water to 90 for the super potion;
better goods open with the levels, and a good can be unlocked early for about three times its
price plus ten coins a level.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from shopart import (Paint, circle, darker, ellipse, ground_shadow, group, heart_path, ink, lighter, path,  # noqa: E402
                     plist, rect, rounded_rect_path, run, shine, shine_arc, star_path, svg)

SIZE = 110

DRINKS, FRUITS, VEGETABLES, SWEETS, FAST_FOOD, SPECIALS, POTIONS = range(7)

# category, name, picture, fun, satiety, health, energy, experience, price, level
GOODS = [
    (DRINKS, 'Water', 'Water', 0, 8, 3, 2, 1, 3, 0),
    (DRINKS, 'Milk', 'Milk', 2, 12, 6, 4, 1, 6, 0),
    (DRINKS, 'Orange juice', 'OrangeJuice', 4, 10, 8, 6, 2, 8, 2),
    (DRINKS, 'Cocoa', 'Cocoa', 12, 12, 2, 5, 2, 12, 4),
    (DRINKS, 'Lemonade', 'Lemonade', 15, 8, 0, 10, 2, 14, 6),
    (DRINKS, 'Berry smoothie', 'Smoothie', 8, 15, 12, 8, 3, 20, 9),
    (FRUITS, 'Apple', 'Apple', 2, 15, 8, 3, 2, 6, 0),
    (FRUITS, 'Pear', 'Pear', 3, 16, 7, 3, 2, 7, 0),
    (FRUITS, 'Orange', 'Orange', 4, 14, 10, 4, 2, 8, 1),
    (FRUITS, 'Plum', 'Plum', 5, 12, 8, 3, 2, 8, 2),
    (FRUITS, 'Banana', 'Banana', 4, 20, 6, 10, 2, 8, 0),
    (FRUITS, 'Strawberries', 'Strawberries', 10, 12, 8, 3, 3, 10, 4),
    (FRUITS, 'Grapes', 'Grapes', 8, 14, 8, 6, 3, 12, 6),
    (VEGETABLES, 'Carrot', 'Carrot', 0, 18, 10, 3, 2, 6, 0),
    (VEGETABLES, 'Tomato', 'Tomato', 2, 15, 8, 2, 2, 7, 0),
    (VEGETABLES, 'Cucumber', 'Cucumber', 0, 14, 8, 4, 2, 7, 1),
    (VEGETABLES, 'Corn', 'Corn', 3, 22, 6, 6, 3, 10, 3),
    (VEGETABLES, 'Broccoli', 'Broccoli', 0, 20, 14, 4, 3, 12, 5),
    (VEGETABLES, 'Pumpkin', 'Pumpkin', 4, 30, 10, 8, 4, 16, 8),
    (SWEETS, 'Candy', 'Candy', 18, 4, 0, 4, 1, 8, 0),
    (SWEETS, 'Lollipop', 'Lollipop', 20, 3, 0, 3, 1, 9, 0),
    (SWEETS, 'Cupcake', 'Cupcake', 22, 12, 0, 6, 2, 14, 2),
    (SWEETS, 'Donut', 'Donut', 24, 14, 0, 8, 2, 16, 4),
    (SWEETS, 'Ice cream', 'IceCream', 28, 10, 0, 4, 3, 18, 6),
    (SWEETS, 'Chocolate cake', 'ChocolateCake', 35, 20, 0, 10, 4, 30, 10),
    (FAST_FOOD, 'Fries', 'Fries', 10, 25, 0, 6, 2, 14, 0),
    (FAST_FOOD, 'Hot dog', 'HotDog', 8, 32, 0, 8, 3, 18, 1),
    (FAST_FOOD, 'Pizza slice', 'Pizza', 12, 35, 2, 8, 3, 20, 3),
    (FAST_FOOD, 'Burger', 'Burger', 10, 45, 2, 10, 4, 26, 5),
    (FAST_FOOD, 'Taco', 'Taco', 14, 38, 4, 8, 4, 24, 7),
    (SPECIALS, 'Pancakes', 'Pancakes', 16, 30, 4, 10, 4, 28, 6),
    (SPECIALS, 'Sushi', 'Sushi', 10, 30, 10, 8, 4, 30, 8),
    (SPECIALS, 'Salad bowl', 'Salad', 4, 28, 22, 6, 4, 26, 10),
    (SPECIALS, 'Golden apple', 'GoldenApple', 20, 25, 25, 25, 6, 60, 15),
    (SPECIALS, 'Birthday cake', 'BirthdayCake', 40, 40, 5, 15, 8, 80, 20),
    (POTIONS, 'Energy potion', 'PotionEnergy', 0, 0, 10, 50, 3, 30, 0),
    (POTIONS, 'Healing potion', 'PotionHealth', 0, 0, 50, 0, 3, 35, 0),
    (POTIONS, 'Cough syrup', 'PotionSyrup', 0, 2, 30, 5, 2, 18, 1),
    (POTIONS, 'Giggle potion', 'PotionFun', 45, 0, 10, 5, 3, 30, 3),
    (POTIONS, 'Sleepy tea', 'PotionTea', 5, 6, 15, 35, 3, 28, 5),
    (POTIONS, 'Super potion', 'PotionSuper', 20, 10, 80, 40, 6, 90, 10),
    # Added later, after every good above, so that the item numbers the saved unlocks name stay.
    (DRINKS, 'Apple juice', 'AppleJuice', 4, 10, 8, 5, 2, 9, 3),
    (DRINKS, 'Milkshake', 'Milkshake', 16, 16, 2, 6, 3, 18, 7),
    (FRUITS, 'Cherries', 'Cherries', 8, 10, 8, 4, 2, 9, 2),
    (FRUITS, 'Pineapple', 'Pineapple', 8, 18, 10, 6, 3, 14, 5),
    (FRUITS, 'Watermelon', 'Watermelon', 12, 22, 8, 4, 3, 16, 8),
    (VEGETABLES, 'Peas', 'Peas', 0, 16, 14, 4, 2, 9, 2),
    (SWEETS, 'Cookie', 'Cookie', 16, 8, 0, 4, 1, 7, 1),
    (SWEETS, 'Chocolate bar', 'ChocolateBar', 26, 8, 0, 10, 2, 15, 3),
    (SWEETS, 'Jelly beans', 'JellyBeans', 22, 4, 0, 6, 2, 12, 5),
    (FAST_FOOD, 'Sandwich', 'Sandwich', 6, 30, 6, 6, 3, 16, 2),
    (SPECIALS, 'Spaghetti', 'Spaghetti', 12, 40, 6, 12, 4, 32, 9),
    (SPECIALS, 'Vegetable soup', 'Soup', 4, 30, 20, 6, 4, 28, 11),
    (SPECIALS, 'Rainbow jelly', 'RainbowJelly', 30, 20, 5, 10, 5, 45, 13),
    # Its bubbles fill the tummy with air: the pet is less full afterwards.
    (POTIONS, 'Fizzy potion', 'PotionFizzy', 15, -10, 25, 10, 3, 26, 4),
]


def unlock_price(price, level):
    return 0 if level == 0 else price * 3 + level * 10


def catalogue():
    data = {'NumberOfGoods': str(len(GOODS)), 'NumberOfCategories': '7'}
    for number, (category, name, picture, fun, satiety, health, energy, experience, price, level) in \
            enumerate(GOODS, 1):
        j = str(number)
        data.update({
            'GoodType_' + j: str(category),
            'Name_' + j: name,
            'FileName_' + j: picture + '.png',
            # Shown after the signed value in the shop, as in "+20%".
            'FunDescription_' + j: '%',
            'SatietyDescription_' + j: '%',
            'HealthDescription_' + j: '%',
            'EnergyDescription_' + j: '%',
            'ExperienceDescription_' + j: ' XP',
            'FunPercent_' + j: str(fun),
            'SatietyPercent_' + j: str(satiety),
            'HealthPercent_' + j: str(health),
            'EnergyPercent_' + j: str(energy),
            'ExperiencePercent_' + j: str(experience),
            'PriceValue_' + j: str(price),
            'UnlockPriceValue_' + j: str(unlock_price(price, level)),
            'UnlockLevelValue_' + j: str(level),
        })
    return plist(data)


# ---------------------------------------------------------------------------------------------
# Pictures: each draws into a 110 x 110 square, resting on a soft shadow near the bottom.

LEAF = '#5cc23a'
STEM = '#8a5a2b'


def leaf(p, x, y, length, angle, colour=LEAF):
    d = 'M0,0 C%g,%g %g,%g %g,0 C%g,%g %g,%g 0,0 Z' % (
        length * 0.3, -length * 0.45, length * 0.75, -length * 0.4, length, length * 0.75, length * 0.35,
        length * 0.3, length * 0.4)
    vein = 'M%g,0 L%g,%g' % (length * 0.1, length * 0.8, -length * 0.02)
    return group(path(d, p.lit(colour, cx=0.3, cy=0.2), ink(colour), 2.4)
                 + path(vein, 'none', darker(colour, 0.35), 1.6), 'translate(%g %g) rotate(%g)' % (x, y, angle))


def round_fruit(p, colour, cx=55, cy=62, rx=36, ry=34, dimple=True):
    body = ellipse(cx, cy, rx, ry, p.lit(colour), ink(colour), 3)
    if dimple:
        body += path('M%g,%g Q%g,%g %g,%g' % (cx - 8, cy - ry + 4, cx, cy - ry + 10, cx + 8, cy - ry + 4),
                     'none', darker(colour, 0.35), 2.5)
    return body + shine(cx - rx * 0.45, cy - ry * 0.4, rx * 0.22, ry * 0.14)


def apple(p, colour='#ff4b4b'):
    d = ('M55,38 C66,28 92,30 92,58 C92,82 74,98 62,96 C58,95 56,93 55,93 C54,93 52,95 48,96 '
         'C36,98 18,82 18,58 C18,30 44,28 55,38 Z')
    return (ground_shadow(55, 100, 32, 5)
            + path('M55,40 C55,30 57,22 62,16', 'none', STEM, 4.5)
            + leaf(p, 58, 24, 24, -30)
            + path(d, p.lit(colour), ink(colour), 3)
            + shine(36, 52, 8, 12, 20))


def pear():
    p = Paint()
    colour = '#b9d94a'
    d = ('M55,30 C63,30 66,40 67,48 C69,56 88,62 88,80 C88,96 72,102 55,102 C38,102 22,96 22,80 '
         'C22,62 41,56 43,48 C44,40 47,30 55,30 Z')
    body = (ground_shadow(55, 102, 30, 4) + path('M55,32 C55,24 57,18 61,13', 'none', STEM, 4)
            + leaf(p, 57, 20, 22, -35) + path(d, p.lit(colour), ink(colour), 3)
            + shine(38, 72, 6, 11, 15) + circle(66, 86, 2, darker(colour, 0.3)) + circle(46, 90, 1.6, darker(colour, 0.3)))
    return svg(SIZE, SIZE, body, p.text())


def orange():
    p = Paint()
    colour = '#ff9a1f'
    dots = ''.join(circle(55 + 22 * math.cos(a), 62 + 20 * math.sin(a), 1.4, darker(colour, 0.2))
                   for a in (0.3, 1.2, 2.1, 3.3, 4.2, 5.3))
    body = (ground_shadow(55, 100, 32, 5) + round_fruit(p, colour, dimple=False) + dots
            + circle(55, 30, 4, '#6b8a2a') + leaf(p, 56, 29, 20, -20))
    return svg(SIZE, SIZE, body, p.text())


def plum():
    p = Paint()
    colour = '#8a4fd1'
    body = (ground_shadow(55, 100, 30, 5) + path('M55,34 C55,26 57,20 60,16', 'none', STEM, 3.5)
            + leaf(p, 58, 22, 20, -25)
            + ellipse(55, 64, 33, 35, p.lit(colour), ink(colour), 3)
            + path('M55,32 C46,46 46,82 55,98', 'none', darker(colour, 0.25), 2.5, 'opacity="0.7"')
            + shine(40, 52, 7, 11, 20))
    return svg(SIZE, SIZE, body, p.text())


def banana():
    p = Paint()
    colour = '#ffd93b'
    d = ('M20,40 C18,70 42,92 74,90 C86,89 94,84 96,78 C90,80 82,80 76,78 C52,74 34,60 30,36 '
         'C29,30 22,30 20,40 Z')
    inner = 'M28,42 C32,62 50,76 76,80'
    body = (ground_shadow(58, 98, 38, 5)
            + path(d, p.lit(colour, cx=0.3, cy=0.6), ink(colour), 3)
            + path(inner, 'none', darker(colour, 0.22), 2.5)
            + path('M20,40 L18,30 L27,31 Z', '#6b4a22', '#3d2810', 2)
            + path('M96,78 L100,75', 'none', '#5a3a1a', 4)
            + shine_arc('M26,48 C30,64 44,78 64,84', 3, 0.55))
    return svg(SIZE, SIZE, body, p.text())


def strawberry(p, cx, cy, scale):
    colour = '#ff3b5c'
    d = ('M0,-18 C12,-20 22,-12 20,2 C18,16 8,26 0,28 C-8,26 -18,16 -20,2 C-22,-12 -12,-20 0,-18 Z')
    seeds = ''.join(ellipse(x, y, 1.3, 2, '#ffe27a') for x, y in
                    ((-9, -4), (0, -8), (9, -4), (-12, 6), (-3, 4), (6, 6), (13, 4), (-6, 15), (4, 16), (0, 24)))
    top = path('M-12,-17 L-6,-13 L0,-20 L6,-13 L12,-17 L8,-10 L-8,-10 Z', '#4fb52e', '#2c6b18', 2)
    return group(path(d, p.lit(colour), ink(colour), 2.6) + seeds + top + shine(-9, -6, 3, 5, 20),
                 'translate(%g %g) scale(%g)' % (cx, cy, scale))


def strawberries():
    p = Paint()
    body = ground_shadow(55, 100, 38, 5) + strawberry(p, 36, 62, 1.15) + strawberry(p, 72, 68, 1.2)
    return svg(SIZE, SIZE, body, p.text())


def grapes():
    p = Paint()
    colour = '#9b5de5'
    rows = [(4, 36), (3, 50), (3, 64), (2, 78), (1, 90)]
    grapes_svg = ''
    for count, y in rows:
        for i in range(count):
            x = 55 + (i - (count - 1) / 2) * 17
            grapes_svg += circle(x, y, 10, p.lit(colour), ink(colour), 2.4) + circle(x - 4, y - 4, 2.6, '#ffffff',
                                                                                   extra='opacity="0.55"')
    body = (ground_shadow(55, 102, 22, 4) + path('M55,28 C55,20 58,14 62,10', 'none', STEM, 4)
            + leaf(p, 56, 22, 26, -150) + grapes_svg)
    return svg(SIZE, SIZE, body, p.text())


def carrot():
    p = Paint()
    colour = '#ff8a1f'
    d = 'M38,34 C48,28 66,30 74,38 C78,44 76,50 70,58 L36,100 C33,103 29,101 30,97 L36,46 C36,40 35,37 38,34 Z'
    lines = ''.join(path('M%g,%g L%g,%g' % a, 'none', darker(colour, 0.3), 2.2)
                    for a in ((40, 50, 50, 52), (46, 64, 56, 62), (38, 76, 46, 78)))
    tops = ''.join(leaf(p, 58, 33, 26, a, '#4fb52e') for a in (-100, -70, -130))
    body = (ground_shadow(50, 102, 26, 4) + tops + path(d, p.lit(colour), ink(colour), 3) + lines
            + shine_arc('M42,42 L40,70', 3, 0.5))
    return svg(SIZE, SIZE, body, p.text())


def tomato():
    p = Paint()
    colour = '#ff4433'
    calyx = path(star_path(55, 34, 14, 5, 6), '#4fb52e', '#2c6b18', 2)
    body = (ground_shadow(55, 100, 34, 5) + ellipse(55, 64, 38, 33, p.lit(colour), ink(colour), 3)
            + path('M30,50 C36,70 34,84 40,92 M80,50 C74,70 76,84 70,92', 'none', darker(colour, 0.18), 2.2,
                   'opacity="0.6"')
            + calyx + path('M55,34 L57,24', 'none', '#2c6b18', 3.5) + shine(38, 52, 8, 12, 30))
    return svg(SIZE, SIZE, body, p.text())


def cucumber():
    p = Paint()
    colour = '#3fae3a'
    d = 'M24,86 C16,78 20,64 34,52 L70,24 C80,16 94,20 96,30 C98,38 92,46 84,52 L46,84 C38,92 30,92 24,86 Z'
    bumps = ''.join(circle(x, y, 1.8, lighter(colour, 0.5)) for x, y in
                    ((40, 62), (52, 52), (64, 42), (76, 34), (48, 74), (60, 64), (72, 54), (84, 42)))
    body = (ground_shadow(58, 100, 36, 4) + path(d, p.lit(colour), ink(colour), 3) + bumps
            + shine_arc('M32,62 L70,30', 3, 0.45) + ellipse(90, 30, 5, 6, '#d6f0b0', '#2c6b18', 1.6))
    return svg(SIZE, SIZE, body, p.text())


def corn():
    p = Paint()
    colour = '#ffd24a'
    kernels = ''
    for row in range(7):
        for col in range(3):
            x = 47 + col * 8 + (4 if row % 2 else 0) - 2
            y = 30 + row * 8.5
            kernels += ellipse(x, y, 3.6, 3.8, lighter(colour, 0.25), darker(colour, 0.25), 1.2)
    cob = ellipse(55, 56, 16, 36, p.lit(colour), ink(colour), 3)
    husk_left = path('M55,100 C30,96 24,70 34,48 C38,68 44,84 55,100 Z', p.lit('#7ccc46'), '#2f6b1a', 2.6)
    husk_right = path('M55,100 C80,96 86,70 76,48 C72,68 66,84 55,100 Z', p.lit('#6cbf3a'), '#2f6b1a', 2.6)
    body = ground_shadow(55, 102, 26, 4) + cob + kernels + husk_left + husk_right
    return svg(SIZE, SIZE, body, p.text())


def broccoli():
    p = Paint()
    colour = '#3fa845'
    florets = ''.join(circle(x, y, r, p.lit(colour), ink(colour), 2.6)
                      for x, y, r in ((34, 48, 16), (76, 48, 16), (55, 36, 19), (44, 60, 14), (66, 60, 14)))
    stalk = path('M46,64 L42,98 C48,102 62,102 68,98 L64,64 Z', p.lit('#a6d66a'), '#3f6b20', 2.8)
    dots = ''.join(circle(x, y, 2, lighter(colour, 0.4)) for x, y in ((30, 44), (52, 30), (72, 42), (60, 40), (40, 56)))
    body = ground_shadow(55, 102, 24, 4) + stalk + florets + dots
    return svg(SIZE, SIZE, body, p.text())


def pumpkin():
    p = Paint()
    colour = '#ff8c1a'
    lobes = (ellipse(36, 66, 22, 30, p.lit(colour), ink(colour), 3) + ellipse(74, 66, 22, 30, p.lit(colour), ink(colour), 3)
             + ellipse(55, 66, 20, 32, p.lit(lighter(colour, 0.08)), ink(colour), 3))
    body = (ground_shadow(55, 100, 40, 5) + lobes + path('M52,36 C52,28 54,22 60,18 L64,22 C60,26 59,30 59,36 Z',
                                                         '#6b8a2a', '#3a4a14', 2.4)
            + leaf(p, 60, 30, 20, -10) + shine(46, 52, 4, 10, 10))
    return svg(SIZE, SIZE, body, p.text())


def candy():
    p = Paint()
    colour = '#ff5fa2'
    wrap_left = path('M34,55 L12,40 L16,55 L12,70 Z', p.lit('#ffd23f'), '#a8740a', 2.6)
    wrap_right = path('M76,55 L98,40 L94,55 L98,70 Z', p.lit('#ffd23f'), '#a8740a', 2.6)
    stripes = group(''.join(path('M%g,30 L%g,80' % (x, x - 14), 'none', '#ffffff', 5) for x in (40, 54, 68, 82)),
                    clip=p.clip('<circle cx="55" cy="55" r="22"/>'), opacity=0.7)
    body = (ground_shadow(55, 92, 30, 4) + wrap_left + wrap_right + circle(55, 55, 22, p.lit(colour), ink(colour), 3)
            + stripes + shine(46, 46, 5, 7, 30))
    return svg(SIZE, SIZE, body, p.text())


def lollipop():
    p = Paint()
    turns = 2.6
    spiral = ['M55,44']
    for i in range(1, 80):
        t = i / 79
        angle, radius = t * turns * 2 * math.pi, 26 * t
        spiral.append('L%.2f,%.2f' % (55 + radius * math.cos(angle), 44 + radius * math.sin(angle)))
    body = (ground_shadow(55, 102, 14, 3) + rect(52, 60, 6, 42, '#ffffff', '#b8a8a0', 2, 3)
            + circle(55, 44, 30, p.lit('#ff5fa2'), '#a8245e', 3)
            + path(' '.join(spiral), 'none', '#ffffff', 6.5, 'opacity="0.9"')
            + path(' '.join(spiral), 'none', '#ffd23f', 2.5)
            + circle(55, 44, 30, 'none', '#a8245e', 3) + shine(42, 30, 6, 9, 30))
    return svg(SIZE, SIZE, body, p.text())


def cupcake():
    p = Paint()
    cup = path('M26,62 L34,98 L76,98 L84,62 Z', p.lit('#4fc3f7'), '#1c6a94', 3)
    ribs = ''.join(path('M%g,64 L%g,96' % (x, x + (x - 55) * 0.15), 'none', '#1c6a94', 2, 'opacity="0.5"')
                   for x in (38, 48, 58, 68))
    frosting = path('M22,64 C18,52 28,44 36,46 C36,32 52,26 58,34 C66,26 84,34 80,46 C90,46 94,60 86,64 Z',
                    p.lit('#ffb3d1'), '#c2417e', 3)
    sprinkles = ''.join(rect(x, y, 6, 2.4, c, radius=1.2, extra='transform="rotate(%g %g %g)"' % (a, x, y))
                        for x, y, c, a in ((36, 52, '#ffd23f', 30), (52, 42, '#4fc3f7', -20), (64, 52, '#7ed957', 60),
                                           (72, 46, '#ff5f5f', 10), (46, 56, '#ffffff', -40)))
    cherry = circle(57, 26, 8, p.lit('#ff3b5c'), '#8a1028', 2.4) + path('M58,19 C60,12 64,9 68,8', 'none', STEM, 2.4)
    body = ground_shadow(55, 100, 30, 4) + cup + ribs + frosting + sprinkles + cherry + shine(34, 52, 5, 4, 0)
    return svg(SIZE, SIZE, body, p.text())


def donut():
    p = Paint()
    ring = ('M55,26 C78,26 96,40 96,60 C96,80 78,94 55,94 C32,94 14,80 14,60 C14,40 32,26 55,26 Z '
            'M55,50 C48,50 44,54 44,60 C44,66 48,70 55,70 C62,70 66,66 66,60 C66,54 62,50 55,50 Z')
    icing = ('M55,30 C76,30 92,42 92,58 C92,64 88,66 84,62 C82,70 76,68 74,62 C70,72 62,70 62,64 '
             'C60,66 50,66 48,64 C46,70 38,72 36,62 C32,68 26,68 26,60 C22,66 18,62 18,58 C18,42 34,30 55,30 Z '
             'M55,50 C48,50 44,54 44,60 C44,62 46,62 48,62 C50,56 60,56 62,62 C64,62 66,62 66,60 '
             'C66,54 62,50 55,50 Z')
    sprinkles = ''.join(rect(x, y, 7, 2.6, c, radius=1.3, extra='transform="rotate(%g %g %g)"' % (a, x, y))
                        for x, y, c, a in ((30, 44, '#ffd23f', 30), (44, 36, '#4fc3f7', -20), (66, 36, '#7ed957', 50),
                                           (80, 46, '#ffffff', -30), (74, 56, '#ffd23f', 80), (34, 54, '#4fc3f7', 70)))
    body = (ground_shadow(55, 98, 38, 5) + path(ring, p.lit('#e8a25a'), '#7a4a1a', 3, 'fill-rule="evenodd"')
            + path(icing, p.lit('#ff7eb6'), '#b0306a', 2.6, 'fill-rule="evenodd"') + sprinkles
            + shine(34, 42, 8, 4, -25))
    return svg(SIZE, SIZE, body, p.text())


def ice_cream():
    p = Paint()
    cone = path('M34,54 L55,104 L76,54 Z', p.lit('#f2b866'), '#8a5a1a', 3)
    grid = group(''.join(path('M%g,50 L%g,104' % (x, x + 30), 'none', '#b07a30', 1.8) for x in (24, 36, 48, 60))
                 + ''.join(path('M%g,50 L%g,104' % (x, x - 30), 'none', '#b07a30', 1.8) for x in (50, 62, 74, 86)),
                 clip=p.clip('<path d="M34,54 L55,104 L76,54 Z"/>'))
    scoops = (circle(42, 48, 16, p.lit('#ffb3d1'), '#c2417e', 3) + circle(68, 48, 16, p.lit('#a8e6a1'), '#3f8a3a', 3)
              + circle(55, 30, 17, p.lit('#fff3c4'), '#b0902a', 3))
    body = (ground_shadow(55, 106, 12, 3) + cone + grid + scoops + circle(55, 12, 5, p.lit('#ff3b5c'), '#8a1028', 2)
            + shine(48, 24, 5, 3, -20))
    return svg(SIZE, SIZE, body, p.text())


def chocolate_cake():
    p = Paint()
    slice_side = path('M18,64 L62,88 L62,100 L18,76 Z', p.lit('#8a4a22'), '#3d1a08', 3)
    slice_front = path('M62,88 L94,62 L94,74 L62,100 Z', p.lit('#6b3414'), '#3d1a08', 3)
    cream = path('M18,70 L62,94 L94,68', 'none', '#fff3e0', 4)
    top = path('M18,64 L50,38 L94,62 L62,88 Z', p.lit('#a0582a'), '#3d1a08', 3)
    drips = path('M22,66 C24,74 28,74 28,68 M40,76 C42,84 46,84 46,78 M76,76 C78,82 82,82 82,72', 'none', '#6b3414', 4)
    body = (ground_shadow(56, 100, 40, 5) + slice_side + slice_front + cream + top + drips
            + circle(54, 56, 8, p.lit('#ff3b5c'), '#8a1028', 2.4) + path('M55,49 C57,42 61,40 64,38', 'none', STEM, 2.4)
            + shine(40, 56, 8, 3, -30))
    return svg(SIZE, SIZE, body, p.text())


def fries():
    p = Paint()
    sticks = ''.join(rect(x, y, 9, 50, p.lit('#ffd24a'), '#a8740a', 2.2, 2,
                          'transform="rotate(%g %g %g)"' % (a, x + 4, y + 50))
                     for x, y, a in ((30, 20, -12), (42, 14, -4), (54, 12, 3), (66, 18, 10), (48, 24, -8), (60, 22, 6)))
    box = path('M26,52 L84,52 L78,100 L32,100 Z', p.lit('#ff4433'), '#8a1a10', 3)
    body = (ground_shadow(55, 102, 30, 4) + sticks + box + path('M55,68 m-9,0 a9,9 0 1,0 18,0 a9,9 0 1,0 -18,0',
                                                               '#ffd23f', '#a8740a', 2)
            + shine_arc('M34,58 L38,92', 3, 0.45))
    return svg(SIZE, SIZE, body, p.text())


def hot_dog():
    p = Paint()
    bun_back = path('M12,58 C12,44 24,40 55,40 C86,40 98,44 98,58 Z', p.lit('#f2b866'), '#8a5a1a', 3)
    sausage = rect(8, 48, 94, 20, p.lit('#d9523a'), '#6b1a10', 3, 10)
    mustard = path('M18,56 C26,50 32,62 40,56 C48,50 54,62 62,56 C70,50 76,62 84,56 C88,53 92,56 94,58',
                   'none', '#ffd23f', 4)
    bun_front = path('M12,62 C12,80 24,86 55,86 C86,86 98,80 98,62 C90,70 74,72 55,72 C36,72 20,70 12,62 Z',
                     p.lit('#f6c47a'), '#8a5a1a', 3)
    body = ground_shadow(55, 94, 42, 5) + bun_back + sausage + mustard + bun_front + shine(30, 74, 10, 3, -5)
    return svg(SIZE, SIZE, body, p.text())


def pizza():
    p = Paint()
    slice_path = 'M55,100 L18,30 C40,18 70,18 92,30 Z'
    crust = path('M16,30 C40,14 70,14 94,30 C94,38 90,40 86,36 C66,26 44,26 24,36 C20,40 16,38 16,30 Z',
                 p.lit('#e8a25a'), '#7a4a1a', 3)
    cheese = path(slice_path, p.lit('#ffd24a'), '#a8740a', 3)
    pepperoni = ''.join(circle(x, y, r, p.lit('#e0453a'), '#7a1a10', 2) for x, y, r in ((44, 44, 7), (64, 48, 7.5),
                                                                                         (54, 68, 6.5)))
    drip = path('M38,66 C38,74 42,74 42,68', 'none', '#ffd24a', 4)
    body = ground_shadow(55, 102, 20, 3) + cheese + drip + pepperoni + crust + shine(36, 36, 8, 3, -20)
    return svg(SIZE, SIZE, body, p.text())


def burger():
    p = Paint()
    top_bun = path('M16,54 C16,30 34,20 55,20 C76,20 94,30 94,54 Z', p.lit('#f2b866'), '#8a5a1a', 3)
    seeds = ''.join(ellipse(x, y, 2.4, 1.4, '#fff3d6', extra='transform="rotate(%g %g %g)"' % (a, x, y))
                    for x, y, a in ((40, 32, -20), (55, 28, 0), (70, 32, 20), (48, 42, 10), (64, 42, -10)))
    lettuce = path('M12,58 C18,52 24,62 30,56 C36,50 42,62 48,56 C54,50 60,62 66,56 C72,50 78,62 84,56 '
                   'C90,50 96,58 98,60 L98,64 L12,64 Z', '#6cc83a', '#2f6b1a', 2.4)
    cheese = path('M16,64 L94,64 L86,72 L78,66 L24,66 Z', '#ffd24a', '#a8740a', 2.4)
    patty = rect(14, 66, 82, 14, p.lit('#8a4a22'), '#3d1a08', 3, 7)
    bottom_bun = path('M16,80 L94,80 C94,92 84,96 55,96 C26,96 16,92 16,80 Z', p.lit('#e8a25a'), '#8a5a1a', 3)
    body = (ground_shadow(55, 100, 42, 5) + bottom_bun + patty + cheese + lettuce + top_bun + seeds
            + shine(32, 34, 8, 4, -25))
    return svg(SIZE, SIZE, body, p.text())


def taco():
    p = Paint()
    back = path('M14,56 C14,40 30,34 55,34 C80,34 96,40 96,56 Z', p.lit('#e8b03a'), '#8a6a10', 3)
    lettuce = path('M12,58 C14,46 22,52 26,44 C30,36 38,48 44,40 C50,32 56,46 62,38 C68,30 74,46 80,40 '
                   'C86,34 92,48 98,58 Z', p.lit('#6cc83a'), '#2f6b1a', 2.4)
    tomatoes = ''.join(circle(x, y, 6, p.lit('#ff4433'), '#7a1a10', 1.8) for x, y in ((34, 48), (56, 44), (76, 48)))
    cheese = ''.join(rect(x, y, 10, 3.2, '#ffd24a', '#a8740a', 1, 1.5, 'transform="rotate(%g %g %g)"' % (a, x, y))
                     for x, y, a in ((24, 52, -20), (44, 50, 15), (64, 52, -10), (82, 54, 25)))
    shell = path('M10,56 C10,84 30,100 55,100 C80,100 100,84 100,56 C84,62 70,64 55,64 C40,64 26,62 10,56 Z',
                 p.lit('#ffd45a', cx=0.4, cy=0.2), '#8a6a10', 3)
    dots = ''.join(circle(x, y, 1.8, '#d89a2a') for x, y in ((30, 76), (46, 86), (62, 80), (78, 74), (56, 92), (38, 92)))
    taco_itself = group(back + lettuce + tomatoes + cheese + shell + dots
                        + shine_arc('M20,70 C26,84 36,92 46,95', 3, 0.5), 'rotate(-14 55 70) translate(0 -2)')
    return svg(SIZE, SIZE, ground_shadow(55, 102, 40, 5) + taco_itself, p.text())


def pancakes():
    p = Paint()
    stack = ''
    for i, y in enumerate((86, 74, 62, 50)):
        stack += path('M14,%g C14,%g 96,%g 96,%g C96,%g 14,%g 14,%g Z' % (y, y - 12, y - 12, y, y + 12, y + 12, y),
                      p.lit('#f2b866' if i % 2 else '#e8a25a'), '#8a5a1a', 3)
    syrup = path('M28,46 C40,38 70,38 82,46 C84,54 80,58 78,52 C76,60 70,60 70,54 C64,58 50,60 44,54 '
                 'C40,62 32,60 34,52 C28,56 26,50 28,46 Z', '#b8651a', '#6b3410', 2)
    butter = path(rounded_rect_path(46, 32, 18, 10, 3), p.lit('#fff2a8'), '#b0902a', 2)
    body = ground_shadow(55, 100, 44, 5) + stack + syrup + butter + shine(30, 50, 8, 3, -5)
    return svg(SIZE, SIZE, body, p.text())


def sushi_piece(p, x, y):
    rice = path(rounded_rect_path(-20, -10, 40, 22, 9), p.lit('#ffffff'), '#9a9a9a', 2.6)
    fish = path('M-22,-8 C-18,-20 18,-20 22,-8 C18,-2 -18,-2 -22,-8 Z', p.lit('#ff8a5c'), '#a83a1a', 2.4)
    stripes = ''.join(path('M%g,-14 L%g,-4' % (sx, sx + 4), 'none', '#ffd6c2', 2) for sx in (-10, 0, 10))
    band = rect(-4, -16, 8, 28, '#2f3a2a', '#141a12', 1.6, 1)
    return group(rice + fish + stripes + band, 'translate(%g %g)' % (x, y))


def sushi():
    p = Paint()
    plate = ellipse(55, 86, 46, 14, p.lit('#ffffff'), '#8a8a9a', 3)
    body = ground_shadow(55, 100, 44, 4) + plate + sushi_piece(p, 33, 74) + sushi_piece(p, 77, 74) + sushi_piece(p, 55, 58)
    return svg(SIZE, SIZE, body, p.text())


def salad():
    p = Paint()
    greens = ''.join(leaf(p, x, y, 26, a, c) for x, y, a, c in
                     ((30, 56, -150, '#6cc83a'), (50, 50, -110, '#4fb52e'), (66, 52, -60, '#6cc83a'),
                      (80, 58, -30, '#4fb52e'), (44, 58, -80, '#8ad65a')))
    toppings = (circle(40, 54, 6, p.lit('#ff4433'), '#7a1a10', 1.8) + circle(70, 52, 6, p.lit('#ff4433'), '#7a1a10', 1.8)
                + ellipse(56, 50, 7, 5, '#f6f0d0', '#9a9060', 1.6) + circle(56, 50, 2.6, '#ffd24a'))
    bowl = path('M12,60 L98,60 C96,84 80,98 55,98 C30,98 14,84 12,60 Z', p.lit('#4fc3f7'), '#1c6a94', 3)
    body = ground_shadow(55, 102, 38, 4) + greens + toppings + bowl + shine_arc('M20,66 C24,80 32,88 44,92', 3, 0.5)
    return svg(SIZE, SIZE, body, p.text())


def golden_apple():
    p = Paint()
    sparkles = ''.join(path(star_path(x, y, r, r * 0.35, 4, -90), '#ffffff', '#ffd23f', 1.2)
                       for x, y, r in ((20, 26, 7), (92, 40, 6), (88, 88, 5)))
    return svg(SIZE, SIZE, apple(p, '#ffc21a') + sparkles, p.text())


def birthday_cake():
    p = Paint()
    base = path('M16,60 L94,60 L94,94 C94,100 16,100 16,94 Z', p.lit('#ffb3d1'), '#b0306a', 3)
    top = ellipse(55, 60, 39, 10, p.lit('#fff0f6'), '#b0306a', 3)
    drips = path('M18,62 C18,72 24,72 24,64 M38,68 C38,78 44,78 44,69 M62,69 C62,80 68,80 68,68 M84,64 C84,74 90,74 90,62',
                 'none', '#fff0f6', 5)
    candles = ''
    for x, c in ((38, '#4fc3f7'), (55, '#ffd23f'), (72, '#7ed957')):
        candles += rect(x - 3.5, 34, 7, 24, c, darker(c, 0.5), 2, 2)
        candles += path('M%g,32 C%g,26 %g,22 %g,18 C%g,22 %g,26 %g,32 Z' % (x - 3, x - 4, x - 1, x, x + 1, x + 4, x + 3),
                        '#ffb020', '#c25a00', 1.6)
    dots = ''.join(circle(x, 82, 3, c) for x, c in ((28, '#ffffff'), (44, '#4fc3f7'), (60, '#ffffff'), (76, '#ffd23f')))
    body = ground_shadow(55, 102, 44, 5) + base + drips + top + dots + candles + shine(30, 78, 5, 8, 0)
    return svg(SIZE, SIZE, body, p.text())


def glass(p, liquid, level=0.65, straw=None, garnish=''):
    top, bottom = 22, 100
    outline = 'M28,%g L34,%g C35,%g 75,%g 76,%g L82,%g Z' % (top, bottom - 4, bottom + 1, bottom + 1, bottom - 4, top)
    y = bottom - (bottom - top) * level
    inset = (y - top) / (bottom - top) * 6
    liquid_path = 'M%g,%g L34.5,%g C35.5,%g 74.5,%g 75.5,%g L%g,%g Z' % (
        28.5 + inset, y, bottom - 4, bottom, bottom, bottom - 4, 81.5 - inset, y)
    parts = ground_shadow(55, 102, 28, 4)
    if straw:
        parts += path('M62,%g L74,8 L80,10' % (y + 20), 'none', straw, 5)
    parts += path(liquid_path, p.vertical(lighter(liquid, 0.25), darker(liquid, 0.15)))
    parts += ellipse(55, y, 27 - inset, 3.5, lighter(liquid, 0.35))
    parts += path(outline, '#ffffff', '#7aa0b8', 3, 'fill-opacity="0.28"')
    parts += shine_arc('M34,30 L38,90', 4, 0.7) + garnish
    return parts


def water():
    p = Paint()
    bubbles = ''.join(circle(x, y, r, 'none', '#ffffff', 1.6) for x, y, r in ((48, 80, 3), (62, 70, 2.4), (56, 58, 2)))
    return svg(SIZE, SIZE, glass(p, '#6ad0ff', 0.7) + bubbles, p.text())


def milk():
    p = Paint()
    carton = (path('M30,40 L55,26 L80,40 L80,100 L30,100 Z', p.lit('#ffffff'), '#6a8aa0', 3)
              + path('M30,40 L55,26 L80,40 L55,46 Z', '#e8f2fa', '#6a8aa0', 2.6)
              + path('M42,30 L55,22 L68,30 L55,36 Z', '#ffffff', '#6a8aa0', 2.4)
              + rect(30, 58, 50, 24, '#4fa3f7') + path('M30,58 H80 M30,82 H80', 'none', '#2a6aa8', 2)
              + path(heart_path(55, 70, 14), '#ffffff') + path('M30,40 L30,100 L80,100 L80,40', 'none', '#6a8aa0', 3))
    return svg(SIZE, SIZE, ground_shadow(55, 102, 30, 4) + carton + shine_arc('M36,48 L36,94', 4, 0.5), p.text())


def orange_juice():
    p = Paint()
    slice_ = (circle(30, 26, 13, '#ffb84a', '#b0600a', 2.4) + circle(30, 26, 9.5, '#ffe08a')
              + ''.join(path('M30,26 L%g,%g' % (30 + 9 * math.cos(a), 26 + 9 * math.sin(a)), 'none', '#ffb84a', 1.4)
                        for a in [i * math.pi / 4 for i in range(8)]))
    return svg(SIZE, SIZE, glass(p, '#ffa01f', 0.72, '#ff5f5f') + slice_, p.text())


def cocoa():
    p = Paint()
    steam = ''.join(path('M%g,28 C%g,20 %g,16 %g,8' % (x, x - 6, x + 6, x), 'none', '#ffffff', 3.5, 'opacity="0.8"')
                    for x in (44, 58))
    mug = path('M22,36 L82,36 L78,92 C77,98 27,98 26,92 Z', p.lit('#ff5f5f'), '#8a1a1a', 3)
    handle = path('M80,48 C100,46 100,78 78,78', 'none', '#8a1a1a', 10) + path('M80,48 C96,48 96,76 78,76', 'none',
                                                                                '#ff5f5f', 5)
    top = ellipse(52, 37, 30, 6, '#7a3a1a', '#8a1a1a', 3)
    marshmallows = rect(40, 32, 10, 7, '#ffffff', '#c0b0b0', 1.6, 2) + rect(54, 31, 10, 7, '#ffe0ee', '#c0b0b0', 1.6, 2)
    dots = ''.join(circle(x, y, 3.4, '#ffffff', extra='opacity="0.8"') for x, y in ((36, 56), (52, 66), (66, 54), (44, 80),
                                                                                    (64, 80)))
    body = ground_shadow(55, 100, 34, 4) + steam + handle + mug + dots + top + marshmallows + shine_arc('M30,44 L32,86', 4,
                                                                                                      0.5)
    return svg(SIZE, SIZE, body, p.text())


def lemonade():
    p = Paint()
    lemon = (circle(76, 24, 12, '#ffe04a', '#a89000', 2.4) + circle(76, 24, 8.5, '#fff6a8')
             + ''.join(path('M76,24 L%g,%g' % (76 + 8 * math.cos(a), 24 + 8 * math.sin(a)), 'none', '#ffe04a', 1.4)
                       for a in [i * math.pi / 3 for i in range(6)]))
    ice = rect(42, 52, 12, 12, '#ffffff', '#a8c8d8', 1.6, 3, 'opacity="0.8" transform="rotate(15 48 58)"') + rect(
        58, 60, 11, 11, '#ffffff', '#a8c8d8', 1.6, 3, 'opacity="0.8" transform="rotate(-10 63 65)"')
    return svg(SIZE, SIZE, glass(p, '#fff06a', 0.72, '#4fc3f7', ice) + lemon, p.text())


def smoothie():
    p = Paint()
    berries = circle(38, 22, 7, p.lit('#c2185b'), '#6a0a2a', 2) + circle(48, 18, 6, p.lit('#5e35b1'), '#2a1060', 2)
    return svg(SIZE, SIZE, glass(p, '#e0559a', 0.75, '#ffffff') + berries, p.text())


def potion(colour, symbol, stopper='#b07a3a', shape='round'):
    def draw():
        p = Paint()
        if shape == 'round':
            flask = 'M46,20 L64,20 L64,42 C80,48 90,60 90,74 C90,92 74,102 55,102 C36,102 20,92 20,74 C20,60 30,48 46,42 Z'
            liquid = 'M24,70 C34,64 44,74 55,70 C66,66 76,64 86,70 C88,88 74,98 55,98 C36,98 22,88 24,70 Z'
        else:
            flask = 'M46,18 L64,18 L64,34 C76,38 82,46 82,58 L82,92 C82,99 76,102 70,102 L40,102 C34,102 28,99 28,92 L28,58 C28,46 34,38 46,34 Z'
            liquid = 'M31,60 C42,54 50,64 60,58 C68,54 74,54 79,58 L79,92 C79,97 75,99 70,99 L40,99 C35,99 31,97 31,92 Z'
        parts = (ground_shadow(55, 104, 32, 4)
                 + path(flask, p.vertical('#eaf6ff', '#c8e0f0'), None)
                 + path(liquid, p.lit(colour, 0.35, 0.3, 0.4, 0.5)) + symbol(p)
                 + path(flask, '#ffffff', '#5a7a90', 3, 'fill-opacity="0.18"')
                 + rect(42, 8, 26, 16, p.lit(stopper), ink(stopper), 3, 5)
                 + shine_arc('M30,66 C30,58 36,52 42,50', 4, 0.75) + circle(72, 84, 4, '#ffffff', extra='opacity="0.5"')
                 + circle(64, 92, 2.5, '#ffffff', extra='opacity="0.5"'))
        return svg(SIZE, SIZE, parts, p.text())
    return draw


def bolt(p):
    return path('M60,54 L44,78 L55,78 L50,96 L68,70 L57,70 Z', '#ffffff', '#c27a00', 2.6)


def cross(p):
    return path('M50,62 H60 V72 H70 V82 H60 V92 H50 V82 H40 V72 H50 Z', '#ffffff', '#a81c2a', 2.6)


def drop_symbol(p):
    return path('M55,62 C62,72 66,78 66,84 C66,90 61,94 55,94 C49,94 44,90 44,84 C44,78 48,72 55,62 Z', '#ffffff',
                '#1c6a94', 2.4)


def smile(p):
    return (circle(55, 80, 14, '#ffffff', '#a8307a', 2.4) + circle(50, 76, 1.8, '#a8307a') + circle(60, 76, 1.8, '#a8307a')
            + path('M48,83 Q55,90 62,83', 'none', '#a8307a', 2.4))


def moon(p):
    return path('M62,64 C50,66 46,84 58,92 C48,94 38,86 40,76 C42,66 52,62 62,64 Z', '#ffffff', '#3a3a8a', 2.4) + path(
        star_path(66, 76, 4, 1.6, 4), '#ffffff')


def star_symbol(p):
    return path(star_path(55, 80, 15, 6.5), '#ffffff', '#b0780a', 2.4)


def apple_juice():
    p = Paint()
    apple_slice = (path('M64,20 C70,10 88,12 90,26 C91,34 84,40 77,38 C72,37 66,32 64,20 Z', p.lit('#ff4b4b'), ink('#ff4b4b'), 2.4)
                   + path('M67,21 C72,14 85,16 86,26 C86,31 82,35 77,34 C73,33 69,29 67,21 Z', '#fff6d8'))
    return svg(SIZE, SIZE, glass(p, '#ffd23a', 0.7, '#ff5a7a') + apple_slice, p.text())


def milkshake():
    p = Paint()
    cream = (path('M28,26 C28,14 40,10 48,14 C52,6 66,6 70,14 C78,10 88,16 84,28 Z', p.lit('#ffffff', 0.2), '#c8a0b0', 2.6)
             + circle(58, 8, 6, p.lit('#ff3b5c'), ink('#ff3b5c'), 2))
    return svg(SIZE, SIZE, glass(p, '#ff9ac8', 0.78, '#4fc3f7') + cream, p.text())


def cherries():
    p = Paint()
    stems = path('M40,62 C44,40 54,24 66,16 M72,66 C70,44 68,28 66,16', 'none', '#5a8a2a', 3.5)
    return svg(SIZE, SIZE, ground_shadow(56, 100, 38, 5) + stems + leaf(p, 66, 16, 22, -10)
               + round_fruit(p, '#e0203a', 38, 76, 20, 19, False) + round_fruit(p, '#e0203a', 72, 80, 20, 19, False),
               p.text())


def pineapple():
    p = Paint()
    leaves = ''.join(leaf(p, 55, 40, 30, angle, '#4fb52e') for angle in (-130, -105, -80, -55))
    body = ellipse(55, 72, 26, 30, p.lit('#ffc23a'), ink('#ffc23a'), 3)
    grid = ''.join(path('M%g,46 L%g,100' % (34 + i * 10, 24 + i * 14), 'none', darker('#ffc23a', 0.3), 1.6,
                        'opacity="0.7"') for i in range(5))
    clip = p.clip(ellipse(55, 72, 25, 29, '#000'))
    return svg(SIZE, SIZE, ground_shadow(55, 102, 28, 4) + leaves + body + group(grid, clip=clip)
               + shine(44, 62, 5, 10, 20), p.text())


def watermelon():
    p = Paint()
    rind = path('M12,56 A43,43 0 0 0 98,56 Z', p.lit('#4fb52e'), ink('#4fb52e'), 3)
    flesh = path('M18,56 A37,37 0 0 0 92,56 Z', p.lit('#ff4b5c', 0.3), None)
    seeds = ''.join(ellipse(x, y, 1.8, 3, '#3a1a10') for x, y in ((36, 66), (50, 74), (64, 72), (76, 64), (56, 62), (42, 78)))
    return svg(SIZE, SIZE, ground_shadow(55, 102, 40, 5) + group(rind + flesh + seeds + path('M18,56 H92', 'none', '#fff0e0', 3),
                                                                 'translate(0 4)'), p.text())


def peas():
    p = Paint()
    pod = path('M14,70 C30,40 80,34 98,44 C88,70 40,86 14,70 Z', p.lit('#6ccf3a'), ink('#6ccf3a'), 3)
    inside = path('M22,66 C36,48 76,44 90,48 C80,64 44,76 22,66 Z', darker('#6ccf3a', 0.25))
    beans = ''.join(circle(x, y, 7.5, p.lit('#9ae85a'), ink('#6ccf3a'), 2) for x, y in ((34, 62), (50, 58), (66, 54), (80, 51)))
    return svg(SIZE, SIZE, ground_shadow(56, 96, 40, 5) + pod + inside + beans + path('M98,44 C102,38 100,32 96,30', 'none', STEM, 3),
               p.text())


def cookie():
    p = Paint()
    dough = '#d9a05a'
    chips = ''.join(circle(x, y, 4, '#5a3214') for x, y in ((40, 52), (62, 46), (70, 66), (48, 72), (56, 60), (34, 66)))
    return svg(SIZE, SIZE, ground_shadow(55, 98, 36, 5) + circle(55, 60, 34, p.lit(dough), ink(dough), 3) + chips
               + shine(40, 42, 8, 5, -30), p.text())


def chocolate_bar():
    p = Paint()
    wrapper = path('M24,58 L86,58 L90,100 L20,100 Z', p.lit('#e03d7c'), ink('#e03d7c'), 3)
    bar = rect(26, 20, 58, 46, p.lit('#7a4220', 0.3), ink('#7a4220'), 3, 5)
    squares = ''.join(rect(31 + 18 * c, 25 + 13 * r, 14, 9, lighter('#7a4220', 0.12), darker('#7a4220', 0.2), 1.4, 2)
                      for c in range(3) for r in range(3))
    return svg(SIZE, SIZE, ground_shadow(55, 102, 36, 4) + bar + squares + wrapper
               + path(star_path(55, 80, 10, 4.5), '#ffd21f', '#a34a00', 1.8), p.text())


def jelly_beans():
    p = Paint()
    colours = ('#ff4b6e', '#ffd21f', '#7ed957', '#4fc3f7', '#b08af0', '#ff9a3c', '#ff6fa8')
    spots = ((34, 78, 20), (52, 84, -15), (70, 78, 30), (44, 64, -30), (62, 66, 10), (80, 90, -5), (28, 92, 40))
    beans = ''.join(group(ellipse(0, 0, 11, 7, p.lit(c), ink(c), 2.2) + shine(-3, -2, 3, 1.6, 0, 0.7),
                          'translate(%g %g) rotate(%g)' % (x, y, a)) for c, (x, y, a) in zip(colours, spots))
    return svg(SIZE, SIZE, ground_shadow(55, 100, 38, 5) + beans, p.text())


def sandwich():
    p = Paint()
    bread = '#f0c27a'
    body = (path('M14,74 L55,40 L96,74 Z', p.lit(bread), ink(bread), 3)
            + path('M16,74 Q34,66 55,72 Q76,78 94,70 L96,80 L14,80 Z', p.lit('#7ed957'), ink('#7ed957'), 2.4)
            + rect(14, 78, 82, 8, p.lit('#ff6a5a'), ink('#ff6a5a'), 2.4, 3)
            + rect(14, 86, 82, 12, p.lit(bread), ink(bread), 3, 5))
    return svg(SIZE, SIZE, ground_shadow(55, 102, 40, 4) + body, p.text())


def bowl(p, colour, content):
    return (ground_shadow(55, 102, 38, 4) + content
            + path('M12,56 H98 C98,84 80,98 55,98 C30,98 12,84 12,56 Z', p.lit(colour), ink(colour), 3)
            + shine_arc('M22,64 C24,76 32,86 42,90', 3.5, 0.6))


def spaghetti():
    p = Paint()
    noodles = ''.join(path('M%g,56 C%g,30 %g,30 %g,56' % (22 + i * 12, 26 + i * 12, 40 + i * 12, 44 + i * 12), 'none',
                           '#ffd66a', 4) for i in range(5))
    sauce = ellipse(56, 40, 22, 10, p.lit('#e0302a'), ink('#e0302a'), 2.4) + circle(50, 36, 6, p.lit('#8a4a2a'), ink('#8a4a2a'), 2)
    return svg(SIZE, SIZE, bowl(p, '#4fc3f7', noodles + sauce), p.text())


def soup():
    p = Paint()
    broth = ellipse(55, 56, 42, 10, p.lit('#ffb13c', 0.3), ink('#ffb13c'), 2.4)
    bits = (circle(40, 55, 4, '#ff7a3a') + circle(62, 53, 4, '#7ed957') + circle(72, 57, 3.5, '#ff7a3a')
            + circle(50, 58, 3, '#7ed957'))
    steam = ''.join(path('M%g,40 C%g,32 %g,28 %g,18' % (x, x - 5, x + 5, x), 'none', '#ffffff', 3, 'opacity="0.8"')
                    for x in (42, 56, 70))
    return svg(SIZE, SIZE, steam + bowl(p, '#ff6fa8', '') + broth + bits, p.text())


def rainbow_jelly():
    p = Paint()
    layers = ('#ff4b6e', '#ffb13c', '#ffe04a', '#7ed957', '#4fc3f7')
    body = ''.join(rect(26, 36 + i * 12, 58, 13, p.lit(c, 0.3), None, radius=3) for i, c in enumerate(layers))
    shape = path('M26,36 C26,28 84,28 84,36 V96 H26 Z', 'none', '#8a4a9a', 3)
    return svg(SIZE, SIZE, ground_shadow(55, 100, 36, 5) + rect(18, 92, 74, 8, '#ffffff', '#a8c8d8', 2.4, 4) + body + shape
               + circle(55, 26, 7, p.lit('#ff3b5c'), ink('#ff3b5c'), 2) + shine_arc('M32,44 L32,86', 3.5, 0.6),
               p.text())


def bubbles(p):
    return ''.join(circle(x, y, r, 'none', '#ffffff', 2) for x, y, r in ((46, 84, 6), (62, 76, 4.5), (56, 92, 3.5), (68, 88, 3)))


PICTURES = {
    'Water': water, 'Milk': milk, 'OrangeJuice': orange_juice, 'Cocoa': cocoa, 'Lemonade': lemonade,
    'Smoothie': smoothie,
    'Apple': lambda: (lambda p: svg(SIZE, SIZE, apple(p), p.text()))(Paint()),
    'Pear': pear, 'Orange': orange, 'Plum': plum, 'Banana': banana, 'Strawberries': strawberries, 'Grapes': grapes,
    'Carrot': carrot, 'Tomato': tomato, 'Cucumber': cucumber, 'Corn': corn, 'Broccoli': broccoli, 'Pumpkin': pumpkin,
    'Candy': candy, 'Lollipop': lollipop, 'Cupcake': cupcake, 'Donut': donut, 'IceCream': ice_cream,
    'ChocolateCake': chocolate_cake,
    'Fries': fries, 'HotDog': hot_dog, 'Pizza': pizza, 'Burger': burger, 'Taco': taco,
    'Pancakes': pancakes, 'Sushi': sushi, 'Salad': salad, 'GoldenApple': golden_apple, 'BirthdayCake': birthday_cake,
    'PotionEnergy': potion('#ffae00', bolt), 'PotionHealth': potion('#ff3b4e', cross),
    'PotionSyrup': potion('#4fa3f7', drop_symbol, shape='square'), 'PotionFun': potion('#ff6fc8', smile),
    'PotionTea': potion('#7e6bd9', moon, '#8a6a4a', 'square'), 'PotionSuper': potion('#7ed957', star_symbol, '#ffc21a'),
    'AppleJuice': apple_juice, 'Milkshake': milkshake, 'Cherries': cherries, 'Pineapple': pineapple,
    'Watermelon': watermelon, 'Peas': peas, 'Cookie': cookie, 'ChocolateBar': chocolate_bar, 'JellyBeans': jelly_beans,
    'Sandwich': sandwich, 'Spaghetti': spaghetti, 'Soup': soup, 'RainbowJelly': rainbow_jelly,
    'PotionFizzy': potion('#4fd9c8', bubbles, '#8a6ff0'),
}


def files():
    outputs = {'Goods.plist': catalogue}
    for good in GOODS:
        outputs[good[2] + '.svg'] = PICTURES[good[2]]
    return outputs


if __name__ == '__main__':
    run(files())

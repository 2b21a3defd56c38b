#!/usr/bin/env python3
"""The room shops' own pictures: the four room cards of the furniture shop, the chooser buttons of
each room (a plain and a chosen look, as the wardrobe's slot buttons), the layout files that place
those buttons in a row under the top buttons, and the frame around the room's preview.

The cards use the category card of `screens.gen.py` and the buttons the slot button of
`wardrobe.gen.py` (after changing either, touch this generator too)."""

import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from shopart import (circle, darker, ellipse, ground_shadow, ink, lighter, load_generator, path, rect,  # noqa: E402
                     rounded_rect_path, run, svg)




SCREENS = load_generator(os.path.join(HERE, 'screens.gen.py'))
WARDROBE = load_generator(os.path.join(HERE, 'wardrobe.gen.py'))


# ---- chooser icons, drawn into a 90 x 90 square in one colour `c`

def game_icon(c):
    return (rect(18, 32, 54, 32, c, ink(c), 3, 14) + circle(32, 48, 5, '#ffffff') + circle(56, 44, 4, '#ffffff')
            + circle(62, 52, 4, '#ffffff'))


def floor_icon(c):
    return (path('M14,66 L30,36 H60 L76,66 Z', c, ink(c), 3)
            + path('M24,51 H66 M38,36 L34,66 M52,36 L56,66', 'none', darker(c, 0.3), 2.4))


def painting_icon(c):
    return (rect(18, 22, 54, 44, '#c98a4b', '#7a4a1a', 3, 4) + rect(25, 29, 40, 30, '#dff3ff', ink(c), 2)
            + path('M25,59 L38,42 L48,52 L54,46 L65,59 Z', c))


def couch_icon(c):
    return (rect(20, 32, 50, 22, c, ink(c), 3, 8) + rect(16, 46, 58, 18, lighter(c, 0.2), ink(c), 3, 7)
            + rect(20, 64, 6, 6, ink(c)) + rect(64, 64, 6, 6, ink(c)))


def wall_icon(c):
    bricks = ''.join(rect(16 + (x * 20) + (10 if y % 2 else 0), 22 + y * 12, 18, 10, c if (x + y) % 2 else lighter(c, 0.3),
                          ink(c), 1.8, 2) for y in range(4) for x in range(3))
    return bricks


def bed_icon(c):
    return (rect(14, 44, 62, 18, c, ink(c), 3, 6) + rect(14, 28, 12, 40, '#c98a4b', '#7a4a1a', 3, 4)
            + rect(28, 36, 18, 10, '#ffffff', ink(c), 2, 4))


def blanket_icon(c):
    return (path('M16,34 H74 V62 Q45,70 16,62 Z', c, ink(c), 3)
            + path('M16,44 H74 M16,54 H74', 'none', lighter(c, 0.4), 3))


def closet_icon(c):
    return (rect(24, 16, 42, 58, c, ink(c), 3, 5) + path('M45,16 V74', 'none', ink(c), 2.5)
            + circle(41, 45, 2.5, '#ffd21f') + circle(49, 45, 2.5, '#ffd21f'))


def lamp_icon(c):
    return (path('M30,22 H60 L68,46 H22 Z', c, ink(c), 3) + path('M45,46 V66', 'none', '#7a4a1a', 4)
            + ellipse(45, 68, 14, 4, '#7a4a1a'))


def aid_icon(c):
    return rect(20, 26, 50, 40, '#ffffff', ink(c), 3, 8) + path('M45,34 V58 M33,46 H57', 'none', c, 7)


def shower_icon(c):
    return (path('M28,24 Q28,16 40,16 H56 V24', 'none', ink(c), 4) + path('M44,24 H68 L64,34 H48 Z', c, ink(c), 3)
            + ''.join(circle(50 + 5 * n, 44 + 6 * (n % 2), 2.5, lighter(c, 0.3)) for n in range(4)))


def soap_icon(c):
    return (ellipse(45, 54, 26, 14, c, ink(c), 3) + circle(36, 32, 7, '#ffffff', ink(c), 2)
            + circle(52, 26, 5, '#ffffff', ink(c), 2))


def toilet_icon(c):
    return (rect(26, 18, 24, 22, c, ink(c), 3, 4) + path('M22,40 H66 Q66,60 46,62 L50,72 H34 L36,62 Q22,58 22,40 Z',
                                                            '#ffffff', ink(c), 3))


def fridge_icon(c):
    return (rect(26, 14, 38, 62, c, ink(c), 3, 7) + path('M26,36 H64', 'none', ink(c), 2.5)
            + rect(56, 22, 4, 8, '#ffffff') + rect(56, 42, 4, 12, '#ffffff'))


def flower_icon(c):
    petals = ''.join(circle(45 + dx, 32 + dy, 7, c, ink(c), 2) for dx, dy in ((-9, 0), (9, 0), (0, -9), (0, 9)))
    return (path('M45,40 V58', 'none', '#3f8f2a', 4) + petals + circle(45, 32, 5, '#ffd21f')
            + path('M32,58 H58 L54,74 H36 Z', '#c98a4b', '#7a4a1a', 3))


def button_pair(outputs, folder, normal, chosen, icon):
    outputs[folder + normal] = WARDROBE.slot_button(icon, False)
    outputs[folder + chosen] = WARDROBE.slot_button(icon, True)


# Per room: the chooser layout tags in chooser order with their two pictures and icon.
ROOMS = {
    'livingRoom': [
        (10011, 'ShopSquarePlaneInterior20001.png', 'ShopSquarePlaneInterior10001.png', game_icon),
        (10010, 'ShopSquarePlaneInterior20006.png', 'ShopSquarePlaneInterior10006.png', floor_icon),
        (10012, 'ShopSquarePlaneInterior20007.png', 'ShopSquarePlaneInterior10007.png', painting_icon),
        (10009, 'ShopSquarePlaneInterior20009.png', 'ShopSquarePlaneInterior10009.png', couch_icon),
        (10013, 'ShopSquarePlane20001.png', 'ShopSquarePlane10001.png', wall_icon),
    ],
    'bedroom': [
        (10010, 'interiorBed.png', 'interiorBedA.png', bed_icon),
        (10016, 'interiorSleepingSet.png', 'interiorSleepingSetA.png', blanket_icon),
        (10011, 'interiorCloset.png', 'interiorClosetA.png', closet_icon),
        (10047, 'interiorLamp.png', 'interiorLampA.png', lamp_icon),
        (10046, 'ShopSquarePlane20001.png', 'ShopSquarePlane10001.png', wall_icon),
    ],
    'bathroom': [
        (10011, 'interiorAid.png', 'interiorAidA.png', aid_icon),
        (10046, 'interiorShower.png', 'interiorShowerA.png', shower_icon),
        (10010, 'interiorSoap.png', 'interiorSoapA.png', soap_icon),
        (10016, 'interiorToilet.png', 'interiorToiletA.png', toilet_icon),
        (10047, 'interiorWalls.png', 'interiorWallsA.png', wall_icon),
    ],
    'kitchen': [
        (10011, 'interiorFrige.png', 'interiorFrigeA.png', fridge_icon),
        (10016, 'interiorFlower.png', 'interiorFlowerA.png', flower_icon),
        (10010, 'ShopSquarePlane20001.png', 'ShopSquarePlane10001.png', wall_icon),
    ],
}


# The row's centre line and the step from one button to the next, in the 540 x 960 design.
CHOOSER_ROW_Y = 771
CHOOSER_STEP = 98


def chooser_layout(room):
    def make():
        count = len(ROOMS[room])
        nodes = [{'name': 'chooser%d' % n, 'tag': tag,
                  'position': [270 + (n - (count - 1) / 2) * CHOOSER_STEP, CHOOSER_ROW_Y]}
                 for n, (tag, _normal, _chosen, _icon) in enumerate(ROOMS[room])]
        return json.dumps({'type': 'node', 'name': room, 'children': nodes}, indent=1) + '\n'
    return make


FRAME_COLOUR = '#fff3d6'


def preview_frame():
    """A 64 x 64 rounded ring, stretched around the room's preview as a nine-patch (corners 24)."""
    ring = rounded_rect_path(2, 2, 60, 60, 20) + ' ' + rounded_rect_path(11, 11, 42, 42, 12)
    return svg(64, 64, path(ring, FRAME_COLOUR, ink(FRAME_COLOUR), 3, 'fill-rule="evenodd"'))


def card_inner(icon, colour):
    def inner(p):
        return ground_shadow(85, 150, 52, 6) + '<g transform="translate(22,20) scale(1.4)">%s</g>' % icon(colour)
    return inner


CARDS = {
    'InteriorCategoryLivingRoom': ('#7ed957', couch_icon, '#3fb6a8'),
    'InteriorCategoryBathroom': ('#4fc3f7', shower_icon, '#4f8ef7'),
    'InteriorCategoryBedroom': ('#b08af0', bed_icon, '#ff6fa8'),
    'InteriorCategoryKitchen': ('#ffb13c', fridge_icon, '#4fc3f7'),
}


def files():
    outputs = {}
    for room, choosers in ROOMS.items():
        folder = 'interior/chooserButtons/%s/' % room
        for _tag, normal, chosen, icon in choosers:
            button_pair(outputs, folder, normal.replace('.png', '.svg'), chosen.replace('.png', '.svg'), icon)
        outputs[folder + 'layout.json'] = chooser_layout(room)
    outputs['interior/PreviewFrame.svg'] = preview_frame
    for name, (colour, icon, icon_colour) in CARDS.items():
        outputs['interior/categories/%s.svg' % name] = SCREENS.main_card(colour, card_inner(icon, icon_colour))
    return outputs


if __name__ == '__main__':
    run(files())

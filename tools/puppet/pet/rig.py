"""The pet's pictures, its parts (drawing order, hierarchy) and the rest pose, which is the idle pose.

Names of the form "Character50%_WxH[_n].png" are what the game and the wardrobe address; a name's
numbers are the picture's size. Where garments go (the picture replacing a sprite is centred where
the sprite's centre is, and turns and scales with it):
  334x295   body garment, in front of the body     334x295_2  its back layer, behind the body
  216x187   scarf, in front, around the lower head 216x187_2  its back layer
  157x85    glasses, in front of the eyes          157x85_2   their back layer, behind the head
  62x86     glove over the left open paw           62x86_2    over the right open paw
  63x91     glove over the left thumbs-up fist     63x91_2    over the right one
  79x86     glove over the left side paw           79x86_2    over the right one
  75x80     boot shaft over the left foot          75x80_2    over the right foot
The pet's own parts that garments replace: feet 99x71 (one picture, both feet), paws 61x73 (open),
62x84 (thumbs up), 86x66 (side), ears 49x65 (left) and 46x51 (right), the sprout 24x36 on the top of
the head (a hat goes there), the irises 71x71."""

import re
from collections import OrderedDict

import art

FRAME_RATE = 30
SIZE = (400, 460)
GROUND = (200, 420)          # under the feet, in the animation's rectangle
BODY_CENTRE_HEIGHT = 148     # from the ground up to the body's centre

PREFIX = 'Character50%_'


def name(w, h, n=None):
    return '%s%dx%d%s.png' % (PREFIX, w, h, '' if n is None or n == 1 else '_%d' % n)


BODY = name(240, 239)
IRIS = name(71, 71)
EAR_L, EAR_R = name(49, 65), name(46, 51)
BROW = name(40, 14)
FOOT = name(99, 71)
HAND_OPEN, HAND_THUMB, HAND_SIDE = name(61, 73), name(62, 84), name(86, 66)
SPROUT = name(24, 36)
TWELVE_ROLES = ['rim', 'closed', 'half', 'quarter', 'happy', 'sad', 'squeeze', 'arm', 'puff', 'tail', 'lower', 'leg']
TWELVE = {role: name(112, 112, i + 1) for i, role in enumerate(TWELVE_ROLES)}

OVERLAYS = {  # role -> (size, pair)
    'garment': ((334, 295), ('front', 'back')),
    'scarf': ((216, 187), ('front', 'back')),
    'glasses': ((157, 85), ('front', 'back')),
    'glove_open': ((62, 86), ('l', 'r')),
    'glove_thumb': ((63, 91), ('l', 'r')),
    'glove_side': ((79, 86), ('l', 'r')),
    'boot': ((75, 80), ('l', 'r')),
}


def overlay_name(role, which):
    (w, h), pair = OVERLAYS[role]
    return name(w, h, 1 if which == pair[0] else 2)


# The twenty parts the game tints with the body colour.
TINTED = [name(40, 14), name(46, 51), name(49, 65), name(61, 73), name(62, 84), name(86, 66), name(99, 71), BODY] + [
    name(112, 112, n) for n in range(1, 13)]

MOUTHS = art.mouths()


class Picture:
    def __init__(self, picture_name, svg, pivot=None):
        self.name, self.svg, self.pivot = picture_name, svg, pivot


def size_of(svg_text):
    m = re.search(r'width="(\d+)" height="(\d+)"', svg_text)
    return int(m.group(1)), int(m.group(2))


def pictures():
    """Every picture of the pet, by role."""
    p = OrderedDict()

    def add(role, picture_name, svg, pivot=None):
        p[role] = Picture(picture_name, svg, pivot)

    add('body', BODY, art.body(), (120, 239))
    add('ear_l', EAR_L, art.ear(49, 65, -3), (25, 60))
    add('ear_r', EAR_R, art.ear(46, 51, 4), (22, 47))
    add('brow', BROW, art.brow())
    add('foot', FOOT, art.foot(), (50, 30))
    add('hand_open', HAND_OPEN, art.hand_open(), (30, 68))
    add('hand_thumb', HAND_THUMB, art.hand_thumb(), (31, 78))
    add('hand_side', HAND_SIDE, art.hand_side(), (8, 33))
    add('rim', TWELVE['rim'], art.eye_rim())
    for kind in ('closed', 'half', 'quarter', 'happy', 'sad', 'squeeze', 'lower'):
        add(kind, TWELVE[kind], art.lid(kind))
    add('arm', TWELVE['arm'], art.arm(), (56, 24))
    add('leg', TWELVE['leg'], art.leg(), (56, 20))
    add('tail', TWELVE['tail'], art.tail(), (18, 92))
    add('puff', TWELVE['puff'], art.cheek_puff())
    add('iris', IRIS, art.iris())
    add('sprout', SPROUT, art.sprout(), (12, 35))
    for role, ((w, h), pair) in OVERLAYS.items():
        for which in pair:
            add('%s_%s' % (role, which), overlay_name(role, which), art.blank(w, h))
    add('shadow', name(180, 34), art.shadow())
    add('white', name(2 * art.EYE_RX + 2, 2 * art.EYE_RY + 2), art.eye_white())
    add('blush', name(40, 24), art.blush())
    for role, (w, h, svg) in MOUTHS.items():
        add('mouth_' + role, name(w, h), svg)
    add('spiral', name(62, 62), art.spiral())
    add('tear', name(18, 26), art.drop(18, 26, '#8fd3ff', '#3a6f9a'))
    add('sweat', name(20, 30), art.drop(20, 30, '#c4ecff', '#4a86b5'))
    add('water', name(14, 22), art.drop(14, 22, '#6cc4ff', '#2f78b5', shine=False))
    add('z', name(30, 32), art.letter_z())
    add('note', name(26, 34), art.note())
    add('heart', name(30, 28), art.heart())
    add('star', name(30, 30), art.star())
    add('sparkle', name(28, 28), art.sparkle())
    add('thermometer', name(18, 66), art.thermometer(), (9, 6))
    add('foam', name(150, 84), art.foam())
    add('bubble', name(26, 26), art.bubble())
    add('crumb', name(14, 12), art.crumb())
    add('exclamation', name(18, 46), art.exclamation())
    add('question', name(28, 46), art.question())
    add('sick', name(150, 44), art.sick_lines())
    add('cloud', name(70, 44), art.rain_cloud())
    add('growl', name(44, 32), art.growl())
    add('motion', name(64, 44), art.motion_lines())
    for picture in p.values():
        assert picture.name.startswith(PREFIX)
        w, h = size_of(picture.svg)
        assert picture.name[len(PREFIX):].split('.')[0].split('_')[0] == '%dx%d' % (w, h), picture.name
    names = [picture.name for picture in p.values()]
    assert len(set(names)) == len(names), sorted(n for n in names if names.count(n) > 1)
    return p


class Part:
    def __init__(self, part_name, picture=None, parent=None, position=(0, 0), rotation=0, scale=(1, 1),
                 colour=None, visible=True):
        self.name, self.picture, self.parent = part_name, picture, parent
        self.rest = {'position': tuple(position), 'rotation': rotation, 'scale': tuple(scale),
                     'colour': tuple(colour) if colour else (255, 255, 255, 255), 'visible': visible}


MIRROR = (-1, 1)

# Positions in the body picture (240 × 239, y down).
EYE_L, EYE_R = (76, 104), (164, 104)   # relative to the face group below: (-44, -4), (44, -4)
FACE = (120, 108)
MOUTH = (0, 66)                         # in the face
SHOULDER_L, SHOULDER_R = (24, 160), (216, 160)
ARM_REST = 28                           # degrees out from hanging straight down
HIP_L, HIP_R = (74, 199), (166, 199)
WRIST = (56, 60)                        # in the arm picture
ANKLE = (56, 52)                        # in the leg picture
HAND_SCALE = 0.8

LIDS = ('quarter', 'half', 'closed', 'happy', 'sad', 'squeeze', 'lower')
MOUTH_ROLES = tuple(MOUTHS)


def parts():
    """In drawing order, back to front."""
    ps = []

    def add(*args, **kwargs):
        ps.append(Part(*args, **kwargs))

    gx, gy = GROUND
    add('shadow', 'shadow', None, (gx, gy - 2))
    add('root', None, None, (gx, gy))
    add('lift', None, 'root')
    add('spin', None, 'lift', (0, -BODY_CENTRE_HEIGHT))
    add('squash', None, 'spin', (0, BODY_CENTRE_HEIGHT))
    add('tail', 'tail', 'body', (214, 206), scale=(0.8, 0.8))
    add('garment_back', 'garment_back', 'body', (120, 120))
    add('scarf_back', 'scarf_back', 'body', (120, 190))
    add('glasses_back', 'glasses_back', 'face', (0, -4))
    add('ear_l', 'ear_l', 'body', (60, 34), rotation=-16)
    add('ear_r', 'ear_r', 'body', (182, 36), rotation=18)
    for side, hip in (('l', HIP_L), ('r', HIP_R)):
        add('leg_' + side, 'leg', 'body', hip)
    add('body', 'body', 'squash', (0, -28))
    add('garment', 'garment_front', 'body', (120, 120))
    for side in ('l', 'r'):
        add('foot_' + side, 'foot', 'leg_' + side, ANKLE, scale=(-0.84, 0.84) if side == 'l' else (0.84, 0.84),
            rotation=10 if side == 'l' else -10)
        add('boot_' + side, 'boot_' + side, 'foot_' + side, (50, 30))
    add('scarf', 'scarf_front', 'body', (120, 190))
    add('face', None, 'body', FACE)
    add('blush_l', 'blush', 'face', (-80, 48))
    add('blush_r', 'blush', 'face', (80, 48))
    for side, x in (('l', -44), ('r', 44)):
        add('eye_' + side, None, 'face', (x, -4))
        add('white_' + side, 'white', 'eye_' + side)
        add('iris_' + side, 'iris', 'eye_' + side, (0, 3))
        add('spiral_' + side, 'spiral', 'eye_' + side, visible=False)
        add('rim_' + side, 'rim', 'eye_' + side)
        for kind in LIDS:
            add('%s_%s' % (kind, side), kind, 'eye_' + side, scale=MIRROR if side == 'l' else (1, 1),
                visible=False)
    add('sick', 'sick', 'face', (0, -44), colour=(255, 255, 255, 0), visible=False)
    add('brow_l', 'brow', 'face', (-46, -66), rotation=-8, scale=MIRROR)
    add('brow_r', 'brow', 'face', (46, -66), rotation=8)
    add('mouth', None, 'face', MOUTH, scale=(1.15, 1.15))
    for role in MOUTH_ROLES:
        add('mouth_' + role, 'mouth_' + role, 'mouth', visible=(role == 'smile'))
    add('puff_l', 'puff', 'face', (-62, 52), scale=(-0.8, 0.8), visible=False)
    add('puff_r', 'puff', 'face', (62, 52), scale=(0.8, 0.8), visible=False)
    for i in range(3):
        add('crumb%d' % i, 'crumb', 'face', (0, 70), visible=False)
    add('tear_l', 'tear', 'face', (-50, 40), visible=False)
    add('tear_r', 'tear', 'face', (50, 40), visible=False)
    add('glasses', 'glasses_front', 'face', (0, -4))
    add('sprout', 'sprout', 'body', (120, 10), scale=(1.25, 1.25))
    add('sweat', 'sweat', 'body', (200, 50), visible=False)
    add('growl', 'growl', 'body', (120, 214), visible=False)
    add('thermometer', 'thermometer', 'face', (14, 68), rotation=-108, visible=False)
    for i in range(4):
        add('foam%d' % i, 'foam', 'body', (120, 120), visible=False)
    for side, shoulder in (('l', SHOULDER_L), ('r', SHOULDER_R)):
        mirror = MIRROR if side == 'l' else (1, 1)
        add('arm_' + side, 'arm', 'body', shoulder, rotation=ARM_REST if side == 'l' else -ARM_REST)
        for shape in ('open', 'thumb', 'side'):
            hand = 'hand_%s_%s' % (shape, side)
            add(hand, 'hand_' + shape, 'arm_' + side, WRIST, rotation=180,
                scale=(mirror[0] * HAND_SCALE, HAND_SCALE), visible=(shape == 'open'))
            # Drawn in the paw's own picture frame, so a glove sits over the paw's centre.
            centre = {'open': (30, 40), 'thumb': (31, 44), 'side': (44, 33)}[shape]
            add('glove_%s_%s' % (shape, side), 'glove_%s_%s' % (shape, side), hand, centre)
    for i in range(3):
        add('star%d' % i, 'star', 'body', (120, 0), visible=False)
    for i in range(2):
        add('note%d' % i, 'note', 'face', (30, 60), visible=False)
    for i in range(3):
        add('heart%d' % i, 'heart', 'root', (0, -320), visible=False)
    for i in range(3):
        add('z%d' % i, 'z', 'root', (60, -300), visible=False)
    for i in range(4):
        add('bubble%d' % i, 'bubble', 'root', (0, -200), visible=False)
    for i in range(6):
        add('water%d' % i, 'water', 'root', (0, -400), visible=False)
    add('exclamation', 'exclamation', 'root', (70, -330), visible=False)
    add('question', 'question', 'root', (70, -330), visible=False)
    for i in range(3):
        add('sparkle%d' % i, 'sparkle', 'root', (0, -300), visible=False)
    add('cloud', 'cloud', 'root', (0, -360), visible=False)
    add('motion', 'motion', 'root', (-150, -150), visible=False)
    return ps

#!/usr/bin/env python3
"""The pet's clothes: their pictures and the seven wearable catalogues.

Every item changes two groups of the pet's sprites: its base colour tints the first group and its
pattern colour the second, so each garment is drawn in greys around 127 (the overlay shader turns
that into the chosen colour) with white and dark details that stay. A picture replacing a sprite is
drawn centred where the sprite's centre is, at its own size, and turns and scales with it.

Slot        base group (colour 1)                     pattern group (colour 2)
body        garment in front of the body (334x295)    its back layer behind the body (334x295_2)
scarf       scarf in front (216x187)                  its back layer (216x187_2)
eyeglasses  frames and lenses (157x85)                strap or cord behind the head (157x85_2)
hat         the hat, in place of the sprout (24x36)   what it puts in place of the ears (49x65, 46x51)
eyes        the irises (71x71)                        the eye rims (112x112)
boots       the feet (99x71)                          the boot shafts over both ankles (75x80, 75x80_2)
gloves      the paws in their three poses             cuffs or prints over both paws in each pose

The first item of each slot is owned from the start with its first colours; the pet starts
wearing nothing. The others open with the levels; a colour other than the first costs a little.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shopart import (Paint, circle, ellipse, group, heart_path, path, plist, rect, run, star_path,  # noqa: E402
                     svg)

P = 'Character50%_'
CLOTH = 'cloth/'
GREY = '#7f7f7f'
LINE = '#3a3a3a'         # outlines: a deep shade of the chosen colour once tinted
WHITE = '#f4f4f4'        # details that stay white
DARK = '#2e2e34'         # details that stay dark

BLANK = CLOTH + 'boots/ShoesBlank.png'


def g(p, light=0.42, dark=0.3, cx=0.36, cy=0.3):
    """The tinted fill: mid grey, lit from the upper left."""
    return p.lit(GREY, light, dark, cx, cy)


# ---------------------------------------------------------------------------------------------
# Body: drawn in the body picture's frame (240 x 239, the body's centre at (120, 120)); the face
# needs the body above about y = 195 free, so garments sit around the lower belly.

BODY_PICTURE = (334, 295)
WINGS_PICTURE = (440, 340)


def body_picture(draw, size=BODY_PICTURE):
    def make():
        p = Paint()
        w, h = size
        return svg(w, h, group(''.join(draw(p)), 'translate(%g %g)' % ((w - 240) / 2, (h - 239) / 2)), p.text())
    return make


RING_NEAR = 'M-14,218 A134,38 0 0,0 254,218 L218,218 A98,13 0 0,1 22,218 Z'
RING_FAR = 'M-14,218 A134,38 0 0,1 254,218 L218,218 A98,13 0 0,0 22,218 Z'


def swim_ring_front(p):
    stripes = ''.join(path('M%g,%g L%g,%g' % (x, 214, x + 8, 262), 'none', WHITE, 18) for x in (10, 92, 172, 238))
    return [path(RING_NEAR, g(p), LINE, 3.5),
            group(stripes, clip=p.clip('<path d="%s"/>' % RING_NEAR)),
            path(RING_NEAR, 'none', LINE, 3.5),
            path('M0,232 C30,248 70,252 110,252', 'none', '#ffffff', 4, 'opacity="0.6"')]


def swim_ring_back(p):
    # The far half of the ring, seen beside and behind the body.
    return [path(RING_FAR, g(p, 0.3, 0.35), LINE, 3.5)]


def tutu_front(p):
    frills = 'M20,200 C60,212 180,212 220,200 L252,238 C236,250 222,240 210,252 C196,262 180,248 164,258 ' \
             'C148,266 136,252 120,260 C104,252 92,266 76,258 C60,248 44,262 30,252 C18,240 4,250 -12,238 Z'
    return [path(frills, g(p, 0.45, 0.25), LINE, 3.5),
            path('M22,204 C60,218 180,218 218,204', 'none', LINE, 3),
            path('M8,226 C40,242 70,236 90,246 M150,246 C170,236 200,242 232,226', 'none', '#ffffff', 3, 'opacity="0.55"'),
            rect(22, 196, 196, 14, g(p, 0.3, 0.3), LINE, 3, 7, 'transform="rotate(0)"')]


def tutu_back(p):
    frills = 'M10,196 L268,232 C250,250 232,238 218,256 C200,270 178,254 160,266 C140,274 128,258 120,268 ' \
             'C112,258 100,274 80,266 C62,254 40,270 22,256 C8,238 -10,250 -28,232 Z'
    return [path(frills, g(p, 0.3, 0.3), LINE, 3.5)]


def hero_front(p):
    belt = 'M28,204 C70,218 170,218 212,204 L220,224 C176,240 64,240 20,224 Z'
    return [path(belt, g(p), LINE, 3.5),
            path(star_path(120, 222, 20, 9), '#ffd23f', '#8a5a10', 3),
            path('M34,214 C70,226 100,228 120,228', 'none', '#ffffff', 3, 'opacity="0.5"')]


def hero_back(p):
    cape = 'M36,64 C0,110 -36,200 -44,262 C10,276 60,252 120,266 C180,252 230,276 284,262 C276,200 240,110 204,64 ' \
           'C160,40 80,40 36,64 Z'
    return [path(cape, g(p, 0.35, 0.3), LINE, 3.5),
            path('M-20,240 C0,250 20,246 40,252 M200,252 C220,246 240,250 262,240', 'none', '#ffffff', 3, 'opacity="0.4"')]


def fairy_front(p):
    petals = ''
    for i, x in enumerate(range(10, 240, 38)):
        petals += path('M%g,202 C%g,214 %g,240 %g,262 C%g,246 %g,222 %g,204 Z'
                       % (x - 14, x - 24, x - 10, x + 4, x + 18, x + 24, x + 30), g(p, 0.45, 0.25), LINE, 3)
    return [petals, rect(22, 194, 196, 16, g(p, 0.3, 0.3), LINE, 3, 8),
            path(heart_path(120, 203, 16), '#ffffff', LINE, 2)]


def fairy_back(p):
    # Drawn on a wider picture than the garment's: the wings rise well beside and above the body.
    upper = 'M120,130 C90,40 10,-60 -66,-40 C-104,-26 -100,56 -50,98 C-6,134 70,146 120,146 Z'
    lower = 'M120,154 C70,154 -14,168 -40,218 C-54,254 -4,272 36,250 C76,228 104,192 120,164 Z'
    wing = path(upper, g(p, 0.5, 0.25), LINE, 3.5) + path(lower, g(p, 0.45, 0.28), LINE, 3.5)
    veins = path('M116,134 C70,70 0,-10 -56,-20 M116,158 C76,180 20,210 -10,240', 'none', '#ffffff', 3,
                 'opacity="0.5"')
    spots = circle(-52, 20, 13, WHITE, LINE, 2) + circle(-14, 228, 9, WHITE, LINE, 2)
    left = group(wing + veins + spots, 'translate(120 120) scale(0.9) translate(-120 -120)')
    return [left, group(left, 'translate(240 0) scale(-1 1)')]


# ---------------------------------------------------------------------------------------------
# Scarf: the front and back layers (216 x 187) are centred at the body's (120, 190); drawn in body
# coordinates. The band runs just under the mouth.

SCARF_PICTURE = (216, 187)
IN_SCARF = 'translate(-12 -96.5)'


def scarf_picture(draw):
    def make():
        p = Paint()
        return svg(*SCARF_PICTURE, group(''.join(draw(p)), IN_SCARF), p.text())
    return make


SCARF_BAND = 'M28,192 C70,206 170,206 212,192 C216,200 214,208 208,213 C170,226 70,226 32,213 C26,208 24,200 28,192 Z'


def knit_lines(d, count, x0, x1, y):
    return ''.join(path('M%g,%g q4,8 0,16' % (x0 + (x1 - x0) * i / count, y), 'none', LINE, 1.8, 'opacity="0.45"')
                   for i in range(1, count))


def scarf_front(p, stripes=False):
    end = 'M158,214 C162,236 164,256 160,272 L186,276 C192,258 190,234 184,212 Z'
    parts = [path(SCARF_BAND, g(p), LINE, 3.5), knit_lines(SCARF_BAND, 12, 30, 210, 200),
             path(end, g(p), LINE, 3.5),
             path('M160,268 L158,282 M166,270 L166,284 M174,272 L176,285 M182,272 L186,284', 'none', LINE, 3)]
    if stripes:
        clip = p.clip('<path d="%s"/><path d="%s"/>' % (SCARF_BAND, end))
        parts.insert(1, group(''.join(path('M%g,170 L%g,300' % (x, x - 40), 'none', WHITE, 9)
                                      for x in range(20, 280, 30)), clip=clip))
    return parts


def scarf_back(p):
    # The band's far side beside the body and the second end hanging behind the left side.
    band = 'M14,190 C60,180 180,180 226,190 L228,214 C180,204 60,204 12,214 Z'
    end = 'M26,210 C18,230 8,250 4,270 L28,276 C34,258 42,236 46,214 Z'
    return [path(band, g(p, 0.3, 0.35), LINE, 3.5), path(end, g(p, 0.3, 0.35), LINE, 3.5),
            path('M4,266 L0,280 M12,268 L10,282 M20,270 L22,283', 'none', LINE, 3)]


def bandana_front(p):
    triangle = 'M34,196 C80,208 160,208 206,196 C190,222 150,250 120,262 C90,250 50,222 34,196 Z'
    dots = ''.join(circle(x, y, 4, WHITE) for x, y in ((80, 212), (120, 216), (160, 212), (100, 234), (140, 234),
                                                       (120, 250)))
    return [path(triangle, g(p), LINE, 3.5), dots, path('M40,200 C80,212 160,212 200,200', 'none', LINE, 2.5)]


def bandana_back(p):
    return [path('M14,194 C60,186 180,186 226,194 L224,208 C180,200 60,200 16,208 Z', g(p, 0.3, 0.35), LINE, 3.5),
            path('M222,196 C236,190 246,200 244,210 C240,220 230,216 226,206 Z', g(p, 0.3, 0.35), LINE, 3),
            path('M226,206 C240,214 246,230 240,238 C232,236 228,222 224,210 Z', g(p, 0.3, 0.35), LINE, 3)]


def garland_front(p):
    flowers = ''
    for i, (x, y) in enumerate(((34, 202), (62, 212), (92, 218), (120, 220), (148, 218), (178, 212), (206, 202))):
        petals = ''.join(circle(x + 9 * dx, y + 9 * dy, 7.5, g(p, 0.45, 0.2), LINE, 2.2)
                         for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
        flowers += petals + circle(x, y, 5, '#ffd23f', '#8a5a10', 2)
    return [flowers]


def garland_back(p):
    leaves = ''.join(path('M%g,%g c8,-10 20,-10 24,-4 c-6,8 -16,10 -24,4 Z' % (x, y), g(p, 0.35, 0.3), LINE, 2.4)
                     for x, y in ((-2, 196), (216, 192), (4, 210), (222, 206)))
    return [path('M10,196 C60,186 180,186 230,196', 'none', LINE, 3), leaves]


# ---------------------------------------------------------------------------------------------
# Eyeglasses: the front (230 x 130) is centred between the eyes, whose whites are ellipses of
# radii 42 and 50 at (71, 65) and (159, 65) in it; the back layer (280 x 130) behind the head shows
# only beside it.

def glasses_picture(width, draw):
    def make():
        p = Paint()
        return svg(width, 130, ''.join(draw(p)), p.text())
    return make


def lens_pair(p, shape, frame_width=7, lens='clear'):
    fills = {'clear': ('#ffffff', 'fill-opacity="0.18"'), 'dark': ('#23232a', 'fill-opacity="0.72"'),
             'tinted': (GREY, 'fill-opacity="0.42"')}
    fill, opacity = fills[lens]
    parts = []
    for cx in (71, 159):
        if shape == 'round':
            d = 'M%g,65 m-47,0 a47,53 0 1,0 94,0 a47,53 0 1,0 -94,0' % cx
        elif shape == 'heart':
            d = heart_path(cx, 70, 104)
        elif shape == 'star':
            d = star_path(cx, 68, 60, 32)
        else:  # wide shades
            d = 'M%g,24 H%g C%g,24 %g,34 %g,50 C%g,88 %g,108 %g,108 C%g,108 %g,88 %g,50 C%g,34 %g,24 %g,24 Z' % (
                cx - 44, cx + 44, cx + 50, cx + 52, cx + 50, cx + 46, cx + 24, cx, cx - 24, cx - 46, cx - 50, cx - 52,
                cx - 50, cx - 44)
        parts.append(path(d, fill, None, extra=opacity))
        parts.append(path(d, 'none', LINE, frame_width + 3))
        parts.append(path(d, 'none', GREY, frame_width))
        parts.append(path(d, 'none', '#ffffff', 2, 'opacity="0.35" transform="translate(-2 -2)"'))
        parts.append(path('M%g,40 l14,-10' % (cx - 26), 'none', '#ffffff', 5, 'opacity="0.7"'))
    parts.append(path('M106,52 Q115,44 124,52', 'none', LINE, frame_width + 3))
    parts.append(path('M106,52 Q115,44 124,52', 'none', GREY, frame_width))
    for x0, x1 in ((24, 2), (206, 228)):
        parts.append(path('M%g,52 L%g,48' % (x0, x1), 'none', LINE, 7))
        parts.append(path('M%g,52 L%g,48' % (x0, x1), 'none', GREY, 4))
    return parts


def goggles(p):
    d = 'M22,40 C22,24 208,24 208,40 L208,92 C208,108 140,108 115,94 C90,108 22,108 22,92 Z'
    strap = 'M0,58 H26 M204,58 H230'
    return [path(strap, 'none', LINE, 16), path(strap, 'none', DARK, 11),
            path(d, '#ffffff', extra='fill-opacity="0.25"'), path(d, 'none', LINE, 14), path(d, 'none', GREY, 10),
            path('M36,44 l30,-8', 'none', '#ffffff', 6, 'opacity="0.7"')]


def strap_back(p, width=16):
    return [path('M0,58 H280', 'none', LINE, width + 4), path('M0,58 H280', 'none', g(p, 0.3, 0.3), width)]


def cord_back(p):
    return [path('M0,52 C40,70 240,70 280,52', 'none', LINE, 7), path('M0,52 C40,70 240,70 280,52', 'none', GREY, 4)]


# ---------------------------------------------------------------------------------------------
# Hat: in place of the sprout (scaled 1.25 on the head); drawn in body coordinates, where the top
# of the head is at y = 5 and the brows at y = 42. The ear pieces replace the ears, drawn in the
# ears' own frames, and stand behind the head like the ears they replace.

HAT_PICTURE = (190, 140)
IN_HAT = 'translate(95 70) scale(0.8) translate(-120 11.25)'
EAR_PICTURE = (80, 140)
# The ear (49 x 65 left, 46 x 51 right) centred in the piece, whose shape stands a little higher and
# further out than the ear so that it shows beside the hat.
IN_EAR_L = 'translate(15.5 37.5) translate(-5 -14)'
IN_EAR_R = 'translate(17 44.5) translate(5 -14)'


def hat_picture(draw):
    def make():
        p = Paint()
        return svg(*HAT_PICTURE, group(''.join(draw(p)), IN_HAT), p.text())
    return make


def ear_picture(draw, side):
    def make():
        p = Paint()
        frame = IN_EAR_L if side == 'l' else IN_EAR_R
        size = (49, 65) if side == 'l' else (46, 51)
        return svg(*EAR_PICTURE, group(''.join(draw(p, *size)), frame), p.text())
    return make


def beanie(p, bobble=True, band_dots=False):
    dome = 'M36,36 C32,-10 76,-46 120,-46 C164,-46 208,-10 204,36 Z'
    band = 'M30,28 C70,18 170,18 210,28 L212,48 C170,38 70,38 28,48 Z'
    parts = [path(dome, g(p), LINE, 3.5),
             ''.join(path('M%g,-36 C%g,-10 %g,10 %g,30' % (x, x + (x - 120) * 0.1, x + (x - 120) * 0.2,
                                                          x + (x - 120) * 0.25), 'none', LINE, 2, 'opacity="0.35"')
                     for x in range(70, 180, 18)),
             path(band, g(p, 0.3, 0.3), LINE, 3.5),
             ''.join(path('M%g,26 v18' % x, 'none', LINE, 2, 'opacity="0.4"') for x in range(40, 210, 12))]
    if bobble:
        parts.append(circle(120, -52, 17, g(p, 0.5, 0.2), LINE, 3))
    if band_dots:
        parts += [circle(x, 36, 3.5, WHITE) for x in range(48, 200, 24)]
    parts.append(path('M62,-16 C78,-34 96,-40 112,-40', 'none', '#ffffff', 5, 'opacity="0.45"'))
    return parts


def helmet(p):
    dome = 'M32,42 C30,-8 74,-44 120,-44 C166,-44 210,-8 208,42 Z'
    return [path(dome, g(p, 0.5, 0.25), LINE, 3.5),
            path('M120,-44 V40', 'none', LINE, 3),
            path('M26,32 C66,22 174,22 214,32 L216,52 C174,42 66,42 24,52 Z', g(p, 0.3, 0.3), LINE, 3.5),
            ''.join(circle(x, 40, 3.5, WHITE, LINE, 1.5) for x in (48, 86, 154, 192)),
            path('M60,-10 C74,-30 94,-38 110,-38', 'none', '#ffffff', 6, 'opacity="0.55"')]


def round_ear_piece(p, w, h):
    cx, cy = w / 2, h / 2 - 2
    return [circle(cx, cy, 22, g(p), LINE, 3.5), circle(cx, cy + 2, 12, '#e8e8e8', LINE, 1.5, 'opacity="0.8"')]


def pointy_ear_piece(p, w, h):
    d = 'M%g,%g L%g,%g L%g,%g Z' % (w / 2 - 22, h - 2, w / 2 + 2, -8, w / 2 + 24, h - 2)
    inner = 'M%g,%g L%g,%g L%g,%g Z' % (w / 2 - 11, h - 6, w / 2 + 2, 8, w / 2 + 13, h - 6)
    return [path(d, g(p), LINE, 3.5), path(inner, '#f0d8dc', None)]


def bunny_ear_piece(p, w, h):
    d = 'M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z' % (
        w / 2 - 14, h + 6, w / 2 - 22, h - 40, w / 2 - 14, -40, w / 2, -44, w / 2 + 14, -40, w / 2 + 22, h - 40,
        w / 2 + 14, h + 6)
    inner = 'M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z' % (
        w / 2 - 6, h, w / 2 - 11, h - 40, w / 2 - 7, -26, w / 2, -30, w / 2 + 7, -26, w / 2 + 11, h - 40, w / 2 + 6, h)
    return [path(d, g(p), LINE, 3.5), path(inner, '#f2dde2', None)]


def horn_piece(p, w, h):
    d = 'M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z' % (
        w / 2 - 14, h + 4, w / 2 - 24, h - 30, w / 2 - 20, 10, w / 2 - 6, -16, w / 2 - 2, 4, w / 2 + 2, h - 30,
        w / 2 + 16, h + 4)
    return [path(d, g(p, 0.5, 0.2), LINE, 3.5),
            ''.join(path('M%g,%g q8,-4 16,0' % (w / 2 - 16, y), 'none', LINE, 2, 'opacity="0.5"') for y in (h - 30, h - 14))]


def antler_piece(p, w, h):
    trunk = 'M%g,%g C%g,%g %g,%g %g,%g' % (w / 2, h + 4, w / 2 - 2, h - 30, w / 2 + 2, 20, w / 2 - 4, -14)
    branches = 'M%g,%g q-18,-6 -22,-24 M%g,%g q16,-4 20,-22 M%g,%g q-12,-4 -14,-16' % (
        w / 2, h - 24, w / 2 + 1, 14, w / 2 - 2, 0)
    return [path(trunk + ' ' + branches, 'none', LINE, 12), path(trunk + ' ' + branches, 'none', GREY, 7)]


# ---------------------------------------------------------------------------------------------
# Eyes: the iris picture (71 x 71), centred on the iris.

def iris_picture(draw):
    def make():
        p = Paint()
        return svg(71, 71, ''.join(draw(p)), p.text())
    return make


def iris_round(p, pupil='round'):
    parts = [circle(35.5, 35.5, 26, p.lit(GREY, 0.2, 0.45, 0.5, 0.62), '#1e1e22', 3)]
    if pupil == 'slit':
        parts.append(ellipse(35.5, 36.5, 6, 19, '#141418'))
    else:
        parts.append(circle(35.5, 36.5, 13, '#141418'))
    parts += [ellipse(26, 24, 8.5, 7.5, '#ffffff'), circle(45.5, 46, 3.8, '#ffffff'),
              circle(44, 22, 2, '#ffffff', extra='opacity="0.8"')]
    return parts


def iris_shape(p, d):
    return [path(d, p.lit(GREY, 0.3, 0.4, 0.5, 0.6), '#1e1e22', 3), circle(35.5, 37, 9, '#141418'),
            ellipse(27, 26, 7, 6, '#ffffff'), circle(44, 45, 3, '#ffffff')]


def iris_sparkle(p):
    return iris_round(p) + [path(star_path(46, 28, 8, 2.5, 4), '#ffffff'), path(star_path(25, 45, 5, 1.6, 4), '#ffffff')]


# ---------------------------------------------------------------------------------------------
# Boots: the foot picture (99 x 71; toes to the right, the ankle at (50, 30), the sole near y 67)
# and the shaft (75 x 80) centred on the ankle; the pet's feet are drawn at 0.84.

IN_SHAFT = 'translate(-12.5 10)'


def foot_picture(draw):
    def make():
        p = Paint()
        return svg(99, 71, ''.join(draw(p)), p.text())
    return make


def shaft_picture(draw):
    def make():
        p = Paint()
        return svg(75, 80, group(''.join(draw(p)), IN_SHAFT), p.text())
    return make


SHOE = 'M6,50 C4,32 22,22 50,22 C80,22 96,32 95,50 C94,60 82,66 50,66 C22,66 7,60 6,50 Z'


def sneaker(p):
    return [path(SHOE, g(p), LINE, 3.5),
            path('M6,54 C8,64 24,69 50,69 C80,69 94,64 95,54 C94,60 82,64 50,64 C24,64 10,60 6,54 Z', WHITE, LINE, 2.5),
            path('M40,30 L58,40 M46,26 L64,36 M36,36 L52,44', 'none', WHITE, 3),
            path('M70,30 C80,34 86,40 88,46', 'none', '#ffffff', 3, 'opacity="0.5"')]


def boot_foot(p, heel=False):
    parts = [path(SHOE, g(p, 0.5, 0.25), LINE, 3.5),
             path('M8,58 C12,66 28,68 50,68 C78,68 92,64 94,56', 'none', DARK, 5)]
    if heel:
        parts.append(rect(14, 58, 20, 12, DARK, LINE, 2, 3))
    parts.append(path('M60,30 C76,30 86,38 88,46', 'none', '#ffffff', 4, 'opacity="0.55"'))
    return parts


def skate(p):
    return [path(SHOE, g(p), LINE, 3.5), rect(10, 62, 82, 6, DARK, LINE, 2, 3),
            circle(24, 70, 6, '#ffd23f', LINE, 2), circle(78, 70, 6, '#ffd23f', LINE, 2),
            path('M40,30 L58,40 M46,26 L64,36', 'none', WHITE, 3)]


def sock_shaft(p):
    return [path('M28,10 L72,10 L70,34 C60,38 40,38 30,34 Z', g(p, 0.45, 0.2), LINE, 3),
            path('M28,14 H72 M29,20 H71', 'none', WHITE, 3)]


def tall_shaft(p, decoration=None):
    """The boot's top round the ankle: it stands a little above the foot, as far as the body allows."""
    parts = [path('M24,4 C36,0 64,0 76,4 L72,34 C60,38 40,38 28,34 Z', g(p, 0.5, 0.25), LINE, 3.5),
             path('M24,4 C36,10 64,10 76,4', 'none', LINE, 2.5),
             path('M33,10 L33,30', 'none', '#ffffff', 4, 'opacity="0.5"')]
    if decoration == 'star':
        parts.append(path(star_path(52, 22, 8, 3.5), WHITE, LINE, 1.5))
        parts.append(path('M24,4 L20,-4 L30,2 M76,4 L80,-4 L70,2', g(p), LINE, 2.5))
    return parts


def fur_cuff(p):
    return [path('M24,2 C30,-6 40,2 50,-4 C60,2 70,-6 76,2 C82,10 78,20 76,26 C70,32 30,32 24,26 C20,20 18,10 24,2 Z',
                 g(p, 0.55, 0.2), LINE, 3),
            ''.join(circle(x, y, 2.2, WHITE, extra='opacity="0.8"') for x, y in ((34, 10), (50, 6), (64, 12), (44, 20),
                                                                               (58, 22)))]


# ---------------------------------------------------------------------------------------------
# Gloves: the three paws in their own frames (wrist at the bottom, or at the left for the side paw)
# and what goes over each; the pet's paws are drawn at 0.8 and turned fingers down.

PAWS = {  # sprite, size, overlay sprites, overlay size, offset of the overlay picture from the paw frame
    'open': (P + '61x73.png', (61, 73), (P + '62x86.png', P + '62x86_2.png'), (62, 86), (1, 3)),
    'thumb': (P + '62x84.png', (62, 84), (P + '63x91.png', P + '63x91_2.png'), (63, 91), (0.5, 1.5)),
    'side': (P + '86x66.png', (86, 66), (P + '79x86.png', P + '79x86_2.png'), (79, 86), (-4.5, 10)),
}

MITTEN = {
    'open': ['M14,71 C6,58 4,46 7,36 C1,33 -1,25 3,20 C8,15 14,17 16,23 C17,12 24,4 32,4 C45,4 55,13 56,28 '
             'C58,42 57,58 48,71 Z'],
    'thumb': ['M8,48 C8,36 17,31 31,31 C47,31 55,38 55,51 L55,65 C55,76 45,82 31,82 C17,82 8,76 8,65 Z',
              'M13,45 C11,30 12,13 19,6 C25,0 34,4 34,12 C34,22 32,32 34,41 Z'],
    'side': ['M4,20 C19,11 40,5 59,7 C74,8 85,18 85,33 C85,48 74,59 59,59 C44,60 23,55 4,46 Z',
             'M38,12 C44,-1 60,-1 62,9 Z'],
}

BOXING = {
    'open': ['M12,72 C2,56 -2,36 6,20 C14,4 48,2 56,20 C64,36 60,58 50,72 Z', 'M4,40 C-4,36 -4,22 6,20 C12,24 12,36 6,42 Z'],
    'thumb': ['M4,48 C4,30 18,24 31,24 C50,24 60,34 60,50 L60,66 C60,80 46,84 31,84 C14,84 4,78 4,64 Z',
              'M12,40 C8,26 10,10 20,6 C30,2 36,10 34,18 C32,26 30,32 32,38 Z'],
    'side': ['M2,16 C20,2 50,-2 68,4 C84,10 90,24 88,38 C86,54 72,64 54,64 C36,64 18,58 2,50 Z'],
}


def glove_paw(shapes, wrist_band):
    def draw(p):
        parts = [path(d, g(p), LINE, 3.5) for d in shapes]
        parts.append(path(shapes[0], 'none', '#ffffff', 2, 'opacity="0.4" transform="translate(-1.5 -1.5) scale(0.985)"'))
        if wrist_band:
            parts.append(wrist_band(p))
        return parts
    return draw


def cuff(pose):
    """A band round the wrist, in the overlay's frame (the paw's frame moved by the overlay offset)."""
    def draw(p):
        if pose == 'side':
            d = 'M2,14 C10,12 16,12 20,14 L20,52 C16,54 10,54 2,52 Z'
        else:
            bottom = 73 if pose == 'open' else 84
            d = 'M10,%g C20,%g 42,%g 52,%g L52,%g C42,%g 20,%g 10,%g Z' % (
                bottom - 16, bottom - 19, bottom - 19, bottom - 16, bottom + 2, bottom + 5, bottom + 5, bottom + 2)
        return [path(d, g(p, 0.45, 0.25), LINE, 3), path(d, 'none', WHITE, 2, 'opacity="0.6" transform="scale(0.98)"')]
    return draw


def paw_print(symbol):
    """A print on the back of the paw, in the overlay's frame."""
    centres = {'open': (31, 40), 'thumb': (33, 58), 'side': (50, 32)}

    def draw_for(pose):
        def draw(p):
            x, y = centres[pose]
            if symbol == 'star':
                return [path(star_path(x, y, 13, 5.5), g(p, 0.5, 0.2), LINE, 2.5)]
            dots = ((-10, -10), (8, -12), (-2, 4), (12, 8), (-12, 10))
            return [circle(x + dx, y + dy, 5, g(p, 0.5, 0.2), LINE, 1.8) for dx, dy in dots]
        return draw
    return draw_for


def overlay_picture(pose, draw):
    _sprite, _size, _overlays, (w, h), (dx, dy) = PAWS[pose]

    def make():
        p = Paint()
        return svg(w, h, group(''.join(draw(p)), 'translate(%g %g)' % (dx, dy)), p.text())
    return make


def paw_picture(pose, draw):
    _sprite, (w, h), _overlays, _size, _offset = PAWS[pose]

    def make():
        p = Paint()
        return svg(w, h, ''.join(draw(p)), p.text())
    return make


# ---------------------------------------------------------------------------------------------
# The catalogue

BASE_COLOURS = [('red', 'FF5252', 0), ('blue', '4FA3F7', 10), ('yellow', 'FFD23F', 10), ('purple', '9B5DE5', 15),
                ('pink', 'FF7EB6', 15), ('black', '3A3A48', 20)]
PATTERN_COLOURS = [('white', 'F2F2F2', 0), ('yellow', 'FFD23F', 5), ('teal', '33BFA5', 10), ('orange', 'FF9A1F', 10),
                   ('navy', '2F3F8F', 15)]
IRIS_COLOURS = [('brown', '8A5A30', 0), ('blue', '3F8FE0', 10), ('green', '3FAF5A', 10), ('violet', '8A4FD1', 15),
                ('amber', 'E0A020', 15)]
RIM_COLOURS = [('natural', '01D800', 0), ('rose', 'FF6FA8', 10), ('sky', '5FB8FF', 10), ('gold', 'F0B820', 15)]

SLOT_FOLDERS = {'WEARABLE_BODY': 'body', 'WEARABLE_SCARF': 'scarf', 'WEARABLE_EYEGLASSES': 'glasses',
                'WEARABLE_HAT': 'hat', 'WEARABLE_EYES': 'eyes', 'WEARABLE_BOOTS': 'boots', 'WEARABLE_GLOVES': 'gloves'}
FILES = {'WEARABLE_BOOTS': 'WearableBoots.plist', 'WEARABLE_HAT': 'WearableHat.plist',
         'WEARABLE_SCARF': 'WearableScarf.plist', 'WEARABLE_GLOVES': 'WearableGloves.plist',
         'WEARABLE_BODY': 'WearableBody.plist', 'WEARABLE_EYES': 'WearableEyes.plist',
         'WEARABLE_EYEGLASSES': 'WearableGlasses.plist'}

GLOVE_SPRITES = [PAWS[pose][0] for pose in PAWS]
GLOVE_OVERLAYS = [sprite for pose in PAWS for sprite in PAWS[pose][2]]
SLOT_SPRITES = {  # base group, pattern group
    'WEARABLE_BODY': ([P + '334x295.png'], [P + '334x295_2.png']),
    'WEARABLE_SCARF': ([P + '216x187.png'], [P + '216x187_2.png']),
    'WEARABLE_EYEGLASSES': ([P + '157x85.png'], [P + '157x85_2.png']),
    'WEARABLE_HAT': ([P + '24x36.png'], [P + '49x65.png', P + '46x51.png']),
    'WEARABLE_EYES': ([P + '71x71.png'], [P + '112x112.png']),
    'WEARABLE_BOOTS': ([P + '99x71.png'], [P + '75x80.png', P + '75x80_2.png']),
    'WEARABLE_GLOVES': (GLOVE_SPRITES, GLOVE_OVERLAYS),
}


class Item:
    def __init__(self, key, name, price, level, pictures, base=BASE_COLOURS, pattern=PATTERN_COLOURS):
        # pictures: sprite name -> (picture file name in the slot's folder, maker)
        self.key, self.name, self.price, self.level = key, name, price, level
        self.pictures, self.base, self.pattern = pictures, base, pattern


def two_layers(front_sprite, back_sprite, stem, front, back):
    return {front_sprite: (stem + 'Front', front), back_sprite: (stem + 'Back', back)}


def hat_pieces(stem, hat, ear):
    return {P + '24x36.png': (stem, hat_picture(hat)), P + '49x65.png': (stem + 'EarLeft', ear_picture(ear, 'l')),
            P + '46x51.png': (stem + 'EarRight', ear_picture(ear, 'r'))}


def boots(stem, foot, shaft):
    return {P + '99x71.png': (stem + 'Foot', foot_picture(foot)), P + '75x80.png': (stem + 'Shaft', shaft_picture(shaft)),
            P + '75x80_2.png': (stem + 'Shaft', shaft_picture(shaft))}


def gloves(stem, shapes, over, band=None):
    pictures = {}
    for pose, (sprite, _size, overlays, _osize, _offset) in PAWS.items():
        suffix = pose.capitalize()
        pictures[sprite] = (stem + suffix, paw_picture(pose, glove_paw(shapes[pose], band)))
        for overlay in overlays:
            pictures[overlay] = (stem + suffix + 'Over', overlay_picture(pose, over(pose)))
    return pictures


def catalogue():
    body, scarf = [P + '334x295.png', P + '334x295_2.png'], [P + '216x187.png', P + '216x187_2.png']
    glasses = [P + '157x85.png', P + '157x85_2.png']
    return {
        'WEARABLE_BODY': [
            Item('body_swim_ring', 'Swim ring', 0, 1, two_layers(*body, 'SwimRing', body_picture(swim_ring_front),
                                                                 body_picture(swim_ring_back))),
            Item('body_tutu', 'Tutu', 120, 3, two_layers(*body, 'Tutu', body_picture(tutu_front), body_picture(tutu_back))),
            Item('body_hero', 'Hero cape', 260, 7, two_layers(*body, 'Hero', body_picture(hero_front),
                                                             body_picture(hero_back))),
            Item('body_fairy', 'Fairy wings', 480, 13, two_layers(*body, 'Fairy', body_picture(fairy_front),
                                                                 body_picture(fairy_back, WINGS_PICTURE))),
        ],
        'WEARABLE_SCARF': [
            Item('scarf_knitted', 'Knitted scarf', 0, 1, two_layers(*scarf, 'Knitted', scarf_picture(scarf_front),
                                                                   scarf_picture(scarf_back))),
            Item('scarf_striped', 'Striped scarf', 90, 3, two_layers(
                *scarf, 'Striped', scarf_picture(lambda p: scarf_front(p, stripes=True)), scarf_picture(scarf_back))),
            Item('scarf_bandana', 'Bandana', 160, 6, two_layers(*scarf, 'Bandana', scarf_picture(bandana_front),
                                                               scarf_picture(bandana_back))),
            Item('scarf_garland', 'Flower garland', 320, 11, two_layers(*scarf, 'Garland', scarf_picture(garland_front),
                                                                       scarf_picture(garland_back))),
        ],
        'WEARABLE_EYEGLASSES': [
            Item('glasses_round', 'Round glasses', 0, 1, two_layers(
                *glasses, 'Round', glasses_picture(230, lambda p: lens_pair(p, 'round')),
                glasses_picture(280, cord_back))),
            Item('glasses_shades', 'Sunglasses', 110, 4, two_layers(
                *glasses, 'Shades', glasses_picture(230, lambda p: lens_pair(p, 'shades', 8, 'dark')),
                glasses_picture(280, cord_back))),
            Item('glasses_heart', 'Heart glasses', 200, 8, two_layers(
                *glasses, 'Heart', glasses_picture(230, lambda p: lens_pair(p, 'heart', 7, 'tinted')),
                glasses_picture(280, cord_back))),
            Item('glasses_goggles', 'Ski goggles', 360, 12, two_layers(
                *glasses, 'Goggles', glasses_picture(230, goggles), glasses_picture(280, strap_back))),
            Item('glasses_star', 'Star glasses', 520, 17, two_layers(
                *glasses, 'Star', glasses_picture(230, lambda p: lens_pair(p, 'star', 7, 'tinted')),
                glasses_picture(280, cord_back))),
        ],
        'WEARABLE_HAT': [
            Item('hat_bear', 'Bear beanie', 0, 1, hat_pieces('Bear', lambda p: beanie(p, bobble=False), round_ear_piece)),
            Item('hat_cat', 'Cat hat', 100, 3, hat_pieces('Cat', lambda p: beanie(p, bobble=False, band_dots=True),
                                                         pointy_ear_piece)),
            Item('hat_bunny', 'Bunny hat', 220, 7, hat_pieces('Bunny', beanie, bunny_ear_piece)),
            Item('hat_viking', 'Viking helmet', 380, 11, hat_pieces('Viking', helmet, horn_piece)),
            Item('hat_reindeer', 'Reindeer hat', 560, 16, hat_pieces('Reindeer', beanie, antler_piece)),
        ],
        'WEARABLE_EYES': [
            Item('eyes_bright', 'Bright eyes', 0, 1, {P + '71x71.png': ('Bright', iris_picture(iris_round))},
                 IRIS_COLOURS, RIM_COLOURS),
            Item('eyes_cat', 'Cat eyes', 90, 4, {P + '71x71.png': ('Cat', iris_picture(lambda p: iris_round(p, 'slit')))},
                 IRIS_COLOURS, RIM_COLOURS),
            Item('eyes_heart', 'Heart eyes', 180, 8, {P + '71x71.png': ('Heart', iris_picture(
                lambda p: iris_shape(p, heart_path(35.5, 38, 60))))}, IRIS_COLOURS, RIM_COLOURS),
            Item('eyes_star', 'Star eyes', 300, 12, {P + '71x71.png': ('Star', iris_picture(
                lambda p: iris_shape(p, star_path(35.5, 37, 33, 16))))}, IRIS_COLOURS, RIM_COLOURS),
            Item('eyes_sparkle', 'Sparkle eyes', 450, 16, {P + '71x71.png': ('Sparkle', iris_picture(iris_sparkle))},
                 IRIS_COLOURS, RIM_COLOURS),
        ],
        'WEARABLE_BOOTS': [
            Item('boots_sneakers', 'Sneakers', 0, 1, boots('Sneakers', sneaker, sock_shaft)),
            Item('boots_rain', 'Rain boots', 100, 3, boots('Rain', boot_foot, tall_shaft)),
            Item('boots_cowboy', 'Cowboy boots', 240, 8, boots('Cowboy', lambda p: boot_foot(p, heel=True),
                                                              lambda p: tall_shaft(p, 'star'))),
            Item('boots_snow', 'Snow boots', 340, 11, boots('Snow', boot_foot, fur_cuff)),
            Item('boots_skates', 'Roller skates', 500, 15, boots('Skates', skate, sock_shaft)),
        ],
        'WEARABLE_GLOVES': [
            Item('gloves_mittens', 'Mittens', 0, 1, gloves('Mittens', MITTEN, cuff)),
            Item('gloves_boxing', 'Boxing gloves', 150, 5, gloves('Boxing', BOXING, cuff)),
            Item('gloves_star', 'Star gloves', 260, 9, gloves('Star', MITTEN, paw_print('star'))),
            Item('gloves_dotty', 'Dotty gloves', 400, 14, gloves('Dotty', MITTEN, paw_print('dots'))),
        ],
    }


# The items' names in Russian, shown in the wardrobe when the device speaks Russian.
RUSSIAN_NAMES = {
    'body_swim_ring': 'Надувной круг', 'body_tutu': 'Пачка', 'body_hero': 'Плащ героя',
    'body_fairy': 'Крылья феи',
    'scarf_knitted': 'Вязаный шарф', 'scarf_striped': 'Полосатый шарф', 'scarf_bandana': 'Бандана',
    'scarf_garland': 'Цветочный венок',
    'glasses_round': 'Круглые очки', 'glasses_shades': 'Тёмные очки', 'glasses_heart': 'Очки-сердечки',
    'glasses_goggles': 'Лыжная маска', 'glasses_star': 'Очки-звёзды',
    'hat_bear': 'Шапка-мишка', 'hat_cat': 'Шапка-кошка', 'hat_bunny': 'Шапка-зайка',
    'hat_viking': 'Шлем викинга', 'hat_reindeer': 'Шапка-олень',
    'eyes_bright': 'Ясные глаза', 'eyes_cat': 'Кошачьи глаза', 'eyes_heart': 'Глаза-сердечки',
    'eyes_star': 'Глаза-звёзды', 'eyes_sparkle': 'Сияющие глаза',
    'boots_sneakers': 'Кеды', 'boots_rain': 'Резиновые сапоги', 'boots_cowboy': 'Ковбойские сапоги',
    'boots_snow': 'Зимние сапоги', 'boots_skates': 'Роликовые коньки',
    'gloves_mittens': 'Варежки', 'gloves_boxing': 'Боксёрские перчатки', 'gloves_star': 'Перчатки-звёзды',
    'gloves_dotty': 'Перчатки в горошек',
}


def colour_entries(colours, sprites, owned_first):
    return {key: {'Price': str(price), 'IsLocked': 'false' if owned_first and i == 0 else 'true', 'IsEnabled': 'false',
                  'ColorArray': [{'ColorHexadecimal': hexadecimal, 'PuppetSpriteName': sprite} for sprite in sprites]}
            for i, (key, hexadecimal, price) in enumerate(colours)}


def catalogue_plist(type_name, items):
    base_sprites, pattern_sprites = SLOT_SPRITES[type_name]
    records = {}
    for index, item in enumerate(items):
        owned = index == 0
        records[item.key] = {
            'Name': item.name,
            'RussianName': RUSSIAN_NAMES[item.key],
            'Price': str(item.price),
            'IsLocked': 'false' if owned else 'true',
            'IsEnabled': 'false',
            'IsNewItem': 'false',
            'IsLockedByLevel': 'true' if item.level > 1 else 'false',
            'LockedByLevel': str(item.level),
            'Patterns': [{'PatternPicturePath': 'shop/' + CLOTH + SLOT_FOLDERS[type_name] + '/' + stem + '.png',
                          'PuppetSpriteName': sprite} for sprite, (stem, _make) in item.pictures.items()],
            'BaseColorDictionary': colour_entries(item.base, base_sprites, owned),
            'PatternColorDictionary': colour_entries(item.pattern, pattern_sprites, owned),
        }
    return plist({'Version': '3', 'ItemType': type_name, 'ItemDictionary': records})


def files():
    outputs = {CLOTH + 'boots/ShoesBlank.svg': lambda: svg(4, 4, '')}
    for type_name, items in catalogue().items():
        outputs['plist/' + FILES[type_name]] = lambda t=type_name, i=items: catalogue_plist(t, i)
        for item in items:
            for stem, make in item.pictures.values():
                outputs[CLOTH + SLOT_FOLDERS[type_name] + '/' + stem + '.svg'] = make
    return outputs


if __name__ == '__main__':
    run(files())

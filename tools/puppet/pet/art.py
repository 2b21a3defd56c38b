"""The pet's pictures as SVG text.

Tinted parts are drawn in grey: mid grey (127) is the body colour the game sets, lighter greys
are highlights, darker greys shading and outlines. The overlay shader turns them into shades of
the chosen colour. Untinted parts (eyes, mouths, props) carry their own colours."""

import math

# Greys of the tinted parts.
BASE = 127
OUTLINE_GREY = '#3a3a3a'
# Outline of the untinted parts: a warm near-black that sits well beside any body colour.
INK = '#3b2628'

MOUTH_INSIDE = '#7a2636'
TONGUE = '#ff7b8f'
TONGUE_DARK = '#e0566e'


def grey(value):
    return '#%02x%02x%02x' % (value, value, value)


def svg(width, height, body, defs=''):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s%s</svg>\n' % (width, height, width, height, '<defs>%s</defs>' % defs if defs else '', body))


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    focus = ''
    if fx is not None:
        focus = ' fx="%g" fy="%g"' % (fx, fy)
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>'
            % (gid, cx, cy, r, focus, ''.join(stop(*s) for s in stops)))


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
            % (gid, x1, y1, x2, y2, ''.join(stop(*s) for s in stops)))


def stop(offset, colour, opacity=1):
    if isinstance(colour, int):
        colour = grey(colour)
    return '<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (offset, colour, opacity)


def tinted_fill(gid, light=158, dark=104):
    """The usual shading of a tinted shape: lit from the upper left."""
    return radial(gid, [(0, light), (0.55, BASE), (1, dark)], cx=0.38, cy=0.3, r=0.8)


def outline(width=4.5, colour=OUTLINE_GREY):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (colour, width)


# ---------------------------------------------------------------------------------------------
# Tinted parts

def body(dirt=0):
    """240 × 239: the round body and face in one. dirt 0, 1 or 2 adds smudges."""
    defs = (radial('skin', [(0, 168), (0.3, 136), (0.55, BASE), (0.82, 118), (1, 92)],
                   cx=0.4, cy=0.34, r=0.72, fx=0.34, fy=0.22)
            + radial('belly', [(0, 184), (0.7, 168), (1, 150, 0)], cx=0.5, cy=0.45, r=0.55))
    shape = ('M120,5 C186,5 235,52 235,120 C235,190 186,234 120,234 '
             'C54,234 5,190 5,120 C5,52 54,5 120,5 Z')
    parts = [
        '<path d="%s" fill="url(#skin)"/>' % shape,
        '<ellipse cx="120" cy="196" rx="74" ry="36" fill="url(#belly)"/>',
        # Soft rim shadow on the lower right and a glossy highlight on the upper left.
        '<path d="M212,170 C196,212 160,230 120,231 C160,222 196,200 212,170 Z" fill="%s" opacity="0.5"/>'
        % grey(90),
        '<ellipse cx="66" cy="44" rx="24" ry="13" transform="rotate(-32 66 44)" fill="white" opacity="0.42"/>',
        '<ellipse cx="40" cy="74" rx="6" ry="5" fill="white" opacity="0.35"/>',
    ]
    if dirt:
        defs += '<clipPath id="skinshape"><path d="%s"/></clipPath>' % shape
        parts.append('<g clip-path="url(#skinshape)">%s</g>' % ''.join(dirt_marks(dirt)))
    parts.append('<path d="%s" fill="none" %s/>' % (shape, outline(5)))
    return svg(240, 239, ''.join(parts), defs)


class Lcg:
    """A tiny fixed random sequence, so the dirt looks the same on every build."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648

    def between(self, low, high):
        return low + (high - low) * self.next()


def splat_path(rng, cx, cy, radius, points=9):
    """A closed blob with a ragged, rounded edge."""
    corners = []
    for k in range(points):
        a = 2 * math.pi * k / points + rng.between(-0.2, 0.2)
        r = radius * rng.between(0.62, 1.18)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.8))
    mids = [((corners[k][0] + corners[(k + 1) % points][0]) / 2, (corners[k][1] + corners[(k + 1) % points][1]) / 2)
            for k in range(points)]
    d = 'M%.1f,%.1f' % mids[-1]
    for k in range(points):
        d += ' Q%.1f,%.1f %.1f,%.1f' % (corners[k][0], corners[k][1], mids[k][0], mids[k][1])
    return d + ' Z'


def dirt_marks(level):
    """Mud in dark greys: on any body colour it reads as dirt, darker than the skin."""
    if level <= 0:
        return []
    rng = Lcg(7)
    splats = [(60, 196, 22), (180, 152, 17), (150, 212, 19), (34, 130, 12)]
    if level >= 2:
        splats += [(112, 62, 18), (206, 104, 14), (92, 226, 16), (22, 96, 9), (132, 176, 14), (62, 110, 10),
                   (196, 196, 12), (160, 40, 9)]
    marks = []
    for x, y, r in splats:
        marks.append('<path d="%s" fill="%s" opacity="0.5"/>' % (splat_path(rng, x, y, r), grey(58)))
        marks.append('<path d="%s" fill="%s" opacity="0.45"/>' % (splat_path(rng, x + 1, y + 1, r * 0.55, 7),
                                                                   grey(40)))
        for _ in range(4):
            a, dist = rng.between(0, 2 * math.pi), r * rng.between(1.3, 2.0)
            marks.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.6"/>'
                         % (x + dist * math.cos(a), y + dist * math.sin(a), rng.between(1.5, 3.5), grey(50)))
    if level >= 2:
        # Drips running down from two of the splats.
        for x, y, length in ((112, 70, 26), (206, 114, 20)):
            marks.append('<path d="M%g,%g q2,%g -1,%g" stroke="%s" stroke-width="5" stroke-linecap="round" '
                         'fill="none" opacity="0.45"/>' % (x, y, length / 2, length, grey(50)))
    return marks


def ear(width, height, tip_bend):
    """An upright rounded ear, its base hidden behind the head."""
    defs = tinted_fill('earfill', 150, 100) + radial('inner', [(0, 178), (1, 140)], cx=0.5, cy=0.7, r=0.7)
    w, h = width, height
    shape = ('M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z'
             % (5, h - 2, 1, h * 0.55, w * 0.3 + tip_bend, 6, w * 0.5 + tip_bend, 4,
                w * 0.72 + tip_bend, 6, w - 1, h * 0.55, w - 5, h - 2))
    inner = ('M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z'
             % (w * 0.3, h - 4, w * 0.24, h * 0.6, w * 0.4 + tip_bend * 0.8, h * 0.26,
                w * 0.5 + tip_bend * 0.8, h * 0.24, w * 0.62 + tip_bend * 0.8, h * 0.3, w * 0.76, h * 0.62,
                w * 0.7, h - 4))
    return svg(w, h, '<path d="%s" fill="url(#earfill)" %s/><path d="%s" fill="url(#inner)"/>'
               % (shape, outline(4), inner), defs)


def brow():
    """40 × 14: a soft arched eyebrow, drawn dark so it takes a deep shade of the body colour."""
    return svg(40, 14, '<path d="M6,10 Q20,1 34,9" fill="none" stroke="%s" stroke-width="6.5" '
               'stroke-linecap="round"/>' % grey(58))


def foot():
    """99 × 71: a round foot seen from the front, toes to the right; pivot at the ankle (50, 30)."""
    defs = tinted_fill('footfill', 160, 100) + linear('sole', [(0, 170), (1, 140)])
    shape = 'M8,50 C6,34 24,25 50,25 C78,25 95,34 93,50 C92,62 78,67 50,67 C24,67 9,62 8,50 Z'
    toes = ''.join('<path d="M%g,%g Q%g,%g %g,%g" fill="none" stroke="%s" stroke-width="3" '
                   'stroke-linecap="round"/>' % (x, 64, x - 1, 57, x + 3, 53, grey(80)) for x in (56, 68, 79))
    return svg(99, 71, '<path d="%s" fill="url(#footfill)"/>'
               '<ellipse cx="60" cy="60" rx="28" ry="6" fill="url(#sole)" opacity="0.6"/>%s'
               '<path d="%s" fill="none" %s/>' % (shape, toes, shape, outline(4.5)), defs)


def paw_pads(cx, cy, scale=1.0):
    light = grey(170)
    pads = ['<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx, cy + 4 * scale, 9 * scale, 7.5 * scale,
                                                                       light)]
    for dx, dy in ((-10, -9), (0, -13), (10, -9)):
        pads.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx + dx * scale, cy + dy * scale, 3.6 * scale,
                                                                    light))
    return ''.join(pads)


def hand_open():
    """61 × 73: an open paw, fingers up, thumb on the left; pivot at the wrist (30, 68)."""
    defs = tinted_fill('handfill', 160, 104)
    shape = ('M16,68 C10,58 8,48 9,38 C4,36 2,30 5,25 C8,21 13,22 15,26 C16,16 22,8 31,8 '
             'C42,8 50,15 52,27 C54,40 53,56 45,68 Z')
    fingers = ('<path d="M26,10 Q25,16 26,21 M37,10 Q38,16 37,21" fill="none" stroke="%s" stroke-width="3" '
               'stroke-linecap="round"/>' % grey(84))
    return svg(61, 73, '<path d="%s" fill="url(#handfill)"/>%s%s<path d="%s" fill="none" %s/>'
               % (shape, paw_pads(32, 42), fingers, shape, outline(4)), defs)


def hand_thumb():
    """62 × 84: a fist with the thumb up; pivot at the wrist (31, 80)."""
    defs = tinted_fill('thumbfill', 160, 104)
    fist = 'M10,48 C10,38 18,34 31,34 C46,34 53,40 53,52 L53,64 C53,74 44,80 31,80 C18,80 10,74 10,64 Z'
    thumb = 'M15,44 C13,30 14,14 20,8 C25,3 32,6 32,13 C32,22 30,32 32,40 Z'
    folds = ''.join('<path d="M36,%g Q44,%g 51,%g" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                    % (y, y - 3, y, grey(84)) for y in (48, 58, 68))
    return svg(62, 84, '<path d="%s" fill="url(#thumbfill)" %s/>%s<path d="%s" fill="url(#thumbfill)" %s/>'
               % (fist, outline(4), folds, thumb, outline(4)), defs)


def hand_side():
    """86 × 66: a paw seen from the side, pointing right; pivot at the wrist (8, 33)."""
    defs = tinted_fill('sidefill', 160, 104)
    shape = ('M6,22 C20,14 40,8 58,10 C72,11 82,20 82,33 C82,46 72,56 58,56 C44,57 24,52 6,44 Z')
    thumb = 'M40,12 C46,2 58,2 60,10'
    lines = ('<path d="M60,33 Q70,31 78,33 M58,44 Q68,44 75,41" fill="none" stroke="%s" stroke-width="3" '
             'stroke-linecap="round"/>' % grey(84))
    return svg(86, 66, '<path d="%s" fill="url(#sidefill)"/>%s<path d="%s" fill="none" %s/>'
               '<path d="%s" fill="none" %s/>' % (shape, lines, shape, outline(4), thumb, outline(3.5)), defs)


EYE_RX, EYE_RY = 42, 50  # the eye white's ellipse; every eye picture is centred on it


def ellipse_path(cx, cy, rx, ry):
    return ('M%g,%g A%g,%g 0 1 0 %g,%g A%g,%g 0 1 0 %g,%g Z'
            % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def eye_rim():
    """112 × 112: the outline of the open eye with a narrow band of skin that covers an iris
    wandering to the edge."""
    outer = ellipse_path(56, 56, EYE_RX + 6, EYE_RY + 6)
    inner = ellipse_path(56, 56, EYE_RX, EYE_RY)
    return svg(112, 112, '<path d="%s %s" fill-rule="evenodd" fill="%s"/>'
               '<ellipse cx="56" cy="56" rx="%g" ry="%g" fill="none" %s/>'
               % (outer, inner, grey(BASE), EYE_RX + 0.5, EYE_RY + 0.5, outline(5)))


def lid(kind):
    """112 × 112 eyelids over the eye (centre 56, 56); drawn for the right eye, mirrored on the left."""
    defs = (linear('lidfill', [(0, 146), (0.6, 128), (1, 116)])
            + '<clipPath id="eye"><ellipse cx="56" cy="56" rx="%g" ry="%g"/></clipPath>' % (EYE_RX + 3, EYE_RY + 3))
    line = 'fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"' % OUTLINE_GREY
    rim = '<ellipse cx="56" cy="56" rx="%g" ry="%g" fill="none" %s/>' % (EYE_RX + 0.5, EYE_RY + 0.5, outline(5))
    # A shut eye is skin over the whole eye and its rim, with only the line of the lashes drawn.
    if kind in ('closed', 'happy', 'squeeze'):
        defs += linear('shut', [(0, 140), (0.55, 130), (1, 125)])
    full = '<ellipse cx="56" cy="56" rx="%g" ry="%g" fill="url(#shut)"/>' % (EYE_RX + 7, EYE_RY + 7)
    if kind == 'closed':
        # A gentle downward curve with two lashes at the outer end.
        art = (full + '<path d="M18,58 Q56,88 94,58" %s/>' % line
               + '<path d="M90,63 L100,69 M82,71 L88,80" %s/>' % line.replace('5"', '3.5"'))
    elif kind in ('half', 'quarter'):
        edge = 58 if kind == 'half' else 30
        sag = 10 if kind == 'half' else 8
        cover = ('<path d="M0,0 L112,0 L112,%g Q56,%g 0,%g Z" fill="url(#lidfill)" clip-path="url(#eye)"/>'
                 % (edge, edge + sag * 2, edge))
        art = (cover + '<path d="M%g,%g Q56,%g %g,%g" %s clip-path="url(#eye)"/>'
               % (6, edge, edge + sag * 2, 106, edge, line) + rim)
    elif kind == 'happy':
        art = full + '<path d="M20,70 Q56,28 92,70" %s/>' % line.replace('5"', '5.5"')
    elif kind == 'sad':
        # Heavy at the outer (right) corner.
        cover = ('<path d="M0,0 L112,0 L112,62 Q70,40 0,22 Z" fill="url(#lidfill)" clip-path="url(#eye)"/>')
        art = cover + '<path d="M4,23 Q70,40 108,62" %s clip-path="url(#eye)"/>' % line + rim
    elif kind == 'squeeze':
        # Shut tight: a chevron pointing to the nose (left, on the right eye).
        art = full + '<path d="M80,34 L30,58 L80,82" %s/>' % line.replace('5"', '6"')
    elif kind == 'lower':
        cover = ('<path d="M0,112 L112,112 L112,84 Q56,62 0,84 Z" fill="url(#lidfill)" clip-path="url(#eye)"/>')
        art = cover + '<path d="M4,85 Q56,64 108,85" %s clip-path="url(#eye)"/>' % line + rim
    else:
        raise ValueError(kind)
    return svg(112, 112, art, defs)


def arm():
    """112 × 112: a short round arm hanging from the shoulder (56, 24) to the wrist (56, 60)."""
    defs = linear('armfill', [(0, 150), (0.5, BASE), (1, 100)], x1=0, y1=0, x2=1, y2=0)
    shape = 'M42,26 C42,14 70,14 70,26 L68,62 C68,72 44,72 44,62 Z'
    return svg(112, 112, '<path d="%s" fill="url(#armfill)" %s/>' % (shape, outline(4)), defs)


def leg():
    """112 × 112: a stubby leg from the hip (56, 20) to the ankle (56, 52)."""
    defs = linear('legfill', [(0, 146), (0.5, BASE), (1, 100)], x1=0, y1=0, x2=1, y2=0)
    shape = 'M38,22 C38,8 74,8 74,22 L72,58 C72,70 40,70 40,58 Z'
    return svg(112, 112, '<path d="%s" fill="url(#legfill)" %s/>' % (shape, outline(4)), defs)


def tail():
    """112 × 112: a short curled tail from its root (18, 92) to a round tuft."""
    defs = tinted_fill('tailfill', 162, 104)
    stem = 'M16,94 C34,96 52,86 56,70 C59,58 52,50 46,52'
    tuft = ('<circle cx="50" cy="46" r="14" fill="url(#tailfill)" %s/>'
            '<path d="M44,41 Q49,36 56,39" fill="none" stroke="white" stroke-width="3" stroke-linecap="round" '
            'opacity="0.5"/>' % outline(4))
    return svg(112, 112, '<path d="%s" fill="none" stroke="%s" stroke-width="19" stroke-linecap="round"/>'
               '<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>%s'
               % (stem, OUTLINE_GREY, stem, grey(BASE), tuft), defs)


def cheek_puff():
    """112 × 112: a round puffed cheek (eating, whistling); its outer side is the right."""
    defs = radial('puff', [(0, 160), (0.6, 136), (1, 118)], cx=0.42, cy=0.4, r=0.6)
    return svg(112, 112, '<circle cx="56" cy="58" r="28" fill="url(#puff)"/>'
               '<path d="M62,31 C80,36 88,56 80,74 C76,82 66,86 58,86" fill="none" %s/>'
               '<ellipse cx="50" cy="46" rx="8" ry="5" fill="white" opacity="0.35"/>' % outline(4), defs)


# ---------------------------------------------------------------------------------------------
# Untinted parts

def eye_white():
    w, h = 2 * EYE_RX + 2, 2 * EYE_RY + 2
    defs = linear('white', [(0, '#cfd6e6'), (0.28, '#f4f6fb'), (1, '#ffffff')])
    return svg(w, h, '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#white)"/>'
               % (w / 2, h / 2, EYE_RX + 0.5, EYE_RY + 0.5), defs)


def iris():
    """71 × 71: the iris with pupil and highlights (the finger moves this picture)."""
    defs = radial('irisfill', [(0, '#a86d3e'), (0.55, '#7a4a26'), (1, '#3d2515')], cx=0.5, cy=0.62, r=0.55)
    return svg(71, 71, '<circle cx="35.5" cy="35.5" r="26" fill="url(#irisfill)" stroke="#24150f" '
               'stroke-width="3"/><circle cx="35.5" cy="36.5" r="14" fill="#1b110d"/>'
               '<ellipse cx="26" cy="24" rx="8.5" ry="7.5" fill="white"/>'
               '<circle cx="45.5" cy="46" r="3.8" fill="white"/>'
               '<circle cx="44" cy="22" r="2" fill="white" opacity="0.8"/>', defs)


def spiral():
    """62 × 62: dizzy eyes, drawn over the eye white."""
    points = []
    for i in range(0, 200):
        t = i / 199 * 3.2 * 2 * math.pi
        r = 2 + 24 * i / 199
        points.append('%.2f,%.2f' % (31 + r * math.cos(t), 31 + r * math.sin(t)))
    return svg(62, 62, '<polyline points="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" '
               'stroke-linejoin="round"/>' % (' '.join(points), '#3b2a52'))


def sprout():
    """24 × 36: a little leaf sprout on the head; pivot at its foot (12, 35)."""
    leaf = 'fill="#9be15d" stroke="#2f5a1f" stroke-width="1.8" stroke-linejoin="round"'
    return svg(24, 36, '<path d="M12,35 C12,28 11,22 12,16" fill="none" stroke="#3f7a2a" stroke-width="3" '
               'stroke-linecap="round"/>'
               '<path d="M12,17 C6,18 1,13 2,5 C9,5 13,10 12,17 Z" %s/>'
               '<path d="M12,15 C16,16 23,12 22,3 C15,3 11,8 12,15 Z" %s/>'
               '<path d="M5,8 Q9,11 11,15 M19,6 Q15,10 13,13" stroke="#5fa83a" stroke-width="1.2" fill="none"/>'
               % (leaf, leaf))


def shadow():
    defs = radial('shade', [(0, '#000000', 0.30), (0.7, '#000000', 0.16), (1, '#000000', 0)])
    return svg(180, 34, '<ellipse cx="90" cy="17" rx="89" ry="16" fill="url(#shade)"/>', defs)


def blush():
    defs = radial('blushfill', [(0, '#ff9ab8', 0.95), (0.6, '#ffa6c0', 0.8), (1, '#ffb3c8', 0)])
    return svg(40, 24, '<ellipse cx="20" cy="12" rx="19" ry="11" fill="url(#blushfill)"/>', defs)


def mouth_line(w, h, d, width=4.2):
    return svg(w, h, '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
               'stroke-linejoin="round"/>' % (d, INK, width))


def mouth_open(w, h, shape, tongue, teeth=None):
    """An open mouth: dark inside, tongue at the bottom, clean outline."""
    defs = '<clipPath id="inside"><path d="%s"/></clipPath>' % shape
    parts = ['<path d="%s" fill="%s"/>' % (shape, MOUTH_INSIDE)]
    if teeth:
        parts.append('<g clip-path="url(#inside)"><rect x="0" y="0" width="%g" height="%g" fill="white"/></g>'
                     % (w, teeth))
    tx, ty, trx, try_ = tongue
    parts.append('<g clip-path="url(#inside)"><ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>'
                 '<path d="M%g,%g Q%g,%g %g,%g" stroke="%s" stroke-width="2" fill="none"/></g>'
                 % (tx, ty, trx, try_, TONGUE, tx, ty - try_ * 0.6, tx, ty, tx, ty + try_ * 0.2, TONGUE_DARK))
    parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (shape, INK))
    return svg(w, h, ''.join(parts), defs)


def mouths():
    """Every mouth shape by role: (width, height, svg)."""
    return {
        'smile': (44, 22, mouth_line(44, 22, 'M6,7 Q22,24 38,7')),
        'grin': (52, 38, mouth_open(52, 38, 'M6,7 Q26,11 46,7 Q45,33 26,33 Q7,33 6,7 Z', (26, 31, 12, 8))),
        'wide': (58, 54, mouth_open(58, 54, 'M29,5 C46,5 53,18 53,28 C53,42 43,49 29,49 C15,49 5,42 5,28 '
                                    'C5,18 12,5 29,5 Z', (29, 45, 16, 10), teeth=10)),
        'o': (24, 26, mouth_open(24, 26, 'M12,4 C18,4 20,9 20,13 C20,18 17,22 12,22 C7,22 4,18 4,13 '
                                 'C4,9 6,4 12,4 Z', (12, 20, 6, 4))),
        'frown': (42, 20, mouth_line(42, 20, 'M6,15 Q21,3 36,15')),
        'wavy': (48, 18, mouth_line(48, 18, 'M5,10 Q10.5,3 16,10 T27,10 T38,10 Q41,14 43,11')),
        'flat': (36, 10, mouth_line(36, 10, 'M6,5 Q18,6.5 30,5')),
        'cat': (44, 18, mouth_line(44, 18, 'M5,5 Q12,16 22,7 Q32,16 39,5')),
        'chew': (40, 22, mouth_line(40, 22, 'M6,9 Q12,15 18,10 Q24,5 28,11 Q32,16 35,10')),
        'tongue': (50, 48, svg(50, 48,
                               '<path d="M15,10 L35,10 L35,30 C35,42 15,42 15,30 Z" fill="%s" stroke="%s" '
                               'stroke-width="3.5" stroke-linejoin="round"/>'
                               '<path d="M25,14 L25,30" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                               '<path d="M4,9 Q25,22 46,9" fill="none" stroke="%s" stroke-width="4.2" '
                               'stroke-linecap="round"/>' % (TONGUE, INK, TONGUE_DARK, INK))),
        'grimace': (52, 28, svg(52, 28,
                                '<rect x="5" y="4" width="42" height="20" rx="10" fill="white" stroke="%s" '
                                'stroke-width="4"/><path d="M7,14 L45,14 M19,5 L19,23 M26,5 L26,23 M33,5 L33,23" '
                                'stroke="%s" stroke-width="2.2"/>' % (INK, '#8a7a7c'))),
    }


def drop(w, h, fill, edge, shine=True):
    d = ('M%g,2 C%g,%g %g,%g %g,%g A%g,%g 0 0 1 %g,%g C%g,%g %g,%g %g,2 Z'
         % (w / 2, w / 2 + 2, h * 0.25, w - 2.5, h * 0.48, w - 2.5, h * 0.66, w / 2 - 2.5, w / 2 - 2.5, 2.5, h * 0.66,
            2.5, h * 0.48, w / 2 - 2, h * 0.25, w / 2))
    gloss = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="white" opacity="0.8"/>'
             % (w * 0.36, h * 0.64, w * 0.1, h * 0.09)) if shine else ''
    return svg(w, h, '<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>%s'
               % (d, fill, edge, gloss))


def letter_z():
    return svg(30, 32, '<path d="M5,5 L25,5 L25,9 L12,25 L26,25 L26,29 L4,29 L4,25 L17,9 L5,9 Z" fill="#8e94f2" '
               'stroke="#3a3f8f" stroke-width="2" stroke-linejoin="round"/>')


def note():
    return svg(26, 34, '<path d="M10,26 L10,6 L23,3 L23,10 L13,12.5 L13,26" fill="#ff9f1c" stroke="%s" '
               'stroke-width="2" stroke-linejoin="round"/><ellipse cx="8" cy="27" rx="6.5" ry="5" '
               'transform="rotate(-20 8 27)" fill="#ff9f1c" stroke="%s" stroke-width="2"/>' % (INK, INK))


def heart():
    defs = radial('heartfill', [(0, '#ff8fa6'), (1, '#f0386a')], cx=0.4, cy=0.35, r=0.7)
    return svg(30, 28, '<path d="M15,25 C5,18 2,12 2,8.5 C2,4.5 5,2 8.5,2 C11.5,2 13.8,4 15,6.5 C16.2,4 18.5,2 21.5,2 '
               'C25,2 28,4.5 28,8.5 C28,12 25,18 15,25 Z" fill="url(#heartfill)" stroke="#a61e45" stroke-width="2" '
               'stroke-linejoin="round"/><ellipse cx="9" cy="8" rx="3" ry="2" fill="white" opacity="0.7"/>', defs)


def star_points(cx, cy, outer, inner, count=5, turn=-90):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / count)
        points.append('%.2f,%.2f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return ' '.join(points)


def star():
    return svg(30, 30, '<polygon points="%s" fill="#ffd23f" stroke="#b7791f" stroke-width="2" '
               'stroke-linejoin="round"/>' % star_points(15, 16, 13, 6))


def sparkle():
    return svg(28, 28, '<polygon points="%s" fill="#fff6b0" stroke="#e3b21d" stroke-width="1.8" '
               'stroke-linejoin="round"/>' % star_points(14, 14, 12.5, 3.6, count=4))


def thermometer():
    """18 × 66: held in the mouth by its lower end."""
    return svg(18, 66, '<rect x="5" y="2" width="8" height="50" rx="4" fill="#f4fbff" stroke="#6b7d8c" '
               'stroke-width="2"/><rect x="7.5" y="18" width="3" height="36" fill="#ff4040"/>'
               '<circle cx="9" cy="56" r="7" fill="#ff4040" stroke="#9b2424" stroke-width="2"/>'
               '<path d="M14,10 L11,10 M14,16 L11,16 M14,22 L11,22 M14,28 L11,28" stroke="#6b7d8c" '
               'stroke-width="1.2"/>')


def foam():
    """150 × 84: a cloud of soap foam."""
    circles = [(28, 56, 22), (56, 40, 28), (92, 36, 30), (124, 52, 22), (76, 60, 24), (108, 62, 18), (44, 64, 16)]
    defs = radial('foamfill', [(0, '#ffffff'), (0.8, '#f2f8ff'), (1, '#d8e9fb')], cx=0.4, cy=0.35, r=0.7)
    outline_circles = ''.join('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#9cc3e8" stroke-width="4"/>'
                              % c for c in circles)
    fill_circles = ''.join('<circle cx="%g" cy="%g" r="%g" fill="url(#foamfill)"/>' % c for c in circles)
    shine = ''.join('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#b9dcff" stroke-width="1.5"/>'
                    % (x, y, r) for x, y, r in ((60, 34, 6), (98, 28, 4), (34, 52, 3)))
    return svg(150, 84, outline_circles + fill_circles + shine, defs)


def bubble():
    return svg(26, 26, '<circle cx="13" cy="13" r="11" fill="#e8f6ff" fill-opacity="0.35" stroke="#8ccaf5" '
               'stroke-width="2"/><path d="M7,10 Q9,6 13,5.5" stroke="white" stroke-width="2.2" fill="none" '
               'stroke-linecap="round"/>')


def crumb():
    return svg(14, 12, '<path d="M2,6 L5,2 L10,3 L12,8 L7,10.5 L3,9.5 Z" fill="#e0a85a" stroke="#7a4a1a" '
               'stroke-width="1.6" stroke-linejoin="round"/>')


def exclamation():
    return svg(18, 46, '<path d="M4,4 L14,4 L12,30 L6,30 Z" fill="#ff5a36" stroke="%s" stroke-width="2.2" '
               'stroke-linejoin="round"/><circle cx="9" cy="38" r="5" fill="#ff5a36" stroke="%s" '
               'stroke-width="2.2"/>' % (INK, INK))


def question():
    return svg(28, 46, '<path d="M5,13 C5,5 11,2 15,2 C21,2 25,6 25,12 C25,19 17,21 17,28 L17,31 L11,31 L11,27 '
               'C11,19 19,17 19,12 C19,9 17,8 15,8 C12,8 11,10 11,13 Z" fill="#4aa3ff" stroke="%s" '
               'stroke-width="2.2" stroke-linejoin="round"/><circle cx="14" cy="39" r="4.5" fill="#4aa3ff" '
               'stroke="%s" stroke-width="2.2"/>' % (INK, INK))


def sick_lines():
    """150 × 44: blue shading lines over the upper face of a poorly pet."""
    # In user space: a gradient over the lines' own boxes would have no width.
    defs = ('<linearGradient id="sickfade" gradientUnits="userSpaceOnUse" x1="0" y1="4" x2="0" y2="42">%s%s'
            '</linearGradient>' % (stop(0, '#5466d6', 0.9), stop(1, '#7f8fe6', 0)))
    lines = ''.join('<path d="M%g,4 L%g,%g" stroke="url(#sickfade)" stroke-width="5" stroke-linecap="round"/>'
                    % (x, x, 40 - abs(x - 75) * 0.25) for x in range(15, 140, 15))
    return svg(150, 44, lines, defs)


def rain_cloud():
    """70 × 44: a small grey cloud with rain, over a pet with nothing to do."""
    return svg(70, 44, '<path d="M14,30 C5,30 4,18 13,17 C13,8 25,5 30,11 C34,3 50,4 51,14 C60,13 65,22 59,29 '
               'C58,30 56,30 55,30 Z" fill="#b8c0cc" stroke="#5b6472" stroke-width="2.2" stroke-linejoin="round"/>'
               '<path d="M22,35 L20,41 M36,35 L34,41 M50,35 L48,41" stroke="#5aa9ff" stroke-width="2.5" '
               'stroke-linecap="round"/>')


def growl():
    """44 × 32: rumble marks of an empty tummy."""
    return svg(44, 32, '<path d="M4,10 Q9,4 14,10 T24,10 M10,22 Q15,16 20,22 T30,22 T40,22" fill="none" '
               'stroke="#c07a3a" stroke-width="3.2" stroke-linecap="round"/>')


def motion_lines():
    return svg(64, 44, '<path d="M4,8 L46,8 M14,22 L60,22 M6,36 L40,36" stroke="#9aa3b5" stroke-width="4" '
               'stroke-linecap="round"/>')


def blank(width, height):
    """A transparent picture: clothing overlays stay empty until the wardrobe puts a garment there."""
    return svg(width, height, '')

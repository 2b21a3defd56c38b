"""Drawing kit of the shop's pictures (goods, clothes, furniture): SVG text in the game's style.

Round friendly shapes, soft radial shading lit from the upper left, clean outlines in a darker
shade of the fill, bright colours. Clothes are drawn in greys around 127 where the game tints them
(the overlay shader turns mid grey into the chosen colour) and in their own colours elsewhere.

The generators import this module; a change here is picked up when they run again (touch them)."""

import colorsys
import itertools
import runpy
import types

_ids = itertools.count()


def uid(prefix='g'):
    """A fresh element id: pictures are separate files, but ids stay unique within one anyway."""
    return '%s%d' % (prefix, next(_ids))


def svg(width, height, body, defs=''):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (width, height, width, height, '<defs>%s</defs>' % defs if defs else '', body))


# ---------------------------------------------------------------------------------------------
# Colours

def rgb(colour):
    colour = colour.lstrip('#')
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hexcolour(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return '#%02x%02x%02x' % (clamp(r), clamp(g), clamp(b))


def grey(value):
    return hexcolour(value, value, value)


def lighter(colour, amount=0.35):
    """Towards white by `amount` (0 to 1)."""
    r, g, b = rgb(colour)
    return hexcolour(r + (255 - r) * amount, g + (255 - g) * amount, b + (255 - b) * amount)


def darker(colour, amount=0.3):
    """Towards black by `amount`, a little more saturated, as shadows look in cartoons."""
    r, g, b = (v / 255 for v in rgb(colour))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l * (1 - amount), min(1, s * (1 + amount * 0.4)))
    return hexcolour(r * 255, g * 255, b * 255)


def ink(colour):
    """The outline of a shape of this colour: a deep shade of the same hue."""
    return darker(colour, 0.62)


def mix(a, b, t):
    (r1, g1, b1), (r2, g2, b2) = rgb(a), rgb(b)
    return hexcolour(r1 + (r2 - r1) * t, g1 + (g2 - g1) * t, b1 + (b2 - b1) * t)


# ---------------------------------------------------------------------------------------------
# Paints

def stop(offset, colour, opacity=1):
    return '<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (offset, colour, opacity)


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    focus = '' if fx is None else ' fx="%g" fy="%g"' % (fx, fy)
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="%g"%s>%s</radialGradient>'
            % (gid, cx, cy, r, focus, ''.join(stop(*s) for s in stops)))


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    return ('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
            % (gid, x1, y1, x2, y2, ''.join(stop(*s) for s in stops)))


class Paint:
    """Gradients collected while a picture is drawn; `defs` goes into the picture's <defs>."""

    def __init__(self):
        self.defs = []

    def lit(self, colour, light=0.45, dark=0.28, cx=0.36, cy=0.3, r=0.85):
        """The usual shading of a round shape: light at the upper left, deeper at the far edge."""
        gid = uid('lit')
        self.defs.append(radial(gid, [(0, lighter(colour, light)), (0.5, colour), (1, darker(colour, dark))],
                                cx=cx, cy=cy, r=r))
        return 'url(#%s)' % gid

    def vertical(self, top, bottom, middle=None):
        gid = uid('lin')
        stops = [(0, top), (1, bottom)] if middle is None else [(0, top), (0.5, middle), (1, bottom)]
        self.defs.append(linear(gid, stops))
        return 'url(#%s)' % gid

    def horizontal(self, left, right, middle=None):
        gid = uid('lin')
        stops = [(0, left), (1, right)] if middle is None else [(0, left), (0.5, middle), (1, right)]
        self.defs.append(linear(gid, stops, x1=0, y1=0, x2=1, y2=0))
        return 'url(#%s)' % gid

    def glow(self, colour, opacity=0.8):
        """A soft round glow fading to nothing at its edge."""
        gid = uid('glow')
        self.defs.append(radial(gid, [(0, colour, opacity), (0.6, colour, opacity * 0.4), (1, colour, 0)]))
        return 'url(#%s)' % gid

    def clip(self, shape):
        gid = uid('clip')
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (gid, shape))
        return 'url(#%s)' % gid

    def text(self):
        return ''.join(self.defs)


# ---------------------------------------------------------------------------------------------
# Shapes

def stroke(colour, width=3):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (colour, width)


def path(d, fill, line=None, width=3, extra=''):
    outline = ' ' + stroke(line, width) if line else ''
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, outline, (' ' + extra) if extra else '')


def ellipse(cx, cy, rx, ry, fill, line=None, width=3, extra=''):
    outline = ' ' + stroke(line, width) if line else ''
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>'
            % (cx, cy, rx, ry, fill, outline, (' ' + extra) if extra else ''))


def circle(cx, cy, r, fill, line=None, width=3, extra=''):
    return ellipse(cx, cy, r, r, fill, line, width, extra)


def rect(x, y, w, h, fill, line=None, width=3, radius=0, extra=''):
    outline = ' ' + stroke(line, width) if line else ''
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s%s/>'
            % (x, y, w, h, radius, fill, outline, (' ' + extra) if extra else ''))


def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ('M%g,%g H%g Q%g,%g %g,%g V%g Q%g,%g %g,%g H%g Q%g,%g %g,%g V%g Q%g,%g %g,%g Z'
            % (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h,
               x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y))


def shine(cx, cy, rx, ry, angle=-30, opacity=0.55):
    """A glossy white highlight."""
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="%g" transform="rotate(%g %g %g)"/>'
            % (cx, cy, rx, ry, opacity, angle, cx, cy))


def shine_arc(d, width=4, opacity=0.6):
    """A white highlight stroke along the lit edge of a shape."""
    return ('<path d="%s" fill="none" stroke="#ffffff" stroke-width="%g" stroke-linecap="round" opacity="%g"/>'
            % (d, width, opacity))


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    import math
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / points)
        coords.append('%.2f,%.2f' % (cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return 'M' + ' L'.join(coords) + ' Z'


def heart_path(cx, cy, size):
    s = size / 2
    return ('M%g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g Z'
            % (cx, cy + s * 0.9,
               cx - s * 0.2, cy + s * 0.7, cx - s, cy + s * 0.2, cx - s, cy - s * 0.3,
               cx - s, cy - s * 0.85, cx - s * 0.25, cy - s * 1.05, cx, cy - s * 0.5,
               cx + s * 0.25, cy - s * 1.05, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3,
               cx + s, cy + s * 0.2, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.9))


def group(content, transform=None, opacity=None, clip=None):
    attributes = ''
    if transform:
        attributes += ' transform="%s"' % transform
    if opacity is not None:
        attributes += ' opacity="%g"' % opacity
    if clip:
        attributes += ' clip-path="%s"' % clip
    return '<g%s>%s</g>' % (attributes, content)


def ground_shadow(cx, cy, rx, ry, opacity=0.22):
    """The soft shadow under a thing standing on a surface."""
    return ellipse(cx, cy, rx, ry, '#2a1a10', extra='opacity="%g"' % opacity)


def write(folder, relative, text):
    """Writes `text` to folder/relative, making its folders."""
    import os
    target = os.path.join(folder, relative)
    os.makedirs(os.path.dirname(target) or '.', exist_ok=True)
    with open(target, 'w', encoding='utf-8') as out:
        out.write(text)


def plist(value):
    """A property list of nested dicts (insertion order kept), lists and strings."""
    from xml.sax.saxutils import escape

    def node(v, depth):
        pad = '\t' * depth
        if isinstance(v, dict):
            if not v:
                return pad + '<dict/>\n'
            inner = ''.join('%s\t<key>%s</key>\n%s' % (pad, escape(k), node(item, depth + 1))
                            for k, item in v.items())
            return '%s<dict>\n%s%s</dict>\n' % (pad, inner, pad)
        if isinstance(v, list):
            if not v:
                return pad + '<array/>\n'
            return '%s<array>\n%s%s</array>\n' % (pad, ''.join(node(item, depth + 1) for item in v), pad)
        return '%s<string>%s</string>\n' % (pad, escape(str(v)))

    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n%s</plist>\n' % node(value, 0))


def load_generator(file_path):
    """Another generator's drawings, as a namespace of its top-level names (its run() not called)."""
    return types.SimpleNamespace(**runpy.run_path(file_path, run_name='generator'))


def run(files):
    """The generator protocol: `--list` prints the file names, a folder argument writes them.
    `files` maps relative names to functions returning their text."""
    import sys
    if len(sys.argv) != 2:
        sys.exit('usage: %s --list | FOLDER' % sys.argv[0])
    if sys.argv[1] == '--list':
        print('\n'.join(files))
        return
    for name, make in files.items():
        write(sys.argv[1], name, make())

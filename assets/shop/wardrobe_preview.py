#!/usr/bin/env python3
"""Draws the pet wearing catalogue items, frame by frame, as the game dresses it: each pattern's
picture replaces its sprite (centred where the sprite's centre is, at the picture's own size) and
is shown, the twenty body parts take the body colour, the chosen base and pattern colours tint
their sprites, and clothing overlays stay hidden unless an item uses them.

    wardrobe_preview.py PACKAGE OUT.png --wear WEARABLE_HAT=hat_beanie[:BASE[:PATTERN]] ...
        [--section NAME ...] [--frames N] [--scale S] [--body r,g,b] [--dirt 0|1|2]

PACKAGE is the built package folder; BASE and PATTERN name colour entries (default: the entry in
use, else the first). Frame decoding and the tint are those of tools/puppet/preview.py."""

import argparse
import base64
import importlib.util
import math
import os
import plistlib
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location('puppet_preview', os.path.join(HERE, '..', '..', 'tools', 'puppet',
                                                                             'preview.py'))
puppet_preview = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(puppet_preview)

CATALOGUES = {'WEARABLE_BOOTS': 'WearableBoots.plist', 'WEARABLE_HAT': 'WearableHat.plist',
              'WEARABLE_SCARF': 'WearableScarf.plist', 'WEARABLE_GLOVES': 'WearableGloves.plist',
              'WEARABLE_BODY': 'WearableBody.plist', 'WEARABLE_EYES': 'WearableEyes.plist',
              'WEARABLE_EYEGLASSES': 'WearableGlasses.plist'}
DRESSING_ORDER = ['WEARABLE_BODY', 'WEARABLE_EYES', 'WEARABLE_BOOTS', 'WEARABLE_HAT', 'WEARABLE_SCARF',
                  'WEARABLE_GLOVES', 'WEARABLE_EYEGLASSES']
P = 'Character50%_'
OVERLAYS = [P + n for n in ('157x85.png', '157x85_2.png', '216x187.png', '216x187_2.png', '334x295.png',
                            '334x295_2.png', '62x86.png', '62x86_2.png', '63x91.png', '63x91_2.png', '79x86.png',
                            '79x86_2.png', '75x80.png', '75x80_2.png')]
TINTED = [P + n for n in ('40x14.png', '46x51.png', '49x65.png', '61x73.png', '62x84.png', '86x66.png', '99x71.png',
                          '240x239.png')] + [P + '112x112.png'] + [P + '112x112_%d.png' % i for i in range(2, 13)]


def png_size(path):
    with open(path, 'rb') as f:
        header = f.read(24)
    return int.from_bytes(header[16:20], 'big'), int.from_bytes(header[20:24], 'big')


def chosen(colours, wanted):
    if not colours:
        return None
    if wanted:
        return colours[wanted]
    for entry in colours.values():
        if entry.get('IsEnabled') == 'true':
            return entry
    return next(iter(colours.values()))


def dress(package, wear, body_colour, dirt):
    """Replacement pictures, colours and visibility by sprite name, as the game leaves them."""
    replaced, colours, shown = {}, {name: body_colour for name in TINTED}, {name: False for name in OVERLAYS}
    if dirt:
        replaced[P + '240x239.png'] = 'dirtybody/dirty_%d.png' % dirt
    for type_name in DRESSING_ORDER:
        if type_name not in wear:
            continue
        key, base, pattern = (wear[type_name].split(':') + ['', ''])[:3]
        with open(os.path.join(package, 'shop', 'plist', CATALOGUES[type_name]), 'rb') as f:
            item = plistlib.load(f)['ItemDictionary'][key]
        for record in item.get('Patterns', []):
            replaced[record['PuppetSpriteName']] = record['PatternPicturePath']
            shown[record['PuppetSpriteName']] = True
        for dictionary, wanted in (('BaseColorDictionary', base), ('PatternColorDictionary', pattern)):
            entry = chosen(item.get(dictionary), wanted)
            for element in (entry or {}).get('ColorArray', []):
                value = int(element['ColorHexadecimal'], 16)
                colours[element['PuppetSpriteName']] = ((value >> 16) & 255, (value >> 8) & 255, value & 255)
    return replaced, colours, shown


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('package')
    parser.add_argument('output')
    parser.add_argument('--wear', action='append', default=[])
    parser.add_argument('--section', action='append')
    parser.add_argument('--frames', type=int, default=1)
    parser.add_argument('--scale', type=float, default=0.6)
    parser.add_argument('--body', default='1,216,0')
    parser.add_argument('--dirt', type=int, default=0)
    args = parser.parse_args()

    character = os.path.join(args.package, 'character')
    with open(os.path.join(character, 'Character50%.pup'), 'rb') as f:
        puppet = puppet_preview.decode(f.read())
    wear = dict(item.split('=', 1) for item in args.wear)
    body_colour = tuple(int(v) for v in args.body.split(','))
    replaced, colours, shown = dress(args.package, wear, body_colour, args.dirt)

    defs, pictures, filters = [], {}, {}

    def picture_id(path):
        if path not in pictures:
            with open(path, 'rb') as f:
                data = base64.b64encode(f.read()).decode('ascii')
            w, h = png_size(path)
            pictures[path] = ('pic%d' % len(pictures), w, h)
            defs.append('<image id="%s" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                        % (pictures[path][0], w, h, data))
        return pictures[path]

    def filter_for(colour):
        if colour not in filters:
            filters[colour] = 'tint%d' % len(filters)
            defs.append(puppet_preview.tint_filter(filters[colour], colour))
        return filters[colour]

    sections = args.section or puppet['order']
    points = [i / max(1, args.frames - 1) for i in range(args.frames)]
    cells = [(name, puppet['sections'][name][0] + round(p * (puppet['sections'][name][1] - puppet['sections'][name][0])))
             for name in sections for p in points]
    columns = min(len(cells), max(args.frames, 4))
    w, h, s = puppet['width'], puppet['height'], args.scale
    cell_w, cell_h = w * s, h * s + 16
    body = []
    for i, (name, frame) in enumerate(cells):
        body.append('<g transform="translate(%.1f %.1f)"><text x="4" y="12" font-family="sans-serif" font-size="11">'
                    '%s</text><g transform="translate(0 16) scale(%g)">' % ((i % columns) * cell_w,
                                                                           (i // columns) * cell_h, name, s))
        body.append('<rect width="%g" height="%g" fill="#f4efe6"/>' % (w, h))
        for _number, image, transform, colour in puppet['frames'][frame]:
            sprite, iw, ih, _m = puppet['images'][image]
            if not shown.get(sprite, True):
                continue
            path = os.path.join(args.package, replaced[sprite]) if sprite in replaced else os.path.join(character, sprite)
            pid, pw, ph = picture_id(path)
            m = puppet_preview.svg_matrix(puppet, image, transform)
            # The replacement is centred where the sprite's centre is, at its own size.
            dx, dy = (iw - pw) / 2, (ih - ph) / 2
            m = (m[0], m[1], m[2], m[3], m[4] + m[0] * dx + m[2] * dy, m[5] + m[1] * dx + m[3] * dy)
            tint = colours.get(sprite)
            if tint is None:
                tint = (127, 127, 127) if all(c > 245 for c in colour[:3]) else tuple(colour[:3])
            attributes = '' if tint == (127, 127, 127) else ' filter="url(#%s)"' % filter_for(tint)
            if colour[3] < 255:
                attributes += ' opacity="%.3f"' % (colour[3] / 255)
            body.append('<g transform="matrix(%s)"><use href="#%s"%s/></g>'
                        % (' '.join('%.4f' % v for v in m), pid, attributes))
        body.append('</g></g>')
    rows = math.ceil(len(cells) / columns)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs>%s</defs>'
           '<rect width="100%%" height="100%%" fill="white"/>%s</svg>'
           % (math.ceil(columns * cell_w), math.ceil(rows * cell_h), ''.join(defs), ''.join(body)))
    subprocess.run(['rsvg-convert', '-o', args.output], input=svg.encode(), check=True)


if __name__ == '__main__':
    main()

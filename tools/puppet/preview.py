#!/usr/bin/env python3
"""Draws frames of a compiled ".pup" as the puppet node would, into one contact sheet (SVG, and PNG
through rsvg-convert). Pictures are read beside the ".pup" (the built package). Colours follow the
node: an object colour with red, green and blue above 245 is neutral, any other colour (and the
--tint given to the --tinted pictures) tints the picture as the overlay shader does."""

import argparse
import base64
import fnmatch
import math
import os
import struct
import subprocess
import sys


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk + bytes(n - len(chunk))

    def byte(self):
        return self.take(1)[0]

    def short(self):
        return struct.unpack('<h', self.take(2))[0]

    def ushort(self):
        return struct.unpack('<H', self.take(2))[0]

    def long(self):
        return struct.unpack('<i', self.take(4))[0]

    def string(self):
        return self.take(self.short()).decode('utf-8', 'replace')


def mul(p, q):
    return (p[0] * q[0] + p[1] * q[3], p[0] * q[1] + p[1] * q[4], p[0] * q[2] + p[1] * q[5] + p[2],
            p[3] * q[0] + p[4] * q[3], p[3] * q[1] + p[4] * q[4], p[3] * q[2] + p[4] * q[5] + p[5])


def decode(data):
    r = Reader(data)
    magic, version = r.long() & 0xFFFFFFFF, r.long()
    if magic != 0x2E505550 or version != 1:
        sys.exit('not a .pup file (version 1)')
    rate = r.byte()
    _x, _y, width, height = (r.long() / 20 for _ in range(4))
    images = []
    for _ in range(r.short()):
        name, w, h = r.string(), r.short(), r.short()
        a, b, c, d = (r.long() for _ in range(4))
        tx, ty = r.short(), r.short()
        images.append((name, w, h, (a / 1310720, -b / 1310720, tx / 20, -c / 1310720, d / 1310720, ty / 20)))
    objects, frames, labels = {}, [], []
    for index in range(r.short()):
        flags = r.byte()
        if flags & 1:
            for _ in range(r.byte()):
                objects.pop(r.short(), None)
        if flags & 2:
            for _ in range(r.byte()):
                number, image = r.short() & 0x7FF, r.byte()
                old = objects.get(number)
                objects[number] = [image, old[1] if old else (1, 0, 0, 0, 1, 0), (255, 255, 255, 255)]
        if flags & 4:
            for _ in range(r.byte()):
                v = r.ushort()
                m = (1, 0, 0, 0, 1, 0)
                if v & 0x1000:
                    a, b, c, d = (r.long() for _ in range(4))
                    m = (a / 65536, -b / 65536, 0, -c / 65536, d / 65536, 0)
                elif v & 0x4000:
                    angle = r.short() / 1000
                    m = (math.cos(angle), math.sin(angle), 0, -math.sin(angle), math.cos(angle), 0)
                if v & 0x0800:
                    tx, ty = r.long() / 20, r.long() / 20
                else:
                    tx, ty = r.short() / 20, r.short() / 20
                colour = tuple(r.byte() for _ in range(4)) if v & 0x2000 else None
                entry = objects.get(v & 0x3FF)
                if entry:
                    entry[1] = mul((1, 0, tx, 0, 1, ty), m)
                    if colour:
                        entry[2] = colour
        if flags & 8:
            labels.append((r.string(), index))
        frames.append([(n, e[0], e[1], e[2]) for n, e in sorted(objects.items())])
    labels.sort(key=lambda item: item[1])
    sections = {}
    for i, (name, start) in enumerate(labels):
        end = labels[i + 1][1] - 1 if i + 1 < len(labels) else len(frames) - 1
        sections[name] = (start, end)
    return {'rate': rate, 'width': width, 'height': height, 'images': images, 'frames': frames,
            'sections': sections, 'order': [name for name, _ in labels]}


def svg_matrix(puppet, image, transform):
    """The picture-pixel (y down) to rectangle (y down) map that the node's drawing steps give."""
    _name, w, h, image_transform = puppet['images'][image]
    t = list(mul(mul(transform, image_transform), (1, 0, w / 2, 0, 1, h / 2)))
    t[5] = puppet['height'] - t[5]

    def vertex(x, y):
        return t[0] * x + t[1] * y + t[2], puppet['height'] - (t[3] * x + t[4] * y + t[5])

    tl, tr, bl = vertex(-w / 2, h / 2), vertex(w / 2, h / 2), vertex(-w / 2, -h / 2)
    return ((tr[0] - tl[0]) / w, (tr[1] - tl[1]) / w, (bl[0] - tl[0]) / h, (bl[1] - tl[1]) / h, tl[0], tl[1])


def tint_filter(fid, colour):
    """The overlay blend of a grey picture with a colour is, per channel, the line through
    (0, 0), (1/2, c) and (1, 1)."""
    funcs = ''.join('<feFunc%s type="table" tableValues="0 %.4f 1"/>' % (ch, min(v * 255 / 254, 255) / 255)
                    for ch, v in zip('RGB', colour))
    return ('<filter id="%s" color-interpolation-filters="sRGB"><feComponentTransfer>%s'
            '</feComponentTransfer></filter>' % (fid, funcs))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('pup')
    parser.add_argument('output', help='.png (rendered with rsvg-convert) or .svg')
    parser.add_argument('--section', action='append', help='section to show (repeatable; default all)')
    parser.add_argument('--frames', type=int, default=4, help='frames per section, evenly spread (default 4)')
    parser.add_argument('--at', type=float, action='append',
                        help='instead of --frames: points of each section to show, 0 start .. 1 end')
    parser.add_argument('--tint', default='1,216,0', help='colour for the --tinted pictures (r,g,b)')
    parser.add_argument('--tinted', action='append', default=[], help='picture name pattern to tint')
    parser.add_argument('--hide', action='append', default=[], help='picture name pattern to leave out')
    parser.add_argument('--scale', type=float, default=0.5, help='cell scale (default 0.5)')
    parser.add_argument('--columns', type=int, default=0, help='cells per row (default: frames per section)')
    args = parser.parse_args()

    with open(args.pup, 'rb') as f:
        puppet = decode(f.read())
    folder = os.path.dirname(args.pup)
    names = args.section or puppet['order']
    missing = [n for n in names if n not in puppet['sections']]
    if missing:
        sys.exit('no such section: ' + ', '.join(missing))
    points = args.at or [i / max(1, args.frames - 1) for i in range(args.frames)]
    cells = []
    for name in names:
        start, end = puppet['sections'][name]
        for p in points:
            cells.append((name, start + round(p * (end - start)), start))
    columns = args.columns or len(points)
    w, h, s = puppet['width'], puppet['height'], args.scale
    label_height = 16
    cell_w, cell_h = w * s, h * s + label_height
    rows = math.ceil(len(cells) / columns)
    tint = tuple(int(v) for v in args.tint.split(','))

    defs, used = [], {}
    for index, (name, iw, ih, _m) in enumerate(puppet['images']):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, 'rb') as f:
                data = base64.b64encode(f.read()).decode('ascii')
            defs.append('<image id="img%d" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                        % (index, iw, ih, data))
            used[index] = True
    filters = {}

    def filter_for(colour):
        key = colour[:3]
        if key not in filters:
            filters[key] = 'tint%d' % len(filters)
            defs.append(tint_filter(filters[key], key))
        return filters[key]

    body = []
    for i, (name, frame, start) in enumerate(cells):
        x0, y0 = (i % columns) * cell_w, (i // columns) * cell_h
        body.append('<g transform="translate(%.2f %.2f)">' % (x0, y0))
        body.append('<text x="4" y="12" font-family="sans-serif" font-size="11">%s %d</text>'
                    % (name.replace('&', '&amp;').replace("'", '&apos;'), frame - start))
        body.append('<g transform="translate(0 %d) scale(%g)">' % (label_height, s))
        body.append('<rect width="%g" height="%g" fill="#f4efe6" stroke="#c8bfb0" stroke-width="2"/>' % (w, h))
        for _number, image, transform, colour in puppet['frames'][frame]:
            picture = puppet['images'][image][0]
            if image not in used or any(fnmatch.fnmatchcase(picture, p) for p in args.hide):
                continue
            if any(fnmatch.fnmatchcase(picture, p) for p in args.tinted):
                colour = tint + (255,)
            elif all(c > 245 for c in colour[:3]):
                colour = (127, 127, 127, colour[3])
            m = svg_matrix(puppet, image, transform)
            attrs = ''
            if colour[:3] != (127, 127, 127):
                attrs += ' filter="url(#%s)"' % filter_for(colour)
            if colour[3] < 255:
                attrs += ' opacity="%.3f"' % (colour[3] / 255)
            body.append('<g transform="matrix(%s)"><use href="#img%d"%s/></g>'
                        % (' '.join('%.4f' % v for v in m), image, attrs))
        body.append('</g></g>')

    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs>%s</defs>'
           '<rect width="100%%" height="100%%" fill="white"/>%s</svg>'
           % (math.ceil(columns * cell_w), math.ceil(rows * cell_h), ''.join(defs), ''.join(body)))
    if args.output.endswith('.svg'):
        with open(args.output, 'w') as f:
            f.write(svg)
        return
    subprocess.run(['rsvg-convert', '-o', args.output], input=svg.encode(), check=True)


if __name__ == '__main__':
    main()

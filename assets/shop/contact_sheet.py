#!/usr/bin/env python3
"""Lays out pictures side by side, with their names, into one PNG to look at.

    contact_sheet.py OUT.png [--columns N] [--scale S] [--background #rrggbb] PICTURE.svg|png ...

The pictures are drawn at their own size times the scale on a neutral background, so that
transparent edges and outlines show."""

import argparse
import os
import re
import shutil
import subprocess
import tempfile
from xml.sax.saxutils import escape


def size_of(picture):
    if picture.endswith('.svg'):
        with open(picture, encoding='utf-8') as source:
            head = source.read(600)
        width = re.search(r'width="([\d.]+)', head)
        height = re.search(r'height="([\d.]+)', head)
        return float(width.group(1)), float(height.group(1))
    with open(picture, 'rb') as png:
        header = png.read(24)
    return int.from_bytes(header[16:20], 'big'), int.from_bytes(header[20:24], 'big')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('output')
    parser.add_argument('pictures', nargs='+')
    parser.add_argument('--columns', type=int, default=6)
    parser.add_argument('--scale', type=float, default=1.0)
    parser.add_argument('--background', default='#d8d2c8')
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as work:
        cells = []
        for index, picture in enumerate(args.pictures):
            name = '%03d%s' % (index, os.path.splitext(picture)[1])
            shutil.copy(picture, os.path.join(work, name))
            cells.append((name, os.path.basename(picture), size_of(picture)))
        cell_w = max(w for _, _, (w, h) in cells) * args.scale + 16
        cell_h = max(h for _, _, (w, h) in cells) * args.scale + 30
        rows = (len(cells) + args.columns - 1) // args.columns
        width, height = cell_w * min(args.columns, len(cells)), cell_h * rows
        body = ['<rect width="100%%" height="100%%" fill="%s"/>' % args.background]
        for index, (name, label, (w, h)) in enumerate(cells):
            x, y = (index % args.columns) * cell_w, (index // args.columns) * cell_h
            body.append('<image href="%s" x="%g" y="%g" width="%g" height="%g"/>'
                        % (name, x + (cell_w - w * args.scale) / 2, y + 8, w * args.scale, h * args.scale))
            body.append('<text x="%g" y="%g" font-family="sans-serif" font-size="12" text-anchor="middle">%s</text>'
                        % (x + cell_w / 2, y + cell_h - 8, escape(label)))
        sheet = os.path.join(work, 'sheet.svg')
        with open(sheet, 'w', encoding='utf-8') as out:
            out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
                      % (width, height, ''.join(body)))
        subprocess.run(['rsvg-convert', '-o', os.path.abspath(args.output), sheet], check=True, cwd=work)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""The puff that the thought cloud vanishes in: six frames on one sprite sheet.

Writes infocloud_anim.svg (the sheet, frames side by side) and infocloud_anim.plist (the frame
rectangles, named DesiresSFX0001 to DesiresSFX0006). Each frame is as large as the cloud with a
margin, centred on it: small cloud puffs fly outwards, swell and fade, with a few sparkles."""

import math
import os
import sys

FRAME_W, FRAME_H = 220, 180
FRAMES = 6
NAME = 'DesiresSFX%04d'
PUFFS = 9


def star(cx, cy, r, fill, opacity):
    points = []
    for i in range(8):
        radius = r if i % 2 == 0 else r * 0.35
        a = math.pi / 4 * i - math.pi / 2
        points.append('%.1f,%.1f' % (cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return '<polygon points="%s" fill="%s" opacity="%.2f"/>' % (' '.join(points), fill, opacity)


def frame(index):
    """Frame `index` (0 to 5) drawn around (0, 0)."""
    t = (index + 1) / FRAMES
    fade = 1 - t * t
    parts = []
    for i in range(PUFFS):
        a = 2 * math.pi * i / PUFFS + 0.3
        distance = 36 + 48 * t
        x, y = distance * math.cos(a) * 1.1, distance * math.sin(a) * 0.85
        r = 14 + 10 * math.sin(math.pi * min(1, t * 1.2)) - 4 * t
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#puff)" stroke="#6f86b3" '
                     'stroke-width="2.5" opacity="%.2f"/>' % (x, y, r, max(0.0, fade)))
    if index < FRAMES - 1:
        # The cloud's middle collapses first.
        core = 40 * (1 - t) ** 1.5
        parts.append('<circle cx="0" cy="0" r="%.1f" fill="#ffffff" opacity="%.2f"/>' % (core, 0.9 * fade))
    for i in range(4):
        a = 2 * math.pi * i / 4 + 0.8
        d = 34 + 50 * t
        parts.append(star(d * math.cos(a), d * math.sin(a) * 0.8, 7 + 5 * math.sin(math.pi * t), '#ffe45c',
                          max(0.0, 1 - t * 0.9)))
    return ''.join(parts)


def sheet():
    body = []
    for i in range(FRAMES):
        body.append('<g transform="translate(%d %d)">%s</g>' % (i * FRAME_W + FRAME_W // 2, FRAME_H // 2, frame(i)))
    defs = ('<radialGradient id="puff" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.7" stop-color="#f4f8ff"/><stop offset="1" stop-color="#d6e2f5"/></radialGradient>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>\n'
            % (FRAME_W * FRAMES, FRAME_H, FRAME_W * FRAMES, FRAME_H, defs, ''.join(body)))


def frame_list():
    entries = []
    for i in range(FRAMES):
        entries.append('\t\t<key>%s</key>\n\t\t<dict>\n'
                       '\t\t\t<key>x</key><integer>%d</integer>\n\t\t\t<key>y</key><integer>0</integer>\n'
                       '\t\t\t<key>w</key><integer>%d</integer>\n\t\t\t<key>h</key><integer>%d</integer>\n'
                       '\t\t</dict>\n' % (NAME % (i + 1), i * FRAME_W, FRAME_W, FRAME_H))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n\t<key>texture</key>\n\t<string>infocloud_anim.png</string>\n'
            '\t<key>frames</key>\n\t<dict>\n%s\t</dict>\n</dict>\n</plist>\n' % ''.join(entries))


def main():
    outputs = {'infocloud_anim.svg': sheet, 'infocloud_anim.plist': frame_list}
    if sys.argv[1:] == ['--list']:
        print('\n'.join(outputs))
        return
    if len(sys.argv) != 2:
        sys.exit('usage: infocloud_anim.gen.py --list | FOLDER')
    for name, make in outputs.items():
        with open(os.path.join(sys.argv[1], name), 'w', encoding='utf-8') as f:
            f.write(make())


if __name__ == '__main__':
    main()

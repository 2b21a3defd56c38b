#!/usr/bin/env python3
"""Draws sample lines with baked bitmap fonts, the way a label lays them out, to look at them.

Usage: preview.py OUTPUT.png BACKGROUND(#rrggbb) FONT.fnt "text" [FONT.fnt "text" ...]

Each pair adds one line: the text drawn from the font's page with its advances and kerning.
Standard library only; reads the 8-bit RGBA pages that tobble_fontbake writes.
"""

import os
import re
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG")
    pos, width, height, chunks = 8, 0, 0, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise ValueError(path + " is not 8-bit RGBA")
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * 4
    pixels = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[x] = (line[x] + predictor) & 255
        pixels[y * stride:(y + 1) * stride] = line
        previous = line
    return width, height, pixels


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def read_fnt(path):
    font = {"chars": {}, "kernings": {}}
    for line in open(path, encoding="utf-8"):
        kind = line.split(" ", 1)[0]
        fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', line))
        if kind == "common":
            font["lineHeight"] = int(fields["lineHeight"])
        elif kind == "page":
            font["page"] = os.path.join(os.path.dirname(path), fields["file"].strip('"'))
        elif kind == "char":
            font["chars"][int(fields["id"])] = {k: int(v) for k, v in fields.items()}
        elif kind == "kerning":
            font["kernings"][(int(fields["first"]), int(fields["second"]))] = int(fields["amount"])
    return font


def main(argv):
    if len(argv) < 5 or len(argv) % 2 != 1:
        sys.stderr.write(__doc__)
        return 2
    background = tuple(int(argv[2][i:i + 2], 16) for i in (1, 3, 5)) + (255,)
    lines = []
    for fnt_path, text in zip(argv[3::2], argv[4::2]):
        font = read_fnt(fnt_path)
        lines.append((font, read_png(font["page"]), text))
    margin = 12
    width = margin * 2 + max(
        sum(font["chars"].get(ord(c), {"xadvance": 0})["xadvance"] for c in text) for font, _, text in lines)
    height = margin * 2 + sum(font["lineHeight"] for font, _, _ in lines)
    canvas = bytearray(background * (width * height))
    top = margin
    for font, (page_width, _, page), text in lines:
        pen = margin
        previous = None
        for c in text:
            code = ord(c)
            glyph = font["chars"].get(code)
            if glyph is None:
                continue
            pen += font["kernings"].get((previous, code), 0)
            for row in range(glyph["height"]):
                for column in range(glyph["width"]):
                    x, y = pen + glyph["xoffset"] + column, top + glyph["yoffset"] + row
                    if not (0 <= x < width and 0 <= y < height):
                        continue
                    src = ((glyph["y"] + row) * page_width + glyph["x"] + column) * 4
                    alpha = page[src + 3] / 255.0
                    dst = (y * width + x) * 4
                    for k in range(3):
                        canvas[dst + k] = round(page[src + k] * alpha + canvas[dst + k] * (1 - alpha))
            pen += glyph["xadvance"]
            previous = code
        top += font["lineHeight"]
    write_png(argv[1], width, height, canvas)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

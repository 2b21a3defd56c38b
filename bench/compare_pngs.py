#!/usr/bin/env python3
"""Compares two folders of screenshots pixel by pixel (8-bit RGB or RGBA PNGs, as the game saves
them): for each picture of the first folder, how many pixels differ from the same name in the
second, by how much at most, and where (the bounding box of the differences).

    bench/compare_pngs.py BEFORE_DIR AFTER_DIR

Exit status 1 when a picture is missing or of another size. Standard library only."""
import os
import struct
import sys
import zlib


def decode(path):
    """(width, height, channels, rows of bytes) of a non-interlaced 8-bit PNG."""
    with open(path, "rb") as file:
        data = file.read()
    offset, compressed = 8, b""
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset:offset + 4])
        kind, body = data[offset + 4:offset + 8], data[offset + 8:offset + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            compressed += body
        offset += 12 + length
    channels = {2: 3, 6: 4}[colour]
    if depth != 8:
        raise ValueError(f"{path}: {depth}-bit pictures are not handled")
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


def compare(before, after):
    w1, h1, c1, rows1 = decode(before)
    w2, h2, c2, rows2 = decode(after)
    if (w1, h1) != (w2, h2):
        return None
    differing, largest, box = 0, 0, None
    for y in range(h1):
        a, b = rows1[y], rows2[y]
        if a == b and c1 == c2:
            continue
        for x in range(w1):
            pa, pb = a[x * c1:x * c1 + 3], b[x * c2:x * c2 + 3]
            if pa != pb:
                differing += 1
                largest = max(largest, max(abs(p - q) for p, q in zip(pa, pb)))
                box = (min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)) if box else (x, y, x, y)
    return w1 * h1, differing, largest, box


def main():
    before_dir, after_dir = sys.argv[1], sys.argv[2]
    ok = True
    for name in sorted(os.listdir(before_dir)):
        if not name.endswith(".png"):
            continue
        after = os.path.join(after_dir, name)
        if not os.path.exists(after):
            print(f"{name}: missing in {after_dir}")
            ok = False
            continue
        result = compare(os.path.join(before_dir, name), after)
        if result is None:
            print(f"{name}: sizes differ")
            ok = False
            continue
        pixels, differing, largest, box = result
        where = f", within x {box[0]}..{box[2]}, y {box[1]}..{box[3]}" if box else ""
        print(f"{name}: {differing} of {pixels} pixels differ ({100 * differing / pixels:.3f} %), "
              f"by at most {largest}{where}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

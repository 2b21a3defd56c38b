#!/usr/bin/env python3
"""Writes the 25 fill steps of a need meter: indicator1.svg .. indicator25.svg.

Step n fills n/25 of the meter's ring clockwise from the top. The colour runs from red (almost
empty) through yellow to green (full), so a glance tells how urgent a need is. The ring matches
the track of ../Indicator0001.svg: centre (38, 38), radii 24 and 35.
"""

import math
import os
import sys

STEPS = 25
SIZE = 76
CENTRE = 38.0
OUTER = 34.0
INNER = 25.0

# (step, colour) stops of the fill colour.
STOPS = [(1, (240, 64, 52)), (13, (255, 204, 48)), (25, (84, 204, 58))]


def colour(step):
    for (s0, c0), (s1, c1) in zip(STOPS, STOPS[1:]):
        if s0 <= step <= s1:
            f = (step - s0) / (s1 - s0)
            return tuple(round(a + (b - a) * f) for a, b in zip(c0, c1))
    return STOPS[-1][1]


def hex_colour(rgb, scale=1.0):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * scale))) for v in rgb)


def point(radius, angle):
    return CENTRE + radius * math.sin(angle), CENTRE - radius * math.cos(angle)


def ring_path(fraction):
    if fraction >= 1.0:
        return ("M %.3f %.3f A %g %g 0 1 1 %.3f %.3f A %g %g 0 1 1 %.3f %.3f Z "
                "M %.3f %.3f A %g %g 0 1 0 %.3f %.3f A %g %g 0 1 0 %.3f %.3f Z") % (
            CENTRE, CENTRE - OUTER, OUTER, OUTER, CENTRE, CENTRE + OUTER, OUTER, OUTER,
            CENTRE, CENTRE - OUTER,
            CENTRE, CENTRE - INNER, INNER, INNER, CENTRE, CENTRE + INNER, INNER, INNER,
            CENTRE, CENTRE - INNER)
    angle = 2.0 * math.pi * fraction
    large = 1 if fraction > 0.5 else 0
    ox0, oy0 = point(OUTER, 0.0)
    ox1, oy1 = point(OUTER, angle)
    ix1, iy1 = point(INNER, angle)
    ix0, iy0 = point(INNER, 0.0)
    return "M %.3f %.3f A %g %g 0 %d 1 %.3f %.3f L %.3f %.3f A %g %g 0 %d 0 %.3f %.3f Z" % (
        ox0, oy0, OUTER, OUTER, large, ox1, oy1, ix1, iy1, INNER, INNER, large, ix0, iy0)


def svg(step):
    rgb = colour(step)
    return """<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">
  <defs>
    <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
  </defs>
  <path d="{path}" fill="url(#shade)" fill-rule="evenodd" stroke="{edge}" stroke-width="1.2" stroke-linejoin="round"/>
</svg>
""".format(size=SIZE, light=hex_colour(rgb, 1.12), dark=hex_colour(rgb, 0.85),
           edge=hex_colour(rgb, 0.6), path=ring_path(step / STEPS))


def names():
    return ["indicator%d.svg" % n for n in range(1, STEPS + 1)]


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(names()))
        return 0
    if len(argv) != 2:
        sys.stderr.write("usage: indicator.gen.py --list | OUTPUT_FOLDER\n")
        return 2
    for n, name in enumerate(names(), start=1):
        with open(os.path.join(argv[1], name), "w", encoding="utf-8") as out:
            out.write(svg(n))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

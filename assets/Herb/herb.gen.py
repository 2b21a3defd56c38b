#!/usr/bin/env python3
"""Sea grass of Blow Bubble: 20 frames of a tuft of three blades swaying in the water, looping
(the sway follows a sine over the 20 frames). Rooted at the bottom middle of the picture."""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, path, run, svg  # noqa: E402

W, H = 120, 300
FRAMES = 20


def blade(root_x, height, lean, width, colour, paint):
    tip_x = root_x + lean
    mid_x = root_x + lean * 0.45
    d = 'M %g %g Q %g %g %g %g Q %g %g %g %g Z' % (
        root_x - width, H, mid_x - width, H - height * 0.55, tip_x, H - height,
        mid_x + width, H - height * 0.5, root_x + width, H)
    return path(d, paint.vertical('#7fe07a', colour), '#1f6a2a', 3)


def herb(frame):
    paint = Paint()
    phase = 2 * math.pi * frame / FRAMES
    body = blade(45, 230, 22 * math.sin(phase), 11, '#2f9a44', paint)
    body += blade(75, 270, 26 * math.sin(phase + 1.2), 12, '#33a04a', paint)
    body += blade(60, 190, 18 * math.sin(phase + 2.4), 10, '#3fae56', paint)
    return svg(W, H, body, paint.text())


FILES = {'Herb_%d.svg' % i: (lambda i: lambda: herb(i))(i) for i in range(FRAMES)}

if __name__ == '__main__':
    run(FILES)

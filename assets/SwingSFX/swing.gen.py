#!/usr/bin/env python3
"""The blade's trace across a cut fruit: seven frames of a bright crescent that sweeps and fades
(SwingSFX_0 to SwingSFX_6), drawn along the picture's width; the game turns it to the cut."""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shop'))
from shopart import Paint, group, path, run, svg  # noqa: E402


def swing(frame):
    t = frame / 6
    p = Paint()
    head = 20 + 200 * min(1, t * 1.6)
    tail = 20 + 200 * max(0, t * 1.6 - 0.6)
    width = 44 * (1 - t * 0.6)
    d = 'M%g,60 Q%g,%g %g,60 Q%g,%g %g,60 Z' % (tail, (tail + head) / 2, 60 - width, head, (tail + head) / 2,
                                                60 + width * 0.4, tail)
    body = path(d, p.horizontal('#9fe8ff', '#ffffff'), '#5cc8ff', 2, 'opacity="%g"' % (1 - t * 0.8))
    return svg(240, 120, group(body), p.text())


def files():
    return {'SwingSFX_%d.svg' % i: (lambda i=i: swing(i)) for i in range(7)}


if __name__ == '__main__':
    run(files())

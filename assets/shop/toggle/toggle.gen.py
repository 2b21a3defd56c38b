#!/usr/bin/env python3
"""The settings' and wardrobe's on/off switches: a rounded pill with its knob on the side it is
switched to and the word on the other side; English pictures and the Russian "_1" ones.

`toggle.gen.py --list` names the pictures; `toggle.gen.py FOLDER` writes them there."""

import sys

WIDTH, HEIGHT = 132, 60

# Picture name: (word, switched on).
PICTURES = {
    'On.svg': ('ON', True),
    'Off.svg': ('OFF', False),
    'On_1.svg': ('ВКЛ', True),
    'Off_1.svg': ('ВЫКЛ', False),
}

# Fill from the top, fill at the bottom, outline.
ON_COLOURS = ('#9af06a', '#36a11d', '#1e5e0e')
OFF_COLOURS = ('#e4e7ee', '#9aa2b1', '#474e5c')


def toggle(word, on):
    top, bottom, ink = ON_COLOURS if on else OFF_COLOURS
    knob_x = WIDTH - 31 if on else 31
    word_x = 48 if on else WIDTH - 50
    word_colour = '#ffffff' if on else '#5a6272'
    size = 20 if len(word) <= 3 else 17
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">
  <defs>
    <linearGradient id="pill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
    <radialGradient id="knob" cx="0.38" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffffff"/>
      <stop offset="0.7" stop-color="#eef0f4"/>
      <stop offset="1" stop-color="#c4c9d3"/>
    </radialGradient>
  </defs>
  <rect x="3" y="6" width="{WIDTH - 6}" height="{HEIGHT - 8}" rx="26" fill="{ink}" opacity="0.3"/>
  <rect x="3" y="3" width="{WIDTH - 6}" height="{HEIGHT - 8}" rx="26" fill="url(#pill)" stroke="{ink}" stroke-width="3"/>
  <path d="M 22 13 Q {WIDTH / 2} 7 {WIDTH - 22} 13" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.45"/>
  <text x="{word_x}" y="{HEIGHT / 2 + 7}" text-anchor="middle" font-family="Comfortaa" font-weight="bold"
        font-size="{size}" fill="{ink}" opacity="0.35">{word}</text>
  <text x="{word_x}" y="{HEIGHT / 2 + 5}" text-anchor="middle" font-family="Comfortaa" font-weight="bold"
        font-size="{size}" fill="{word_colour}">{word}</text>
  <circle cx="{knob_x}" cy="{HEIGHT / 2 - 1}" r="20" fill="url(#knob)" stroke="{ink}" stroke-width="3"/>
  <path d="M {knob_x - 11} {HEIGHT / 2 - 7} A 12 12 0 0 1 {knob_x - 2} {HEIGHT / 2 - 15}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>
</svg>
'''


def main():
    if sys.argv[1:] == ['--list']:
        print('\n'.join(PICTURES))
        return
    folder = sys.argv[1]
    for name, (word, on) in PICTURES.items():
        with open(f'{folder}/{name}', 'w', encoding='utf-8') as out:
            out.write(toggle(word, on))


if __name__ == '__main__':
    main()

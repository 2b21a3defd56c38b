#!/usr/bin/env python3
"""Writes the pet's package sources: every picture of the pet as an SVG and its puppet source
"Character50%.pup.json" into assets/character/, and the body with dirt into assets/dirtybody/.

    generate.py ASSETS_DIR            write the files
    generate.py --check ASSETS_DIR    fail when the files there differ from what would be written
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art  # noqa: E402
import rig  # noqa: E402
import sections  # noqa: E402


def rounded(value):
    if isinstance(value, float):
        value = round(value, 3)
        return int(value) if value == int(value) else value
    if isinstance(value, (tuple, list)):
        return [rounded(v) for v in value]
    return value


def puppet_source():
    pictures = rig.pictures()
    parts = rig.parts()
    out_pictures = []
    for picture in pictures.values():
        entry = {'name': picture.name}
        if picture.pivot is not None:
            entry['pivot'] = list(picture.pivot)
        out_pictures.append(entry)
    out_parts = []
    for part in parts:
        entry = {'name': part.name}
        if part.picture:
            entry['picture'] = pictures[part.picture].name
        if part.parent:
            entry['parent'] = part.parent
        rest = part.rest
        if rest['position'] != (0, 0):
            entry['position'] = rounded(rest['position'])
        if rest['rotation']:
            entry['rotation'] = rounded(rest['rotation'])
        if rest['scale'] != (1, 1):
            entry['scale'] = rounded(rest['scale'])
        if rest['colour'] != (255, 255, 255, 255):
            entry['colour'] = list(rest['colour'])
        if not rest['visible']:
            entry['visible'] = False
        out_parts.append(entry)
    return {'frameRate': rig.FRAME_RATE, 'size': list(rig.SIZE), 'pictures': out_pictures, 'parts': out_parts,
            'sections': [section.to_json(rounded) for section in sections.all_sections()]}


def compact_json(data):
    """One key per line: the file stays reviewable and diffs stay small."""
    lines = ['{', '  "frameRate": %d,' % data['frameRate'], '  "size": %s,' % json.dumps(data['size'])]
    for field in ('pictures', 'parts'):
        lines.append('  "%s": [' % field)
        lines += ['    %s%s' % (json.dumps(item), ',' if i + 1 < len(data[field]) else '')
                  for i, item in enumerate(data[field])]
        lines.append('  ],')
    lines.append('  "sections": [')
    for i, section in enumerate(data['sections']):
        lines.append('    {"name": %s, "end": %d, "keys": {' % (json.dumps(section['name']), section['end']))
        parts = list(section['keys'].items())
        for j, (part, keys) in enumerate(parts):
            lines.append('      %s: [' % json.dumps(part))
            lines += ['        %s%s' % (json.dumps(key), ',' if k + 1 < len(keys) else '') for k, key in enumerate(keys)]
            lines.append('      ]%s' % (',' if j + 1 < len(parts) else ''))
        lines.append('    }}%s' % (',' if i + 1 < len(data['sections']) else ''))
    lines.append('  ]')
    lines.append('}')
    return '\n'.join(lines) + '\n'


def outputs():
    files = {}
    for picture in rig.pictures().values():
        files[os.path.join('character', picture.name[:-4] + '.svg')] = picture.svg
    files[os.path.join('character', 'Character50%.pup.json')] = compact_json(puppet_source())
    for level in range(3):
        files[os.path.join('dirtybody', 'dirty_%d.svg' % level)] = art.body(dirt=level)
    return files


def main():
    args = sys.argv[1:]
    check = args[:1] == ['--check']
    if check:
        args = args[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    assets = args[0]
    files = outputs()
    stale = []
    for relative, text in sorted(files.items()):
        path = os.path.join(assets, relative)
        current = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                current = f.read()
        if current == text:
            continue
        if check:
            stale.append(relative)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
    # Pictures that the pet no longer has must not linger in the package.
    for folder in ('character', 'dirtybody'):
        directory = os.path.join(assets, folder)
        if not os.path.isdir(directory):
            continue
        for entry in sorted(os.listdir(directory)):
            relative = os.path.join(folder, entry)
            if relative in files:
                continue
            if check:
                stale.append(relative + ' (not made by the generator)')
            else:
                os.remove(os.path.join(directory, entry))
    if stale:
        sys.exit('out of date, run tools/puppet/pet/generate.py %s:\n  %s' % (assets, '\n  '.join(stale)))


if __name__ == '__main__':
    main()

"""Sections as layers of key poses.

A pose maps (part, field) to a value; fields are position, rotation, scale, colour, visible.
A layer is a list of (frame, pose, ease) keys. Each key of a layer states every field the layer
touches: a field it leaves out takes the section's base value there (the rest pose unless the
section sits in another pose, such as the sick look). Layers must touch different fields, so that
breathing, blinking and a wave can run side by side."""

import rig

PARTS = {part.name: part for part in rig.parts()}


def rest(part, field):
    return PARTS[part].rest[field]


def pose(*poses):
    merged = {}
    for p in poses:
        merged.update(p)
    for part, field in merged:
        assert part in PARTS, part
    return merged


def equal(a, b):
    if isinstance(a, tuple):
        return all(abs(x - y) < 1e-9 for x, y in zip(a, b))
    return a == b


def same(a, b, field):
    if field == 'rotation':
        return abs((a - b + 180) % 360 - 180) < 1e-6  # a whole turn ends where it began
    if isinstance(a, tuple):
        return all(abs(x - y) < 1e-6 for x, y in zip(a, b))
    return a == b


class Section:
    def __init__(self, name, end, base=None, start=None, finish=None):
        self.name, self.end = name, end
        self.base = base or {}
        self.start = self.base if start is None else start
        self.finish = self.base if finish is None else finish
        self.layers = []

    def value(self, prop, given):
        return given.get(prop, self.base.get(prop, rest(*prop)))

    def layer(self, keys):
        keys = [k if len(k) == 3 else (k[0], k[1], 'inOut') for k in keys]
        if keys[0][0] != 0:
            keys.insert(0, (0, {}, 'linear'))
        frames = [k[0] for k in keys]
        assert frames == sorted(frames) and len(set(frames)) == len(frames), (self.name, frames)
        assert frames[-1] <= self.end, (self.name, frames[-1], self.end)
        props = set()
        for _frame, p, _ease in keys:
            props.update(p)
        for other in self.layers:
            clash = props & other['props']
            assert not clash, (self.name, sorted(clash))
        self.layers.append({'keys': keys, 'props': props})
        return self

    def tracks(self):
        """(part, field) -> [(frame, value, ease)] with the keys that change something."""
        out = {}
        for layer in self.layers:
            for prop in layer['props']:
                track = [(frame, self.value(prop, p), ease) for frame, p, ease in layer['keys']]
                out[prop] = track
        for prop, value in self.base.items():
            out.setdefault(prop, [(0, value, 'linear')])  # held all through the section
        return out

    def check(self):
        """The section starts in its start pose and ends in its finish pose, so that it joins the
        sections before and after it without a jump."""
        tracks = self.tracks()
        props = set(tracks) | set(self.start) | set(self.finish)
        for prop in props:
            track = tracks.get(prop)
            first = track[0][1] if track else rest(*prop)
            last = track[-1][1] if track else rest(*prop)
            want_first = self.start.get(prop, rest(*prop))
            want_last = self.finish.get(prop, rest(*prop))
            field = prop[1]
            assert same(first, want_first, field), (self.name, 'start', prop, first, want_first)
            assert same(last, want_last, field), (self.name, 'end', prop, last, want_last)

    def to_json(self, rounded):
        self.check()
        by_part = {}
        for (part, field), track in sorted(self.tracks().items()):
            kept = []
            for i, (frame, value, ease) in enumerate(track):
                if i == 0:
                    if frame > 0 or not equal(value, rest(part, field)):
                        kept.append((frame, value, ease))  # else the rest value stands at frame 0 anyway
                    continue
                following = track[i + 1][1] if i + 1 < len(track) else None
                if equal(value, track[i - 1][1]) and (following is None or equal(value, following)):
                    continue  # a hold
                kept.append((frame, value, ease))
            for frame, value, ease in kept:
                entry = by_part.setdefault(part, {}).setdefault((frame, ease if field != 'visible' else 'step'), {})
                entry[field] = rounded(value) if field != 'visible' else value
        keys = {}
        for part in PARTS:
            if part not in by_part:
                continue
            entries = []
            for (frame, ease), fields in sorted(by_part[part].items()):
                entry = {'frame': frame}
                entry.update(fields)
                if ease != 'linear' and set(fields) != {'visible'}:
                    entry['ease'] = ease
                entries.append(entry)
            keys[part] = entries
        return {'name': self.name, 'end': self.end, 'keys': keys}

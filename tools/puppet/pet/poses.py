"""Pose helpers: each returns a pose (part, field) -> value, built on the rest pose."""

import rig
from timeline import pose, rest

SIDES = ('l', 'r')


def offset(part, dx=0.0, dy=0.0):
    x, y = rest(part, 'position')
    return {(part, 'position'): (x + dx, y + dy)}


def turn(part, degrees):
    """Rotation relative to the rest pose."""
    return {(part, 'rotation'): rest(part, 'rotation') + degrees}


def scale(part, sx, sy=None):
    rx, ry = rest(part, 'scale')
    return {(part, 'scale'): (rx * sx, ry * (sx if sy is None else sy))}


def show(*parts, visible=True):
    return {(part, 'visible'): visible for part in parts}


def hide(*parts):
    return show(*parts, visible=False)


def alpha(part, a):
    r, g, b, _ = rest(part, 'colour')
    return {(part, 'colour'): (r, g, b, a)}


# --- The whole pet -------------------------------------------------------------------------------

def move(dx=0.0, dy=0.0):
    """Where the pet stands (the root, with its shadow)."""
    sx, sy = rest('shadow', 'position')
    return pose(offset('root', dx, dy), {('shadow', 'position'): (sx + dx, sy + dy)})


def hop(height):
    """Lift off the ground; the shadow shrinks as the pet rises."""
    shrink = max(0.45, 1 - height / 260.0)
    return pose(offset('lift', 0, -height), scale('shadow', shrink, shrink))


def lean(degrees):
    """Turn about the body's centre (positive: clockwise)."""
    return turn('spin', degrees)


def squash(sx, sy):
    """Scale about the feet: sx > 1, sy < 1 is squashed, the reverse stretched."""
    return scale('squash', sx, sy)


# --- Face ----------------------------------------------------------------------------------------

LID_KINDS = rig.LIDS


def eyes(kind='open', left=None, right=None):
    """Eyelids: open, quarter, half, closed, happy, sad, squeeze, lower; each eye may differ."""
    out = {}
    for side, k in (('l', left or kind), ('r', right or kind)):
        for lid in LID_KINDS:
            out[('%s_%s' % (lid, side), 'visible')] = (lid == k)
    return out


def dizzy_eyes(on=True):
    return pose(show('spiral_l', 'spiral_r', visible=on), show('iris_l', 'iris_r', visible=not on))


def look(dx=0.0, dy=0.0, face_follows=0.35):
    """Irises towards (dx, dy) in pixels; the face shifts a little the same way."""
    return pose(offset('iris_l', dx, dy), offset('iris_r', dx, dy),
                offset('face', dx * face_follows, dy * face_follows))


def look_irises(left, right):
    return pose(offset('iris_l', *left), offset('iris_r', *right))


def face(dx=0.0, dy=0.0):
    return offset('face', dx, dy)


MOUTHS = rig.MOUTH_ROLES


def mouth(kind='smile', dx=0.0, dy=0.0, size=1.0, tilt=0.0):
    out = {('mouth_' + role, 'visible'): role == kind for role in MOUTHS}
    out.update(offset('mouth', dx, dy))
    out.update(scale('mouth', size))
    out.update(turn('mouth', tilt))
    return out


BROWS = {
    # (raise in pixels, inner end up in degrees) per mood
    'neutral': (0, 0),
    'up': (-9, 0),
    'sad': (-4, 16),
    'worried': (-7, 12),
    'angry': (4, -20),
    'frown': (2, -10),
    'relaxed': (2, 4),
}


def brows(mood='neutral', left=None, right=None):
    out = {}
    for side, m, sign in (('l', left or mood, 1), ('r', right or mood, -1)):
        lift, inner = BROWS[m]
        out.update(offset('brow_' + side, 0, lift))
        # The inner end is the one next to the nose: turning the right brow anticlockwise lifts it.
        out.update(turn('brow_' + side, sign * inner))
    return out


def blush(a):
    return pose(alpha('blush_l', a), alpha('blush_r', a))


def ears(left=0.0, right=None):
    """Ear turns relative to rest; positive spreads them outwards (droop), negative perks them up."""
    right = left if right is None else right
    return pose(turn('ear_l', -left), turn('ear_r', right))


def puffs(on=True, size=1.0):
    return pose(show('puff_l', 'puff_r', visible=on), scale('puff_l', size), scale('puff_r', size))


# --- Limbs ---------------------------------------------------------------------------------------

HANDS = ('open', 'thumb', 'side')


def arm(side, degrees=0.0, hand='open', point=None, stretch=1.0):
    """An arm turned away from its rest angle (positive: outwards and up), with one paw shape.
    `point` is where the paw points on screen for the right arm (degrees clockwise: 0 up, 90
    right; the side paw's 0 points right); the left arm mirrors it. Without it the paw follows
    the arm."""
    sign = 1 if side == 'l' else -1
    out = turn('arm_' + side, sign * degrees)
    arm_angle = out[('arm_' + side, 'rotation')]
    out.update(scale('arm_' + side, 1, stretch))
    for shape in HANDS:
        part = 'hand_%s_%s' % (shape, side)
        out[(part, 'visible')] = shape == hand
        if point is not None:
            out[(part, 'rotation')] = -sign * point - arm_angle
        if stretch != 1.0:
            # Keep the paw round when the arm stretches.
            out.update(scale(part, 1, 1 / stretch))
    return out


def arms(degrees=0.0, hand='open', point=None, stretch=1.0):
    return pose(arm('l', degrees, hand, point, stretch), arm('r', degrees, hand, point, stretch))


def leg(side, degrees=0.0, stretch=1.0, foot_turn=0.0):
    sign = 1 if side == 'l' else -1
    return pose(turn('leg_' + side, sign * degrees), scale('leg_' + side, 1, stretch),
                turn('foot_' + side, sign * foot_turn))


def legs(degrees=0.0, stretch=1.0, foot_turn=0.0):
    return pose(leg('l', degrees, stretch, foot_turn), leg('r', degrees, stretch, foot_turn))


def tail(degrees):
    return turn('tail', degrees)


def sprout(degrees):
    return turn('sprout', degrees)


# --- Props ---------------------------------------------------------------------------------------

def prop(part, x=None, y=None, turn_to=None, size=None, a=None, visible=True):
    """A prop at an absolute place in its parent."""
    out = {(part, 'visible'): visible}
    if x is not None:
        out[(part, 'position')] = (x, y)
    if turn_to is not None:
        out[(part, 'rotation')] = turn_to
    if size is not None:
        out[(part, 'scale')] = size if isinstance(size, tuple) else (size, size)
    if a is not None:
        out.update(alpha(part, a))
    return out


GROUPS = {
    'face': ('quarter_', 'half_', 'closed_', 'happy_', 'sad_', 'squeeze_', 'lower_', 'iris_', 'spiral_', 'mouth',
             'brow_', 'face', 'blush_', 'puff_'),
    'body': ('root', 'shadow', 'lift', 'spin', 'squash'),
    'limbs': ('arm_', 'hand_', 'leg_', 'foot_'),
    'head': ('ear_', 'sprout', 'tail'),
}


def only(p, *groups):
    """The part of a pose that belongs to the named groups (face, body, limbs, head)."""
    prefixes = tuple(prefix for group in groups for prefix in GROUPS[group])
    return {prop: value for prop, value in p.items() if prop[0].startswith(prefixes)}


def pick(p, *parts):
    """The fields of the named parts in a pose."""
    return {prop: value for prop, value in p.items() if prop[0] in parts}


def drop(p, *parts):
    """A pose without the named parts."""
    return {prop: value for prop, value in p.items() if prop[0] not in parts}

"""Every section of the pet, in the order they stand in the file.

Each section starts and ends in the pose that joins it to what plays before and after: the idle
(rest) pose for everything that leads back to idle; a held pose inside the chains that the game
always plays in order (looking around, the handstand, drag and let go, purring, refusing food,
the low-fun and sick looks, sleeping). Frames are at 30 per second."""

import math

from poses import (arm, arms, blush, brows, dizzy_eyes, ears, eyes, face, hide, hop, lean, leg, legs, look,
                   look_irises, mouth, move, only, pick, drop, prop, puffs, sprout, squash, tail)
from timeline import Section, pose

# --- Held poses ----------------------------------------------------------------------------------

LOOK_LEFT = pose(look(-13, 2), lean(-3), ears(-4, 6))
LOOK_RIGHT = pose(look(13, 2), lean(3), ears(6, -4))
LOOK_UP = pose(look(0, -17, 0.3), lean(0), brows('up'), mouth('o', size=0.8), squash(0.99, 1.02))

UPSIDE_DOWN = pose(lean(180), hop(-18), arms(66, stretch=1.2), legs(-14), eyes('open'), mouth('grin'),
                   brows('up'), look(0, -8), ears(-10), tail(30), sprout(75))
DRAGGED = pose(squash(1.2, 0.8), eyes('squeeze'), mouth('grimace'), brows('worried'), arms(70),
               look(0, 0), ears(30))
PURRING = pose(eyes('happy'), mouth('cat'), brows('relaxed'), lean(5), squash(1.02, 0.985), ears(-8),
               tail(16), arms(-6))
REFUSING = pose(look(14, -2, 0.5), mouth('frown', dx=4), brows('angry'), lean(5), arms(-60, 'side', 176),
                ears(8), eyes('lower'))
SLEEPING = pose(eyes('closed'), mouth('o', size=0.55), brows('relaxed'), squash(1.03, 0.97), lean(4),
                arms(-8), ears(16), sprout(18))
FUN_LOW = pose(eyes('sad'), brows('sad'), mouth('frown'), squash(1.03, 0.965), ears(24), arms(-12),
               look(0, 7, 0.4), sprout(28), prop('cloud', 40, -372))
SICK = pose(eyes('half'), brows('worried'), mouth('wavy'), squash(1.02, 0.97), ears(16), arms(-8),
            prop('sick', a=210), prop('sweat'), blush(70), sprout(20), look(0, 4, 0.3))
FOAMY = pose(prop('foam0', 120, 14, 0, 0.95), prop('foam1', 8, 176, -30, 0.66), prop('foam2', 232, 184, 26, 0.66),
             prop('foam3', 122, 222, 0, 0.85))

IDLE = {}


def blink(frame, closed='closed', after=None):
    """Keys of an eyelid layer: a blink starting at frame, back to `after` (the base when None)."""
    back = after if after is not None else {}
    return [(frame, eyes('quarter'), 'step'), (frame + 2, eyes(closed), 'step'), (frame + 5, eyes('quarter'), 'step'),
            (frame + 7, back, 'step')]


def breath(start, length, cycles=1, depth=1.0, base=None, extra=None):
    """Body keys of calm breathing: rising on the in-breath, settling back."""
    base = base or {}
    keys = []
    step = length / cycles
    for i in range(cycles):
        inhale = pose(base, squash(1 - 0.02 * depth, 1 + 0.03 * depth))
        if base and ('squash', 'scale') in base:
            sx, sy = base[('squash', 'scale')]
            inhale = pose(base, {('squash', 'scale'): (sx * (1 - 0.02 * depth), sy * (1 + 0.03 * depth))})
        keys.append((start + round(i * step + step / 2), pose(inhale, extra or {}), 'inOut'))
        keys.append((start + round((i + 1) * step), pose(base), 'inOut'))
    return keys


def sway(start, length, amount, base=None, cycles=1):
    """Arms and ears swinging softly with the breath."""
    base = base or {}
    keys = []
    step = length / cycles
    for i in range(cycles):
        keys.append((start + round(i * step + step / 2),
                     pose(base, _shift_arms(base, amount), _shift_ears(base, -amount * 0.6)), 'inOut'))
        keys.append((start + round((i + 1) * step), pose(base), 'inOut'))
    return keys


def _shift_arms(base, degrees):
    out = {}
    for side, sign in (('l', 1), ('r', -1)):
        part = 'arm_' + side
        current = base.get((part, 'rotation'), arm(side)[(part, 'rotation')])
        out[(part, 'rotation')] = current + sign * degrees
    return out


def _shift_ears(base, degrees):
    out = {}
    for part, sign in (('ear_l', -1), ('ear_r', 1)):
        current = base.get((part, 'rotation'), ears()[(part, 'rotation')])
        out[(part, 'rotation')] = current + sign * degrees
    return out


# --- Idle ----------------------------------------------------------------------------------------

def idle_breath_loop():
    s = Section('IdleBreathLoop', 72)
    s.layer(breath(0, 72))
    s.layer(sway(0, 72, 3))
    s.layer([(36, tail(8)), (72, {})])
    return s


def idle_blinking():
    s = Section('IdleBlinking', 80)
    s.layer(breath(0, 80))
    s.layer(sway(0, 80, 3))
    s.layer(blink(18) + blink(48)[0:1] + [(50, eyes('closed'), 'step'), (53, eyes('quarter'), 'step'),
                                          (55, {}, 'step')])
    s.layer([(14, look(-3, 0)), (40, look(3, 1)), (70, {})])
    return s


def look_left():
    s = Section('LookLeft', 36, finish=LOOK_LEFT)
    s.layer([(0, {}), (12, LOOK_LEFT), (36, LOOK_LEFT)])
    s.layer(blink(5, after={}))
    return s


def look_left_to_right():
    s = Section('LookLeft_to_right', 54, start=LOOK_LEFT, finish=LOOK_RIGHT)
    s.layer([(0, LOOK_LEFT), (14, LOOK_LEFT), (30, LOOK_RIGHT), (54, LOOK_RIGHT)])
    s.layer(blink(20))
    s.layer([(0, mouth()), (22, mouth('o', size=0.7)), (40, mouth()), (54, mouth())])
    return s


def look_right_to_idle():
    s = Section('LookRight_to_Idle', 30, start=LOOK_RIGHT)
    s.layer([(0, LOOK_RIGHT), (8, LOOK_RIGHT), (24, {}), (30, {})])
    return s


def look_up():
    s = Section('LookUp', 30, finish=LOOK_UP)
    s.layer([(0, {}), (14, LOOK_UP), (30, LOOK_UP)])
    return s


def look_up_blink():
    s = Section('LookUpBlink', 48, base=LOOK_UP)
    s.layer(blink(10) + blink(30))
    s.layer([(0, {}), (16, prop('question', 80, -330, 12, 0.2)), (24, prop('question', 84, -352, 8, 1.0), 'out'),
             (40, prop('question', 84, -356, -6, 1.0)), (46, prop('question', 84, -356, 0, 0.2)),
             (47, hide('question'), 'step')])
    s.layer([(0, {}), (24, look(-4, -18, 0.3)), (40, look(4, -17, 0.3)), (48, {})])
    return s


def look_up_to_idle():
    s = Section('LookUp_to_Idle', 30, start=LOOK_UP)
    s.layer([(0, LOOK_UP), (20, {}), (30, {})])
    s.layer(blink(16))
    return s


def wave_hand():
    s = Section('WaveHand', 72)
    up = arm('r', 118, 'open', 10, 1.4)
    s.layer([(0, {}), (12, up, 'out'), (20, arm('r', 104, 'open', 38, 1.4)), (28, arm('r', 126, 'open', -16, 1.4)),
             (36, arm('r', 104, 'open', 38, 1.4)), (44, arm('r', 126, 'open', -16, 1.4)), (52, arm('r', 110, 'open', 20, 1.35)),
             (64, {}), (72, {})])
    s.layer([(0, {}), (10, pose(lean(-4), squash(0.98, 1.03))), (56, pose(lean(-4), squash(0.98, 1.03))),
             (68, {}), (72, {})])
    s.layer([(0, {}), (8, pose(mouth('grin'), brows('up'))), (58, pose(mouth('grin'), brows('up'))),
             (62, {}), (72, {})])
    s.layer([(0, {}), (8, eyes('lower'), 'step'), (58, {}, 'step')])
    s.layer([(0, {}), (14, tail(22)), (26, tail(-6)), (38, tail(22)), (50, tail(-6)), (62, {}), (72, {})])
    return s


def claping():
    s = Section('Claping', 78)
    apart = arms(-62, 'side', 166, stretch=1.3)
    together = arms(-74, 'side', 184, stretch=1.35)
    keys = [(0, {}), (10, apart, 'out')]
    f = 10
    for _ in range(4):
        keys += [(f + 5, together, 'in'), (f + 12, apart, 'out')]
        f += 12
    keys += [(70, {}), (78, {})]
    s.layer(keys)
    body = [(0, {}), (10, squash(1.01, 0.99))]
    f = 10
    for _ in range(4):
        body += [(f + 5, pose(squash(1.04, 0.96), hop(0)), 'in'), (f + 12, pose(squash(0.98, 1.03), hop(6)), 'out')]
        f += 12
    body += [(70, {}), (78, {})]
    s.layer(body)
    s.layer([(0, {}), (8, pose(mouth('grin'), brows('up'), blush(255))), (64, pose(mouth('grin'), brows('up'))),
             (70, {}), (78, {})])
    s.layer([(0, {}), (8, eyes('happy'), 'step'), (64, {}, 'step')])
    for i, (f, x, y) in enumerate(((16, -70, -300), (40, 70, -310), (52, -10, -330))):
        sp = 'sparkle%d' % i
        s.layer([(0, {}), (f, prop(sp, x, y, 0, 0.3)), (f + 6, prop(sp, x, y - 10, 30, 1.0), 'out'),
                 (f + 14, prop(sp, x, y - 16, 60, 0.2)), (f + 15, hide(sp), 'step')])
    return s


def whistle():
    s = Section('Whistle', 90)
    pucker = mouth('o', dx=8, dy=-2, size=0.85, tilt=-10)
    s.layer([(0, {}), (10, pucker, 'step'), (76, {}, 'step')])
    s.layer([(0, {}), (10, eyes('quarter'), 'step'), (76, {}, 'step')])
    s.layer([(0, {}), (12, pose(lean(-5), brows('relaxed'), look(6, -4))), (34, pose(lean(4), brows('up'), look(6, -6))),
             (56, pose(lean(-5), brows('relaxed'), look(6, -4))), (72, pose(lean(3), brows('up'), look(6, -6))),
             (84, {}), (90, {})])
    s.layer(breath(0, 90, 3, 0.8))
    notes = []
    for i, f in enumerate((14, 40)):
        n = 'note%d' % i
        layer = [(0, {}), (f, prop(n, 24, 60, -10, 0.5)), (f + 14, prop(n, 62, 14, 14, 1.3), 'out'),
                 (f + 30, prop(n, 90, -40, -10, 1.2, a=0)), (f + 31, hide(n), 'step')]
        notes.append(layer)
    for layer in notes:
        s.layer(layer)
    s.layer([(0, {}), (16, tail(20)), (34, tail(-4)), (52, tail(20)), (70, tail(-4)), (90, {})])
    return s


def smile():
    s = Section('Smile', 54)
    s.layer([(0, {}), (6, pose(mouth('grin'), brows('up'), blush(255)), 'step'), (46, {}, 'step')])
    s.layer([(0, {}), (6, eyes('happy'), 'step'), (46, {}, 'step')])
    s.layer([(0, {}), (6, pose(squash(1.04, 0.96)), 'out'), (14, pose(squash(0.98, 1.03), lean(-4), hop(8)), 'out'),
             (26, pose(squash(1.0, 1.0), lean(4))), (40, pose(lean(-2))), (54, {})])
    s.layer([(0, {}), (8, arms(12)), (40, arms(12)), (54, {})])
    s.layer([(0, {}), (10, ears(-10)), (44, ears(-10)), (54, {})])
    return s


def thumbs_up():
    s = Section('ThumbsUp', 60)
    s.layer([(0, {}), (10, arm('r', 76, 'thumb', 10, 1.25), 'out'), (14, arm('r', 84, 'thumb', -6, 1.3)),
             (46, arm('r', 84, 'thumb', -6, 1.3)), (54, arm('r', 40, 'open')), (60, {})])
    s.layer([(0, {}), (8, pose(mouth('grin', dx=-2), brows('up', right='neutral'))), (48, pose(mouth('grin'))),
             (54, {}), (60, {})])
    s.layer([(0, {}), (8, eyes('open', right='happy'), 'step'), (48, {}, 'step')])
    s.layer([(0, {}), (10, pose(lean(-6), squash(0.98, 1.02))), (48, pose(lean(-6), squash(0.98, 1.02))), (60, {})])
    s.layer([(0, {}), (14, prop('sparkle0', 150, -300, 0, 0.3)), (20, prop('sparkle0', 156, -318, 45, 1.1), 'out'),
             (34, prop('sparkle0', 158, -322, 90, 0.3)), (35, hide('sparkle0'), 'step')])
    return s


def shows_tongue():
    s = Section('ShowsTongue', 60)
    s.layer([(0, {}), (8, pose(mouth('tongue'), brows('up', right='frown')), 'step'), (50, {}, 'step')])
    s.layer([(0, {}), (8, eyes('squeeze', right='open'), 'step'), (50, {}, 'step')])
    s.layer([(0, {}), (8, pose(lean(-8), squash(1.02, 0.98))), (16, pose(lean(6))), (24, pose(lean(-8))),
             (32, pose(lean(6))), (40, pose(lean(-6))), (52, {}), (60, {})])
    s.layer([(0, {}), (8, arms(30)), (48, arms(30)), (60, {})])
    s.layer([(0, {}), (10, ears(-14)), (48, ears(-14)), (60, {})])
    return s


def boo():
    s = Section('Boo', 72)
    cover = arms(-167, 'open', -24, stretch=1.4)
    fling = arms(120, 'open', 40)
    s.layer([(0, {}), (10, cover, 'out'), (32, cover), (38, fling, 'out'), (56, fling), (68, {}), (72, {})])
    s.layer([(0, {}), (10, pose(squash(1.05, 0.93), brows('neutral'))), (32, pose(squash(1.06, 0.92))),
             (38, pose(squash(0.9, 1.12), hop(14), brows('up')), 'out'), (46, pose(squash(0.98, 1.02), brows('up'))),
             (56, pose(brows('up'))), (68, {}), (72, {})])
    s.layer([(0, {}), (10, pose(eyes('closed'), mouth('flat')), 'step'), (38, pose(eyes('open'), mouth('wide', size=1.1)), 'step'),
             (58, {}, 'step')])
    s.layer([(0, {}), (38, prop('exclamation', 96, -340, 14, 0.3)), (44, prop('exclamation', 98, -356, 10, 1.1), 'out'),
             (56, prop('exclamation', 98, -356, 10, 1.0)), (60, prop('exclamation', 98, -356, 10, 0.2)),
             (61, hide('exclamation'), 'step')])
    s.layer([(0, {}), (38, ears(-18)), (56, ears(-18)), (68, {}), (72, {})])
    return s


# --- Touches -------------------------------------------------------------------------------------

def jump_to_hands():
    s = Section('JumpToHands', 34, finish=UPSIDE_DOWN)
    crouch = pose(squash(1.12, 0.86), arms(40), eyes('squeeze'), mouth('grin'), brows('up'))
    s.layer([(0, {}), (6, crouch, 'out'),
             (14, pose(UPSIDE_DOWN, lean(90), hop(110), squash(0.92, 1.08), arms(120, stretch=1.2)), 'out'),
             (22, pose(UPSIDE_DOWN, lean(160), hop(40)), 'in'),
             (26, pose(UPSIDE_DOWN, squash(1.08, 0.92)), 'in'), (34, UPSIDE_DOWN, 'out')])
    return s


def upside_down():
    s = Section('UpsideDown', 48, base=UPSIDE_DOWN)
    s.layer([(0, {}), (12, pose(lean(174), arms(56, stretch=1.2))), (24, pose(lean(186), arms(76, stretch=1.2))),
             (36, pose(lean(176), arms(60, stretch=1.2))), (48, {})])
    s.layer([(0, {}), (8, legs(10)), (16, legs(-30)), (24, pose(leg('l', 10), leg('r', -30))),
             (32, pose(leg('l', -30), leg('r', 10))), (40, legs(-24)), (48, {})])
    s.layer(blink(30))
    return s


def jump_to_legs():
    s = Section('JumpToLegs', 36, start=UPSIDE_DOWN)
    s.layer([(0, UPSIDE_DOWN), (4, pose(UPSIDE_DOWN, squash(1.1, 0.9), arms(40, stretch=1.2)), 'out'),
             (14, pose(UPSIDE_DOWN, lean(260), hop(110), squash(0.94, 1.06), arms(60)), 'out'),
             (22, pose(lean(340), hop(40), arms(40), mouth('grin'), eyes('happy')), 'in'),
             (26, pose(lean(360), squash(1.14, 0.86), mouth('grin'), eyes('happy')), 'in'),
             (32, pose(lean(360), squash(0.98, 1.02)), 'out'), (36, lean(360))])
    return s


def jump_and_hit_legs():
    s = Section('JumpAndHitLegs', 54)
    s.layer([(0, {}), (8, pose(squash(1.12, 0.86)), 'out'), (18, pose(hop(96), squash(0.94, 1.06)), 'out'),
             (24, pose(hop(104)), 'inOut'), (34, pose(hop(8)), 'in'), (38, pose(squash(1.12, 0.88)), 'out'),
             (46, pose(squash(0.98, 1.02))), (54, {})])
    s.layer([(0, {}), (8, legs(-6)), (16, legs(24, 1.15, 10)), (22, legs(-26, 1.15, -10), 'in'),
             (24, legs(-30, 1.15, -12)), (30, legs(10, 1.1)), (36, {}), (54, {})])
    s.layer([(0, {}), (8, arms(20)), (18, arms(130), 'out'), (30, arms(110)), (40, arms(20)), (54, {})])
    s.layer([(0, {}), (8, pose(eyes('squeeze'), mouth('grin')), 'step'), (18, pose(eyes('happy'), mouth('wide', size=0.9)), 'step'),
             (38, pose(eyes('lower'), mouth('grin')), 'step'), (48, {}, 'step')])
    s.layer([(0, {}), (22, prop('star0', 120, 212, 0, 0.4)), (25, prop('star0', 120, 206, 40, 1.2), 'out'),
             (31, prop('star0', 120, 200, 80, 0.3)), (32, hide('star0'), 'step')])
    return s


def drag_down():
    s = Section('DragDown', 24, finish=DRAGGED)
    s.layer([(0, {}), (8, pose(DRAGGED, squash(1.1, 0.9), eyes('open'), mouth('o'), brows('up'))),
             (12, pose(DRAGGED, eyes('squeeze')), 'step'), (24, DRAGGED, 'out')])
    return s


def let_go():
    s = Section('LetGo', 42, start=DRAGGED)
    s.layer([(0, DRAGGED), (8, pose(squash(0.86, 1.16), hop(44), arms(100), eyes('happy'), mouth('wide', size=0.9),
                                     brows('up'), ears(-20)), 'out'),
             (16, pose(squash(0.96, 1.04), hop(30), arms(60), eyes('open'), mouth('grin')), 'inOut'),
             (24, pose(squash(1.08, 0.92), arms(20), mouth('grin')), 'in'),
             (30, pose(squash(0.97, 1.03), mouth('grin')), 'out'), (36, pose(squash(1.01, 0.99))), (42, {})])
    return s


def pur(name, length, hearts, side=1):
    s = Section(name, length, base=PURRING)
    # Purring: a quick fine tremble of the body while it leans into the hand.
    keys = [(0, {})]
    for f in range(4, length - 3, 4):
        keys.append((f, pose(squash(1.03, 0.975) if (f // 4) % 2 else squash(1.015, 0.99),
                             lean(5 + side * 2.5 * ((f % 16) / 16)))))
    keys.append((length, {}))
    s.layer(keys)
    s.layer([(0, {}), (length // 2, pose(tail(28), arms(-2))), (length, {})])
    for i, start in enumerate(hearts):
        h = 'heart%d' % i
        x = (-50, 60, 10)[i]
        s.layer([(0, {}), (start, prop(h, x, -250, -10, 0.4)), (start + 10, prop(h, x + 8, -306, 8, 1.35), 'out'),
                 (start + 24, prop(h, x + 16, -350, -6, 1.2, a=0)), (start + 25, hide(h), 'step')])
    return s


def pur_pur_00():
    s = Section('PurPur00', 20, finish=PURRING)
    s.layer([(0, {}), (6, pose(eyes('quarter'), mouth('smile'))), (10, PURRING, 'step'), (20, PURRING)])
    s.layer([(0, blush(255)), (20, blush(255))])
    return s


def pur_pur_02_to_01():
    s = Section('PurPur02_to_01', 24, start=PURRING)
    s.layer([(0, PURRING), (10, pose(PURRING, eyes('quarter'), mouth('smile')), 'step'), (18, {}, 'step'), (24, {})])
    return s


def dizzy():
    s = Section('Dizzy', 90)
    keys = [(0, {})]
    for i, f in enumerate(range(8, 72, 8)):
        keys.append((f, pose(lean(10 if i % 2 == 0 else -10), move(8 if i % 2 == 0 else -8, 0),
                             squash(1.02, 0.98))))
    keys += [(78, pose(lean(-4))), (90, {})]
    s.layer(keys)
    s.layer([(0, {}), (4, pose(dizzy_eyes(), mouth('wavy'), brows('worried')), 'step'),
             (74, pose(eyes('squeeze'), mouth('wavy')), 'step'), (82, {}, 'step')])
    s.layer([(0, {}), (6, arms(40)), (20, arms(55)), (34, arms(40)), (48, arms(55)), (62, arms(40)), (80, {}), (90, {})])
    # Three stars circling the head.
    for i in range(3):
        star = 'star%d' % i
        keys = [(0, {})]
        for f in range(4, 73, 4):
            angle = (f - 4) * 0.16 + i * 2.094
            keys.append((f, prop(star, 120 + 96 * math.cos(angle), -8 + 24 * math.sin(angle), f * 8,
                                 1.05 + 0.25 * math.sin(angle)), 'linear'))
        keys.append((73, hide(star), 'step'))
        s.layer(keys)
    return s


def left_to_right_first():
    s = Section('Left-to-right_firstTime', 48)
    s.layer([(0, {}), (8, pose(move(46, 0), lean(-12), squash(1.04, 0.97)), 'out'), (16, pose(move(52, 0), lean(6))),
             (24, pose(move(52, 0), lean(-3))), (40, pose(move(0, 0), lean(2))), (48, {})])
    s.layer([(0, {}), (2, pose(eyes('open'), mouth('o'), brows('up'), look(-8, 0)), 'step'),
             (22, pose(mouth('smile'), look(-4, 0)), 'step'), (40, {}, 'step')])
    s.layer([(0, {}), (6, arms(50)), (18, arms(20)), (48, {})])
    s.layer([(0, {}), (4, prop('motion', -140, -140, 0, 0.8, a=255)), (14, prop('motion', -110, -140, 0, 0.9, a=0)),
             (15, hide('motion'), 'step')])
    return s


def left_to_right_third():
    s = Section('Left-to-Right_ThirdTime', 66)
    s.layer([(0, {}), (8, pose(move(60, 0), lean(-20)), 'out'), (24, pose(move(70, -10), lean(340), hop(30))),
             (30, pose(move(60, 0), lean(360), squash(1.1, 0.9)), 'in'), (36, pose(move(60, 0), lean(360))),
             (56, pose(move(0, 0), lean(360))), (66, lean(360))])
    s.layer([(0, {}), (4, pose(eyes('squeeze'), mouth('grimace')), 'step'), (30, pose(dizzy_eyes(), mouth('wavy')), 'step'),
             (42, pose(eyes('lower'), mouth('frown'), brows('angry')), 'step'), (60, {}, 'step')])
    s.layer([(0, {}), (8, arms(80)), (24, arms(110)), (34, arms(30)), (44, arm('l', 40, 'side', -30)),
             (54, arm('l', 40, 'side', -30)), (62, {}), (66, {})])
    s.layer([(0, {}), (4, prop('motion', -140, -150, 0, 1.0, a=255)), (16, prop('motion', -100, -150, 0, 1.0, a=0)),
             (17, hide('motion'), 'step')])
    return s


def rolling_away():
    s = Section('RollingAway', 96)
    s.layer([(0, {}), (6, pose(lean(-20), squash(1.04, 0.97)), 'out'),
             (40, pose(move(560, 0), lean(400)), 'in'), (41, pose(move(-560, 0), lean(-320)), 'step'),
             (80, pose(move(0, 0), lean(0)), 'out'), (88, pose(lean(6))), (96, {})])
    s.layer([(0, {}), (4, pose(eyes('squeeze'), mouth('grin')), 'step'), (80, pose(dizzy_eyes(), mouth('wavy')), 'step'),
             (90, {}, 'step')])
    s.layer([(0, {}), (8, pose(arms(-30), legs(-20))), (74, pose(arms(-30), legs(-20))), (84, {}), (96, {})])
    return s


def pick_him():
    s = Section('PickHim', 66)
    s.layer([(0, {}), (8, pose(mouth('grimace'), brows('angry'), eyes('lower')), 'step'),
             (56, {}, 'step')])
    s.layer([(0, {}), (10, arm('r', 96, 'open', 60), 'out'), (16, arm('r', 84, 'open', 20)), (22, arm('r', 100, 'open', 66)),
             (28, arm('r', 84, 'open', 20)), (34, arm('r', 100, 'open', 66)), (48, arm('r', 60)), (60, {}), (66, {})])
    s.layer([(0, {}), (8, pose(look(-6, 0), lean(-4))), (14, pose(look(6, 0), lean(4))), (20, pose(look(-6, 0), lean(-4))),
             (26, pose(look(6, 0), lean(4))), (32, pose(look(-6, 0), lean(-4))), (46, pose(look(0, 4))), (60, {}), (66, {})])
    s.layer([(0, {}), (8, ears(20)), (50, ears(20)), (62, {}), (66, {})])
    return s


# --- Bath ----------------------------------------------------------------------------------------

def foam_in(start, length):
    layers = []
    for i in range(4):
        f = 'foam%d' % i
        at = start + i * (length // 5)
        final = {p: v for p, v in FOAMY.items() if p[0] == f}
        small = dict(final)
        small[(f, 'scale')] = tuple(v * 0.25 for v in final[(f, 'scale')])
        layers.append([(0, {}), (at, small, 'step'), (at + length // 4, final, 'out')])
    return layers


def bath_soaping():
    s = Section('BathSoaping', 54, finish=FOAMY)
    for keys in foam_in(6, 40):
        s.layer(keys)
    s.layer([(0, {}), (6, pose(eyes('happy'), mouth('grin'), blush(255)), 'step'), (46, {}, 'step')])
    s.layer([(0, {}), (6, lean(-6)), (14, lean(6)), (22, lean(-6)), (30, lean(6)), (38, lean(-4)), (48, {}), (54, {})])
    s.layer([(0, {}), (8, arms(30)), (20, arms(10)), (32, arms(30)), (48, {}), (54, {})])
    for i, (f, x) in enumerate(((14, -80), (26, 90), (36, -30))):
        b = 'bubble%d' % i
        s.layer([(0, {}), (f, prop('bubble%d' % i, x, -200, 0, 0.4)), (f + 16, prop(b, x + 10, -300, 0, 1.0), 'out'),
                 (f + 17, hide(b), 'step')])
    return s


def bath_in_foam():
    s = Section('BathInFoam', 72, base=FOAMY)
    s.layer(breath(0, 72, 1, 1.0))
    s.layer(blink(30))
    s.layer([(0, {}), (18, look(-6, -8)), (48, look(6, -8)), (72, {})])
    for i, (f, x) in enumerate(((6, -70), (28, 80), (46, 0), (60, -40))):
        b = 'bubble%d' % i
        s.layer([(0, {}), (f, prop(b, x, -190, 0, 0.3)), (f + 10, prop(b, x + 12, -280, 0, 0.9), 'out'),
                 (f + 11, hide(b), 'step')])
    return s


def bath_wash_away():
    s = Section('BathWashAway', 60, start=FOAMY)
    for i in range(4):
        f = 'foam%d' % i
        final = {p: v for p, v in FOAMY.items() if p[0] == f}
        x, y = final[(f, 'position')]
        s.layer([(0, final), (10 + i * 6, final), (26 + i * 6, pose(final, prop(f, x, y + 70, 0, 0.3))),
                 (27 + i * 6, hide(f), 'step')])
    drops = [(2, -60), (6, 20), (10, 70), (14, -20), (18, 40), (22, -80)]
    for i, (f, x) in enumerate(drops):
        w = 'water%d' % i
        s.layer([(0, {}), (f, prop(w, x, -360, 0, 1.0)), (f + 16, prop(w, x + 4, -120, 0, 1.0), 'in'),
                 (f + 17, hide(w), 'step')])
    s.layer([(0, {}), (4, pose(eyes('squeeze'), mouth('wavy')), 'step'), (40, pose(eyes('happy'), mouth('grin')), 'step'),
             (54, {}, 'step')])
    s.layer([(0, {}), (6, squash(1.04, 0.96)), (40, squash(1.04, 0.96)), (46, squash(0.98, 1.03)), (60, {})])
    return s


def bath_clean():
    s = Section('BathClean', 60)
    s.layer([(0, {}), (6, pose(eyes('happy'), mouth('grin'), blush(255)), 'step'), (50, {}, 'step')])
    s.layer([(0, {}), (8, pose(squash(0.96, 1.05), hop(10)), 'out'), (18, squash(1.03, 0.97)), (28, {}), (60, {})])
    s.layer([(0, {}), (8, arms(40)), (30, arms(40)), (44, {}), (60, {})])
    for i, (f, x, y) in enumerate(((6, -90, -300), (16, 86, -260), (26, -20, -340))):
        sp = 'sparkle%d' % i
        s.layer([(0, {}), (f, prop(sp, x, y, 0, 0.2)), (f + 8, prop(sp, x, y, 45, 1.2), 'out'),
                 (f + 18, prop(sp, x, y, 90, 0.2)), (f + 19, hide(sp), 'step')])
    return s


def bath_spin():
    s = Section('BathSpin', 60)
    s.layer([(0, {}), (8, pose(squash(1.08, 0.92)), 'out'), (34, pose(lean(720), hop(40)), 'inOut'),
             (40, pose(lean(720), squash(1.08, 0.92))), (48, pose(lean(720), squash(0.98, 1.02))), (60, lean(720))])
    s.layer([(0, {}), (6, pose(eyes('squeeze'), mouth('grin')), 'step'), (40, pose(eyes('happy'), mouth('grin')), 'step'),
             (54, {}, 'step')])
    s.layer([(0, {}), (10, arms(70)), (34, arms(70)), (44, {}), (60, {})])
    for i, (x, y) in enumerate(((-150, -200), (150, -220), (-130, -90), (140, -100), (-60, -300), (70, -310))):
        w = 'water%d' % i
        s.layer([(0, {}), (14, prop(w, x * 0.3, y * 0.6 - 60, 0, 0.6)), (30, prop(w, x, y, 0, 1.0), 'out'),
                 (31, hide(w), 'step')])
    return s


# --- Kitchen -------------------------------------------------------------------------------------

def kitchen_gets_a_drink():
    s = Section('KitchenGetsADrink', 78)
    tilt = pose(face(0, -8), look(0, -16, 0), lean(-4))
    s.layer([(0, {}), (8, tilt), (54, tilt), (64, {}), (78, {})])
    gulps = [(0, {}), (8, pose(mouth('o', size=0.8), eyes('quarter')), 'step')]
    for f in (14, 26, 38):
        gulps += [(f, pose(mouth('o', size=0.6), eyes('closed'), puffs(True, 0.5)), 'step'),
                  (f + 6, pose(mouth('o', size=0.8), eyes('quarter')), 'step')]
    gulps += [(54, pose(mouth('grin'), eyes('happy'), blush(255)), 'step'), (70, {}, 'step')]
    s.layer(gulps)
    body = [(0, {})]
    for f in (14, 26, 38):
        body += [(f, squash(1.03, 0.97), 'out'), (f + 6, squash(0.99, 1.01))]
    body += [(56, pose(squash(1.04, 0.96))), (64, squash(0.98, 1.02)), (78, {})]
    s.layer(body)
    s.layer([(0, {}), (56, arms(-74, 'side', 184, stretch=1.3)), (66, arms(-66, 'side', 176, stretch=1.3)), (72, {}), (78, {})])
    s.layer([(0, {}), (44, prop('tear_r', 22, 74, 0, 0.6)), (58, prop('tear_r', 24, 96, 0, 0.7), 'in'), (59, hide('tear_r'), 'step')])
    s.layer([(0, {}), (56, prop('sparkle0', 110, -300, 0, 0.3)), (62, prop('sparkle0', 112, -314, 40, 1.1), 'out'),
             (74, prop('sparkle0', 114, -320, 80, 0.2)), (75, hide('sparkle0'), 'step')])
    return s


def kitchen_gets_food():
    s = Section('KitchenGetsFood', 96)
    chew = [(0, {}), (4, pose(mouth('wide', size=1.1), eyes('open'), brows('up')), 'step'),
            (14, pose(mouth('chew'), eyes('happy'), puffs(True, 1.0)), 'step')]
    for f in range(20, 62, 6):
        chew.append((f, pose(mouth('chew' if (f // 6) % 2 else 'smile', size=1.0), eyes('happy'),
                             puffs(True, 1.0 if (f // 6) % 2 else 0.85)), 'step'))
    chew += [(62, pose(mouth('smile'), eyes('happy')), 'step'), (70, pose(mouth('tongue', dx=6), eyes('happy'), blush(255)), 'step'),
             (84, pose(mouth('grin'), eyes('happy')), 'step'), (90, {}, 'step')]
    s.layer(chew)
    body = [(0, {}), (4, pose(lean(-4), squash(0.97, 1.04))), (14, pose(squash(1.04, 0.96)), 'out')]
    for f in range(20, 62, 6):
        body.append((f, pose(squash(1.025, 0.975) if (f // 6) % 2 else squash(0.995, 1.01))))
    body += [(66, pose(squash(1.03, 0.97))), (78, pose(squash(0.99, 1.02), hop(6))), (86, {}), (96, {})]
    s.layer(body)
    s.layer([(0, {}), (64, arm('r', -58, 'side', 204, 1.3)), (70, arm('r', -52, 'side', 196, 1.3)),
             (76, arm('r', -58, 'side', 204, 1.3)), (82, arm('r', -52, 'side', 196, 1.3)), (90, {}), (96, {})])
    for i, (f, dx) in enumerate(((16, -30), (22, 28), (30, -12))):
        c = 'crumb%d' % i
        s.layer([(0, {}), (f, prop(c, 0, 72, 0, 1.0)), (f + 8, prop(c, dx, 58, 120, 1.0), 'out'),
                 (f + 18, prop(c, dx * 1.5, 120, 260, 0.8), 'in'), (f + 19, hide(c), 'step')])
    return s


def kitchen_waiting_for_food(name, blink_at):
    s = Section(name, 54)
    beg = pose(arms(-104, 'side', 160), look(0, -14, 0.2), squash(0.98, 1.03), ears(-10))
    s.layer([(0, {}), (8, beg, 'out'), (20, pose(beg, lean(-3))), (32, pose(beg, lean(3))), (44, beg), (54, {})])
    hope = pose(mouth('o', size=0.7), brows('worried'))
    if blink_at:
        s.layer(blink(blink_at))
        s.layer([(0, {}), (8, hope), (34, hope), (36, pose(mouth('tongue', size=0.8), brows('worried')), 'step'),
                 (44, hope, 'step'), (46, {}), (54, {})])
    else:
        s.layer([(0, {}), (8, hope), (46, hope), (54, {})])
        s.layer([(0, {}), (10, prop('sparkle0', 70, -270, 0, 0.2)), (16, prop('sparkle0', 70, -276, 45, 0.8)),
                 (24, prop('sparkle0', 70, -280, 90, 0.2)), (25, hide('sparkle0'), 'step')])
    return s


def kitchen_dont_wanna_eat():
    s = Section("KitchenDon'tWannaEat", 30, finish=REFUSING)
    s.layer([(0, {}), (6, pose(mouth('flat'), brows('frown'))), (18, REFUSING, 'out'), (30, REFUSING)])
    return s


def dont_wanna(number):
    s = Section("Don'tWanna0%d" % number, 42, base=REFUSING)
    if number == 1:  # shakes its head
        keys = [(0, {})]
        for i, f in enumerate(range(6, 36, 6)):
            keys.append((f, pose(look(14 if i % 2 else -10, -2, 0.5), lean(5 if i % 2 else -3))))
        keys.append((42, {}))
        s.layer(keys)
        s.layer([(0, {}), (6, eyes('squeeze'), 'step'), (34, {}, 'step')])
    elif number == 2:  # pushes it away with a paw
        s.layer([(0, {}), (8, arm('r', 70, 'open', 80), 'out'), (30, arm('r', 72, 'open', 86)), (42, {})])
        s.layer([(0, {}), (8, mouth('grimace', dx=4), 'step'), (32, {}, 'step')])
    else:  # sticks out its tongue: yuck
        s.layer([(0, {}), (6, mouth('tongue', dx=4), 'step'), (32, {}, 'step')])
        s.layer([(0, {}), (6, eyes('squeeze'), 'step'), (32, {}, 'step')])
        s.layer([(0, {}), (6, squash(1.04, 0.96)), (14, squash(1.0, 1.01)), (22, squash(1.04, 0.96)), (42, {})])
    return s


def dont_wanna_to_idle():
    s = Section("Don'tWanna_to_Idle", 24, start=REFUSING)
    s.layer([(0, {p: v for p, v in REFUSING.items() if p not in eyes()}), (16, {}), (24, {})])
    s.layer([(0, eyes('lower'), 'step'), (10, {}, 'step')] + blink(14))
    return s


def hunger_wave_hand():
    s = Section('HungerWaveHand', 84)
    rub = [(0, {})]
    for i, f in enumerate(range(8, 40, 8)):
        rub.append((f, arm('l', -90 + (8 if i % 2 else -8), 'side', 180 + (10 if i % 2 else -10))))
    rub += [(44, {}), (84, {})]
    s.layer(rub)
    s.layer([(0, {}), (44, {}), (54, arm('r', 128, 'open', 0), 'out'), (60, arm('r', 114, 'open', 28)),
             (66, arm('r', 134, 'open', -18)), (72, arm('r', 116, 'open', 24)), (80, {}), (84, {})])
    s.layer([(0, {}), (6, pose(mouth('frown'), brows('sad'), look(0, 8, 0.3))), (40, pose(mouth('frown'), brows('sad'))),
             (50, pose(mouth('o'), brows('worried'), look(0, -4))), (76, pose(mouth('o'), brows('worried'))), (84, {})])
    s.layer([(0, {}), (10, prop('growl', 120, 214, 0, 0.8)), (18, prop('growl', 124, 210, -6, 1.1)),
             (26, prop('growl', 118, 212, 6, 1.0)), (34, prop('growl', 122, 208, 0, 1.1)), (40, hide('growl'), 'step')])
    s.layer([(0, {}), (8, squash(1.02, 0.98)), (40, squash(1.02, 0.98)), (50, squash(0.98, 1.03)), (76, squash(0.98, 1.03)),
             (84, {})])
    s.layer(blink(52))
    return s


# --- Toilet --------------------------------------------------------------------------------------

def need_toilet_attention():
    s = Section('NeedToiletAttention', 66)
    hold = arms(-58, 'side', 200, stretch=1.3)
    s.layer([(0, {}), (10, hold), (56, hold), (66, {})])
    s.layer([(0, {}), (10, legs(-12)), (56, legs(-12)), (66, {})])
    s.layer([(0, {}), (6, pose(mouth('grimace'), brows('worried'), look(0, -4))), (56, pose(mouth('grimace'), brows('worried'))),
             (66, {})])
    s.layer([(0, {}), (8, prop('exclamation', 96, -340, 14, 0.3)), (14, prop('exclamation', 98, -356, 10, 1.1), 'out'),
             (30, prop('exclamation', 98, -356, 10, 1.0)), (34, prop('exclamation', 98, -356, 10, 0.2)),
             (35, hide('exclamation'), 'step')])
    s.layer([(0, {}), (12, prop('sweat', 200, 44, 0, 0.6)), (36, prop('sweat', 206, 80, 0, 1.0)), (37, hide('sweat'), 'step')])
    jitter = [(0, {})]
    for i, f in enumerate(range(12, 54, 3)):
        jitter.append((f, pose(move(2.5 if i % 2 else -2.5, 0), squash(1.02, 0.98))))
    jitter += [(60, {}), (66, {})]
    s.layer(jitter)
    return s


def need_toilet():
    s = Section('NeedToilet', 48)
    dance = [(0, {})]
    for i, f in enumerate(range(6, 42, 6)):
        up, down = ('l', 'r') if i % 2 else ('r', 'l')
        dance.append((f, pose(leg(up, -18, 0.8, 20), leg(down, -8), lean(3 if i % 2 else -3), hop(6))))
    dance += [(48, {})]
    s.layer(dance)
    hold = arms(-58, 'side', 200, stretch=1.3)
    s.layer([(0, {}), (6, hold), (42, hold), (48, {})])
    s.layer([(0, {}), (4, pose(mouth('grimace'), brows('worried'))), (42, pose(mouth('grimace'), brows('worried'))), (48, {})])
    s.layer([(0, {}), (4, eyes('squeeze'), 'step'), (20, eyes('open'), 'step'), (28, eyes('squeeze'), 'step'), (42, {}, 'step')])
    s.layer([(0, {}), (8, prop('sweat', 200, 44, 0, 0.6)), (32, prop('sweat', 206, 80, 0, 1.0)), (33, hide('sweat'), 'step')])
    return s


def toilet_satisfied():
    s = Section('ToiletStatisfied01', 78)
    s.layer([(0, {}), (8, pose(squash(0.96, 1.05))), (20, pose(squash(1.06, 0.94)), 'out'), (40, squash(1.05, 0.95)),
             (52, pose(squash(0.97, 1.03), hop(8))), (62, {}), (78, {})])
    s.layer([(0, {}), (8, pose(eyes('closed'), mouth('o', size=0.7)), 'step'), (20, pose(eyes('happy'), mouth('cat'), blush(255)), 'step'),
             (48, pose(eyes('happy'), mouth('grin'), blush(255)), 'step'), (68, {}, 'step')])
    s.layer([(0, {}), (20, arms(40)), (40, arms(40)), (52, arms(110)), (62, {}), (78, {})])
    s.layer([(0, {}), (20, brows('relaxed')), (44, brows('relaxed')), (50, brows('up')), (64, {}), (78, {})])
    for i, (f, x, y) in enumerate(((24, -80, -300), (34, 80, -290), (46, 0, -340))):
        sp = 'sparkle%d' % i
        s.layer([(0, {}), (f, prop(sp, x, y, 0, 0.2)), (f + 8, prop(sp, x, y - 8, 45, 1.1), 'out'),
                 (f + 18, prop(sp, x, y - 12, 90, 0.2)), (f + 19, hide(sp), 'step')])
    return s


# --- Bedroom -------------------------------------------------------------------------------------

def bedroom_sleep_loop():
    s = Section('BedroomSleepLoop', 120, base=SLEEPING)
    s.layer(breath(0, 120, 1, 1.8, base={('squash', 'scale'): SLEEPING[('squash', 'scale')]}))
    s.layer([(0, {}), (60, mouth('o', size=0.75)), (120, {})])
    for i, f in enumerate((0, 40, 80)):
        z = 'z%d' % i
        f = max(f, 1)
        s.layer([(0, hide(z)), (f, prop(z, 60, -250, -10, 0.6, a=255), 'step'),
                 (f + 20, prop(z, 84, -304, 8, 1.1, a=255), 'out'), (f + 39, prop(z, 108, -356, -6, 1.4, a=0)),
                 (f + 40, hide(z), 'step')])
    return s


def bedroom_afraid_of_dark():
    s = Section('BedroomAfraidOfDark', 96, base=SLEEPING)
    scared = pose(eyes('open'), mouth('grimace'), brows('worried'), squash(1.04, 0.95), arms(-30), ears(30), lean(0),
                  sprout(30))
    s.layer([(0, {}), (8, pose(SLEEPING, eyes('quarter')), 'step'), (12, scared, 'step'), (80, scared, 'step'),
             (86, pose(scared, eyes('squeeze')), 'step'), (96, {}, 'step')])
    # Trembling, and glancing left and right into the dark.
    shake = [(0, {})]
    for i, f in enumerate(range(12, 84, 3)):
        shake.append((f, pose(move(2 if i % 2 else -2, 0))))
    shake += [(90, {}), (96, {})]
    s.layer(shake)
    s.layer([(0, {}), (24, look(-13, 0, 0)), (40, look(-13, 0, 0)), (52, look(13, 0, 0)),
             (66, look(13, 0, 0)), (76, look(0, 2, 0)), (96, {})])
    s.layer([(0, {}), (16, prop('tear_l', -52, 34, 0, 0.6)), (40, prop('tear_l', -54, 70, 0, 1.0), 'in'),
             (41, hide('tear_l'), 'step')])
    s.layer([(0, {}), (46, prop('tear_r', 52, 34, 0, 0.6)), (70, prop('tear_r', 54, 70, 0, 1.0), 'in'),
             (71, hide('tear_r'), 'step')])
    return s


def bedroom_turn_lights_on():
    s = Section('BedroomTurnLightsON', 84, start=SLEEPING)
    s.layer([(0, only(SLEEPING, 'face')), (6, pose(eyes('squeeze'), mouth('grimace'), brows('angry')), 'step'),
             (30, pose(eyes('half'), mouth('frown'), brows('frown')), 'step'),
             (50, pose(eyes('quarter'), mouth('wide', size=0.8), brows('relaxed')), 'step'),
             (64, pose(eyes('open'), mouth('smile')), 'step'), (74, {}, 'step')])
    s.layer([(0, pose(only(SLEEPING, 'body'), ears(16))), (6, pose(squash(1.06, 0.94), lean(0), ears(0))), (30, pose(squash(1.0, 1.0))),
             (50, pose(squash(0.96, 1.05))), (64, {}), (84, {})])
    s.layer([(0, arms(-8)), (8, arm('r', -160, 'side', 230, stretch=1.3)), (14, arm('r', -152, 'side', 210, stretch=1.3)),
             (20, arm('r', -160, 'side', 230, stretch=1.3)), (26, arm('r', -152, 'side', 210, stretch=1.3)), (32, arms(0)), (50, arms(140)), (62, arms(140)), (72, {}), (84, {})])
    s.layer([(0, pose(sprout(18))), (40, {}), (84, {})])
    return s


# --- Low-fun and sick looks ----------------------------------------------------------------------

def fun_low_transform():
    s = Section('FunLowLevelTransform', 36, finish=FUN_LOW)
    without = drop(FUN_LOW, 'cloud')
    s.layer([(0, {}), (6, pose(eyes('quarter')), 'step'), (16, without), (36, without)])
    s.layer([(0, {}), (10, prop('cloud', 40, -340, a=0)), (28, prop('cloud', 40, -372, a=255), 'out'), (36, prop('cloud', 40, -372, a=255))])
    return s


def fun_low_blink():
    s = Section('FunLowBlink', 48, base=FUN_LOW)
    s.layer(blink(12, after={}) + [(26, eyes('closed'), 'step'), (34, {}, 'step')])
    s.layer(breath(0, 48, 1, 0.8, base={('squash', 'scale'): FUN_LOW[('squash', 'scale')]}))
    s.layer([(0, {}), (20, prop('cloud', 46, -374)), (48, {})])
    return s


def fun_low_breath():
    s = Section('FunLowBreath', 66, base=FUN_LOW)
    s.layer(breath(0, 66, 1, 1.4, base={('squash', 'scale'): FUN_LOW[('squash', 'scale')]}))
    s.layer([(0, {}), (33, prop('cloud', 34, -370)), (66, {})])
    s.layer([(0, {}), (20, pose(mouth('frown', dy=2), look(-4, 8, 0.4))), (46, pose(mouth('frown'), look(4, 8, 0.4))),
             (66, {})])
    s.layer([(0, {}), (24, prop('tear_r', 50, 34, 0, 0.5)), (50, prop('tear_r', 52, 72, 0, 1.0), 'in'),
             (51, hide('tear_r'), 'step')])
    return s


def fun_low_to_normal():
    s = Section('FunLow_to_Normal', 36, start=FUN_LOW)
    without = drop(FUN_LOW, 'cloud')
    s.layer([(0, without), (10, without), (24, pose(squash(0.98, 1.03))), (30, {}), (36, {})])
    s.layer([(0, pick(FUN_LOW, 'cloud')), (16, prop('cloud', 40, -340, a=0)), (17, hide('cloud'), 'step')])
    s.layer([(0, {}), (22, blush(255)), (36, {})])
    return s


def health_low_transformation():
    s = Section('HealthLowTransformation', 40, finish=SICK)
    body = drop(SICK, 'sick', 'sweat')
    s.layer([(0, {}), (8, eyes('quarter'), 'step'), (20, body), (40, body)])
    s.layer([(0, {}), (6, prop('sick', a=0)), (30, prop('sick', a=210)), (40, prop('sick', a=210))])
    s.layer([(0, {}), (24, prop('sweat', 200, 40, 0, 0.5)), (34, prop('sweat')), (40, prop('sweat'))])
    return s


def sick_breath():
    s = Section('SickBreath', 72, base=SICK)
    s.layer(breath(0, 72, 2, 1.5, base={('squash', 'scale'): SICK[('squash', 'scale')]}))
    s.layer([(0, {}), (18, prop('sick', a=170)), (54, prop('sick', a=230)), (72, {})])
    s.layer([(0, {}), (36, pose(mouth('wavy', dy=2))), (72, {})])
    return s


def sick_blink():
    s = Section('SickBlink', 42, base=SICK)
    s.layer([(0, {}), (10, eyes('closed'), 'step'), (22, {}, 'step')])
    s.layer(breath(0, 42, 1, 1.2, base={('squash', 'scale'): SICK[('squash', 'scale')]}))
    return s


def sick_yawn():
    s = Section('SickYawn', 66, base=SICK)
    s.layer([(0, {}), (8, pose(eyes('closed'), mouth('wide', size=0.9), brows('sad')), 'step'),
             (40, pose(eyes('closed'), mouth('wavy'), brows('sad')), 'step'), (52, {}, 'step')])
    s.layer([(0, {}), (10, pose(squash(0.98, 1.04), arms(20))), (34, pose(squash(0.98, 1.04), arms(20))),
             (46, squash(1.04, 0.95)), (66, {})])
    s.layer([(0, {}), (30, prop('tear_r', 50, 32, 0, 0.5)), (54, prop('tear_r', 52, 64, 0, 0.9), 'in'),
             (55, hide('tear_r'), 'step')])
    return s


def sick_term_playing():
    s = Section('SickTermPlaying', 96, base=SICK)
    s.layer([(0, {}), (6, pose(prop('thermometer'), mouth('o', dx=10, size=0.5)), 'step'), (84, {}, 'step')])
    bob = [(0, {})]
    for i, f in enumerate(range(10, 80, 10)):
        bob.append((f, {('thermometer', 'rotation'): -104 - (18 if i % 2 else 0),
                        ('thermometer', 'position'): (14, 68 + (2 if i % 2 else 0))}))
    bob += [(84, {})]
    s.layer(bob)
    s.layer([(0, {}), (10, look_irises((10, 10), (-6, 10))), (44, look_irises((10, 12), (-6, 12))), (56, {}),
             (70, look_irises((10, 10), (-6, 10))), (84, {}), (96, {})])
    s.layer(breath(0, 96, 2, 1.2, base={('squash', 'scale'): SICK[('squash', 'scale')]}))
    return s


def health_low_to_normal():
    s = Section('HealthLow_to_Normal', 36, start=SICK)
    body = drop(SICK, 'sick', 'sweat', *[part for part, _ in eyes()])
    s.layer([(0, body), (8, body), (24, pose(squash(0.98, 1.03))), (30, {}), (36, {})])
    s.layer([(0, prop('sick', a=210)), (20, prop('sick', a=0)), (21, hide('sick'), 'step')])
    s.layer([(0, prop('sweat')), (14, prop('sweat', 206, 84, 0, 1.0)), (15, hide('sweat'), 'step')])
    s.layer([(0, eyes('half'), 'step'), (16, eyes('quarter'), 'step'), (20, {}, 'step')] + blink(26))
    return s


def sleepy_yawn():
    s = Section('SleepyYawn', 84)
    s.layer([(0, {}), (8, pose(eyes('half'), mouth('flat'))), (16, pose(eyes('closed'), mouth('wide', size=1.05), brows('sad')), 'step'),
             (46, pose(eyes('half'), mouth('o', size=0.6), brows('relaxed')), 'step'), (60, pose(eyes('closed'), mouth('smile')), 'step'),
             (66, pose(eyes('half'), mouth('smile')), 'step'), (76, {}, 'step')])
    s.layer([(0, {}), (16, pose(arms(150), squash(0.94, 1.07)), 'out'), (40, pose(arms(156), squash(0.93, 1.08))),
             (52, pose(arms(0), squash(1.03, 0.97))), (62, pose(lean(6), squash(1.02, 0.98))), (70, pose(lean(-2))), (84, {})])
    s.layer([(0, {}), (16, ears(-16)), (40, ears(-16)), (56, ears(12)), (84, {})])
    s.layer([(0, {}), (34, prop('tear_l', -50, 30, 0, 0.5)), (58, prop('tear_l', -52, 62, 0, 0.9), 'in'),
             (59, hide('tear_l'), 'step')])
    return s


def all_sections():
    sections = [
        idle_breath_loop(), idle_blinking(),
        look_left(), look_left_to_right(), look_right_to_idle(), look_up(), look_up_blink(), look_up_to_idle(),
        wave_hand(), claping(), whistle(), smile(), thumbs_up(), shows_tongue(), boo(),
        jump_to_hands(), upside_down(), jump_to_legs(), jump_and_hit_legs(),
        drag_down(), let_go(),
        pur_pur_00(), pur('PurPur01', 40, (8,), 1), pur('PurPur02', 40, (2, 14), -1), pur_pur_02_to_01(),
        dizzy(), left_to_right_first(), left_to_right_third(), rolling_away(), pick_him(),
        bath_soaping(), bath_in_foam(), bath_wash_away(), bath_clean(), bath_spin(),
        kitchen_gets_a_drink(), kitchen_gets_food(),
        kitchen_waiting_for_food('KitchenWaitngForFood', None),
        kitchen_waiting_for_food('KitchenWaitingForFoodBlink', 20),
        kitchen_dont_wanna_eat(), dont_wanna(1), dont_wanna(2), dont_wanna(3), dont_wanna_to_idle(),
        hunger_wave_hand(),
        need_toilet_attention(), need_toilet(), toilet_satisfied(),
        bedroom_sleep_loop(), bedroom_afraid_of_dark(), bedroom_turn_lights_on(),
        fun_low_transform(), fun_low_blink(), fun_low_breath(), fun_low_to_normal(),
        health_low_transformation(), sick_term_playing(), sick_yawn(), sick_blink(), sick_breath(),
        health_low_to_normal(),
        sleepy_yawn(),
    ]
    names = [s.name for s in sections]
    assert len(set(names)) == len(names)
    return sections

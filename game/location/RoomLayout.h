#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace location {

// Where room content may stand on a phone's screen. The design is 540 × 960 points shown with no
// border, so the visible area is the part of the design a screen shows: narrower on long phones
// (about 432 points at 20:9, 411 at 21:9) and lower on 4:3 (720 points). Backgrounds are drawn for
// the whole design and so cover every visible area; what the player must see or touch is placed
// from the visible area.

// The visible area in the room's points.
engine::Rect visibleArea();
// `area` made smaller by `inset` on every side.
engine::Rect inset(const engine::Rect& area, float inset);
// The node's content box as the screen shows it (through its own and its parents' transforms).
engine::Rect screenBox(const engine::Node* node);
// The least move that brings `box` inside `area`; a box larger than the area is centred on it.
engine::Vec2 shiftInto(const engine::Rect& box, const engine::Rect& area);
// The least vertical move that takes `box` off `obstacle`: up when the obstacle lies in the lower
// half of the visible area, down otherwise. Zero when they do not overlap.
engine::Vec2 shiftClearOf(const engine::Rect& box, const engine::Rect& obstacle);
// Whether two boxes share more than their edges.
bool overlap(const engine::Rect& a, const engine::Rect& b);
// Where to centre `box` vertically so that it lies between `low` and `high` and off every obstacle:
// the place nearest its own among its own, just above and just below each obstacle. Where none is
// free the obstacles count in their order, the last given up first; its own when none is free.
float clearHeight(const engine::Rect& box, float low, float high, std::span<const engine::Rect> obstacles);

}  // namespace location

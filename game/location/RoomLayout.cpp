/*
 * Works out where boxes can stand on screen. The functions keep no state and move nothing: they
 * return a box, a shift or a height that the caller applies. `overlap` is the shared test of
 * `shiftClearOf` and `clearHeight`; it compares strictly, so a box set exactly against an obstacle
 * counts as clear of it.
 */
#include "game/location/RoomLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace location {
namespace {

// Comparing the lengths first means that later at most one end can stick out. In an area 0 to 540,
// a span 500 to 560 moves by -20, and a span 0 to 600 moves by -30, overhanging equally at both
// ends.
float shiftAlong(float low, float high, float areaLow, float areaHigh) {
    if (high - low > areaHigh - areaLow) return (areaLow + areaHigh) / 2 - (low + high) / 2;
    if (low < areaLow) return areaLow - low;
    if (high > areaHigh) return areaHigh - high;
    return 0;
}

}  // namespace

engine::Rect visibleArea() {
    const engine::Director& director = engine::Director::shared();
    return {director.visibleOrigin(), director.visibleSize()};
}

engine::Rect inset(const engine::Rect& area, float by) {
    return {area.minX() + by, area.minY() + by, area.size.width - 2 * by, area.size.height - 2 * by};
}

engine::Rect screenBox(const engine::Node* node) {
    return node->nodeToWorldTransform().apply(engine::Rect({0, 0}, node->contentSize()));
}

engine::Vec2 shiftInto(const engine::Rect& box, const engine::Rect& area) {
    return {shiftAlong(box.minX(), box.maxX(), area.minX(), area.maxX()),
            shiftAlong(box.minY(), box.maxY(), area.minY(), area.maxY())};
}

// The obstacle's place decides the direction, not the box's. With the visible middle at 480, a box
// from 150 to 250 over an obstacle from 100 to 200 moves up 50 and ends touching it.
engine::Vec2 shiftClearOf(const engine::Rect& box, const engine::Rect& obstacle) {
    if (!overlap(box, obstacle)) return {};
    if (obstacle.midY() < visibleArea().midY()) return {0, obstacle.maxY() - box.minY()};
    return {0, obstacle.minY() - box.maxY()};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

float clearHeight(const engine::Rect& box, float low, float high, std::span<const engine::Rect> obstacles) {
    const float own = box.midY(), half = box.size.height / 2;
    // With no place off them all, the last obstacles are given up first.
    for (std::size_t kept = obstacles.size(); kept > 0; --kept) {
        // Earlier obstacles matter more, so callers must order them by importance.
        const std::span<const engine::Rect> avoided = obstacles.first(kept);
        std::vector<float> places{own};
        for (const engine::Rect& obstacle : avoided) {
            places.push_back(obstacle.maxY() + half);
            places.push_back(obstacle.minY() - half);
        }
        const auto isFree = [&](float y) {
            // `low` and `high` bind in each round; only obstacles are given up.
            if (y - half < low || y + half > high) return false;
            engine::Rect moved = box;
            moved.origin.y = y - half;
            return std::none_of(avoided.begin(), avoided.end(),
                                [&](const engine::Rect& obstacle) { return overlap(moved, obstacle); });
        };
        std::optional<float> best;
        for (float y : places) {
            // The strict comparison leaves a tie to the earlier candidate: above an obstacle
            // before below it.
            if (isFree(y) && (!best || std::abs(y - own) < std::abs(*best - own))) best = y;
        }
        if (best) return *best;
    }
    return own;
}

}  // namespace location

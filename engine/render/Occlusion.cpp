/*
 * Cuts an axis-aligned rectangle into the pieces that a list of covering rectangles leaves
 * showing, and builds the quads that draw such pieces. visibleParts works on plain boxes;
 * RectangleQuad::of accepts a quad only when a box, one colour and two texture axes describe it
 * fully, and part then turns a piece of that box back into a quad. No state is kept between calls.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>

namespace engine {

std::vector<Box> visibleParts(const Box& whole, std::span<const Box> hiders, float leastCut,
                              std::size_t mostParts) {
    std::vector<Box> parts{whole}, cut;
    for (const Box& hider : hiders) {
        cut.clear();
        for (const Box& part : parts) {
            const Box hole{std::max(part.left, hider.left), std::max(part.bottom, hider.bottom),
                           std::min(part.right, hider.right), std::min(part.top, hider.top)};
            // Boxes that only touch give a hole of no width or height, which counts as no overlap.
            if (hole.right <= hole.left || hole.top <= hole.bottom || hole.area() < leastCut) {
                cut.push_back(part);
                continue;
            }
            // Below and above the hole across the whole part, beside it between them.
            if (hole.bottom > part.bottom) cut.push_back({part.left, part.bottom, part.right, hole.bottom});
            if (hole.top < part.top) cut.push_back({part.left, hole.top, part.right, part.top});
            // A hole from (4, 4) to (6, 6) in a 10 by 10 part leaves 10 × 4 below, 10 × 4 above
            // and 4 × 2 on each side: 96 of 100, with no overlap.
            if (hole.left > part.left) cut.push_back({part.left, hole.bottom, hole.left, hole.top});
            if (hole.right < part.right) cut.push_back({hole.right, hole.bottom, part.right, hole.top});
        }
        // Leaving before the swap drops this hider whole, so parts still holds the complete result
        // of the earlier ones.
        if (cut.size() > mostParts) break;
        parts.swap(cut);
    }
    return parts;
}

std::optional<RectangleQuad> RectangleQuad::of(const Quad& quad) {
    const Vertex &tl = quad.topLeft, &bl = quad.bottomLeft, &tr = quad.topRight, &br = quad.bottomRight;
    // The comparisons are exact, and a quad without width or height is refused, so part() has no
    // zero span to divide by.
    const bool rectangle = tl.position.x == bl.position.x && tr.position.x == br.position.x &&
                           tl.position.y == tr.position.y && bl.position.y == br.position.y &&
                           tl.position.x != tr.position.x && tl.position.y != bl.position.y;
    const bool followsAxes = tl.texCoord.x == bl.texCoord.x && tr.texCoord.x == br.texCoord.x &&
                             tl.texCoord.y == tr.texCoord.y && bl.texCoord.y == br.texCoord.y;
    const bool oneColour = tl.color == bl.color && tl.color == tr.color && tl.color == br.color;
    if (!rectangle || !followsAxes || !oneColour) return std::nullopt;
    RectangleQuad result;
    result.quad_ = quad;
    // A mirrored quad has its left corners at the greater x, so the box sorts the edges.
    result.box_ = {std::min(tl.position.x, tr.position.x), std::min(tl.position.y, bl.position.y),
                   std::max(tl.position.x, tr.position.x), std::max(tl.position.y, bl.position.y)};
    return result;
}

Quad RectangleQuad::part(const Box& part) const {
    const Vertex& tl = quad_.topLeft;
    const Vertex& tr = quad_.topRight;
    const Vertex& bl = quad_.bottomLeft;
    // Texture coordinates go linearly from one edge to the other; the edges keep their own.
    auto along = [](float at, float from, float to, float valueFrom, float valueTo) {
        if (at == from) return valueFrom;
        if (at == to) return valueTo;
        return valueFrom + (at - from) / (to - from) * (valueTo - valueFrom);
    };
    // Measured from the quad's own corners, not the box's edges, so a mirrored picture stays
    // mirrored in its parts.
    auto u = [&](float x) { return along(x, tl.position.x, tr.position.x, tl.texCoord.x, tr.texCoord.x); };
    auto v = [&](float y) { return along(y, tl.position.y, bl.position.y, tl.texCoord.y, bl.texCoord.y); };
    auto corner = [&](float x, float y) { return Vertex{{x, y}, tl.color, {u(x), v(y)}}; };
    return {corner(part.left, part.top), corner(part.left, part.bottom), corner(part.right, part.top),
            corner(part.right, part.bottom)};
}

}  // namespace engine

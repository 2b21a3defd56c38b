#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Box.h"
#include "engine/render/Renderer.h"

namespace engine {

// The rectangles of `whole` that none of `hiders` covers, in no particular order. A hider that
// overlaps a rectangle by less than `leastCut` leaves it whole (cutting it would cost more than
// the pixels it saves); once more than `mostParts` rectangles would result, the rest of the hiders
// are not applied. So the parts always cover at least what the hiders leave showing.
std::vector<Box> visibleParts(const Box& whole, std::span<const Box> hiders, float leastCut,
                              std::size_t mostParts);

// The rectangle a quad covers and how its texture coordinates and colour follow, when the quad
// is an axis-aligned rectangle of one colour whose texture coordinates follow its axes (a sprite
// that is neither turned nor skewed); nullopt for any other quad.
class RectangleQuad {
public:
    static std::optional<RectangleQuad> of(const Quad& quad);
    const Box& box() const { return box_; }
    // The quad that draws `part` of the rectangle exactly as the whole quad draws it there.
    Quad part(const Box& part) const;

private:
    Box box_;
    Quad quad_;
};

}  // namespace engine

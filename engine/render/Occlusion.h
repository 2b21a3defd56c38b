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

// What opaque pictures hide, gathered one picture's area at a time, however many there are: the
// frame in bands, each with the spans that hiders reaching across the whole band cover. The bands
// are cut where hiders begin and end, so that a few hiders are known exactly; many are known in
// bands of a least height, and a hider covers nothing of a band it crosses only in part. So what
// the map calls hidden always is, and parts cut from it share their edges exactly.
class HiddenArea {
public:
    // Starts a map for `hiders` (hiding nothing yet), in bands at least `leastBandHeight` high and
    // at most `mostBands` of them. A map kept from frame to frame keeps its memory.
    void reset(std::span<const Box> hiders, float leastBandHeight, std::size_t mostBands);
    void hide(const Box& hider);
    // Appends the rectangles of `whole` that nothing hides, bands showing the same spans merged;
    // hidden spans narrower than `leastWidth` are not worth cutting and stay shown.
    void appendVisibleParts(const Box& whole, float leastWidth, std::vector<Box>& parts);

private:
    struct Span {
        float left, right;
    };

    std::vector<float> edges_;  // rising; band i lies between edges i and i + 1
    std::vector<float> sorted_;
    // The first edges_.size() - 1 are in use, each sorted with none touching another; the rest
    // keep their memory for a later map.
    std::vector<std::vector<Span>> bands_;
    std::vector<Span> shown_, runs_;
};

// The rectangle a quad covers and how its texture coordinates and colour follow, when the quad
// is an axis-aligned rectangle of one colour whose texture coordinates follow its axes (a sprite
// that is neither skewed nor turned but by quarters); nullopt for any other quad.
class RectangleQuad {
public:
    static std::optional<RectangleQuad> of(const Quad& quad);
    const Box& box() const { return box_; }
    // The quad that draws `part` of the rectangle exactly as the whole quad draws it there.
    Quad part(const Box& part) const;

private:
    Box box_;
    Quad quad_;
    // Turned by a quarter, the texture's u follows the world's y and its v the world's x.
    bool turned_ = false;
};

}  // namespace engine

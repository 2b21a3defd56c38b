#pragma once

namespace engine {

// An axis-aligned rectangle by its edges, so that rectangles cut from one another share their
// edges exactly (an origin and a size would round them apart and leave cracks).
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
    float area() const { return (right - left) * (top - bottom); }
    bool operator==(const Box&) const = default;
};

}  // namespace engine

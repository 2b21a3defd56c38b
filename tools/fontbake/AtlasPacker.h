#pragma once

#include <optional>
#include <vector>

namespace fontbake {

struct RectSize {
    int width = 0;
    int height = 0;
};

struct AtlasPoint {
    int x = 0;
    int y = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;
    std::vector<AtlasPoint> positions;  // top-left corner of each input rectangle, in input order
};

// Packs rectangles onto one page in shelves, tallest first, `spacing` pixels apart and from the
// edges. The page is the smallest power-of-two square or 2:1 rectangle (up to maxSide) that holds
// them all; nullopt when even maxSide is too small.
std::optional<AtlasLayout> packAtlas(const std::vector<RectSize>& sizes, int spacing, int maxSide);

}  // namespace fontbake

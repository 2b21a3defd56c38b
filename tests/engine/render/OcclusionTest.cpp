/*
 * Checks the geometry that leaves hidden areas out of drawing. visibleParts splits a box into the
 * pieces its hiders leave uncovered, and the tests judge the pieces by total area, bounds and
 * overlap, so they accept any way of splitting. RectangleQuad then turns an upright quad of one
 * colour into a box and cuts a matching quad, texture coordinates included, for a piece of it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Occlusion.h"

namespace {

using engine::Box;
using engine::visibleParts;

float totalArea(const std::vector<Box>& boxes) {
    float area = 0;
    for (const Box& box : boxes) area += box.area();
    return area;
}

// Strict comparisons, so boxes that merely share an edge do not overlap; neighbouring pieces have
// to be able to touch.
bool overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

struct PartsCase {
    const char* name;
    std::vector<Box> hiders;
    float shownArea;  // of the 100 x 100 picture
};

TEST(VisibleParts, LeaveOutExactlyWhatTheHidersCover) {
    const Box whole{0, 0, 100, 100};
    // Hiders count only where they lie over the picture: the one for the lower part covers 100 x
    // 30 = 3000 and leaves 7000. Where two overlap, their common 20 x 20 is added back so that it
    // is not subtracted twice: 10000 - 7200 + 400 = 3200.
    const PartsCase cases[] = {
        {"nothing over it", {}, 10000},
        {"beside it", {{100, 0, 150, 100}}, 10000},
        {"a hole in the middle", {{40, 40, 60, 70}}, 10000 - 600},
        {"the lower part", {{-10, -10, 110, 30}}, 7000},
        {"two overlapping", {{0, 0, 60, 60}, {40, 40, 100, 100}}, 10000 - 3600 - 3600 + 400},
        {"all of it", {{-1, -1, 101, 101}}, 0},
        {"too little to cut", {{0, 0, 3, 3}}, 10000},
    };
    for (const PartsCase& c : cases) {
        const std::vector<Box> parts = visibleParts(whole, c.hiders, 10, 64);
        EXPECT_FLOAT_EQ(totalArea(parts), c.shownArea) << c.name;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(parts[i].left, whole.left) << c.name;
            EXPECT_LE(parts[i].right, whole.right) << c.name;
            EXPECT_GE(parts[i].bottom, whole.bottom) << c.name;
            EXPECT_LE(parts[i].top, whole.top) << c.name;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlaps(parts[i], parts[j])) << c.name;
            // With the full area expected, a hider may still lie over a part: the 3 x 3 one is too
            // small to be cut out.
            if (c.shownArea != 10000) {
                for (const Box& hider : c.hiders) EXPECT_FALSE(overlaps(parts[i], hider)) << c.name;
            }
        }
    }
}

TEST(VisibleParts, StopCuttingBeforeTooManyPartsButStillShowEverythingUnhidden) {
    std::vector<Box> hiders;
    // Ten separate columns, each 6 wide and 96 high, from x 2 to 8 up to 92 to 98. Cutting them
    // all would leave 10000 - 5760 = 4240; the limit of 12 parts has to stop the cutting earlier,
    // so the area ends strictly between 4240 and 10000.
    for (int i = 0; i < 10; ++i) hiders.push_back({10.0f * i + 2, 2, 10.0f * i + 8, 98});
    const std::vector<Box> parts = visibleParts({0, 0, 100, 100}, hiders, 1, 12);
    EXPECT_LE(parts.size(), 12u);
    EXPECT_GT(totalArea(parts), 10000 - 10 * 6 * 96);
    EXPECT_LT(totalArea(parts), 10000);
}

// Positions have y pointing up, so topLeft has the larger y, while the texture's v grows downwards
// from 0 to 1.
engine::Quad quad(engine::Vec2 topLeft, engine::Vec2 bottomRight,
                  engine::Color4B color = {255, 255, 255, 255}) {
    auto corner = [&](float x, float y, float u, float v) { return engine::Vertex{{x, y}, color, {u, v}}; };
    // Mirrored left to right, as a flipped sprite draws.
    return {corner(topLeft.x, topLeft.y, 1, 0), corner(topLeft.x, bottomRight.y, 1, 1),
            corner(bottomRight.x, topLeft.y, 0.5f, 0), corner(bottomRight.x, bottomRight.y, 0.5f, 1)};
}

TEST(RectangleQuad, CutsUprightQuadsOfOneColourWithTheirTextureFollowing) {
    const auto rectangle = engine::RectangleQuad::of(quad({10, 50}, {30, 10}));
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->box(), (Box{10, 10, 30, 50}));
    // The part's left edge, 20, is halfway from 10 to 30, so u is halfway from 1 to 0.5, which is
    // 0.75. Its top, 30, is halfway down from 50 to 10, so v is 0.5.
    const engine::Quad part = rectangle->part({20, 10, 30, 30});
    EXPECT_EQ(part.topLeft.position, (engine::Vec2{20, 30}));
    EXPECT_FLOAT_EQ(part.topLeft.texCoord.x, 0.75f);
    EXPECT_FLOAT_EQ(part.topLeft.texCoord.y, 0.5f);
    // Edges shared with the whole keep its own coordinates exactly.
    EXPECT_EQ(part.bottomRight.texCoord, (engine::Vec2{0.5f, 1}));

    engine::Quad turned = quad({10, 50}, {30, 10});
    // Moving a single corner slants the left edge, and one corner of another colour is likewise
    // enough to get no rectangle.
    turned.topLeft.position.x = 12;
    EXPECT_FALSE(engine::RectangleQuad::of(turned));
    engine::Quad shaded = quad({10, 50}, {30, 10});
    shaded.bottomRight.color = {0, 0, 0, 255};
    EXPECT_FALSE(engine::RectangleQuad::of(shaded));
}

}  // namespace

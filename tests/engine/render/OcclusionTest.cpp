/*
 * Checks the geometry that leaves out hidden parts of a picture, with plain boxes and no GL.
 * visibleParts() and HiddenArea both turn a picture and its hiders into boxes still to be drawn,
 * and the tests compare area, bounds and overlap, since the exact split is mostly left open.
 * RectangleQuad then cuts a quad down to such a box, and its tests follow the texture coordinates
 * through the cut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Occlusion.h"

namespace {

using engine::Box;
using engine::visibleParts;

// The sum equals the covered area only if the boxes do not overlap, so the tests check that
// separately.
float totalArea(const std::vector<Box>& boxes) {
    float area = 0;
    for (const Box& box : boxes) area += box.area();
    return area;
}

// The comparisons are strict, so boxes that merely share an edge, such as x 0 to 50 and x 50 to
// 100, do not overlap.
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
    // Hiders reaching outside count only for what they cover: the lower part hides 100 × 30,
    // leaving 7000. For the two overlapping ones the shared 20 × 20 is added back, as it was
    // subtracted twice.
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
        // With 10 as the third argument the 3 × 3 hider is passed over and the picture stays
        // whole. The last argument limits the number of parts.
        const std::vector<Box> parts = visibleParts(whole, c.hiders, 10, 64);
        EXPECT_FLOAT_EQ(totalArea(parts), c.shownArea) << c.name;
        // Right area, no part outside the picture and no two overlapping: together with the hider
        // check, this pins down the shown region without fixing how it is split.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(parts[i].left, whole.left) << c.name;
            EXPECT_LE(parts[i].right, whole.right) << c.name;
            EXPECT_GE(parts[i].bottom, whole.bottom) << c.name;
            EXPECT_LE(parts[i].top, whole.top) << c.name;
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlaps(parts[i], parts[j])) << c.name;
            // In the rows that keep the full 10000, a hider may have been passed over, and then a
            // part rightly lies beneath it.
            if (c.shownArea != 10000) {
                for (const Box& hider : c.hiders) EXPECT_FALSE(overlaps(parts[i], hider)) << c.name;
            }
        }
    }
}

TEST(VisibleParts, StopCuttingBeforeTooManyPartsButStillShowEverythingUnhidden) {
    std::vector<Box> hiders;
    // Ten upright strips, 6 wide and 96 tall. Cutting out all of them takes at least 13 parts, 11
    // gaps plus a band above and one below, which is more than the 12 allowed.
    for (int i = 0; i < 10; ++i) hiders.push_back({10.0f * i + 2, 2, 10.0f * i + 8, 98});
    const std::vector<Box> parts = visibleParts({0, 0, 100, 100}, hiders, 1, 12);
    EXPECT_LE(parts.size(), 12u);
    // Cutting every strip would leave exactly 10000 - 5760 = 4240. More than that means some
    // strips stayed uncut, and less than 10000 means some were cut.
    EXPECT_GT(totalArea(parts), 10000 - 10 * 6 * 96);
    EXPECT_LT(totalArea(parts), 10000);
}

bool inside(engine::Vec2 point, const Box& box) {
    return point.x > box.left && point.x < box.right && point.y > box.bottom && point.y < box.top;
}

// Every point of `whole` that no hider covers lies in a part, and no part reaches out of it or
// into another.
void expectShowsAllUnhidden(const Box& whole, const std::vector<Box>& hiders, const std::vector<Box>& parts,
                            const char* name) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(parts[i].left >= whole.left && parts[i].right <= whole.right &&
                    parts[i].bottom >= whole.bottom && parts[i].top <= whole.top)
            << name;
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(overlaps(parts[i], parts[j])) << name;
    }
    // Starting at a quarter and stepping by 1.5 keeps the samples on .25 and .75, off the hiders'
    // edges, where the strict inside() would count a point as uncovered.
    for (float x = whole.left + 0.25f; x < whole.right; x += 1.5f) {
        for (float y = whole.bottom + 0.25f; y < whole.top; y += 1.5f) {
            const engine::Vec2 point{x, y};
            const bool hidden =
                std::any_of(hiders.begin(), hiders.end(), [&](const Box& h) { return inside(point, h); });
            const bool shown =
                std::any_of(parts.begin(), parts.end(), [&](const Box& p) { return inside(point, p); });
            // Only a missing point fails. One that is both hidden and shown is allowed, since
            // drawing too much is merely wasteful; the callers limit that through the area.
            if (!hidden && !shown) {
                ADD_FAILURE() << name << ": (" << x << ", " << y << ") is left out";
                // One failure is enough; a missing region would otherwise report hundreds of
                // points.
                return;
            }
        }
    }
}

TEST(HiddenArea, AFewHidersAreKnownExactly) {
    const Box whole{0, 0, 100, 100};
    const PartsCase cases[] = {
        {"nothing over it", {}, 10000},
        {"a hole in the middle", {{40, 40, 60, 70}}, 10000 - 600},
        {"the lower part", {{-10, -10, 110, 30}}, 7000},
        {"two overlapping", {{0, 0, 60, 60}, {40, 40, 100, 100}}, 10000 - 3600 - 3600 + 400},
        {"two side by side", {{0, 20, 50, 80}, {50, 20, 100, 80}}, 4000},
        {"all of it", {{-1, -1, 101, 101}}, 0},
        {"too narrow to cut", {{50, 0, 51, 100}}, 10000},
    };
    // One object serves all the cases, so reset() must also clear what the case before had hidden.
    engine::HiddenArea hidden;
    for (const PartsCase& c : cases) {
        // reset() is told in advance of the boxes that may come, but they hide nothing until
        // hide() is called for them.
        hidden.reset(c.hiders, 1, 64);
        for (const Box& hider : c.hiders) hidden.hide(hider);
        std::vector<Box> parts;
        hidden.appendVisibleParts(whole, 2, parts);
        EXPECT_FLOAT_EQ(totalArea(parts), c.shownArea) << c.name;
        expectShowsAllUnhidden(whole, c.hiders, parts, c.name);
    }
    // Only what was hidden so far counts.
    const std::vector<Box> later{{0, 0, 50, 100}, {50, 0, 100, 100}};
    hidden.reset(later, 1, 64);
    // The left half was announced but not hidden, so it must come back as one whole part.
    hidden.hide(later[1]);
    std::vector<Box> parts;
    hidden.appendVisibleParts(whole, 2, parts);
    EXPECT_EQ(parts, (std::vector<Box>{{0, 0, 50, 100}}));
}

TEST(HiddenArea, ThousandsOfTilesHideNearlyAllTheyCoverAndNothingElse) {
    // Staggered tiles overlapping their neighbours, as an isometric board's, over a picture
    // larger than the board.
    std::vector<Box> tiles;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 50; ++column) {
            // Odd rows shift by half a column step. Tiles of 9.3 × 6.7 at steps of 8 and 5 overlap
            // by 1.3 and 1.7, so the board has no gaps inside.
            const float x = 10 + 8.0f * column + (row % 2) * 4.0f, y = 10 + 5.0f * row;
            tiles.push_back({x, y, x + 9.3f, y + 6.7f});
        }
    }
    const Box whole{0, 0, 430, 230};
    engine::HiddenArea hidden;
    hidden.reset(tiles, 1, 128);
    for (const Box& tile : tiles) hidden.hide(tile);
    std::vector<Box> parts;
    hidden.appendVisibleParts(whole, 0.5f, parts);
    expectShowsAllUnhidden(whole, tiles, parts, "board");
    // The board covers about 404 x 201 of it; the bands lose a little at its top and bottom.
    EXPECT_LT(totalArea(parts), whole.area() - 0.9f * 404 * 201);
    // Far fewer parts than the 2000 tiles, so the result stays cheap to draw.
    EXPECT_LT(parts.size(), 400u);
}

engine::Quad quad(engine::Vec2 topLeft, engine::Vec2 bottomRight,
                  engine::Color4B color = {255, 255, 255, 255}) {
    // The corners go in as top left, bottom left, top right, bottom right, with u falling from 1
    // to 0.5 across and v rising from 0 to 1 downwards.
    auto corner = [&](float x, float y, float u, float v) { return engine::Vertex{{x, y}, color, {u, v}}; };
    // Mirrored left to right, as a flipped sprite draws.
    return {corner(topLeft.x, topLeft.y, 1, 0), corner(topLeft.x, bottomRight.y, 1, 1),
            corner(bottomRight.x, topLeft.y, 0.5f, 0), corner(bottomRight.x, bottomRight.y, 0.5f, 1)};
}

TEST(RectangleQuad, CutsUprightQuadsOfOneColourWithTheirTextureFollowing) {
    const auto rectangle = engine::RectangleQuad::of(quad({10, 50}, {30, 10}));
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->box(), (Box{10, 10, 30, 50}));
    // The cut's top-left corner is halfway along both sides: x 20 between 10 and 30 gives u 0.75,
    // and y 30 between 50 and 10 gives v 0.5.
    const engine::Quad part = rectangle->part({20, 10, 30, 30});
    EXPECT_EQ(part.topLeft.position, (engine::Vec2{20, 30}));
    EXPECT_FLOAT_EQ(part.topLeft.texCoord.x, 0.75f);
    EXPECT_FLOAT_EQ(part.topLeft.texCoord.y, 0.5f);
    // Edges shared with the whole keep its own coordinates exactly.
    EXPECT_EQ(part.bottomRight.texCoord, (engine::Vec2{0.5f, 1}));

    engine::Quad skewed = quad({10, 50}, {30, 10});
    // Moving one corner by 2 leaves the left side slanted, so no box describes the quad and of()
    // returns nothing; the same goes for a corner of another colour.
    skewed.topLeft.position.x = 12;
    EXPECT_FALSE(engine::RectangleQuad::of(skewed));
    engine::Quad shaded = quad({10, 50}, {30, 10});
    shaded.bottomRight.color = {0, 0, 0, 255};
    EXPECT_FALSE(engine::RectangleQuad::of(shaded));
}

TEST(RectangleQuad, CutsQuadsTurnedByAQuarterWithTheirTextureFollowing) {
    // The picture's top edge runs down its left side; the turn's cosine misses zero by a rounding.
    auto corner = [](float x, float y, float u, float v) {
        return engine::Vertex{{x, y}, {255, 255, 255, 255}, {u, v}};
    };
    // Corners are named by their place in the picture: its bottom left sits at the world's top
    // right. The error of 0.000002 must not make of() refuse the quad.
    const engine::Quad turned{corner(10, 50, 0, 0), corner(30.000002f, 50, 0, 1),
                              corner(10.000002f, 10, 1, 0), corner(30, 10, 1, 1)};
    const auto rectangle = engine::RectangleQuad::of(turned);
    ASSERT_TRUE(rectangle);
    EXPECT_NEAR(rectangle->box().left, 10, 1e-4);
    EXPECT_NEAR(rectangle->box().top, 50, 1e-4);
    // The cut's corner (20, 30) lies 20 of 40 down and 10 of 20 across, so u and v are both 0.5;
    // the corner (30, 10) is the picture's own end, 1 and 1.
    const engine::Quad part = rectangle->part({20, 10, 30, 30});
    // u follows the world's y down from the top, v its x to the right.
    EXPECT_NEAR(part.topLeft.texCoord.x, 0.5f, 1e-5);
    EXPECT_NEAR(part.topLeft.texCoord.y, 0.5f, 1e-5);
    EXPECT_NEAR(part.bottomRight.texCoord.x, 1, 1e-5);
    EXPECT_NEAR(part.bottomRight.texCoord.y, 1, 1e-5);
}

}  // namespace

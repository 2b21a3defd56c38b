/*
 * Checks how pictures are trimmed, laid out on one sheet with borders, and searched for rectangles
 * of a single alpha value. The pictures are painted in memory as a plain block on a transparent
 * ground, so each expected size and offset follows from the block's position. Trimming and area
 * search are tested on their own; packing is tested through the pixels of the finished sheet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/sheetpack/SheetPacker.h"

namespace {

using sheetpack::Picture;
using sheetpack::Placement;

// A transparent picture with an opaque rectangle of `colour` from (left, top), `w` by `h`.
Picture pictureWithBlock(int width, int height, int left, int top, int w, int h, std::uint8_t colour) {
    // Zeroed bytes make the ground transparent black. A block of no width or height leaves the
    // picture empty, and a block must lie inside the picture, as its bounds are not checked.
    Picture picture{"block.png", true, width, height, std::vector<std::uint8_t>(width * height * 4, 0)};
    for (int y = top; y < top + h; ++y) {
        for (int x = left; x < left + w; ++x) {
            std::uint8_t* p = &picture.rgba[(y * width + x) * 4];
            p[0] = colour, p[1] = colour, p[2] = colour, p[3] = 255;
        }
    }
    return picture;
}

// Gives the four channels as a vector, so one comparison covers them and a failure prints them.
// The stride is in pixels, not bytes.
std::vector<std::uint8_t> pixelAt(const std::vector<std::uint8_t>& rgba, int stride, int x, int y) {
    const std::uint8_t* p = &rgba[(y * stride + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

struct TrimCase {
    const char* name;
    Picture picture;
    bool trim;
    Placement expected;  // its size, trim and opacity; x and y are not checked
};

TEST(SheetPack, KeepsTheVisiblePixelsAndOneTransparentPixelAround) {
    // In the first case a 4 by 2 block at (5, 3) gains a pixel on each side: 6 by 4, trimmed by
    // (4, 2). At the corner there is no room to the left or above, so it grows only right and
    // down, to 5 by 3 with no trim.
    const TrimCase cases[] = {
        {"block inside", pictureWithBlock(20, 10, 5, 3, 4, 2, 9), true, {0, 0, 6, 4, 4, 2, false}},
        {"block at the corner", pictureWithBlock(20, 10, 0, 0, 4, 2, 9), true, {0, 0, 5, 3, 0, 0, false}},
        {"kept whole when asked",
         pictureWithBlock(20, 10, 5, 3, 4, 2, 9),
         false,
         {0, 0, 20, 10, 0, 0, false}},
        {"opaque is never cut", pictureWithBlock(6, 5, 0, 0, 6, 5, 9), true, {0, 0, 6, 5, 0, 0, true}},
        {"nothing visible keeps one pixel",
         pictureWithBlock(8, 8, 0, 0, 0, 0, 9),
         true,
         {0, 0, 1, 1, 0, 0, false}},
    };
    for (const TrimCase& c : cases) {
        const Placement kept = sheetpack::keptRectangle(c.picture, c.trim);
        EXPECT_EQ(kept.width, c.expected.width) << c.name;
        EXPECT_EQ(kept.height, c.expected.height) << c.name;
        EXPECT_EQ(kept.trimX, c.expected.trimX) << c.name;
        EXPECT_EQ(kept.trimY, c.expected.trimY) << c.name;
        EXPECT_EQ(kept.opaque, c.expected.opaque) << c.name;
    }
}

TEST(SheetPack, CopiesEachPictureWithItsEdgesRepeatedIntoTheBorder) {
    // The second picture's 3 by 3 block at (10, 4) is kept as 5 by 5 from (9, 3), which the trim
    // checks below rely on.
    std::vector<Picture> pictures{pictureWithBlock(6, 5, 0, 0, 6, 5, 200),
                                  pictureWithBlock(30, 20, 10, 4, 3, 3, 90)};
    pictures[1].name = "small.png";
    const auto sheet = sheetpack::pack(pictures);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->placements.size(), 2u);
    // Placed apart, inside the sheet, with room for the borders.
    for (const Placement& p : sheet->placements) {
        EXPECT_GE(p.x, sheetpack::kBorder);
        EXPECT_GE(p.y, sheetpack::kBorder);
        EXPECT_LE(p.x + p.width + sheetpack::kBorder, sheet->width);
        EXPECT_LE(p.y + p.height + sheetpack::kBorder, sheet->height);
    }
    const Placement& a = sheet->placements[0];
    const Placement& b = sheet->placements[1];
    // Two rectangles are apart if a gap exists on at least one axis. Both borders are counted, so
    // neither picture's repeated edge can run into the other's.
    EXPECT_TRUE(a.x + a.width + sheetpack::kBorder <= b.x - sheetpack::kBorder ||
                b.x + b.width + sheetpack::kBorder <= a.x - sheetpack::kBorder ||
                a.y + a.height + sheetpack::kBorder <= b.y - sheetpack::kBorder ||
                b.y + b.height + sheetpack::kBorder <= a.y - sheetpack::kBorder);
    // The opaque picture's edge runs on into its border, as clamping its own texture would show.
    const std::vector<std::uint8_t> grey{200, 200, 200, 255};
    EXPECT_EQ(pixelAt(sheet->rgba, sheet->width, a.x, a.y), grey);
    EXPECT_EQ(pixelAt(sheet->rgba, sheet->width, a.x - 2, a.y - 2), grey);
    // The second pixel beyond the right edge, on the last row.
    EXPECT_EQ(pixelAt(sheet->rgba, sheet->width, a.x + a.width + 1, a.y + a.height - 1), grey);
    // The trimmed picture keeps its block where the trim says, ringed by transparent pixels.
    const std::vector<std::uint8_t> dark{90, 90, 90, 255}, clear{0, 0, 0, 0};
    EXPECT_EQ(b.trimX, 9);
    EXPECT_EQ(b.trimY, 3);
    EXPECT_EQ(pixelAt(sheet->rgba, sheet->width, b.x + 1, b.y + 1), dark);
    EXPECT_EQ(pixelAt(sheet->rgba, sheet->width, b.x, b.y), clear);
    // The border repeats the edge here too, and this picture's edge is its transparent ring.
    EXPECT_EQ(pixelAt(sheet->rgba, sheet->width, b.x - 2, b.y + 2), clear);
}

TEST(SheetPack, RefusesPicturesThatDoNotFit) {
    // As wide as a sheet may be, and opaque, so nothing can be trimmed away to make room for the
    // borders.
    std::vector<Picture> pictures{pictureWithBlock(sheetpack::kMaxSide, 4, 0, 0, sheetpack::kMaxSide, 4, 1)};
    EXPECT_FALSE(sheetpack::pack(pictures));
}

TEST(SheetPack, FindsTheLargestRectanglesOfFullAndOfNoAlpha) {
    // The left half opaque, the right half clear but for a half-transparent column at x 30.
    Picture picture = pictureWithBlock(40, 40, 0, 0, 20, 40, 9);
    // Sets alpha alone. At 128 the column belongs to neither search and splits the clear half in
    // two: x 20 to 29, 10 wide, and x 31 to 39, 9 wide.
    for (int y = 0; y < 40; ++y) picture.rgba[(y * 40 + 30) * 4 + 3] = 128;
    const Placement kept = sheetpack::keptRectangle(picture, false);
    EXPECT_EQ(sheetpack::areasOfAlpha(picture, kept, 255), (std::vector<sheetpack::Area>{{0, 0, 20, 40}}));
    EXPECT_EQ(sheetpack::areasOfAlpha(picture, kept, 0),
              (std::vector<sheetpack::Area>{{20, 0, 10, 40}, {31, 0, 9, 40}}));
    // Trimmed, the areas count from the kept rectangle's corner.
    const Picture block = pictureWithBlock(60, 60, 10, 20, 30, 30, 9);
    // The block at (10, 20) is kept with a ring from (9, 19), so within the kept rectangle it
    // starts at (1, 1).
    const Placement trimmed = sheetpack::keptRectangle(block, true);
    EXPECT_EQ(sheetpack::areasOfAlpha(block, trimmed, 255), (std::vector<sheetpack::Area>{{1, 1, 30, 30}}));
    // The ring is clear but a single pixel wide, and such thin strips are not reported.
    EXPECT_TRUE(sheetpack::areasOfAlpha(block, trimmed, 0).empty());
}

}  // namespace

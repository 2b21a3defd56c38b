/*
 * Checks how a picture is cut into nine pieces and stretched over a target size, first as pure
 * geometry and then through the sprite that uses a real image. Source rectangles count y down from
 * the picture's top and destinations count y up from the target's bottom, so the top row has
 * source y 0 but the highest destination y. Both lists run row by row from the top-left.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scale9Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Rect;

struct PieceCase {
    const char* what;
    engine::Size size;
    // The first three entries are the top row, so they carry the largest y values.
    std::array<Rect, 9> destinations;  // row by row from the top-left corner
};

class NinePatchGeometry : public testing::TestWithParam<PieceCase> {};

// A 30 × 30 picture whose 10-point border is the frame: every piece of it is 10 × 10.
TEST_P(NinePatchGeometry, CornersKeepTheirSizeEdgesStretchOneWayTheMiddleBoth) {
    const auto pieces = engine::ninePatchPieces({30, 30}, Rect(10, 10, 10, 10), GetParam().size);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The column is i % 3 and the row is i / 3 in whole numbers. Piece 5, for example, is
        // column 2, row 1, with its source at (20, 10).
        EXPECT_EQ(pieces[i].source, Rect(i % 3 * 10.0f, i / 3 * 10.0f, 10, 10));
        EXPECT_EQ(pieces[i].destination, GetParam().destinations[i]);
    }
}

// At 100 × 60 the borders keep 10 a side and the middle gets 80 × 40. At a width of 10 the two
// borders need 20, so both shrink by half to 5 and the middle column is 0 wide, while the height
// of 30 still fits unscaled.
INSTANTIATE_TEST_SUITE_P(
    Cases, NinePatchGeometry,
    testing::Values(PieceCase{"larger",
                              {100, 60},
                              {Rect(0, 50, 10, 10), Rect(10, 50, 80, 10), Rect(90, 50, 10, 10),
                               Rect(0, 10, 10, 40), Rect(10, 10, 80, 40), Rect(90, 10, 10, 40),
                               Rect(0, 0, 10, 10), Rect(10, 0, 80, 10), Rect(90, 0, 10, 10)}},
                    PieceCase{"narrower_than_two_corners",
                              {10, 30},
                              {Rect(0, 20, 5, 10), Rect(5, 20, 0, 10), Rect(5, 20, 5, 10), Rect(0, 10, 5, 10),
                               Rect(5, 10, 0, 10), Rect(5, 10, 5, 10), Rect(0, 0, 5, 10), Rect(5, 0, 0, 10),
                               Rect(5, 0, 5, 10)}}),
    [](const testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.what); });

TEST(NinePatchGeometry, UnevenInsetsKeepEachBorderItsOwnSize) {
    // 40 × 20 picture; left border 5, right 15, top 2, bottom 8.
    const auto pieces = engine::ninePatchPieces({40, 20}, Rect(5, 2, 20, 10), {200, 100});
    EXPECT_EQ(pieces[0].source, Rect(0, 0, 5, 2));
    // The top border is 2 high, so it starts at 100 - 2 = 98.
    EXPECT_EQ(pieces[0].destination, Rect(0, 98, 5, 2));
    EXPECT_EQ(pieces[4].source, Rect(5, 2, 20, 10));
    // The middle is what the borders leave: 200 - 5 - 15 = 180 by 100 - 2 - 8 = 90, starting above
    // the bottom border at y 8.
    EXPECT_EQ(pieces[4].destination, Rect(5, 8, 180, 90));
    EXPECT_EQ(pieces[8].source, Rect(25, 12, 15, 8));
    EXPECT_EQ(pieces[8].destination, Rect(185, 0, 15, 8));
}

TEST(Scale9Sprite, StartsAtThePictureSizeWithTheMiddleThirdUnlessToldAndCutsInsetsToThePicture) {
    testing_support::Harness harness;
    const std::string picture = std::string(TOBBLE_TEST_FIXTURES) + "/font.png";  // 64 × 32
    engine::Scale9Sprite* patch = engine::Scale9Sprite::create(picture);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->contentSize(), engine::Size(64, 32));
    EXPECT_EQ(patch->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(patch->capInsets(), Rect(64.0f / 3, 32.0f / 3, 64.0f / 3, 32.0f / 3));

    testing_support::LogCapture log;
    // Across, 60 to 70 is cut at the picture's edge of 64, leaving 4. Down, -5 to 5 is cut at 0,
    // leaving 5. The cut is reported once, but the insets still apply.
    patch->setCapInsets(Rect(60, -5, 10, 10));
    EXPECT_EQ(patch->capInsets(), Rect(60, 0, 4, 5));
    EXPECT_EQ(log.problemCount(), 1u);

    EXPECT_EQ(engine::Scale9Sprite::create(std::string(TOBBLE_TEST_FIXTURES) + "/absent.png"), nullptr);
    // The count runs on from the warning above, so the missing picture adds exactly one.
    EXPECT_EQ(log.problemCount(), 2u);
}

}  // namespace

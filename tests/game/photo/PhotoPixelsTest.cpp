#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/photo/PhotoPixels.h"
#include "tests/support/LogCapture.h"

namespace {

// A 3 × 2 frame as GL reads it, bottom row first: A B C along the bottom, D E F along the top.
// Colours are (n, 10 n, 20 n) for A = 1 to F = 6; the alpha read back plays no part.
engine::FrameImage tinyFrame() {
    engine::FrameImage frame;
    frame.width = 3;
    frame.height = 2;
    for (std::uint8_t n = 1; n <= 6; ++n) {
        frame.rgba.insert(frame.rgba.end(),
                          {n, std::uint8_t(10 * n), std::uint8_t(20 * n), std::uint8_t(n * 40)});
    }
    return frame;
}

std::int32_t word(int n) {
    return static_cast<std::int32_t>(0xFF000000u | n << 16 | (10 * n) << 8 | (20 * n));
}

engine::Color4B colour(int n) { return {std::uint8_t(n), std::uint8_t(10 * n), std::uint8_t(20 * n), 255}; }

TEST(PhotoPixelsTest, ScreenshotKeepsGlRowOrderAndReversesEachRow) {
    const std::vector<std::int32_t> pixels = photo::screenshotPixels(tinyFrame());
    // C B A, then F E D: the first word is the screen's bottom-right pixel.
    EXPECT_EQ(pixels, (std::vector<std::int32_t>{word(3), word(2), word(1), word(6), word(5), word(4)}));
}

TEST(PhotoPixelsTest, PhotoImageHoldsTheScreenTurnedHalfwayOnTheCanvas) {
    const std::vector<std::int32_t> pixels = photo::screenshotPixels(tinyFrame());
    const engine::Color4B paper{9, 9, 9, 255};
    std::vector<std::uint8_t> canvasPixels;
    for (int i = 0; i < 4 * 3; ++i)
        canvasPixels.insert(canvasPixels.end(), {paper.r, paper.g, paper.b, paper.a});
    engine::Retained<engine::Image> canvas = engine::Image::createWithPixels(4, 3, canvasPixels);

    engine::Retained<engine::Image> image = photo::photoImage(pixels, 3, 2, canvas);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->height(), 3);
    // Top row of the picture: the screen's bottom row, right to left; turned by 180 degrees the
    // picture is the screen upright.
    const int expected[2][3] = {{3, 2, 1}, {6, 5, 4}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(image->pixel(x, y), colour(expected[y][x])) << x << "," << y;
        EXPECT_EQ(image->pixel(3, y), paper);
    }
    for (int x = 0; x < 4; ++x) EXPECT_EQ(image->pixel(x, 2), paper);
}

TEST(PhotoPixelsTest, SmallOrMissingCanvasGivesOneOfTheScreensSize) {
    const std::vector<std::int32_t> pixels = photo::screenshotPixels(tinyFrame());
    engine::Retained<engine::Image> narrow =
        engine::Image::createWithPixels(2, 5, std::vector<std::uint8_t>(40));
    testing_support::LogCapture log;
    engine::Retained<engine::Image> enlarged = photo::photoImage(pixels, 3, 2, narrow);
    ASSERT_TRUE(enlarged);
    EXPECT_EQ(enlarged->width(), 3);
    EXPECT_EQ(enlarged->height(), 2);
    EXPECT_EQ(enlarged->pixel(2, 1), colour(4));
    EXPECT_EQ(log.problemCount(), 1u);

    engine::Retained<engine::Image> bare = photo::photoImage(pixels, 3, 2, nullptr);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->pixel(0, 0), colour(3));
}

TEST(PhotoPixelsTest, SizesThatDescribeNoPictureAreRefused) {
    testing_support::LogCapture log;
    EXPECT_EQ(photo::photoImage(std::vector<std::int32_t>(5), 3, 2, nullptr), nullptr);
    EXPECT_EQ(photo::photoImage({}, 0, 0, nullptr), nullptr);
    engine::FrameImage broken = tinyFrame();
    broken.rgba.pop_back();
    EXPECT_TRUE(photo::screenshotPixels(broken).empty());
    EXPECT_EQ(log.problemCount(), 3u);
}

}  // namespace

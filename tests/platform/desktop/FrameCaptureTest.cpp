/*
 * Checks that a captured frame becomes a correct PNG, by writing a tiny image and decoding it
 * again, and that impossible requests return false and leave a line in the log. Neither test needs
 * a GL context.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/FrameCapture.h"
#include "tests/platform/desktop/PngFile.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(FrameCapture, WritesTheTopRowFirstAndOpaque) {
    // Bottom row (GL's first): red, green; top row: blue, half-transparent white.
    engine::FrameImage image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
    // Rows count from the bottom here: (1, 1) starts at byte (1 * 2 + 1) * 4 = 12, the
    // half-transparent white.
    EXPECT_EQ(image.pixel(1, 1), engine::Color4B(255, 255, 255, 128));
    EXPECT_EQ(image.pixel(1, 0), engine::Color4B(0, 255, 0, 255));

    const std::string path =
        (std::filesystem::temp_directory_path() / ("tobble-capture-" + std::to_string(getpid()) + ".png"))
            .string();
    for (const engine::PngCompression compression :
         {engine::PngCompression::Small, engine::PngCompression::Fast}) {
        SCOPED_TRACE(compression == engine::PngCompression::Small ? "small" : "fast");
        ASSERT_TRUE(engine::writePng(image, path, compression));
        const PngFile decoded = PngFile::read(path);
        // Removed before the assertions, so a failure leaves no file behind and the second pass
        // cannot read the first one's picture.
        std::filesystem::remove(path);
        ASSERT_EQ(decoded.width, 2);
        ASSERT_EQ(decoded.height, 2);
        // The white pixel's alpha of 128 comes back as 255, with its colour unchanged.
        EXPECT_EQ(decoded.rgba, (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 255, 255, 255,  //
                                                           255, 0, 0, 255, 0, 255, 0, 255}));
    }
}

TEST(FrameCapture, RefusesWhatItCannotDoWithALogLine) {
    testing_support::LogCapture log;
    // A 2 × 2 image needs 16 bytes; this one is a byte short.
    EXPECT_FALSE(engine::writePng({2, 2, std::vector<std::uint8_t>(15)}, "/tmp/never.png"));
    EXPECT_FALSE(engine::writePng({0, 0, {}}, "/tmp/never.png"));
    EXPECT_FALSE(engine::writePng({1, 1, {1, 2, 3, 4}}, "/no/such/folder/shot.png"));
    // No GL context in this test.
    EXPECT_FALSE(engine::captureFrame());
    EXPECT_EQ(log.problemCount(), 4u);
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.png"));
}

}  // namespace

/*
 * Loads small PNG fixtures through Image::createFromFile and compares single pixels, the alpha
 * flag and the buffer size with known values, then hands over files and byte buffers that have to
 * be refused. Two parameterized suites run one body per table row or file name; plain tests cover
 * interlacing, reads outside the picture and mismatched sizes. Refusal shows as a null pointer, so
 * the tests that go on to read an image first assert that it is not null.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color4B;
using engine::Image;
using render_test::fixture;

// One pixel to check, at column x of row 0. Two entries may name the same file to check two
// columns of it.
struct Kind {
    const char* file;
    int x;
    Color4B expected;  // premultiplied
    bool hasAlpha;
};

class ImageKinds : public testing::TestWithParam<Kind> {};

TEST_P(ImageKinds, DecodeToPremultipliedRgba) {
    const Kind& kind = GetParam();
    Image* image = Image::createFromFile(fixture(std::string("kinds/") + kind.file));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixel(kind.x, 0), kind.expected);
    EXPECT_EQ(image->hasAlpha(), kind.hasAlpha);
    // Grey and palette pictures are widened too, so the buffer holds four bytes per pixel whatever
    // the file stored.
    EXPECT_EQ(image->pixels().size(), static_cast<std::size_t>(image->width() * image->height() * 4));
}

// A straight grey of 200 at alpha 51 is stored as 200 * 51 / 255 = 40. The flag belongs to the
// picture, not the pixel: column 1 of grey1_trns.png is fully opaque and still expects true.
INSTANTIATE_TEST_SUITE_P(EveryPngKind, ImageKinds,
                         testing::Values(Kind{"palette_trns.png", 0, {128, 0, 0, 128}, true},
                                         Kind{"palette_trns.png", 1, {0, 255, 0, 255}, true},
                                         Kind{"grey8.png", 0, {200, 200, 200, 255}, false},
                                         Kind{"grey16.png", 0, {128, 128, 128, 255}, false},
                                         Kind{"grey_alpha.png", 0, {40, 40, 40, 51}, true},
                                         Kind{"rgb16.png", 0, {255, 0, 128, 255}, false},
                                         Kind{"grey1_trns.png", 0, {0, 0, 0, 0}, true},
                                         Kind{"grey1_trns.png", 1, {255, 255, 255, 255}, true}));

TEST(Image, InterlacedRowsComeOutInPlaceTopRowFirst) {
    Image* image = Image::createFromFile(fixture("kinds/interlaced.png"));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), 8);
    // PNG interlacing spreads these points over different passes: (0, 0) comes in the first, (2,
    // 6) in the fifth, the other two in the last. At (5, 3) the colour is (160, 96, 95), so a
    // misplaced row or column changes it.
    for (auto [x, y] : {std::pair{0, 0}, {5, 3}, {7, 7}, {2, 6}}) {
        EXPECT_EQ(image->pixel(x, y), Color4B(x * 32, y * 32, 255 - x * 32, 255)) << x << "," << y;
    }
}

TEST(Image, OutsideThePictureIsTransparent) {
    Image* image = Image::createFromFile(fixture("red.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixel(15, 15), Color4B(255, 0, 0, 255));
    EXPECT_EQ(image->pixel(16, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(image->pixel(0, -1), Color4B(0, 0, 0, 0));
}

class BadPictures : public testing::TestWithParam<const char*> {};

TEST_P(BadPictures, GiveNullAndOneWarningNamingTheFile) {
    testing_support::LogCapture log;
    EXPECT_EQ(Image::createFromFile(fixture(GetParam())), nullptr);
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_TRUE(log.contains(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(MissingOrBroken, BadPictures,
                         testing::Values("absent.png", "truncated.png", "corrupt.png", "not_a_png.png"));

TEST(Image, RefusesPixelsThatDoNotMatchTheSize) {
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 is one short. For 0 x 0 the empty buffer
    // does match, yet an empty picture is refused as well.
    EXPECT_EQ(Image::createWithPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
    EXPECT_EQ(Image::createWithPixels(0, 0, {}), nullptr);
    EXPECT_NE(Image::createWithPixels(2, 1, std::vector<std::uint8_t>(8)), nullptr);
}

}  // namespace

/*
 * Checks the reader of text font descriptions at two levels: parsing from a string, which needs no
 * files, and loading through a cache keyed by file. One well-formed text covers the freedoms the
 * format allows, and a table of broken texts shows that any single fault rejects the whole font
 * with one warning. The cache is shared by the whole process, so the test that uses it clears it
 * before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/BitmapFont.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::BitmapFont;

const std::string kFixtures = TOBBLE_TEST_FIXTURES;

TEST(BitmapFont, ReadsQuotedValuesInAnyKeyOrderAndIgnoresUnknownKeysAndLines) {
    testing_support::LogCapture log;
    // The pages come in reverse order, one line ends in a carriage return and the keys are
    // shuffled, so nothing here can be read by position.
    const char* text =
        "info face=\"Two Words\" size=12 padding=0,0,0,0\n"
        "common scaleH=32 lineHeight=18 pages=2 base=14 scaleW=64 packed=0\r\n"
        "page file=\"second page.png\" id=1\n"
        "page id=0 file=first.png\n"
        "metadata whatever=1\n"
        "\n"
        "char xadvance=9 page=1 id=1078 y=4 x=2 width=7 height=8 xoffset=-1 yoffset=3 chnl=15\n"
        "kerning first=1078 second=65 amount=-3\n";
    BitmapFont* font = BitmapFont::parse(text, "fonts/test.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(log.problemCount(), 0u);
    EXPECT_EQ(font->lineHeight(), 18);
    EXPECT_EQ(font->base(), 14);
    // Paths are ordered by page id, not by line, and are taken relative to the folder of the
    // font's own path.
    EXPECT_EQ(font->pagePaths(), (std::vector<std::string>{"fonts/first.png", "fonts/second page.png"}));
    const engine::Glyph* glyph = font->glyph(U'ж');
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ((std::vector<int>{glyph->x, glyph->y, glyph->width, glyph->height, glyph->xOffset,
                                glyph->yOffset, glyph->xAdvance, glyph->page}),
              (std::vector<int>{2, 4, 7, 8, -1, 3, 9, 1}));
    // 'A' (65) appears only in the kerning line. That gives it no glyph, yet the pair's amount is
    // kept.
    EXPECT_EQ(font->glyph(U'A'), nullptr);
    EXPECT_EQ(font->kerning(U'ж', U'A'), -3);
    // Kerning depends on order: first ж then A is -3, while the reverse pair has no entry and
    // gives 0.
    EXPECT_EQ(font->kerning(U'A', U'ж'), 0);
}

struct BrokenFont {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    std::string text;
};

class BrokenFontFile : public testing::TestWithParam<BrokenFont> {};

// A valid start with one 64 × 32 page. Cases append to it so that the fault they add is the only
// one.
const std::string kCommon =
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\npage id=0 file=\"a.png\"\n";
// Fits the page with room to spare, so a case that includes it fails for another reason.
const std::string kGlyph = "char id=65 x=0 y=0 width=10 height=12 xadvance=12\n";

TEST_P(BrokenFontFile, GivesNoFontAndOneWarningNamingTheFile) {
    testing_support::LogCapture log;
    EXPECT_EQ(BitmapFont::parse(GetParam().text, "fonts/broken.fnt"), nullptr);
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_TRUE(log.contains("fonts/broken.fnt"));
}

// Several cases sit just past a limit. A glyph at x 60 with width 10 ends at 70 on a page 64 wide,
// page 1 is missing when the only id is 0, and 1114112 is 0x110000, one above the last Unicode
// code point. The twenty-digit count does not fit in 64 bits, so it also tests overflow while
// reading the number. A count of 2 with a single glyph shows that the declared total is compared
// with what was read.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFontFile,
    testing::Values(
        BrokenFont{"empty", ""}, BrokenFont{"no_common", "page id=0 file=a.png\n" + kGlyph},
        BrokenFont{"no_chars", kCommon},
        BrokenFont{"glyph_outside_page", kCommon + "char id=65 x=60 y=0 width=10 height=12\n"},
        BrokenFont{"glyph_on_missing_page", kCommon + "char id=65 x=0 y=0 width=1 height=1 page=1\n"},
        BrokenFont{"negative_size", kCommon + "char id=65 x=0 y=0 width=-1 height=1\n"},
        BrokenFont{"page_line_missing",
                   "common lineHeight=20 scaleW=64 scaleH=32 pages=2\n"
                   "page id=0 file=a.png\n" +
                       kGlyph},
        BrokenFont{"page_id_out_of_range", kCommon + "page id=3 file=b.png\n" + kGlyph},
        BrokenFont{"absurd_page_count", "common lineHeight=20 scaleW=64 scaleH=32 pages=100000\n"},
        BrokenFont{"absurd_page_size", "common lineHeight=20 scaleW=100000 scaleH=32\n"},
        BrokenFont{"zero_line_height", "common lineHeight=0 scaleW=64 scaleH=32\n"},
        BrokenFont{"count_disagrees", kCommon + "chars count=2\n" + kGlyph},
        BrokenFont{"absurd_count", kCommon + "chars count=99999999999999999999\n" + kGlyph},
        BrokenFont{"not_a_number", kCommon + "char id=65 x=1e3 y=0 width=1 height=1\n"},
        BrokenFont{"duplicate_glyph", kCommon + kGlyph + kGlyph},
        BrokenFont{"code_point_too_large", kCommon + "char id=1114112 x=0 y=0 width=1 height=1\n"},
        BrokenFont{"unterminated_quote", "info face=\"open\n" + kCommon + kGlyph},
        BrokenFont{"bare_word", kCommon + "char id=65 x=0 y=0 width=1 height=1 junk\n"},
        BrokenFont{"kerning_without_amount", kCommon + kGlyph + "kerning first=65 second=65\n"}),
    [](const testing::TestParamInfo<BrokenFont>& info) { return std::string(info.param.what); });

TEST(BitmapFont, FromFileKeepsOneFontPerFileAndReportsAMissingFileOnce) {
    testing_support::LogCapture log;
    // Without this, a font or a remembered failure from an earlier test could change both the
    // pointers and the warning count.
    BitmapFont::clearCache();
    BitmapFont* font = BitmapFont::fromFile(kFixtures + "/font.fnt");
    ASSERT_NE(font, nullptr);
    // The same pointer, not just an equal font: the second call is answered from the cache.
    EXPECT_EQ(BitmapFont::fromFile(kFixtures + "/font.fnt"), font);
    EXPECT_EQ(font->pagePaths(), (std::vector<std::string>{kFixtures + "/font.png"}));

    EXPECT_EQ(BitmapFont::fromFile(kFixtures + "/absent.fnt"), nullptr);
    EXPECT_EQ(BitmapFont::fromFile(kFixtures + "/absent.fnt"), nullptr);
    // Two requests but one warning, so the failure is remembered as well.
    EXPECT_EQ(log.problemCount(), 1u);
    BitmapFont::clearCache();
}

}  // namespace

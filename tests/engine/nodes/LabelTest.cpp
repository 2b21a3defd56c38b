/*
 * Checks how a label turns text into placed glyphs: decoding the bytes, looking up glyphs,
 * kerning, breaking lines, aligning them and scaling pixels to points. Expected positions are
 * worked out by hand from the fixture font's metrics, with y growing upwards, so the first line
 * has the highest y. A harness is created before each label because the layout depends on the
 * director's content scale factor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Label;
using engine::Rect;
using engine::TextAlignment;

const std::string kFont = std::string(TOBBLE_TEST_FIXTURES) + "/font.fnt";

std::vector<char32_t> idsOf(const Label& label) {
    std::vector<char32_t> ids;
    for (const engine::PlacedGlyph& placed : label.glyphs()) ids.push_back(placed.glyph.id);
    return ids;
}

// Left edges alone show where lines break, since x falls back whenever a new line starts.
std::vector<float> leftEdges(const Label& label) {
    std::vector<float> edges;
    for (const engine::PlacedGlyph& placed : label.glyphs()) edges.push_back(placed.quad.minX());
    return edges;
}

struct AlignmentCase {
    TextAlignment alignment;
    // Where the quad of the lone "A" begins, with the glyph's own x offset of 1 included.
    float secondLineLeft;
};

class LabelAlignment : public testing::TestWithParam<AlignmentCase> {};

// Font metrics (fixtures/font.fnt): "A" is 10 × 12 at x offset 1, advance 12; "B" is 8 × 12, advance
// 10; the pair "AB" kerns by -2; both sit 4 pixels below the top of a 20-pixel line.
TEST_P(LabelAlignment, PlacesGlyphsOfTwoLinesWithinTheWidestLine) {
    testing_support::Harness harness;
    Label* label = Label::create("AB\nA", kFont, 0, GetParam().alignment);
    ASSERT_NE(label, nullptr);
    // The width is that of "AB": 12 - 2 + 10 = 20. Two lines of 20 give the height.
    EXPECT_EQ(label->contentSize(), engine::Size(20, 40));
    EXPECT_EQ(label->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->lineCount(), 2);
    ASSERT_EQ(label->glyphs().size(), 3u);
    // The first line's top is at y 40. The glyph starts 4 below it and is 12 tall, so its bottom
    // is 40 - 4 - 12 = 24. On the second line the same sum from 20 gives 4.
    EXPECT_EQ(label->glyphs()[0].quad, Rect(1, 24, 10, 12));
    EXPECT_EQ(label->glyphs()[1].quad, Rect(10, 24, 8, 12));  // kerned: 12 - 2
    EXPECT_EQ(label->glyphs()[2].quad, Rect(GetParam().secondLineLeft, 4, 10, 12));
    EXPECT_EQ(label->glyphs()[2].line, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelAlignment,
                         testing::Values(AlignmentCase{TextAlignment::Left, 1},
                                         AlignmentCase{TextAlignment::Center, 5},
                                         AlignmentCase{TextAlignment::Right, 9}));

TEST(Label, WrapsBeforeTheWordThatCrossesTheWidthAndCentresWithoutTrailingSpaces) {
    testing_support::Harness harness;
    Label* label = Label::create("AB AB AB", kFont, 45, TextAlignment::Center);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->lineCount(), 3);
    // With a wrap width set, the label is as wide as that width, not as its longest line of 20.
    EXPECT_EQ(label->contentSize(), engine::Size(45, 60));
    // Each line is "AB" (20 wide) centred in 45: offset 12, plus A's own offset of 1.
    EXPECT_EQ(leftEdges(*label), (std::vector<float>{13, 22, 13, 22, 13, 22}));

    label->setString("AAAAA");  // one word longer than a line breaks between letters
    label->setAlignment(TextAlignment::Left);
    // Each "A" advances 12, so two take 24 and a third would reach 36, past 30. The five letters
    // therefore split 2, 2 and 1.
    label->setWidth(30);
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_EQ(leftEdges(*label), (std::vector<float>{1, 13, 1, 13, 1}));
}

TEST(Label, DecodesCyrillicAndSkipsInvalidBytes) {
    testing_support::Harness harness;
    // 0xFF can never occur in UTF-8, and 0xC3 announces a second byte that the end of the text
    // cuts off.
    Label* label = Label::create("Ж\xFFё\xC3", kFont);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(idsOf(*label), (std::vector<char32_t>{0x416, 0x451}));
}

TEST(Utf8, SkipsEachKindOfBadSequenceAndKeepsTheCharactersAround) {
    // In order: a lone continuation byte, overlong forms in two and three bytes, a surrogate, a
    // value above U+10FFFF, a lead byte UTF-8 does not have, and two sequences cut short. In the
    // last two the "b" interrupts the sequence and must not be swallowed with it.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8",
                            "\xD0", "\xE2\x82"}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        EXPECT_EQ(engine::decodeUtf8(std::string("a") + bad + "b"), U"ab");
    }
    // Characters of two, three and four bytes.
    EXPECT_EQ(engine::decodeUtf8("Ж€😀"), U"Ж€😀");
}

TEST(Label, SkipsMissingGlyphsWithOneWarningPerText) {
    testing_support::Harness harness;
    testing_support::LogCapture log;
    Label* label = Label::create("AZZB", kFont);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(idsOf(*label), (std::vector<char32_t>{U'A', U'B'}));
    // "B" starts at 12 - 2 = 10, just as in "AB", so the missing letters take no space.
    EXPECT_EQ(label->glyphs()[1].quad.minX(), 10);  // the pair around the gap still kerns
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_TRUE(log.contains("U+005A"));
    // Setting the same text again and letting frames pass must not repeat the warning.
    label->setString("AZZB");
    harness.step(3);
    EXPECT_EQ(log.problemCount(), 1u);
}

TEST(Label, MeasuresInPointsUnderTheContentScaleFactor) {
    testing_support::Harness harness;
    harness.director().setContentScaleFactor(2);
    Label* label = Label::create("AB", kFont);
    ASSERT_NE(label, nullptr);
    // The font's pixels are divided by the factor: a 20 × 20 pixel text measures 10 × 10 points,
    // and the quad (1, 4, 10, 12) is halved the same way.
    EXPECT_EQ(label->contentSize(), engine::Size(10, 10));
    EXPECT_EQ(label->glyphs()[0].quad, Rect(0.5f, 2, 5, 6));
}

TEST(Label, EmptyTextHasNoSizeAndABrokenFontGivesNoLabel) {
    testing_support::Harness harness;
    Label* label = Label::create("", kFont);
    ASSERT_NE(label, nullptr);
    // Even the height is 0, not one line of 20.
    EXPECT_EQ(label->contentSize(), engine::Size());
    EXPECT_TRUE(label->glyphs().empty());

    testing_support::LogCapture log;
    EXPECT_EQ(Label::create("A", std::string(TOBBLE_TEST_FIXTURES) + "/no-such-font.fnt"), nullptr);
    EXPECT_EQ(log.problemCount(), 1u);
}

}  // namespace

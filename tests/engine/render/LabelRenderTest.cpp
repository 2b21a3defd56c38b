#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color4B;
using namespace render_test;

class LabelRender : public RenderTest {
protected:
    // The glyphs of fixtures/nodes/blocks.fnt are solid blocks: in "AB", A covers x 1 to 11 and B
    // x 10 to 18 of the label, both y 4 to 16. The label's bottom-left corner goes to (260, 470).
    engine::Label* place(const std::string& text) {
        engine::Label* label = engine::Label::create(text, fixture("nodes/blocks.fnt"));
        EXPECT_NE(label, nullptr);
        if (!label) return nullptr;
        label->setAnchorPoint({0, 0});
        label->setPosition(260, 470);
        scene().addChild(label);
        return label;
    }
};

TEST_F(LabelRender, GlyphsShowInTheLabelsColourWhereTheFontPlacesThem) {
    open();
    engine::Label* label = place("AB");
    ASSERT_NE(label, nullptr);
    label->setColor({255, 0, 0});
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({263.5f, 480.5f}), kRed));    // inside A
    EXPECT_TRUE(colorNear(pixelAt({276.5f, 480.5f}), kRed));    // inside B
    EXPECT_TRUE(colorNear(pixelAt({258.5f, 480.5f}), kBlack));  // left of A
    EXPECT_TRUE(colorNear(pixelAt({265.5f, 471.5f}), kBlack));  // under the glyphs
    EXPECT_EQ(stats().drawCalls, 1);

    label->setOpacity(128);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({263.5f, 480.5f}), Color4B(128, 0, 0, 255)));
}

TEST_F(LabelRender, CyrillicGlyphsAreDrawn) {
    open();
    ASSERT_NE(place("Жё"), nullptr);
    drawFrame();
    // Ж covers x 0 to 14, y 4 to 16; ё x 16 to 24, y 4 to 14.
    EXPECT_TRUE(colorNear(pixelAt({267.5f, 480.5f}), kWhite));
    EXPECT_TRUE(colorNear(pixelAt({280.5f, 476.5f}), kWhite));
    EXPECT_TRUE(colorNear(pixelAt({280.5f, 485.5f}), kBlack));  // above the shorter ё
}

}  // namespace

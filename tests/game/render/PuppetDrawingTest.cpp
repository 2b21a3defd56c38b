#include "tests/game/render/PuppetRenderFixture.h"

namespace {

using namespace puppet_render;

const std::string kPuppet = fixture("../../animation/fixtures/puppet.pup");

TEST_F(PuppetRenderTest, ASpriteSheetDrawsTheWholeFrameInOneCallThroughTheOverlay) {
    ASSERT_TRUE(ready());
    Puppet::PuppetNode* node = showCentred(fixture("Sheet.pup"), "Still");
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->hasSpriteSheet());
    drawFrame();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().triangles, 6);
    // The node's bottom-left corner is at (220, 430); the parts sit at x 20, 50 and 80, y 50.
    EXPECT_TRUE(near(pixelAt(240, 480), {127, 127, 127, 255}));  // grey picture, untinted
    EXPECT_TRUE(near(pixelAt(270, 480), {192, 32, 32, 255}));    // red picture, untinted
    EXPECT_TRUE(near(pixelAt(300, 480), {1, 216, 0, 255}));      // grey picture tinted green
    EXPECT_TRUE(near(pixelAt(270, 530), {0, 0, 0, 255}));
}

TEST_F(PuppetRenderTest, WithoutASheetQuadsOfOnePictureShareADrawCall) {
    ASSERT_TRUE(ready());
    Puppet::PuppetNode* node = showCentred(kPuppet, "First");
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->hasSpriteSheet());
    drawFrame();
    // Body, iris, four spots of one picture, the hat.
    EXPECT_EQ(stats().quads, 7);
    EXPECT_EQ(stats().drawCalls, 4);
}

TEST_F(PuppetRenderTest, TintAndHiddenPicturesShowOnScreen) {
    ASSERT_TRUE(ready());
    Puppet::PuppetNode* node = showCentred(kPuppet, "First");
    ASSERT_TRUE(node);
    // The node spans (120, 330) to (420, 630); the body is centred, the hat near the top.
    drawFrame();
    EXPECT_TRUE(near(pixelAt(200, 480), {127, 127, 127, 255}));
    EXPECT_TRUE(near(pixelAt(270, 600), {192, 32, 32, 255}));
    node->setColorForSprite("Character50%_240x239.png", {200, 40, 160, 255});
    node->setShowSprite("hat.png", false);
    drawFrame();
    EXPECT_TRUE(near(pixelAt(200, 480), {200, 40, 160, 255}));
    EXPECT_TRUE(near(pixelAt(270, 600), {0, 0, 0, 255}));
}

}  // namespace

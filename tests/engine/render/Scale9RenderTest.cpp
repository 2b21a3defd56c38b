#include <gtest/gtest.h>

#include "engine/scene/Scale9Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using namespace render_test;

class Scale9Render : public RenderTest {};

// fixtures/nodes/ninepatch.png is 30 × 30: red 10 × 10 corners, green edges, a blue middle.
TEST_F(Scale9Render, StretchesEdgesAndMiddleAndKeepsCornersIntact) {
    open();
    engine::Scale9Sprite* patch =
        engine::Scale9Sprite::create(fixture("nodes/ninepatch.png"), engine::Rect(10, 10, 10, 10));
    ASSERT_NE(patch, nullptr);
    patch->setContentSize({300, 150});
    patch->setAnchorPoint({0, 0});
    patch->setPosition(100, 400);
    scene().addChild(patch);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({250.5f, 475.5f}), kBlue));  // middle
    EXPECT_TRUE(colorNear(pixelAt({105.5f, 545.5f}), kRed));   // top-left corner
    EXPECT_TRUE(colorNear(pixelAt({395.5f, 404.5f}), kRed));   // bottom-right corner
    // Points that a plain tenfold stretch would paint red: the corners stayed 10 points wide.
    EXPECT_TRUE(colorNear(pixelAt({160.5f, 545.5f}), kGreen));  // top edge
    EXPECT_TRUE(colorNear(pixelAt({340.5f, 404.5f}), kGreen));  // bottom edge
    EXPECT_TRUE(colorNear(pixelAt({105.5f, 475.5f}), kGreen));  // left edge
    EXPECT_TRUE(colorNear(pixelAt({95.5f, 475.5f}), kBlack));   // outside
    EXPECT_EQ(stats().drawCalls, 1);
    // A frame around something else: its middle is not drawn at all.
    patch->setDrawsCentre(false);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({250.5f, 475.5f}), kBlack));
    EXPECT_TRUE(colorNear(pixelAt({160.5f, 545.5f}), kGreen));
    EXPECT_EQ(stats().quads, 8);
}

}  // namespace

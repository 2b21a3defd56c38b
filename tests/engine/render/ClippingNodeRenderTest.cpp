/*
 * Draws a green layer through a ClippingNode and reads back one pixel in each half of the stencil
 * and one outside it. The cases vary the alpha threshold and the inversion. Inverting swaps green
 * and black at all three points, so the rows come in opposite pairs.
 */
#include <gtest/gtest.h>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color4B;
using namespace render_test;

struct ClipCase {
    float alphaThreshold;
    bool inverted;
    Color4B opaqueHalf, faintHalf, outside;
};

class ClippingNodeRender : public RenderTest, public testing::WithParamInterface<ClipCase> {};

// The stencil is fixtures/nodes/stencil.png drawn 100 × 100 around (270, 480): its left half is
// opaque, its right half has alpha 0.25. The clipped child is a green layer over the whole screen.
TEST_P(ClippingNodeRender, TheChildShowsOnlyWhereTheStencilCounts) {
    open();
    engine::Sprite* stencil = engine::Sprite::create(fixture("nodes/stencil.png"));
    ASSERT_NE(stencil, nullptr);
    // 16 pixels times 6.25 make 100 points, so the stencil spans x 220 to 320 and y 430 to 530.
    stencil->setScale(100.0f / 16);
    stencil->setPosition(270, 480);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(GetParam().alphaThreshold);
    clip->setInverted(GetParam().inverted);
    clip->addChild(engine::LayerColor::create(kGreen));
    scene().addChild(clip);
    drawFrame();
    EXPECT_TRUE(colorNear(pixelAt({240.5f, 480.5f}), GetParam().opaqueHalf));
    EXPECT_TRUE(colorNear(pixelAt({300.5f, 480.5f}), GetParam().faintHalf));
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 600.5f}), GetParam().outside));
}

// At threshold 1 the faint half counts as well; at 0.5 its alpha of 0.25 falls short.
INSTANTIATE_TEST_SUITE_P(ThresholdsAndInversion, ClippingNodeRender,
                         testing::Values(ClipCase{1, false, kGreen, kGreen, kBlack},
                                         ClipCase{1, true, kBlack, kBlack, kGreen},
                                         ClipCase{0.5f, false, kGreen, kBlack, kBlack},
                                         ClipCase{0.5f, true, kBlack, kGreen, kGreen}));

}  // namespace

#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color4B;
using namespace render_test;

class ParticleRender : public RenderTest {};

// fixtures/nodes/spray.plist: 10 orange (1, 0.5, 0) particles of 8 points a second, rising from
// the emitter.
TEST_F(ParticleRender, ParticlesAppearAtTheEmitterAfterSomeFrames) {
    open();
    engine::ParticleSystem* spray = engine::ParticleSystem::create(fixture("nodes/spray.plist"));
    ASSERT_NE(spray, nullptr);
    spray->setPosition(270, 200);
    scene().addChild(spray);
    const Color4B orange(255, 128, 0, 255);

    drawFrame();  // a third of a particle is due: nothing yet
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 200.5f}), kBlack));
    for (int i = 0; i < 9; ++i) drawFrame();
    EXPECT_EQ(spray->particleCount(), 3u);
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 200.5f}), orange));
    EXPECT_TRUE(colorNear(pixelAt({270.5f, 250.5f}), kBlack));
    EXPECT_EQ(stats().drawCalls, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

class Coverage : public render_test::RenderTest {
protected:
    void SetUp() override {
        open({540, 960});
        gl_->renderer().setMeasuresCoverage(true);
    }
    engine::Sprite* square(float side, engine::Vec2 at) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(engine::Texture2D::create(
            engine::Image::createWithPixels(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255))));
        sprite->setScale(side / 4);
        sprite->setPosition(at);
        scene().addChild(sprite);
        return sprite;
    }
};

TEST_F(Coverage, CountsThePaintedPixelsOfEveryTriangleInsideTheFrame) {
    square(100, {270, 480});
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, 100 * 100, 1);
    // Half of a square beyond the left edge counts half; overdraw counts again.
    square(100, {0, 480});
    square(100, {270, 480});
    drawFrame();
    EXPECT_NEAR(stats().coveredPixels, 100 * 100 * 2.5, 1);
}

TEST_F(Coverage, IsNotMeasuredUnlessAsked) {
    gl_->renderer().setMeasuresCoverage(false);
    square(100, {270, 480});
    drawFrame();
    EXPECT_EQ(stats().coveredPixels, 0);
    EXPECT_EQ(stats().drawCalls, 1);
}

}  // namespace

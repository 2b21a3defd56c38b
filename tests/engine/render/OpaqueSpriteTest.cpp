/*
 * Draws an opaque red sprite over a green layer and reads the centre pixel back, to show that an
 * opaque frame covers what is below but still mixes with it once faded or blended additively.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using render_test::colorNear;

// Opaque pictures go without blending only while nothing asks for blending: faded, tinted
// through another program or blend, they still mix with what lies beneath.
class OpaqueSprite : public render_test::RenderTest {
protected:
    void SetUp() override {
        open({64, 64});
        scene().addChild(engine::LayerColor::create(render_test::kGreen));
    }
    engine::Sprite* redPicture() {
        std::vector<std::uint8_t> rgba(4 * 4 * 4);
        // The buffer starts zeroed, so setting the first and last byte of every four gives solid
        // red.
        for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 255, rgba[i + 3] = 255;
        engine::Sprite* sprite = engine::Sprite::createWithTexture(
            engine::Texture2D::create(engine::Image::createWithPixels(4, 4, std::move(rgba), false)));
        // 4 pixels * 270 = 1080 points a side, more than the 540 x 960 design, so the centre pixel
        // is well inside.
        sprite->setScale(540.0f / 4 * 2);
        sprite->setPosition(270, 480);
        scene().addChild(sprite);
        return sprite;
    }
};

TEST_F(OpaqueSprite, CoversWhatLiesBeneath) {
    engine::Sprite* sprite = redPicture();
    ASSERT_TRUE(sprite->displayFrame()->isOpaque());
    drawFrame();
    EXPECT_TRUE(colorNear(pixel(32, 32), render_test::kRed));
}

TEST_F(OpaqueSprite, FadedOrAddedStillBlends) {
    engine::Sprite* sprite = redPicture();
    sprite->setOpacity(128);
    drawFrame();
    // Red gives 255 * 128 / 255 = 128 and the green below keeps the remaining 127.
    EXPECT_TRUE(colorNear(pixel(32, 32), {128, 127, 0, 255}));
    sprite->setOpacity(255);
    sprite->setBlendFunc(engine::BlendFunc::additive());
    drawFrame();
    EXPECT_TRUE(colorNear(pixel(32, 32), {255, 255, 0, 255}));
}

}  // namespace

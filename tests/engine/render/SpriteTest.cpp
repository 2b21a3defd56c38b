/*
 * Checks sprite layout, vertex data, batching and frame animation without a GL context. The layout
 * tests build sprites from picture files or from the frames of one sheet and read back their sizes
 * and quads directly. The animation tests reuse that setup but put a sprite into a running scene,
 * so that its actions advance as the harness is stepped. The frames live in a shared cache, filled
 * before each test and emptied after it.
 */
#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/action/Animate.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Size;
using engine::Sprite;
using engine::Vec2;
using render_test::fixture;

// Without GL: what sprites lay out, and what they would hand the renderer.
class SpriteLayout : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so an unreadable sheet shows
    // up here and not as a null sprite later on.
    void SetUp() override { ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet.plist"))); }
    void TearDown() override { frames.removeAllSpriteFrames(); }

    testing_support::Harness harness;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
};

TEST_F(SpriteLayout, ContentSizeIsThePictureInPoints) {
    // The picture stays the same while the scale changes: it measures 16 points a side at scale 1
    // and 8 points at scale 2.
    for (float scale : {1.0f, 2.0f}) {
        harness.director().setContentScaleFactor(scale);
        Sprite* sprite = Sprite::create(fixture("red.png"));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->contentSize(), Size(16, 16) / scale);
        EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0.5f));
    }
}

TEST_F(SpriteLayout, MissingPicturesAndFramesGiveNullAndAWarning) {
    testing_support::LogCapture log;
    EXPECT_EQ(Sprite::create(fixture("absent.png")), nullptr);
    EXPECT_TRUE(log.contains("absent.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    EXPECT_TRUE(log.contains("no such frame"));
    // Each failed creation logs exactly one problem, so a second warning for the same cause would
    // fail here too.
    EXPECT_EQ(log.problemCount(), 2u);
}

TEST_F(SpriteLayout, TrimmedFrameSitsWhereItWasInTheOriginalAndFlipsWithinIt) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(32, 32));
    struct Case {
        bool flipX, flipY;
        Vec2 bottomLeft, topRight;
        float leftU;
    };
    // The trimmed picture is 16 × 8 inside a 32 × 32 original. Flipping mirrors its place in the
    // original as well as its pixels: x from 4 to 20 becomes 32 - 20 = 12 to 32 - 4 = 28, and y
    // from 22 to 30 becomes 2 to 10. A horizontal flip also swaps the texture edges, so the left
    // side then reads u = 0.75 where it read 0.5.
    for (const Case& c :
         {Case{false, false, {4, 22}, {20, 30}, 0.5f}, Case{true, false, {12, 22}, {28, 30}, 0.75f},
          Case{false, true, {4, 2}, {20, 10}, 0.5f}}) {
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const engine::Quad quad = sprite->quad(engine::AffineTransform::identity(), {});
        EXPECT_EQ(quad.bottomLeft.position, c.bottomLeft) << c.flipX << c.flipY;
        EXPECT_EQ(quad.topRight.position, c.topRight) << c.flipX << c.flipY;
        EXPECT_EQ(quad.bottomLeft.texCoord.x, c.leftU) << c.flipX << c.flipY;
    }
}

TEST_F(SpriteLayout, QuadCarriesTheDisplayColourPremultiplied) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("blue");
    const engine::Quad quad =
        sprite->quad(engine::AffineTransform::translation(100, 50), {128, {255, 0, 200}});
    // Colour channels are scaled by the alpha of 128: 255 gives 128, 0 stays 0, and 200 × 128 /
    // 255 = 100.4 gives 100. The alpha itself is passed on unchanged.
    EXPECT_EQ(quad.topLeft.color, engine::Color4B(128, 0, 100, 128));
    EXPECT_EQ(quad.bottomLeft.position, Vec2(100, 50));
    // The frame reaches the right edge of the sheet, and v is 0 at its top.
    EXPECT_EQ(quad.topRight.texCoord, Vec2(1, 0));
}

TEST_F(SpriteLayout, BatchNodeTakesOnlySpritesOfItsTexture) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(fixture("sheet.png"));
    ASSERT_NE(batch, nullptr);
    testing_support::LogCapture log;
    // The first child comes from the batch's own sheet and is kept. The other two, a sprite with a
    // separate texture and a plain node, are refused with one logged problem each.
    batch->addChild(Sprite::createWithSpriteFrameName("red"));
    batch->addChild(Sprite::create(fixture("red.png")));
    batch->addChild(engine::Node::create());
    EXPECT_EQ(batch->childrenCount(), 1u);
    EXPECT_EQ(log.problemCount(), 2u);
}

// Frame animation, stepped by the director at 30 frames a second.
class FrameAnimation : public SpriteLayout {
protected:
    void SetUp() override {
        // The base setup has to come first, because the sprite's frame is looked up in the cache
        // it fills.
        SpriteLayout::SetUp();
        engine::Scene* scene = engine::Scene::create();
        sprite = Sprite::createWithSpriteFrameName("trimmed");
        scene->addChild(sprite);
        harness.director().runWithScene(scene);
    }
    // Each frame lasts 0.1 s, so one loop takes 0.2 s.
    engine::Animation* redBlue(unsigned loops) {
        return engine::Animation::create({frames.spriteFrameByName("red"), frames.spriteFrameByName("blue")},
                                         0.1f, loops);
    }
    bool shows(const char* name) const { return sprite->isFrameDisplayed(frames.spriteFrameByName(name)); }

    Sprite* sprite = nullptr;
};

TEST_F(FrameAnimation, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    sprite->runAction(engine::Animate::create(redBlue(2)));
    // The two loops last 0.4 s. After this step of 1/30 s, the waits lead to about 0.13 s (blue),
    // 0.23 s (red again) and 0.53 s, which is past the end, so the action is gone and the last
    // frame remains.
    harness.step();
    EXPECT_TRUE(shows("red"));
    EXPECT_EQ(sprite->contentSize(), Size(32, 32));
    harness.wait(0.1f);
    EXPECT_TRUE(shows("blue"));
    harness.wait(0.1f);
    EXPECT_TRUE(shows("red"));  // the second loop
    harness.wait(0.3f);
    EXPECT_TRUE(shows("blue"));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(FrameAnimation, CanBringBackTheOriginalFrame) {
    engine::Animation* animation = redBlue(1);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(engine::Animate::create(animation));
    // Blue begins at 0.1 s and the animation ends at 0.2 s; the next wait goes on to 0.3 s, by
    // when the frame shown before the action is back.
    harness.wait(0.1f);
    EXPECT_TRUE(shows("blue"));
    harness.wait(0.2f);
    EXPECT_TRUE(shows("trimmed"));
}

TEST_F(FrameAnimation, NamesMissingFromTheCacheAreSkipped) {
    testing_support::LogCapture log;
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrameNames({"red", "gone", "blue"}, 0.05f);
    ASSERT_NE(animation, nullptr);
    // The missing name takes up no time either: two frames of 0.05 s make 0.1 s, not 0.15 s.
    EXPECT_EQ(animation->frames().size(), 2u);
    EXPECT_FLOAT_EQ(animation->duration(), 0.1f);
    EXPECT_TRUE(log.contains("gone"));
    // With no usable name left there is no animation at all, rather than an empty one.
    EXPECT_EQ(engine::Animation::createWithSpriteFrameNames({"gone"}, 0.05f), nullptr);
}

TEST_F(FrameAnimation, LoopsForeverInsideRepeatForever) {
    // The inner animation plays a single loop, so any repetition comes from the wrapper.
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(redBlue(1))));
    harness.step(29);  // 0.967 s: the fifth round of 0.2 s is in its second frame
    EXPECT_TRUE(shows("blue"));
    harness.step(3);  // 1.067 s: the sixth round has begun
    EXPECT_TRUE(shows("red"));
}

}  // namespace

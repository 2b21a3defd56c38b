/*
 * Checks that textures leave the shared cache once no scene on display needs them. Each step
 * replaces the running scene, draws frames so that the change takes effect, then asks the cache
 * which pictures it still holds.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using render_test::fixture;

class TextureMemory : public render_test::RenderTest {
protected:
    void SetUp() override { open(); }
    void TearDown() override {
        // The caches are shared between tests, so they are emptied here, before the base class
        // tears down its own part.
        engine::SpriteFrameCache::shared().removeAllSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        RenderTest::TearDown();
    }
    static engine::Scene* sceneShowing(const char* picture) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Sprite::create(fixture(picture)));
        return scene;
    }
    static bool resident(const char* picture) {
        // This lookup does not load a missing picture; if it did, the checks for absence below
        // could not pass.
        return engine::TextureCache::shared().textureForKey(fixture(picture)) != nullptr;
    }
};

TEST_F(TextureMemory, PicturesOnlyALeavingSceneShowedAreLetGoOnceItHasLeft) {
    engine::Director& director = engine::Director::shared();
    director.replaceScene(sceneShowing("red.png"));
    drawFrame();
    ASSERT_TRUE(resident("red.png"));
    // While a fade moves between the scenes both stay; after it only what the new one shows.
    engine::Scene* next = sceneShowing("green.png");
    next->addChild(engine::Sprite::create(fixture("quadrants.png")));
    director.replaceScene(engine::TransitionFade::create(0.1f, next));
    drawFrame();
    EXPECT_TRUE(resident("red.png"));
    // Even at 60 frames a second, twenty frames take a third of a second, well beyond the 0.1 s
    // fade.
    for (int i = 0; i < 20; ++i) drawFrame();
    EXPECT_FALSE(resident("red.png"));
    EXPECT_TRUE(resident("green.png"));
    EXPECT_TRUE(resident("quadrants.png"));
    // Shown again, it is read again.
    director.replaceScene(sceneShowing("red.png"));
    drawFrame();
    drawFrame();
    EXPECT_TRUE(resident("red.png"));
    EXPECT_FALSE(resident("green.png"));
}

}  // namespace

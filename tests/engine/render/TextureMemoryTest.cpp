/*
 * Checks which textures stay in the shared texture cache as scenes come and go, and how pictures
 * decoded early or late reach the screen. The first two tests set a byte budget, swap scenes
 * through the director, draw frames so the swap takes effect, then ask the cache what is still
 * resident. The other tests call the cache directly and compare its textures, log output and drawn
 * pixels. The texture and sprite frame caches are shared by the whole process, so every test must
 * leave them empty and the budget at its default.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using render_test::fixture;

class TextureMemory : public render_test::RenderTest {
protected:
    void SetUp() override { open(); }
    // Sprite frames go before the textures they were cut from, and the base teardown comes last,
    // after both caches are emptied. Without the budget reset, a test that set it to 0 would
    // change what later tests find resident.
    void TearDown() override {
        engine::SpriteFrameCache::shared().removeAllSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        engine::TextureCache::shared().setBudgetBytes(engine::TextureCache::kDefaultBudgetBytes);
        RenderTest::TearDown();
    }
    static engine::Scene* sceneShowing(const char* picture) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Sprite::create(fixture(picture)));
        return scene;
    }
    // Looks the picture up without loading it. Asking through addImage would bring a dropped
    // picture back and hide the eviction being tested.
    static bool resident(const char* picture) {
        return engine::TextureCache::shared().textureForKey(fixture(picture)) != nullptr;
    }
    // Draws two frames so that the leaving scene is gone, and the budget applied, before a test
    // looks at the cache.
    void show(engine::Scene* scene) {
        engine::Director::shared().replaceScene(scene);
        drawFrame();
        drawFrame();
    }
};

TEST_F(TextureMemory, PicturesOnlyALeavingSceneShowedAreLetGoOnceItHasLeft) {
    // With no room to keep what nothing shows.
    engine::TextureCache::shared().setBudgetBytes(0);
    engine::Director& director = engine::Director::shared();
    director.replaceScene(sceneShowing("red.png"));
    drawFrame();
    ASSERT_TRUE(resident("red.png"));
    // While a fade moves between the scenes both stay; after it only what the new one shows.
    engine::Scene* next = sceneShowing("green.png");
    next->addChild(engine::Sprite::create(fixture("quadrants.png")));
    director.replaceScene(engine::TransitionFade::create(0.1f, next));
    drawFrame();
    // Even with a budget of 0 the old picture stays, because the fade is still drawing the scene
    // that shows it.
    EXPECT_TRUE(resident("red.png"));
    // Twenty frames give the 0.1 second fade time to end and the old scene time to be let go.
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

TEST_F(TextureMemory, PicturesALeftSceneShowedStayWithinTheBudgetLeastRecentlyUsedGoingFirst) {
    engine::TextureCache& textures = engine::TextureCache::shared();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    // Sizes at four bytes a pixel: 1024 for a 16 × 16 picture and 8192 for the 64 × 32 sheet.
    constexpr std::size_t kSmall = 16 * 16 * 4, kSheet = 64 * 32 * 4;
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet.plist")));
    auto sceneWithSheet = [&] {
        engine::Scene* scene = sceneShowing("red.png");
        scene->addChild(engine::Sprite::createWithSpriteFrame(frames.spriteFrameByName("red")));
        return scene;
    };
    // 2 × 1024 + 8192 = 10240 bytes, exactly enough for red, green and the sheet together.
    textures.setBudgetBytes(2 * kSmall + kSheet);
    show(sceneShowing("green.png"));
    show(sceneWithSheet());
    EXPECT_TRUE(resident("green.png"));
    // Back to a screen shown before: nothing is decoded or uploaded again, its sheet's frames
    // are still there.
    const std::size_t uploaded = engine::Texture2D::bytesUploadedSoFar();
    // This also makes green older than red and the sheet, which the next scene uses again. The
    // eviction below depends on that order.
    show(sceneShowing("green.png"));
    show(sceneWithSheet());
    EXPECT_EQ(engine::Texture2D::bytesUploadedSoFar(), uploaded);
    EXPECT_NE(frames.spriteFrameByName("red"), nullptr);

    // One more picture is over the budget: the one used longest ago goes, the sheet stays.
    show(sceneShowing("quadrants.png"));
    // Quadrants brings the total to 3 × 1024 + 8192 = 11264 bytes, 1024 over the budget, so
    // dropping green alone is enough.
    EXPECT_FALSE(resident("green.png"));
    EXPECT_TRUE(resident("red.png"));
    EXPECT_TRUE(resident("sheet.png"));
    EXPECT_LE(textures.keptBytes(), textures.budgetBytes());

    // A sheet's frames go with its texture.
    textures.setBudgetBytes(kSmall);
    // The budget now holds one small picture, and the one on screen takes it, so both red and the
    // sheet have to go.
    show(sceneShowing("quadrants.png"));
    EXPECT_FALSE(resident("sheet.png"));
    EXPECT_EQ(frames.spriteFrameByName("red"), nullptr);
    EXPECT_TRUE(resident("quadrants.png"));
}

TEST_F(TextureMemory, PicturesDecodedAheadAreTheOnesAddImageGives) {
    engine::TextureCache& textures = engine::TextureCache::shared();
    for (const char* picture : {"quadrants.png", "half_blue.png", "corrupt.png", "missing.png"}) {
        textures.decodeAhead(fixture(picture));
    }
    // Already kept: nothing to decode again.
    textures.decodeAhead(fixture("quadrants.png"));
    // Decoding ahead puts no texture in the cache; an entry appears once addImage asks for the
    // picture.
    ASSERT_EQ(textures.count(), 0u);
    for (const char* picture : {"quadrants.png", "half_blue.png"}) {
        engine::Texture2D* ahead = textures.addImage(fixture(picture));
        engine::Image* direct = engine::Image::createFromFile(fixture(picture));
        ASSERT_NE(ahead, nullptr) << picture;
        ASSERT_NE(direct, nullptr) << picture;
        EXPECT_EQ(ahead->pixelSize(), (engine::Size{16, 16})) << picture;
        // The image decoded directly from the file is the reference: decoding ahead must not
        // change whether a picture counts as having alpha.
        EXPECT_EQ(ahead->hasAlpha(), direct->hasAlpha()) << picture;
    }
    // A broken picture decoded ahead is refused as one decoded on demand is, with one warning.
    const testing_support::LogCapture log;
    EXPECT_EQ(textures.addImage(fixture("corrupt.png")), nullptr);
    // Checked before the missing picture is asked for, so that a warning about that one cannot be
    // counted here.
    EXPECT_EQ(log.problemCount(), 1u);
    EXPECT_EQ(textures.addImage(fixture("missing.png")), nullptr);
    // The two good pictures; the refused ones leave no entry behind.
    EXPECT_EQ(textures.count(), 2u);
}

TEST_F(TextureMemory, PicturesDecodedLaterAreHandedOutSizedAtOnceAndDrawnWhole) {
    engine::TextureCache& textures = engine::TextureCache::shared();
    textures.decodeAhead(fixture("green.png"));
    engine::Texture2D* red = nullptr;
    engine::Texture2D* green = nullptr;
    {
        // While this object lives, addImage may return a texture whose pixels are still being
        // decoded. Its scope ends before anything is drawn.
        const engine::TextureCache::DecodesLater decodesLater;
        red = textures.addImage(fixture("red.png"));
        green = textures.addImage(fixture("green.png"));
        ASSERT_NE(red, nullptr);
        ASSERT_NE(green, nullptr);
        // The size must be right before the decode is done, since layout may use it straight away.
        EXPECT_EQ(red->pixelSize(), (engine::Size{16, 16}));
        // Asked again while it decodes: the same texture.
        EXPECT_EQ(textures.addImage(fixture("red.png")), red);
        // No PNG at all is refused at once, as on demand, with one warning.
        const testing_support::LogCapture log;
        EXPECT_EQ(textures.addImage(fixture("not_a_png.png")), nullptr);
        EXPECT_EQ(log.problemCount(), 1u);
    }
    // Drawn the very next frame, whether its decode is done or not: never a hole.
    for (auto [texture, x] : {std::pair{red, 100.0f}, std::pair{green, 300.0f}}) {
        // One picture was decoded ahead and the other was not, so this single frame covers both
        // ways to a finished texture.
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setScale(4);
        sprite->setPosition({x, 480});
        scene().addChild(sprite);
    }
    drawFrame();
    EXPECT_FALSE(red->isDecoding());
    EXPECT_FALSE(green->isDecoding());
    EXPECT_TRUE(render_test::colorNear(pixelAt({100, 480}), render_test::kRed));
    EXPECT_TRUE(render_test::colorNear(pixelAt({300, 480}), render_test::kGreen));
    EXPECT_EQ(engine::Image::liveBytes(), 0u) << "the decoded copies go once in GL";
}

// Unlike a file that is no PNG at all, a truncated one still yields a texture, and its failure
// comes to light later, when the decode is finished for drawing.
TEST_F(TextureMemory, APictureCutShortDecodedLaterIsLoggedAndDrawsNothing) {
    engine::Texture2D* broken = nullptr;
    {
        const engine::TextureCache::DecodesLater decodesLater;
        broken = engine::TextureCache::shared().addImage(fixture("truncated.png"));
    }
    ASSERT_NE(broken, nullptr);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(broken);
    sprite->setPosition({270, 480});
    scene().addChild(sprite);
    const testing_support::LogCapture log;
    drawFrame();
    drawFrame();
    EXPECT_GE(log.problemCount(), 1u);
    // A name of 0 means that no GL texture exists for the broken picture, so its sprite has
    // nothing to draw.
    EXPECT_EQ(broken->glName(), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/data/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using engine::Size;
using engine::SpriteFrameCache;

// The package the build made: its sheets and their index.
class PackagePicture : public testing::Test {
protected:
    void TearDown() override { SpriteFrameCache::shared().removeAllSpriteFrames(); }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    SpriteFrameCache& cache = SpriteFrameCache::shared();
};

TEST_F(PackagePicture, APackedPictureIsItsSheetFrameByPackagePathOrFullPath) {
    engine::SpriteFrame* frame = cache.frameForPicture("hud/PictFun.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->originalSize(), Size(76, 76));
    EXPECT_GT(frame->texture()->pixelsWide(), 76) << "drawn from a sheet, not from its own texture";
    const std::string full = engine::FileUtils::shared().fullPathForFilename("hud/PictFun.png");
    EXPECT_EQ(cache.frameForPicture(full), frame);
    // Sprites of either path show it at its own size, as from the picture file.
    engine::Sprite* sprite = engine::Sprite::create(full);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->contentSize(), Size(76, 76));
    // Pictures of one sheet share its texture, so they draw in one call.
    EXPECT_EQ(cache.frameForPicture("hud/ButShop.png")->texture(), frame->texture());
}

TEST_F(PackagePicture, ASheetTakenOutOfTheCacheIsAddedAgainOnNextUse) {
    engine::SpriteFrame* first = cache.frameForPicture("hud/PictFun.png");
    ASSERT_NE(first, nullptr);
    cache.removeAllSpriteFrames();
    EXPECT_EQ(cache.spriteFrameByName("hud/PictFun.png"), nullptr);
    engine::SpriteFrame* again = cache.frameForPicture("hud/PictFun.png");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->showsSameAs(*first));
}

TEST_F(PackagePicture, APictureNoSheetHoldsComesWholeFromItsFileAndAMissingOneIsNull) {
    engine::SpriteFrame* frame = cache.frameForPicture("camera/nothing.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture(), engine::TextureCache::shared().addImage("camera/nothing.png"));
    EXPECT_EQ(frame->rect(), engine::Rect(0, 0, 1440, 2560));

    testing_support::LogCapture log;
    EXPECT_EQ(cache.frameForPicture("hud/NoSuchPicture.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("hud/NoSuchPicture.png"), nullptr);
}

TEST_F(PackagePicture, OpaquePicturesAreMarkedSoAndTrimmedOnesKeepTheirPlace) {
    // A wall is one opaque picture of its own; a floor is opaque on its sheet.
    EXPECT_TRUE(cache.frameForPicture("shop/interior/furniture/bedroom/WallSky.png")->isOpaque());
    EXPECT_TRUE(cache.frameForPicture("shop/interior/furniture/bedroom/FloorSky.png")->isOpaque());
    engine::SpriteFrame* lamp = cache.frameForPicture("locations/bedroom/Lamp.png");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->isOpaque());
    EXPECT_EQ(lamp->originalSize(), Size(120, 170));
    EXPECT_LE(lamp->rect().size.width, 120);
    EXPECT_LE(lamp->rect().size.height, 170);
}

class PictureTexture : public render_test::RenderTest {};

TEST_F(PictureTexture, GoesIntoGlAtOnceLettingItsPixelsGoAndIsDecodedAgainForANewContext) {
    open({64, 64});
    // A texture of its own, not one that an earlier test already put into GL.
    engine::TextureCache::shared().removeTextureForKey(render_test::fixture("red.png"));
    engine::Texture2D* texture = engine::TextureCache::shared().addImage(render_test::fixture("red.png"));
    ASSERT_NE(texture, nullptr);
    engine::Retained<engine::Texture2D> kept(texture);
    EXPECT_EQ(texture->image(), nullptr);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setScale(64.0f / texture->pixelsWide() * 540 / 64);
    sprite->setPosition(270, 480);
    scene().addChild(sprite);
    drawFrame();
    EXPECT_TRUE(render_test::colorNear(pixel(32, 32), render_test::kRed));

    // A new context (as after the phone lost its GL context) needs the texture made again.
    gl_.reset();
    gl_.emplace(64, 64);
    ASSERT_TRUE(gl_->isReady());
    drawFrame();
    EXPECT_TRUE(render_test::colorNear(pixel(32, 32), render_test::kRed));
    engine::TextureCache::shared().removeTexture(texture);
}

}  // namespace

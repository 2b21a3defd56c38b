#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/data/FileUtils.h"
#include "engine/render/ContextRecovery.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;
using render_test::colorNear;

// A one-colour picture of `size` pixels written as a PNG.
void writePicture(const fs::path& path, int size, engine::Color4B color) {
    engine::FrameImage image{size, size, {}};
    for (int i = 0; i < size * size; ++i)
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    ASSERT_TRUE(engine::writePng(image, path.string()));
}

engine::Color4B firstPixel(engine::Texture2D* texture) {
    const auto& pixels = texture->image()->pixels();
    return {pixels[0], pixels[1], pixels[2], pixels[3]};
}

// Pictures in a package folder of their own; the cache is emptied at the end.
class ContextLoss : public render_test::RenderTest {
protected:
    ContextLoss() {
        package_ = fs::temp_directory_path() / ("tobble-context-loss-" + std::to_string(getpid()));
        fs::create_directories(package_);
        engine::FileUtils::shared().setPackageRoot(package_.string());
    }
    ~ContextLoss() override {
        engine::TextureCache::shared().removeAllTextures();
        engine::FileUtils::shared().setPackageRoot("");
        fs::remove_all(package_);
    }

    fs::path package_;
};

TEST_F(ContextLoss, TexturesAreReadAgainFromThePackageUnlessTheirFileChangedSize) {
    writePicture(package_ / "same.png", 4, render_test::kRed);
    writePicture(package_ / "resized.png", 4, render_test::kRed);
    engine::TextureCache& cache = engine::TextureCache::shared();
    engine::Texture2D* same = cache.addImage("same.png");
    engine::Texture2D* resized = cache.addImage("resized.png");
    ASSERT_TRUE(same && resized);

    writePicture(package_ / "same.png", 4, render_test::kBlue);
    writePicture(package_ / "resized.png", 8, render_test::kBlue);
    cache.reloadAllTextures();
    EXPECT_EQ(cache.addImage("same.png"), same) << "sprites keep the texture object they hold";
    EXPECT_TRUE(colorNear(firstPixel(same), render_test::kBlue));
    EXPECT_TRUE(colorNear(firstPixel(resized), render_test::kRed)) << "the kept copy stays";
    EXPECT_EQ(resized->pixelsWide(), 4);
}

// The phone's case: the context is gone before the engine hears of it. Nothing made in the lost
// context may be deleted in the new one, where the same GL names mean other objects.
TEST_F(ContextLoss, SpritesDrawTheSameInTheNewContext) {
    open({64, 64});
    writePicture(package_ / "green.png", 16, render_test::kGreen);
    writePicture(package_ / "spare.png", 16, render_test::kWhite);
    engine::Sprite* sprite = engine::Sprite::create("green.png");
    engine::Sprite* spare = engine::Sprite::create("spare.png");
    ASSERT_TRUE(sprite && spare);
    sprite->setPosition(270, 480);
    sprite->setScale(40);
    spare->setPosition(-100, -100);
    scene_->addChild(sprite);
    scene_->addChild(spare);
    harness_->step();
    ASSERT_TRUE(colorNear(pixel(32, 32), render_test::kGreen));

    gl_->adopt(engine::recoverLostContext(gl_->loseContext()));
    harness_->step();
    EXPECT_TRUE(colorNear(pixel(32, 32), render_test::kGreen));

    // A texture of the lost context let go now leaves the new context's textures alone.
    scene_->removeChild(spare);
    engine::TextureCache::shared().removeUnusedTextures();
    harness_->step();
    EXPECT_TRUE(colorNear(pixel(32, 32), render_test::kGreen));
}

}  // namespace

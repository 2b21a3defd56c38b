#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/FrameCapture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/photo/SaveSharePhotoLayer.h"
#include "game/photo/Screenshot.h"
#include "tests/support/GLContext.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"
#include "tests/support/ScreenshotFolder.h"

namespace {

// A 9:16 frame of 270 × 480 pixels: half the rooms' design.
constexpr int kWidth = 270, kHeight = 480;

// Channels within `tolerance` of each other.
testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected, int tolerance = 6) {
    const int d[] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b};
    for (int channel : d) {
        if (std::abs(channel) > tolerance) {
            return testing::AssertionFailure()
                   << "rgb(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                   << ") where rgb(" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                   << ") was expected";
        }
    }
    return testing::AssertionSuccess();
}

// A room that tells top from bottom and left from right: red above, blue below, a green square in
// the top-left corner (all in the rooms' 540 × 960 design).
engine::Scene* roomScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* room = engine::Layer::create();
    scene->addChild(room);
    room->addChild(engine::LayerColor::create({40, 60, 230, 255}, 540, 480));
    engine::LayerColor* top = engine::LayerColor::create({230, 40, 40, 255}, 540, 480);
    top->setPosition(0, 480);
    room->addChild(top);
    engine::LayerColor* corner = engine::LayerColor::create({30, 200, 40, 255}, 150, 150);
    corner->setPosition(0, 810);
    room->addChild(corner);
    return scene;
}

constexpr engine::Color4B kRed{230, 40, 40, 255}, kBlue{40, 60, 230, 255}, kGreen{30, 200, 40, 255};

// The colour under the shade (black at 200 of 255).
engine::Color4B shaded(engine::Color4B c) {
    auto dim = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 55 / 255); };
    return {dim(c.r), dim(c.g), dim(c.b), 255};
}

class PhotoScreenRenderTest : public testing::Test {
protected:
    PhotoScreenRenderTest() { harness.director().runWithScene(roomScene()); }
    ~PhotoScreenRenderTest() override {
        layer::LayerNavigationController* navigation = layer::LayerNavigationController::sharedController();
        while (navigation->stackSize() > 0) navigation->popLayer();
    }

    SaveSharePhotoLayer* photoScreen() const {
        engine::Scene* running = engine::Director::shared().runningScene();
        if (!running || running->childrenCount() != 1) return nullptr;
        return dynamic_cast<SaveSharePhotoLayer*>(running->children()[0]);
    }
    // Draws one more frame and keeps it for people to look at in photo-screenshots/ of the
    // screenshot folder.
    engine::FrameImage shoot(const std::string& name) {
        harness.step();
        std::optional<engine::FrameImage> frame = engine::captureFrame();
        EXPECT_TRUE(frame);
        const std::filesystem::path folder = testing_support::screenshotFolder("photo-screenshots");
        if (!frame) return {};
        EXPECT_TRUE(engine::writePng(*frame, (folder / name).string(), engine::PngCompression::Fast));
        return *frame;
    }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness{{kWidth, kHeight}};
    testing_support::GLContext gl{kWidth, kHeight};
};

TEST_F(PhotoScreenRenderTest, PhotoOfTheRoomIsShownUprightBehindTheFramedCopyAndTheButtons) {
    ASSERT_TRUE(gl.isReady());
    harness.step();
    ASSERT_TRUE(photo::createScreenshot(layer::LayerType::KITCHEN));
    EXPECT_EQ(harness.director().designResolutionSize(), engine::Size(kWidth, kHeight));
    EXPECT_EQ(layer::LayerNavigationController::sharedController()->getTopLayer(), layer::LayerType::KITCHEN);

    // Through white for a fifth of a second: half-way everything is paler than any colour of the room.
    harness.step(3);
    const engine::Color4B fading = gl.pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(std::min({fading.r, fading.g, fading.b}), 150);
    harness.wait(0.2f);
    ASSERT_NE(photoScreen(), nullptr);

    // The framed copy, already drifting: a white edge round the photo, the photo upright (the
    // green corner at its top left). The photo sprite's own corners, as the screen shows them:
    const engine::FrameImage opened = shoot("photo-opened.png");
    engine::Node* frame = photoScreen()->frameNode();
    ASSERT_EQ(frame->childrenCount(), 1u);
    const engine::Node* framed = frame->children()[0];
    auto framedAt = [&](float x, float y) {
        const engine::Vec2 p = framed->convertToWorldSpace({x, y});
        return opened.pixel(int(p.x), int(p.y));
    };
    EXPECT_TRUE(near(framedAt(kWidth - 8, 8), kGreen));
    EXPECT_TRUE(near(framedAt(8, 8), kRed));
    EXPECT_TRUE(near(framedAt(kWidth / 2.0f, kHeight - 8), kBlue));
    const engine::Vec2 edge = frame->convertToWorldSpace({frame->contentSize().width / 2, 2});
    EXPECT_TRUE(near(opened.pixel(int(edge.x), int(edge.y)), {255, 255, 255, 255}));

    // Risen and shrunk: the shaded room shows round it, still upright.
    harness.wait(1.4f);
    const engine::FrameImage drifted = shoot("photo-buttons.png");
    EXPECT_TRUE(near(drifted.pixel(3, kHeight - 3), shaded(kGreen)));
    EXPECT_TRUE(near(drifted.pixel(kWidth - 3, kHeight - 3), shaded(kRed)));
    EXPECT_TRUE(near(drifted.pixel(3, kHeight / 2 - 20), shaded(kBlue)));
    const engine::Vec2 centre = photoScreen()->frameNode()->position();
    EXPECT_TRUE(near(drifted.pixel(int(centre.x), int(centre.y + kHeight / 6)), kRed));
    EXPECT_TRUE(near(drifted.pixel(int(centre.x), int(centre.y - kHeight / 6)), kBlue));
    // The save button, green, has grown on its line near the bottom; cancel, red, comes last.
    const engine::Color4B save = drifted.pixel(kWidth / 4, kHeight / 13);
    EXPECT_GT(save.g, save.r + 40) << int(save.r) << "," << int(save.g) << "," << int(save.b);

    harness.wait(0.6f);
    const engine::FrameImage settled = shoot("photo-settled.png");
    const engine::Color4B share = settled.pixel(kWidth / 2 - kHeight / 40, kHeight / 13);
    EXPECT_GT(share.b, share.r + 40) << int(share.r) << "," << int(share.g) << "," << int(share.b);
    const engine::Color4B cancel = settled.pixel(kWidth * 3 / 4 - kHeight / 40, kHeight / 13);
    EXPECT_GT(cancel.r, cancel.g + 40) << int(cancel.r) << "," << int(cancel.g) << "," << int(cancel.b);
}

}  // namespace

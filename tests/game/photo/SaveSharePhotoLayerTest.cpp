/*
 * The photo screen runs here in a real scene of 90 by 160, with a recording host in place of the
 * platform. The fixture pushes a room, opens the screen over it, and each test hands over pixels
 * and steps frames through the harness. The photo turns first, then the buttons grow, and a tap or
 * the back key leaves. The tests check the animation against elapsed time, the calls that reach
 * the host, and the return to the room with its navigation stack and design resolution restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/photo/SaveSharePhotoLayer.h"
#include "game/photo/Screenshot.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

// Host calls as they arrive: the method and, for pictures, the pixels' count and size.
class RecordingHost : public bridge::Host {
public:
    // The size stays 0 by 0 for calls that carry no picture, and the text stays empty for calls
    // without a string.
    struct Call {
        std::string method;
        std::string text;
        std::size_t pixelCount = 0;
        int width = 0, height = 0;
    };
    // Answers false to every call, after recording it, so nothing is carried out on the platform.
    std::optional<bool> callStatic(const bridge::HostMethod& method,
                                   std::span<const bridge::HostArgument> arguments) override {
        Call call;
        call.method = method.name;
        for (const bridge::HostArgument& argument : arguments) {
            // Arguments of other types are passed over. If a call had several strings, the last
            // would be kept.
            if (const auto* text = std::get_if<std::string>(&argument)) call.text = *text;
            // Only the count is kept: a span does not own its pixels, and the screen empties its
            // own after sharing.
            if (const auto* pixels = std::get_if<std::span<const std::int32_t>>(&argument))
                call.pixelCount = pixels->size();
        }
        // A picture call has the form pixels, width, height. The size is read by position, and
        // std::get throws if either argument is not a 32-bit integer.
        if (arguments.size() == 3 && call.pixelCount > 0) {
            call.width = std::get<std::int32_t>(arguments[1]);
            call.height = std::get<std::int32_t>(arguments[2]);
        }
        calls.push_back(call);
        return false;
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.method);
        return names;
    }
    std::vector<Call> calls;
};

// The room the photo screen goes back to.
class TestRoom : public engine::Layer {
public:
    static TestRoom* create() { return engine::createAutoreleased<TestRoom>(); }
};

// The same 9 to 16 shape as the game's 540 by 960, but only 14,400 pixels.
constexpr int kWidth = 90, kHeight = 160;

class SaveSharePhotoLayerTest : public testing::Test {
protected:
    SaveSharePhotoLayerTest() {
        bridge::setHost(&host);
        // What the room does before it opens the screen.
        navigation->pushLayer(layer::LayerType::KITCHEN);
        // The small resolution is in force before the screen is created, so its layout is worked
        // out for 90 by 160. It also differs from the rooms' resolution, which lets the tests see
        // that leaving restores it.
        harness.director().setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);
        engine::Scene* scene = engine::Scene::create();
        screen = SaveSharePhotoLayer::create();
        scene->addChild(screen);
        harness.director().runWithScene(scene);
    }
    // The host and the navigation controller are reached through shared state that outlives the
    // test. The host pointer must be cleared before the member is destroyed, and rooms left on the
    // stack would spoil the next test's counts.
    ~SaveSharePhotoLayerTest() override {
        bridge::setHost(nullptr);
        while (navigation->stackSize() > 0) navigation->popLayer();
    }

    void show() {
        // The word -1 has all bits set, an opaque white pixel.
        ASSERT_TRUE(screen->setScreenShot(std::vector<std::int32_t>(kWidth * kHeight, -1), kWidth, kHeight));
    }
    // The room shown after the screen has gone.
    bool roomIsShown() const {
        // The photo screen must be gone as well: a second child in the scene makes this false.
        engine::Scene* running = engine::Director::shared().runningScene();
        return running && running->childrenCount() == 1 && dynamic_cast<TestRoom*>(running->children()[0]);
    }
    engine::Vec2 centreOf(SaveSharePhotoLayer::Button which) const {
        return screen->button(which)->convertToWorldSpace({screen->button(which)->contentSize().width / 2,
                                                           screen->button(which)->contentSize().height / 2});
    }

    // Members are destroyed in reverse order, so the screen is released first, while the harness
    // still exists, and the sandbox goes last.
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness{{kWidth, kHeight}};
    // Lets the controller build a TestRoom when it returns to the kitchen, for as long as the
    // fixture lives.
    const layer::ScreenRegistration room{layer::LayerType::KITCHEN, [] { return TestRoom::create(); }};
    layer::LayerNavigationController* navigation = layer::LayerNavigationController::sharedController();
    RecordingHost host;
    // Kept beyond its scene, so that tests can look at it after it has gone.
    engine::Retained<SaveSharePhotoLayer> screen;
};

TEST_F(SaveSharePhotoLayerTest, ButtonsAppearOnceThePhotoHasTurnedTenDegreesWhateverTheFrameRate) {
    // The turn runs at 12 degrees a second, so ten degrees take 0.83 seconds. At each frame rate
    // the buttons may come at most two and a half frames later.
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 20}) {
        SaveSharePhotoLayer* layer = SaveSharePhotoLayer::create();
        harness.director().runningScene()->addChild(layer);
        layer->setScreenShot(std::vector<std::int32_t>(kWidth * kHeight, -1), kWidth, kHeight);
        float seconds = 0;
        while (!layer->button(SaveSharePhotoLayer::SAVE)->isVisible() && seconds < 5) {
            harness.director().drawFrame(dt);
            seconds += dt;
        }
        EXPECT_GT(seconds, 10.0f / 12) << dt;
        EXPECT_LT(seconds, 10.0f / 12 + 2.5f * dt) << dt;
        EXPECT_TRUE(layer->isFinished());
        layer->removeFromParent();
    }
}

TEST_F(SaveSharePhotoLayerTest, PhotoDriftsUpTurnsAndShrinksThenStays) {
    show();
    engine::Node* frame = screen->frameNode();
    ASSERT_NE(frame, nullptr);
    // The picture is stored turned halfway, so the frame starts at 180 degrees to show it upright.
    EXPECT_FLOAT_EQ(frame->rotation(), 180);
    // Framed at 1.05 of the photo, scaled back so that the frame just covers the screen.
    EXPECT_EQ(frame->contentSize(), engine::Size(kWidth * 1.05f, kHeight * 1.05f));
    EXPECT_FLOAT_EQ(frame->scaleX() * 1.05f, 1);
    EXPECT_EQ(frame->position(), engine::Vec2(kWidth / 2.0f, kHeight / 2.0f));

    harness.wait(0.5f);
    // After half a second the turn is 0.5 * 12 = 6 degrees, the rise is 8 of the 160 units of
    // height, and the scale has gone from 0.952 to about 0.745.
    EXPECT_NEAR(frame->rotation(), 186, 0.5f);
    EXPECT_NEAR(frame->position().y, kHeight / 2.0f + 0.5f * kHeight / 10, 0.5f);
    EXPECT_NEAR(frame->scaleX(), 1 / 1.05f / (1 + 0.5f / 1.8f), 0.01f);
    EXPECT_FALSE(screen->isFinished());

    harness.wait(0.5f);
    ASSERT_TRUE(screen->isFinished());
    const float rotation = frame->rotation();
    const engine::Vec2 place = frame->position();
    harness.wait(1);
    EXPECT_EQ(frame->rotation(), rotation);
    EXPECT_EQ(frame->position(), place);
}

TEST_F(SaveSharePhotoLayerTest, ButtonsGrowInTurnToTheirFittedScale) {
    show();
    using B = SaveSharePhotoLayer;
    // Each fitted into a box of the whole width by a tenth of the height, on a line near the bottom.
    for (B::Button which : {B::SAVE, B::SHARE, B::CANCEL}) {
        // The height limits the fit: 160 / 10 = 16, and 16 / 192 is about 0.083.
        EXPECT_NEAR(screen->buttonTargetScale(which), kHeight / 10.0f / 192, 1e-4f);
        EXPECT_FALSE(screen->button(which)->isVisible());
    }
    EXPECT_NEAR(centreOf(B::SAVE).x, kWidth * 0.25f, 1e-3f);
    EXPECT_NEAR(centreOf(B::SHARE).x, kWidth * 0.5f, 1e-3f);
    EXPECT_NEAR(centreOf(B::CANCEL).x, kWidth * 0.75f, 1e-3f);
    while (!screen->isFinished()) harness.step();

    auto scale = [&](B::Button which) {
        return screen->button(which)->scaleX() / screen->buttonTargetScale(which);
    };
    std::vector<float> save, share, cancel;
    // The buttons start at frames 0, 9 and 18 and take 20 frames each, so the last is full at
    // frame 37 and 40 frames cover them all.
    for (int frame = 0; frame < 40; ++frame) {
        harness.step();
        save.push_back(scale(B::SAVE));
        share.push_back(scale(B::SHARE));
        cancel.push_back(scale(B::CANCEL));
    }
    // A twentieth a frame; the next button starts in the frame the one before is half grown.
    EXPECT_NEAR(save[0], 0.05f, 1e-4f);
    EXPECT_NEAR(save[9], 0.5f, 1e-4f);
    EXPECT_EQ(share[8], 0);
    EXPECT_NEAR(share[9], 0.05f, 1e-4f);
    EXPECT_EQ(cancel[17], 0);
    EXPECT_NEAR(cancel[18], 0.05f, 1e-4f);
    EXPECT_NEAR(cancel[36], 0.95f, 1e-4f);
    EXPECT_NEAR(save.back(), 1, 1e-4f);
    EXPECT_NEAR(share.back(), 1, 1e-4f);
    EXPECT_NEAR(cancel.back(), 1, 1e-4f);
    EXPECT_TRUE(screen->button(B::CANCEL)->isVisible());
}

TEST_F(SaveSharePhotoLayerTest, SaveSendsThePictureOnceAndGoesBackToTheRoom) {
    show();
    harness.wait(2);
    harness.tap(centreOf(SaveSharePhotoLayer::SAVE));
    // Comparing the whole list also rules out a second save or an extra event, and it guards the
    // indexing below.
    ASSERT_EQ(host.methods(), std::vector<std::string>{"SaveScreen"});
    EXPECT_EQ(host.calls[0].pixelCount, std::size_t(kWidth * kHeight));
    EXPECT_EQ(host.calls[0].width, kWidth);
    EXPECT_EQ(host.calls[0].height, kHeight);
    // The room replaces the screen only when the next frame runs.
    harness.step();
    EXPECT_TRUE(roomIsShown());
    EXPECT_EQ(navigation->stackSize(), 0);
    EXPECT_EQ(harness.director().designResolutionSize(), engine::Size(540, 960));
    EXPECT_EQ(harness.director().resolutionPolicy(), engine::ResolutionPolicy::NoBorder);
}

TEST_F(SaveSharePhotoLayerTest, ShareSendsThePictureAndTheEvent) {
    show();
    harness.wait(2);
    harness.tap(centreOf(SaveSharePhotoLayer::SHARE));
    ASSERT_EQ(host.methods(), (std::vector<std::string>{"shareScreenImage", "sendFlurryEvent"}));
    // The count was taken during the call, so it holds although the screen's own pixels are empty
    // by now.
    EXPECT_EQ(host.calls[0].pixelCount, std::size_t(kWidth * kHeight));
    EXPECT_EQ(host.calls[1].text, "SharePhoto");
    EXPECT_TRUE(screen->pixels().empty());
    harness.step();
    EXPECT_TRUE(roomIsShown());
    EXPECT_EQ(navigation->stackSize(), 0);
}

TEST_F(SaveSharePhotoLayerTest, CancelAndBackLeaveWithoutTheHost) {
    show();
    harness.wait(2);
    harness.tap(centreOf(SaveSharePhotoLayer::CANCEL));
    harness.step();
    EXPECT_TRUE(roomIsShown());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(navigation->stackSize(), 0);
    EXPECT_EQ(harness.director().designResolutionSize(), engine::Size(540, 960));
}

TEST_F(SaveSharePhotoLayerTest, BackKeyLeavesOnceEvenRightAfterAButton) {
    // With the kitchen from the fixture the stack holds three rooms. Leaving once makes it two,
    // while acting on both key presses would make it one.
    navigation->pushLayer(layer::LayerType::BEDROOM);
    navigation->pushLayer(layer::LayerType::KITCHEN);
    show();
    harness.backKey();
    harness.backKey();
    harness.step();
    EXPECT_TRUE(roomIsShown());
    EXPECT_EQ(navigation->stackSize(), 2);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(SaveSharePhotoLayerTest, PixelsThatMakeNoPictureLeaveOnlyTheButtons) {
    testing_support::LogCapture log;
    // Ten words cannot fill 90 by 160, so the picture is refused. The screen then counts as
    // finished at once, and the buttons still come up to let the player leave.
    EXPECT_FALSE(screen->setScreenShot(std::vector<std::int32_t>(10), kWidth, kHeight));
    EXPECT_EQ(screen->frameNode(), nullptr);
    EXPECT_TRUE(screen->isFinished());
    harness.step(2);
    EXPECT_TRUE(screen->button(SaveSharePhotoLayer::SAVE)->isVisible());
    EXPECT_GT(log.problemCount(), 0u);
}

TEST_F(SaveSharePhotoLayerTest, WithoutAFrameToReadTheScreenshotChangesNothing) {
    testing_support::LogCapture log;
    engine::Scene* before = harness.director().runningScene();
    EXPECT_FALSE(photo::createScreenshot(layer::LayerType::BEDROOM));
    EXPECT_EQ(navigation->stackSize(), 1);
    EXPECT_EQ(harness.director().designResolutionSize(), engine::Size(kWidth, kHeight));
    // A scene change would show only after a frame, so one is run before the scenes are compared.
    harness.step();
    EXPECT_EQ(harness.director().runningScene(), before);
    EXPECT_GT(log.problemCount(), 0u);
}

}  // namespace

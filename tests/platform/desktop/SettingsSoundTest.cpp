/*
 * Checks that the sound and music switches of the settings screen reach SDL_mixer itself. The game
 * is launched with a real mixer behind the engine's audio interface, the buttons are tapped at
 * their place on screen, and the volumes are read back from the library. A second launch on the
 * same saved state shows that the choice is kept.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Scene.h"
#include "game/main/GameLibrary.h"
#include "game/app/LayerNavigationController.h"
#include "game/location/SettingsLayer.h"
#include "platform/desktop/SdlMixerAudioEngine.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using layer::LayerNavigationController;
using layer::LayerType;

// SDL_mixer's own volumes, 0 to 128: what the speakers get.
int mixerEffectsVolume() { return Mix_Volume(-1, -1); }
// A volume of -1 only asks for the current value, both here and in Mix_Volume above.
int mixerMusicVolume() { return Mix_VolumeMusic(-1); }
constexpr int kSwitchedOn = 96;  // 0.75 of 128

// The game launched on SDL_mixer (with SDL's silent audio driver), its settings screen open.
class SettingsSoundTest : public testing::Test {
protected:
    SettingsSoundTest() {
        // Must be set before open(), because SDL chooses its driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = desktop::SdlMixerAudioEngine::open();
        // The test itself asserts that the mixer opened, so a failure is reported there.
        if (mixer) engine::AudioEngine::setShared(mixer.get());
    }
    ~SettingsSoundTest() override {
        // The scenes go first, while the audio engine is still in place. The engine's pointer is
        // cleared next, since the mixer member is destroyed only after this body.
        harness.director().reset();
        engine::AudioEngine::setShared(nullptr);
    }

    // Serves the first launch and the restart alike: it drops the old scenes, creates a new
    // application and returns the settings layer, or null if the launch fails or no such layer is
    // found.
    SettingsLayer* launchToSettings() {
        harness.director().reset();
        application = tobble::createApplication();
        if (!application->applicationDidFinishLaunching()) return nullptr;
        harness.step();
        LayerNavigationController* navigation = LayerNavigationController::sharedController();
        while (navigation->stackSize() > 0) navigation->popLayer();
        navigation->pushLayer(LayerType::LIVING_ROOM);
        LayerNavigationController::doTransitionToLayer(nullptr, LayerType::SETTINGS, false);
        harness.step(2);
        for (engine::Node* child : harness.director().runningScene()->children()) {
            if (auto* settings = dynamic_cast<SettingsLayer*>(child)) return settings;
        }
        return nullptr;
    }
    void tap(engine::Node* button) {
        ASSERT_TRUE(button && button->isVisible());
        // A node's position is given in its parent's space, so the parent has to do the
        // conversion.
        harness.tap(button->parent()->convertToWorldSpace(button->position()));
    }

    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    testing_support::Harness harness;
    std::unique_ptr<desktop::SdlMixerAudioEngine> mixer;
    std::unique_ptr<engine::Application> application;
};

TEST_F(SettingsSoundTest, TheSwitchesChangeTheMixersVolumesAtOnceAndTheNextStartKeepsThem) {
    ASSERT_TRUE(mixer) << "SDL's dummy audio driver opens";
    SettingsLayer* settings = launchToSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(mixerEffectsVolume(), kSwitchedOn);
    EXPECT_EQ(mixerMusicVolume(), kSwitchedOn);

    tap(settings->soundOnButton);
    EXPECT_EQ(mixerEffectsVolume(), 0);
    EXPECT_EQ(mixerMusicVolume(), kSwitchedOn);
    tap(settings->musicOnButton);
    EXPECT_EQ(mixerMusicVolume(), 0);

    // A restart: the switches are read from the file and applied at launch.
    sandbox.restart();
    // Both volumes go to full first. The zeros expected below can then come only from the launch
    // applying the saved switches, not from the earlier taps.
    mixer->setEffectsVolume(1);
    mixer->setBackgroundMusicVolume(1);
    settings = launchToSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(mixerEffectsVolume(), 0);
    EXPECT_EQ(mixerMusicVolume(), 0);
    EXPECT_TRUE(settings->soundOffButton->isVisible());
    EXPECT_TRUE(settings->musicOffButton->isVisible());

    tap(settings->soundOffButton);
    tap(settings->musicOffButton);
    EXPECT_EQ(mixerEffectsVolume(), kSwitchedOn);
    EXPECT_EQ(mixerMusicVolume(), kSwitchedOn);
}

}  // namespace

#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace tobble {

// The game's application object: it starts the game inside the engine, saves the pet's state when
// the program goes to the background, and refreshes the open room when it comes back.
class GameApplication : public engine::Application {
public:
    static constexpr float DESIGN_WIDTH = 540;
    static constexpr float DESIGN_HEIGHT = 960;
    static constexpr double ANIMATION_INTERVAL = 1.0 / 30;
    // Temporary files of saves this old are left from a killed process, not from a save running
    // now in the host's updater service.
    static constexpr int STALE_TEMPORARY_FILE_SECONDS = 60;
    // The message box shown once when the saved game stops reaching the disk.
    static constexpr const char* SAVE_FAILED_TEXT = "SaveFailed_1";
    static constexpr const char* SAVE_FAILED_TITLE = "SaveFailed_2";
    // Effects and music play at this volume when switched on, else silently.
    static constexpr float SWITCHED_ON_VOLUME = 0.75f;

    // Starts decoding the sheets of the first room on other threads.
    void applicationWillLaunch() override;
    // Design resolution, frame rate, the pet-state singletons, the texts in the device's language,
    // the saved sound switches, then the first scene (MainScene); false when that scene fails.
    bool applicationDidFinishLaunching() override;
    // Stops drawing and saves coins, levels, the profile and the meters, whatever screen is open.
    void applicationDidEnterBackground() override;
    // Starts drawing again and runs the open room's entry once more; other screens stay as they are.
    void applicationWillEnterForeground() override;
};

// The platform creates the application once and keeps it for the whole run.
std::unique_ptr<engine::Application> createApplication();

}  // namespace tobble

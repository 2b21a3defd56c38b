#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "platform/desktop/DesktopProgram.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStart = 1767261600;

std::size_t linesWith(const testing_support::LogCapture& log, const std::string& text) {
    return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                                  [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// The whole program, headless: hidden, it tells of the pet's sad need in its log; shown, it does not.
TEST(HiddenGameNotification, TheProgramTellsOfASadNeedOnlyWhileTheGameIsHidden) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-hidden-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data/settings.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>tutorialCompleted</key><true/>
	<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>)"
                                                  << kStart << R"(</integer>
	<key>SATIETY_INDICATOR_DOUBLE</key><real>60</real>
	<key>UPDATER_SERVICE_UPDATE_PERIOD</key><integer>1000</integer>
</dict>
</plist>
)";
    engine::Clock::fix(kStart);
    desktop::Options options;
    options.headless = true;
    options.dataDir = (folder / "data").string();
    options.packageDir = TOBBLE_PACKAGE_DIR;
    options.language = "en";
    desktop::DesktopProgram program(options);
    ASSERT_TRUE(program.start());
    testing_support::LogCapture log;
    const std::string hungry = "Tobble is hungry. Time for a snack!";

    // Shown, satiety falls below 51 within two hours: nothing is told.
    engine::Clock::advance(2 * 3600);
    // A second's wake of the service is due within 40 frames.
    for (int frame = 0; frame < 40; ++frame) program.stepFrame();
    EXPECT_FALSE(log.contains(hungry));

    // Hidden, the next wake tells it, once.
    program.enterBackground();
    engine::Clock::advance(60);
    program.stepFrame();
    EXPECT_TRUE(log.contains(hungry));
    EXPECT_EQ(linesWith(log, hungry), 1u);
    engine::Clock::advance(3600);
    program.stepFrame();
    EXPECT_EQ(linesWith(log, hungry), 1u);

    program.close();
    engine::Clock::useSystemTime();
    fs::remove_all(folder);
}

}  // namespace

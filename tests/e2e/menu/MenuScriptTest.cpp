#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/render/Image.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// A saved game past the tutorial, in the living room, with today's gift collected and the pet
// too tired for the television's games.
void writeSavedGame(const fs::path& file) {
    const std::string now = std::to_string(std::time(nullptr));
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>tutorialCompleted</key><true/>
	<key>LAST_LOCATION</key><integer>1</integer>
	<key>SETTING_KEY_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_LAST_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_EXP</key><integer>5</integer>
	<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>)"
                        << now << R"(</integer>
	<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>)"
                        << now << R"(</integer>
	<key>ENERGY_INDICATOR_DOUBLE</key><real>10</real>
	<key>FUN_INDICATOR_DOUBLE</key><real>59.9</real>
	<key>SATIETY_INDICATOR_DOUBLE</key><real>80</real>
	<key>HEALTH_INDICATOR_DOUBLE</key><real>72.5</real>
</dict>
</plist>
)";
}

// Whether each settings row's switch shows its green "on" side in the screenshot: left of the
// switch's middle lies the green pill while on, the white knob while off.
std::vector<bool> switchesOn(const fs::path& screenshot) {
    engine::Retained<engine::Image> picture = engine::Image::createFromFile(screenshot.string());
    std::vector<bool> on;
    if (!picture) return on;
    for (int rowY : {510, 450, 390}) {
        const engine::Color4B colour = picture->pixel(376 - 50, picture->height() - rowY);
        on.push_back(colour.g > colour.r + 40 && colour.g > colour.b + 40);
    }
    return on;
}

class MenuEndToEnd : public testing::TestWithParam<const char*> {};

// A person runs the script with the real program, in either language: the settings end switched
// off on disk and the pillow leads to the bedroom.
TEST_P(MenuEndToEnd, TheProgramPlaysTheMenuAndTheLowEnergyScript) {
    const fs::path folder =
        fs::temp_directory_path() / ("tobble-menu-" + std::string(GetParam()) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    writeSavedGame(folder / "data/settings.plist");
    const std::string script = (fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "menu.script").string();
    const testing_support::ProgramRun run = testing_support::runTobble(
        "--headless --lang " + std::string(GetParam()) + " --data-dir data --script '" + script + "'", folder);
    ASSERT_EQ(run.status, 0) << run.output;

    engine::Retained<engine::Dictionary> saved =
        engine::plist::dictionaryFromFile((folder / "data/settings.plist").string());
    ASSERT_TRUE(saved) << run.output;
    EXPECT_EQ(saved->stringForKey("UPDATER_SERVICE_NOTIFICATION_STATE"), "0");
    EXPECT_EQ(saved->stringForKey("SETTINGS_KEY_SOUNDS_ON"), "false");
    EXPECT_EQ(saved->stringForKey("SETTINGS_KEY_MUSIC_ON"), "false");
    EXPECT_EQ(saved->stringForKey("LAST_LOCATION"), "2") << "the bedroom";
    EXPECT_EQ(run.output.find("not built yet"), std::string::npos) << run.output;
    EXPECT_EQ(switchesOn(folder / "menu-2-settings.png"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(switchesOn(folder / "menu-3-all-off.png"), (std::vector<bool>{false, false, false}));
    for (const char* shot : {"menu-1-menu.png", "menu-2-settings.png", "menu-3-all-off.png", "menu-4-menu-again.png",
                             "menu-5-low-energy.png", "menu-6-bedroom.png"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / shot)) << shot;
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuEndToEnd, testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

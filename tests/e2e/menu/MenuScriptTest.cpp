#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/render/Image.h"
#include "game/app/SavedState.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SavedGame.h"

namespace {

namespace fs = std::filesystem;

// The game's clock, moved on by the frames alone: the meters age the same however long the run takes.
constexpr std::int64_t kClockStart = 1800000000;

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
    const testing_support::GameFolder folder("menu-" + std::string(GetParam()));
    // Past the tutorial, in the living room, with today's gift collected and the pet too tired
    // for the television's games.
    ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::ENERGY_INDICATOR, 10)
                    .set(savedstate::FUN_INDICATOR, 59.9)
                    .set(savedstate::HEALTH_INDICATOR, 72.5)
                    .caughtUpAt(kClockStart)
                    .writeTo(folder.data()));
    const std::string script = (fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "menu.script").string();
    const testing_support::ProgramRun run = testing_support::runTobble(
        "--headless --lang " + std::string(GetParam()) + " --clock " + std::to_string(kClockStart) +
            " --data-dir data --script '" + script + "'",
        folder.path());
    ASSERT_EQ(run.status, 0) << run.output;

    engine::Retained<engine::Dictionary> saved = folder.dataFile();
    ASSERT_TRUE(saved) << run.output;
    EXPECT_EQ(saved->stringForKey("UPDATER_SERVICE_NOTIFICATION_STATE"), "0");
    EXPECT_EQ(saved->stringForKey("SETTINGS_KEY_SOUNDS_ON"), "false");
    EXPECT_EQ(saved->stringForKey("SETTINGS_KEY_MUSIC_ON"), "false");
    EXPECT_EQ(saved->stringForKey("LAST_LOCATION"), "2") << "the bedroom";
    EXPECT_EQ(run.output.find("not built yet"), std::string::npos) << run.output;
    EXPECT_EQ(switchesOn(folder.path() / "menu-2-settings.png"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(switchesOn(folder.path() / "menu-3-all-off.png"), (std::vector<bool>{false, false, false}));
    for (const char* shot : {"menu-1-menu.png", "menu-2-settings.png", "menu-3-all-off.png", "menu-4-menu-again.png",
                             "menu-5-low-energy.png", "menu-6-bedroom.png"}) {
        EXPECT_TRUE(fs::is_regular_file(folder.path() / shot)) << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuEndToEnd, testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

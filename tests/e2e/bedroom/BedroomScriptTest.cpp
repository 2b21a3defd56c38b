/*
 * Runs a scripted bedroom visit in-process on a prepared saved game and checks what reaches the
 * disk. A callback passed to the script player reads the data file during the run, catching a
 * state that is gone by the end. The final checks read the file again once the inner block has
 * destroyed the game, then look at the analytics text and the screenshots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/data/Dictionary.h"
#include "game/app/SavedState.h"
#include "platform/desktop/Script.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SavedGame.h"
#include "tests/support/program/InProcessGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStart = 1800000000;
constexpr double kEnergyBefore = 40;
constexpr int kExperienceBefore = 5;

TEST(BedroomEndToEnd, ThePetSleepsGetsItsEnergyBackAndPlaysAfterwards) {
    const testing_support::GameFolder folder("bedroom");
    // Past the tutorial, in the living room, with today's gift collected.
    ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::EXP, kExperienceBefore)
                    .set(savedstate::ENERGY_INDICATOR, kEnergyBefore)
                    .caughtUpAt(kStart)
                    .writeTo(folder.data()));
    // Latched by the callback below: one sighting of the sleeping flag is enough, since the final
    // file must say "false" again.
    bool sleptOnDisk = false;
    {
        // The engine's clock follows the frames, as the seconds pass for a player: the host's
        // updater service reads that clock.
        desktop::Options options;
        options.clocked = true;
        // The save is caught up at this same instant, so the clock starts with no gap to make up.
        options.clockStart = kStart;
        testing_support::InProcessGame game(folder, kStart, options);
        ASSERT_TRUE(game.start());
        game.play(desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "bedroom.script").string()),
                  [&](const desktop::ScriptCommand&) {
                      // Null counts as not asleep, so the run goes on when there is no file to
                      // read.
                      engine::Dictionary* now = folder.dataFile();
                      sleptOnDisk |= now && now->stringForKey("INDICATOR_MONITOR_SETTINGS_KEY_IS_CHARACTER_SLEEPING") ==
                                                "true";
                  });
    }

    EXPECT_TRUE(sleptOnDisk) << "the sleep is written while it lasts";
    engine::Retained<engine::Dictionary> saved = folder.dataFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stringForKey("INDICATOR_MONITOR_SETTINGS_KEY_IS_CHARACTER_SLEEPING"), "false");
    EXPECT_EQ(saved->stringForKey("LAST_LOCATION"), "2");
    // About two minutes asleep at 100 points an hour; a little less is counted while awake.
    const double energy = std::stod(saved->stringForKey("ENERGY_INDICATOR_DOUBLE"));
    // Two minutes at 100 an hour give about 3.3 points, so 40 becomes roughly 43.3 less the waking
    // loss, inside 41.5 to 44.
    EXPECT_GT(energy, kEnergyBefore + 1.5);
    EXPECT_LT(energy, kEnergyBefore + 4);
    EXPECT_GT(std::stoi(saved->stringForKey("SETTING_KEY_EXP")), kExperienceBefore);

    const std::string analytics = folder.analytics();
    // The quotes are part of the searched text, so a longer name merely containing LampOn does not
    // match.
    for (const char* event : {"\"LampOff\"", "\"LampOn\"", "\"TapOnCharacter\""}) {
        EXPECT_NE(analytics.find(event), std::string::npos) << event << " in " << analytics;
    }
    for (const char* shot : {"bedroom-1-light-on.png", "bedroom-2-asleep.png", "bedroom-3-awake.png"}) {
        EXPECT_TRUE(fs::exists(folder.path() / shot)) << shot;
    }
}

}  // namespace

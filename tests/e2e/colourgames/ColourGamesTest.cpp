#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "game/app/SavedState.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/SavedGame.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExperienceBefore = 5;
constexpr double kFunBefore = 40;

fs::path script() { return fs::path(TOBBLE_TEST_FIXTURES).parent_path() / "colourgames.script"; }

// Past the tutorial, in the living room.
void writeSavedGame(const fs::path& file) {
    EXPECT_TRUE(testing_support::SavedGame::pastTheTutorial()
                    .set(savedstate::EXP, kExperienceBefore)
                    .set(savedstate::FUN_INDICATOR, kFunBefore)
                    .writeTo(file.parent_path()));
}

// An egg two taps from breaking.
void writeEggProgress(const fs::path& file) {
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
	<key>CurrentEgg</key><string>1</string>
	<key>CurrentCount</key><string>2</string>
	<key>CurrentMaxCount</key><string>1000</string>
</dict></plist>
)";
}

int scoreIn(const engine::Dictionary* scores, const char* game) {
    return scores ? std::stoi(scores->stringForKey(game)) : -2;
}

TEST(ColourGamesEndToEnd, TheGamesArePlayedTheEggBreaksAndTheSavedGameHoldsWhatTheyGave) {
    const fs::path folder = fs::temp_directory_path() / ("tobble-colourgames-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    writeSavedGame(folder / "data" / "settings.plist");
    writeEggProgress(folder / "data" / "EggsData.plist");

    const testing_support::ProgramRun run = testing_support::runTobble(
        "--headless --seed 2026 --data-dir data --script '" + script().string() + "'", folder);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Increase exp: 100"), std::string::npos) << "the first egg pays 100";

    engine::Retained<engine::Dictionary> scores =
        engine::plist::dictionaryFromFile((folder / "data" / "HighScores.plist").string());
    ASSERT_TRUE(scores);
    const int slide = scoreIn(scores.get(), "Slide Color");
    const int bubble = scoreIn(scores.get(), "Blow Bubble");
    EXPECT_GT(slide, 0) << "the drags joined groups";
    EXPECT_GT(bubble, 0) << "the bubble was popped onto its colours";
    EXPECT_EQ(scoreIn(scores.get(), "Change Color"), -1) << "no board was solved: nothing to keep";

    engine::Retained<engine::Dictionary> saved =
        engine::plist::dictionaryFromFile((folder / "data" / "settings.plist").string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->find("SETTING_KEY_EXP")->asInt(), kExperienceBefore + slide / 20 + bubble / 20 + 100);
    EXPECT_GT(saved->find("FUN_INDICATOR_DOUBLE")->asDouble(), kFunBefore + 20) << "two minutes of play";

    engine::Retained<engine::Dictionary> egg =
        engine::plist::dictionaryFromFile((folder / "data" / "EggsData.plist").string());
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->stringForKey("CurrentCount"), "6000");
    EXPECT_EQ(egg->stringForKey("CurrentMaxCount"), "6000");
    const int design = std::stoi(egg->stringForKey("CurrentEgg"));
    EXPECT_TRUE(design >= 0 && design <= 2) << design;

    // The prize is put on: one wearable of the five kinds is enabled in a colour just unlocked.
    int enabled = 0;
    for (const char* file : {"WearableHat.plist", "WearableScarf.plist", "WearableGloves.plist",
                             "WearableBoots.plist", "WearableGlasses.plist"}) {
        engine::Retained<engine::Dictionary> catalogue =
            engine::plist::dictionaryFromFile((folder / "data" / file).string());
        const engine::Dictionary* items = catalogue ? catalogue->dictionaryForKey("ItemDictionary") : nullptr;
        if (!items) continue;
        for (const auto& entry : *items) {
            const engine::Dictionary* item = entry.value.asDictionary();
            if (item && item->stringForKey("IsEnabled") == "true" && item->stringForKey("IsLocked") == "false")
                ++enabled;
        }
    }
    EXPECT_GE(enabled, 1);
    fs::remove_all(folder);
}

}  // namespace

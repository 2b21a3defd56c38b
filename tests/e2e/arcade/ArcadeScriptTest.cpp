#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Clock.h"
#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStart = 1800000000;
constexpr int kCoinsBefore = 200;
constexpr int kExperienceBefore = 5;
constexpr double kFunBefore = 60;

// A saved game past the tutorial, in the living room, with today's gift collected.
void writeSavedGame(const fs::path& file) {
    std::ofstream(file) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>tutorialCompleted</key><true/>
	<key>LAST_LOCATION</key><integer>1</integer>
	<key>logicCoinsCoinAmount</key><integer>)"
                        << kCoinsBefore << R"(</integer>
	<key>SETTING_KEY_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_LAST_LEVEL</key><integer>1</integer>
	<key>SETTING_KEY_EXP</key><integer>)"
                        << kExperienceBefore << R"(</integer>
	<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>)"
                        << kStart << R"(</integer>
	<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>)"
                        << kStart << R"(</integer>
	<key>FUN_INDICATOR_DOUBLE</key><real>)"
                        << kFunBefore << R"(</real>
	<key>ENERGY_INDICATOR_DOUBLE</key><real>80</real>
	<key>SATIETY_INDICATOR_DOUBLE</key><real>80</real>
	<key>HEALTH_INDICATOR_DOUBLE</key><real>80</real>
</dict>
</plist>
)";
}

// Plays one of the scripts beside this test on a fresh saved game, with the mini-games' random
// numbers seeded, and keeps what the game saved. The game's singletons live as long as the process,
// so each test needs a process of its own, as ctest runs them (by hand: --gtest_filter).
class ArcadeScriptTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tobble-arcade-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        writeSavedGame(folder / "data" / "settings.plist");
    }
    void TearDown() override { fs::remove_all(folder); }

    void play(const std::string& scriptName, int seed) {
        const fs::path previousDirectory = fs::current_path();
        fs::current_path(folder);  // where the script's screenshots land
        engine::Clock::fix(kStart);
        desktop::Options options;
        options.headless = true;
        options.dataDir = (folder / "data").string();
        options.packageDir = TOBBLE_PACKAGE_DIR;
        options.seeded = true;
        options.seed = seed;
        desktop::DesktopProgram program(options);
        ASSERT_TRUE(program.start());
        const desktop::ParsedScript script =
            desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / scriptName).string());
        ASSERT_TRUE(script.ok()) << script.error;
        desktop::ScriptPlayer player(program, engine::Director::shared());
        EXPECT_TRUE(player.play(script.commands));
        program.close();
        engine::Clock::useSystemTime();
        fs::current_path(previousDirectory);
        saved = engine::plist::dictionaryFromFile((folder / "data" / "settings.plist").string());
        highScores = engine::plist::dictionaryFromFile((folder / "data" / "HighScores.plist").string());
        ASSERT_TRUE(saved);
        ASSERT_TRUE(highScores);
    }
    int savedInt(const std::string& key) const { return std::stoi(saved->stringForKey(key)); }
    void expectScreenshots(std::initializer_list<const char*> names) const {
        for (const char* name : names) EXPECT_TRUE(fs::exists(folder / name)) << name;
    }

    fs::path folder;
    engine::Retained<engine::Dictionary> saved;
    engine::Retained<engine::Dictionary> highScores;
};

TEST_F(ArcadeScriptTest, BasketballScoresTwiceAndThePauseSavesTheBestScore) {
    play("basketball.script", 4);
    // Two baskets at 1 point and 2 coins each, paid at once; experience is half of each two points.
    EXPECT_EQ(savedInt("logicCoinsCoinAmount"), kCoinsBefore + 4);
    EXPECT_EQ(savedInt("SETTING_KEY_EXP"), kExperienceBefore + 1);
    EXPECT_EQ(highScores->stringForKey("Basketball"), "2");
    // The pause hands the play time to the meters.
    EXPECT_GT(std::stod(saved->stringForKey("FUN_INDICATOR_DOUBLE")), kFunBefore);
    expectScreenshots({"basketball-1-ball-in-hand.png", "basketball-2-aiming.png", "basketball-3-in-flight.png",
                       "basketball-4-two-baskets.png", "basketball-5-paused.png"});
}

TEST_F(ArcadeScriptTest, FruitCutterCutsThreeFruitsAndEndsWithTheThirdFruitLetFall) {
    play("fruitcutter.script", 11);
    // Three points: two thirds of them in coins, rounded down; experience is a fifteenth, so none.
    EXPECT_EQ(savedInt("logicCoinsCoinAmount"), kCoinsBefore + 1);
    EXPECT_EQ(savedInt("SETTING_KEY_EXP"), kExperienceBefore);
    EXPECT_EQ(highScores->stringForKey("Fruit Cutter"), "3");
    EXPECT_GT(std::stod(saved->stringForKey("FUN_INDICATOR_DOUBLE")), kFunBefore);
    expectScreenshots({"fruitcutter-1-first-cut.png", "fruitcutter-2-second-cut.png", "fruitcutter-3-third-cut.png",
                       "fruitcutter-4-game-over.png"});
}

TEST_F(ArcadeScriptTest, SudokuSolvesTheSeededFiveByFiveBoardForFortyCoinsAndTwentyExperience) {
    play("sudoku.script", 19);
    EXPECT_EQ(savedInt("logicCoinsCoinAmount"), kCoinsBefore + 40);
    EXPECT_EQ(savedInt("SETTING_KEY_EXP"), kExperienceBefore + 20);
    // Sudoku keeps no score: its best stays "no score yet".
    EXPECT_EQ(highScores->stringForKey("Sudoku"), "-1");
    expectScreenshots({"sudoku-1-new-board.png", "sudoku-2-half-filled.png", "sudoku-3-seven-board.png",
                       "sudoku-4-solved.png"});
}

}  // namespace

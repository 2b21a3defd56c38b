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
constexpr int kCoinsBefore = 200;
constexpr int kExperienceBefore = 5;
constexpr double kFunBefore = 60;

// Plays one of the scripts beside this test on a fresh saved game, with the mini-games' random
// numbers seeded, and keeps what the game saved. The game's singletons live as long as the process,
// so each test needs a process of its own, as ctest runs them (by hand: --gtest_filter).
class ArcadeScriptTest : public testing::Test {
protected:
    void SetUp() override {
        // Past the tutorial, in the living room, with today's gift collected.
        ASSERT_TRUE(testing_support::SavedGame::pastTheTutorial()
                        .set(savedstate::COIN_AMOUNT, kCoinsBefore)
                        .set(savedstate::EXP, kExperienceBefore)
                        .set(savedstate::FUN_INDICATOR, kFunBefore)
                        .caughtUpAt(kStart)
                        .writeTo(folder.data()));
    }

    void play(const std::string& scriptName, int seed) {
        {
            desktop::Options options;
            options.seeded = true;
            options.seed = seed;
            testing_support::InProcessGame game(folder, kStart, options);
            ASSERT_TRUE(game.start());
            game.play(desktop::loadScript((fs::path(TOBBLE_TEST_FIXTURES).parent_path() / scriptName).string()));
        }
        saved = folder.dataFile();
        highScores = folder.dataFile("HighScores.plist");
        ASSERT_TRUE(saved);
        ASSERT_TRUE(highScores);
    }
    int savedInt(const std::string& key) const { return std::stoi(saved->stringForKey(key)); }
    void expectScreenshots(std::initializer_list<const char*> names) const {
        for (const char* name : names) EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
    }

    const testing_support::GameFolder folder{"arcade"};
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

/*
 * Drives the shared LevelData through changes of experience and checks the level, its bounds, the
 * coins due for passed levels and what survives a restart. Tables come from fixture packages
 * through levelsWithTablesOf, called once a sandboxed store is in place. The level follows setExp
 * at once, while the change, the level-up and its coins are measured against the level
 * acknowledged by the last updateLevelHistoryData. The last test leaves LevelData's state aside
 * and walks the package's own tables entry by entry.
 */
#include <gtest/gtest.h>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "game/app/SavedState.h"
#include "game/logic/LevelData.h"
#include "tests/game/logic/LevelTables.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using logic::LevelData;

class LevelDataTest : public testing::Test {
protected:
    // Declared before levels because members are built in this order: the store has to be the
    // sandbox's before levelsWithTablesOf calls loadData.
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    LevelData& levels = levelsWithTablesOf("levels");  // 1: 0, 2: 100, 3: 250; coins 10, 20, 40
};

TEST_F(LevelDataTest, EmptyStoreStartsAtLevelZeroWithNoExperience) {
    EXPECT_EQ(levels.getLevel(), 0);
    EXPECT_EQ(levels.getExp(), 0);
    EXPECT_FALSE(levels.isLevelChanged());
}

TEST_F(LevelDataTest, LevelIsTheLastThresholdReached) {
    // The pairs sit on both sides of each threshold: 99 is still level 1 and 100 is level 2, 249
    // is level 2 and 250 is level 3. Past the last threshold the level stays at 3.
    const std::pair<int, int> expToLevel[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {2000000000, 3}};
    for (auto [exp, level] : expToLevel) {
        levels.setExp(exp);
        EXPECT_EQ(levels.getLevel(), level) << "experience " << exp;
    }
}

TEST_F(LevelDataTest, ExperienceStaysWithinItsRange) {
    levels.setExp(LevelData::EXP_UPPER_BOUND - 5);
    levels.increaseExp(10);
    EXPECT_EQ(levels.getExp(), LevelData::EXP_UPPER_BOUND);
    // The largest int on top of a positive bound does not fit an int, so limiting the result of a
    // plain int addition would come too late.
    levels.increaseExp(2147483647);
    EXPECT_EQ(levels.getExp(), LevelData::EXP_UPPER_BOUND);
    levels.setExp(30);
    levels.decreaseExp(31);
    EXPECT_EQ(levels.getExp(), 0);
    // Taking away a negative amount adds, here from 0 up to the bound. The smallest int has no
    // positive counterpart, so simply negating it would overflow.
    levels.decreaseExp(-2147483647 - 1);
    EXPECT_EQ(levels.getExp(), LevelData::EXP_UPPER_BOUND);
}

TEST_F(LevelDataTest, SeveralLevelsAtOncePayEveryLevelPassed) {
    levels.setExp(0);
    levels.updateLevelHistoryData();  // acknowledged at level 1
    levels.increaseExp(300);
    EXPECT_EQ(levels.getLevel(), 3);
    EXPECT_TRUE(levels.isLevelUp());
    // Levels 2 and 3 were passed since the acknowledgement at level 1, so 20 and 40 are due and
    // level 1's 10 is not.
    EXPECT_EQ(levels.getCoinsForLevelUp(), 20 + 40);

    levels.updateLevelHistoryData();
    EXPECT_FALSE(levels.isLevelChanged());
    EXPECT_FALSE(levels.isLevelUp());
    EXPECT_EQ(levels.getCoinsForLevelUp(), 0);
}

TEST_F(LevelDataTest, FirstLevelFromAFreshStartPaysItsOwnCoins) {
    // No experience is set here: 0 already reaches level 1's threshold of 0, and check() is what
    // brings the level up to date.
    levels.check();
    EXPECT_EQ(levels.getLevel(), 1);
    EXPECT_EQ(levels.getCoinsForLevelUp(), 10);
}

TEST_F(LevelDataTest, LevelGoingDownIsAChangeWithoutPayment) {
    levels.setExp(260);
    levels.updateLevelHistoryData();
    levels.setExp(120);
    EXPECT_EQ(levels.getLevel(), 2);
    EXPECT_TRUE(levels.isLevelChanged());
    EXPECT_FALSE(levels.isLevelUp());
    EXPECT_EQ(levels.getCoinsForLevelUp(), 0);
}

TEST_F(LevelDataTest, BoundsOfTheCurrentAndNextLevel) {
    levels.setExp(150);
    EXPECT_EQ(levels.getExpBoundCurrentLevel(), 100);
    EXPECT_EQ(levels.getExpBoundNextLevel(), 250);
    levels.setExp(900);  // the last level: both bounds are its own
    EXPECT_EQ(levels.getExpBoundCurrentLevel(), 250);
    EXPECT_EQ(levels.getExpBoundNextLevel(), 250);
}

TEST_F(LevelDataTest, SavedFieldsComeBackAfterARestart) {
    levels.setExp(0);
    levels.updateLevelHistoryData();
    levels.setExp(130);
    levels.saveData();
    sandbox.restart();
    // Read through savedstate and not through levels, whose fields would hold these values whether
    // or not they had been stored.
    EXPECT_EQ(savedstate::get(savedstate::LEVEL), 2);
    EXPECT_EQ(savedstate::get(savedstate::LAST_LEVEL), 1);
    EXPECT_EQ(savedstate::get(savedstate::EXP), 130);

    // Overwrites the fields in memory, the acknowledged level included, so that the values below
    // can only come from loadData.
    levels.setExp(0);
    levels.updateLevelHistoryData();
    levels.loadData();
    EXPECT_EQ(levels.getLevel(), 2);
    EXPECT_EQ(levels.getExp(), 130);
    EXPECT_TRUE(levels.isLevelUp());
}

TEST(LevelDataTablesTest, EntriesThatAreNotThresholdsAreSkippedAndOddKeysReadAsZero) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    // 1: "10", first: "20", 2: <integer> 30, 3: "50"; no coin table.
    LevelData& levels = levelsWithTablesOf("oddlevels");
    levels.setExp(5);
    EXPECT_EQ(levels.getLevel(), 0) << "below the first threshold the level stays";
    // 25 reaches both 10 and 20. The last one reached decides, and its key is "first", so the
    // level is 0 and not 1.
    levels.setExp(25);
    EXPECT_EQ(levels.getLevel(), 0) << "a key without digits is level 0";
    // Had the integer entry counted, 40 would have reached its 30 and given level 2.
    levels.setExp(40);
    EXPECT_EQ(levels.getLevel(), 0) << "the integer entry is no threshold";
    levels.setExp(50);
    EXPECT_EQ(levels.getLevel(), 3);
    EXPECT_TRUE(levels.isLevelUp());
    EXPECT_EQ(levels.getCoinsForLevelUp(), 0) << "no coin table, no coins";
}

TEST(LevelDataTablesTest, WithoutTablesTheLevelNeverChanges) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    LevelData& levels = levelsWithTablesOf("missing");
    levels.setExp(5000);
    EXPECT_EQ(levels.getLevel(), 0);
    EXPECT_EQ(levels.getExpBoundCurrentLevel(), 0);
    EXPECT_EQ(levels.getExpBoundNextLevel(), 0);
}

// The package's own curve: the walk stops at the first threshold above the experience, so the
// file must list the levels in order with rising thresholds, each with its coins.
TEST(LevelCurveTest, PackageTablesListAtLeastFortyLevelsInOrder) {
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    engine::Dictionary* thresholds = engine::plist::dictionaryFromFile(LevelData::LEVEL_TABLE_FILE);
    engine::Dictionary* coins = engine::plist::dictionaryFromFile(LevelData::COIN_TABLE_FILE);
    ASSERT_TRUE(thresholds && coins);
    ASSERT_GE(thresholds->size(), 40u);
    // The loop moves the coin iterator along with the thresholds without checking for its end, so
    // the sizes have to match before it starts.
    ASSERT_EQ(coins->size(), thresholds->size());

    int level = 0;
    // -1 lets the first threshold be 0 and still count as rising. Coins may repeat from one level
    // to the next, thresholds may not.
    int previousThreshold = -1;
    int previousCoins = 0;
    auto coin = coins->begin();
    for (const engine::Dictionary::Entry& entry : *thresholds) {
        ++level;
        EXPECT_EQ(entry.key, std::to_string(level));
        EXPECT_TRUE(entry.value.isString()) << entry.key;
        EXPECT_GT(entry.value.asInt(), previousThreshold) << entry.key;
        previousThreshold = entry.value.asInt();
        EXPECT_EQ(coin->key, entry.key);
        EXPECT_GE(coin->value.asInt(), previousCoins) << entry.key;
        EXPECT_GT(coin->value.asInt(), 0) << entry.key;
        previousCoins = coin->value.asInt();
        ++coin;
    }
    EXPECT_EQ(thresholds->find("1")->asInt(), 0) << "a new pet is level 1";
}

}  // namespace

/*
 * Checks how stored settings are read, written and defaulted. The vote over repeated reads is
 * tested on its own, fed by a scripted reader instead of a store. The store tests write through
 * UserDefaults or the typed savedstate keys, then restart the sandbox and read again, so that a
 * value kept only in memory would be noticed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/SettingsStore.h"
#include "game/app/SavedState.h"
#include "game/app/UserDefaults.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using utility::UserDefaults;

// Reads that come back as `count` times `value`, for each run in turn, then repeat from the start.
std::function<int()> scriptedReads(std::vector<std::pair<int, int>> runs, int* calls) {
    std::vector<int> sequence;
    for (auto [value, count] : runs) sequence.insert(sequence.end(), count, value);
    // The index wraps, so {5,1},{7,1} gives 5, 7, 5, 7 and so on. The sequence is copied into the
    // function, but calls is only pointed to and must outlive it. An empty sequence would divide
    // by zero, so at least one run needs a positive count.
    return [sequence, calls] { return sequence[(*calls)++ % sequence.size()]; };
}

struct MajorityCase {
    std::vector<std::pair<int, int>> runs;
    int expected;
};

class MajorityReadTest : public testing::TestWithParam<MajorityCase> {};

TEST_P(MajorityReadTest, MostFrequentValueWinsAndTiesGoToTheSmallest) {
    int calls = 0;
    EXPECT_EQ(UserDefaults::majorityRead(scriptedReads(GetParam().runs, &calls)), GetParam().expected);
    // Counting the calls shows that the vote does not stop early, even once a value can no longer
    // be beaten.
    EXPECT_EQ(calls, UserDefaults::READ_COUNT);
}

// A tie arises only when the reads cover whole rounds of the script: {7,50},{5,50} repeats after
// 100 reads, {5,1},{7,1} after 2.
INSTANTIATE_TEST_SUITE_P(Reads, MajorityReadTest,
                         testing::Values(MajorityCase{{{5, 60}, {7, 40}}, 5},  // clear majority
                                         MajorityCase{{{7, 40}, {5, 60}}, 5},  // order does not matter
                                         MajorityCase{{{7, 50}, {5, 50}}, 5},  // tie: smaller wins
                                         MajorityCase{{{5, 1}, {7, 1}}, 5},    // alternating tie
                                         MajorityCase{{{9, 40}, {3, 30}, {4, 30}}, 9},  // plurality, not half
                                         MajorityCase{{{-2, 40}, {8, 40}, {1, 20}}, -2},
                                         MajorityCase{{{42, 1}}, 42}));

class UserDefaultsStoreTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox;
};

TEST_F(UserDefaultsStoreTest, MissingKeyGivesTheDefault) {
    EXPECT_EQ(UserDefaults::getIntegerForKey("never written", -17), -17);
}

TEST_F(UserDefaultsStoreTest, WrittenValueIsReadBackAndAlreadyOnDisk) {
    UserDefaults::setIntegerForKey("logicCoinsCoinAmount", 4321);
    EXPECT_EQ(UserDefaults::getIntegerForKey("logicCoinsCoinAmount", 200), 4321);
    // After this the number has to come from storage; 200 would mean it was lost.
    sandbox.restart();
    EXPECT_EQ(UserDefaults::getIntegerForKey("logicCoinsCoinAmount", 200), 4321);
}

TEST_F(UserDefaultsStoreTest, EveryTypedWriteIsFlushedAtOnce) {
    savedstate::set(savedstate::TUTORIAL_STAGE, 6);
    savedstate::set(savedstate::TUTORIAL_COMPLETED, true);
    // 1200.5 and 12.25 are exact in binary, so float and double can be compared with plain
    // equality after the round trip.
    savedstate::set(savedstate::SLEEP_COEFFICIENT, 1200.5f);
    savedstate::set(savedstate::FUN_INDICATOR, 12.25);
    savedstate::set(savedstate::CHARACTER_NAME, "Пушок");
    sandbox.restart();
    EXPECT_EQ(savedstate::get(savedstate::TUTORIAL_STAGE), 6);
    EXPECT_TRUE(savedstate::get(savedstate::TUTORIAL_COMPLETED));
    EXPECT_EQ(savedstate::get(savedstate::SLEEP_COEFFICIENT), 1200.5f);
    EXPECT_EQ(savedstate::get(savedstate::FUN_INDICATOR), 12.25);
    EXPECT_EQ(savedstate::get(savedstate::CHARACTER_NAME), "Пушок");
}

TEST_F(UserDefaultsStoreTest, EmptyStoreReadsTheTableDefaults) {
    EXPECT_EQ(savedstate::get(savedstate::COIN_AMOUNT), 200);
    EXPECT_EQ(savedstate::get(savedstate::CHARACTER_NAME), "Tobble");
    EXPECT_EQ(savedstate::get(savedstate::LAST_TIME_DAILY_REWARD_GIVEN), -1);
    EXPECT_EQ(savedstate::get(savedstate::LAST_LOCATION), 1);
    EXPECT_EQ(savedstate::get(savedstate::SERVICE_UPDATE_PERIOD), 30000);
    EXPECT_EQ(savedstate::get(savedstate::SLEEP_COEFFICIENT), 10.0f);
    EXPECT_EQ(savedstate::get(savedstate::HEALTH_INDICATOR), 100.0);
    EXPECT_TRUE(savedstate::get(savedstate::SOUNDS_ON));
    EXPECT_FALSE(savedstate::get(savedstate::TUTORIAL_COMPLETED));
    EXPECT_EQ(savedstate::get(savedstate::SHOP_ITEM_LOCKED_COINS), 1000);
    EXPECT_FALSE(
        engine::SettingsStore::shared().hasKey(savedstate::COIN_AMOUNT.name));  // reads write nothing
}

TEST(GoodStockKeyTest, JoinsCategoryAndNameWithAnUnderscore) {
    EXPECT_EQ(savedstate::goodStockKey("CONSUMABLE_POTIONS", "Elixir"), "CONSUMABLE_POTIONS_Elixir");
    // The underscore stays even when the name is empty.
    EXPECT_EQ(savedstate::goodStockKey("CONSUMABLE_FOOD_FRUITS", ""), "CONSUMABLE_FOOD_FRUITS_");
}

}  // namespace

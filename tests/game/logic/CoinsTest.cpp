/*
 * Checks the coin balance, its limits, its tie to experience and when it is stored. A Coins object
 * works on a balance in memory: increase() stops at the upper bound, decrease() stops at zero and
 * feeds the level data, and set() takes what it is given. A new object reads the store and brings
 * what it finds within the bounds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/app/SavedState.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "tests/game/logic/LevelTables.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using logic::Coins;

class CoinsTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox{TOBBLE_PACKAGE_DIR};
    // Refers to the level data that decrease() adds to, so a test can watch the experience change.
    logic::LevelData& levels = levelsWithTablesOf("levels");
    Coins coins;
};

TEST_F(CoinsTest, FreshStoreHoldsTwoHundred) { EXPECT_EQ(coins.getCoinAmount(), 200); }

TEST_F(CoinsTest, IncreaseStopsAtTheUpperBound) {
    coins.set(Coins::UPPER_BOUND - 1);
    coins.increase(5);
    EXPECT_EQ(coins.getCoinAmount(), Coins::UPPER_BOUND);
    // This is the largest 32-bit int; a plain int sum with the balance would overflow before it
    // could be capped.
    coins.increase(2147483647);
    EXPECT_EQ(coins.getCoinAmount(), Coins::UPPER_BOUND);
}

TEST_F(CoinsTest, SpendingGivesATenthAsExperienceAndNeverGoesBelowZero) {
    struct Case {
        int balance, spent, balanceAfter, experience;
    };
    // Experience is a tenth of the amount asked for, rounded down: 25 gives 2 and 9 gives 0.
    // Spending 150 from a balance of 100 still gives 15.
    for (const Case& c :
         {Case{100, 25, 75, 2}, Case{100, 150, 0, 15}, Case{100, 9, 91, 0}, Case{0, 10, 0, 1}}) {
        coins.set(c.balance);
        levels.setExp(0);
        coins.decrease(c.spent);
        EXPECT_EQ(coins.getCoinAmount(), c.balanceAfter) << c.balance << " - " << c.spent;
        EXPECT_EQ(levels.getExp(), c.experience) << c.balance << " - " << c.spent;
    }
}

TEST_F(CoinsTest, SetTakesAnyValue) {
    coins.set(-5);
    EXPECT_EQ(coins.getCoinAmount(), -5);
    coins.set(5000000);
    EXPECT_EQ(coins.getCoinAmount(), 5000000);
}

TEST_F(CoinsTest, ABalanceOutOfBoundsOnDiskIsReadWithinThem) {
    // The 23-digit rows do not fit a 64-bit integer and must still land on the bound of their
    // sign.
    const std::pair<const char*, int> storedToRead[] = {
        {"<integer>-500</integer>", 0},
        {"<integer>5000000</integer>", Coins::UPPER_BOUND},
        {"<integer>12345678901234567890123</integer>", Coins::UPPER_BOUND},
        {"<integer>-12345678901234567890123</integer>", 0},
        {"<integer>999999</integer>", Coins::UPPER_BOUND},
    };
    for (const auto& [stored, read] : storedToRead) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // restart() has it read.
        std::ofstream(sandbox.folder() / "settings.plist")
            << "<plist><dict><key>" << Coins::SETTINGS_KEY_COIN_AMOUNT << "</key>" << stored
            << "</dict></plist>";
        sandbox.restart();
        EXPECT_EQ(Coins().getCoinAmount(), read) << stored;
    }
}

TEST_F(CoinsTest, BalanceReachesTheStoreOnlyWhenSaved) {
    coins.increase(300);
    // The second object still finds the fresh 200; the 300 lives in the first one alone.
    EXPECT_EQ(Coins().getCoinAmount(), 200);
    coins.saveData();
    sandbox.restart();
    EXPECT_EQ(Coins().getCoinAmount(), 500);
}

}  // namespace

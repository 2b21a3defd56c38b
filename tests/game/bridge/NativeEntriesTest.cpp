/*
 * Checks the bridge entries that credit coins: each pack's amount, the upper bound of the wallet
 * and the immediate write to the settings store. The wallet is a shared object, so each test sets
 * its own starting amount first.
 */
#include <gtest/gtest.h>

#include "engine/data/SettingsStore.h"
#include "game/main/NativeEntries.h"
#include "game/logic/Coins.h"
#include "tests/support/SavedStateSandbox.h"

// The exported JNI names of these entries are checked from a real JVM (tests/jvm).
namespace {

using bridge::CoinPack;

class NativeEntriesTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox;
    logic::Coins& coins = *logic::Coins::shared();
};

TEST_F(NativeEntriesTest, EveryCoinPackCreditsItsCoins) {
    struct Case {
        CoinPack pack;
        int coins;
    };
    const Case cases[] = {
        {CoinPack::Dollar1, 2000},   {CoinPack::Dollar3, 6900},   {CoinPack::Dollar5, 12500},
        {CoinPack::Dollar12, 33600}, {CoinPack::Dollar25, 82500},
    };
    for (const Case& c : cases) {
        // Starting from 100 tells adding from overwriting: Dollar1 has to give 2100, not 2000.
        coins.set(100);
        bridge::onCoinPackBought(c.pack);
        EXPECT_EQ(bridge::coinsOf(c.pack), c.coins);
        EXPECT_EQ(coins.getCoinAmount(), 100 + c.coins) << c.coins;
    }
}

TEST_F(NativeEntriesTest, IncreaseCoinsCreditsTheAmountUpToTheWalletsBound) {
    coins.set(200);
    bridge::increaseCoins(50);
    EXPECT_EQ(coins.getCoinAmount(), 250);

    // Only 1000 coins fit below the bound, so the 82500 of this pack are cut off there.
    coins.set(logic::Coins::UPPER_BOUND - 1000);
    bridge::onCoinPackBought(CoinPack::Dollar25);
    EXPECT_EQ(coins.getCoinAmount(), logic::Coins::UPPER_BOUND);
    bridge::increaseCoins(1);
    EXPECT_EQ(coins.getCoinAmount(), logic::Coins::UPPER_BOUND);
}

// A paid pack must survive a crash right after it: the credit is stored at once.
TEST_F(NativeEntriesTest, CreditedCoinsAreStoredAtOnce) {
    coins.set(10);
    // Saving 10 first gives the store a known value, so the later figures, 10 + 2000 = 2010 and
    // 2010 + 5 = 2015, can come only from the credits.
    coins.saveData();
    bridge::onCoinPackBought(CoinPack::Dollar1);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger(logic::Coins::SETTINGS_KEY_COIN_AMOUNT, -1), 2010);
    bridge::increaseCoins(5);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger(logic::Coins::SETTINGS_KEY_COIN_AMOUNT, -1), 2015);
    EXPECT_EQ(coins.getCoinAmount(), 2015);
}

}  // namespace

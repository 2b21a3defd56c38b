#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/data/SettingsStore.h"
#include "game/app/NativeEntries.h"
#include "game/logic/Coins.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using CoinPackEntry = void (*)(JNIEnv*, jclass);
using IncreaseCoinsEntry = void (*)(JNIEnv*, jclass, jint);

// The host finds the entries by their exported names, so they are looked up the same way.
template <typename Entry>
Entry exported(const char* name) {
    return reinterpret_cast<Entry>(::dlsym(RTLD_DEFAULT, name));
}

class NativeEntriesTest : public testing::Test {
protected:
    testing_support::SavedStateSandbox sandbox;
    logic::Coins& coins = *logic::Coins::shared();
};

TEST_F(NativeEntriesTest, EveryCoinPackEntryCreditsItsPack) {
    struct Case {
        const char* name;
        int coins;
    };
    const Case cases[] = {
        {"Java_com_pexund_Tobble_Tobble_onBuyDollar1", 2000},
        {"Java_com_pexund_Tobble_Tobble_onBuyDollar3", 6900},
        {"Java_com_pexund_Tobble_Tobble_onBuyDollar5", 12500},
        {"Java_com_pexund_Tobble_Tobble_onBuyDollar12", 33600},
        {"Java_com_pexund_Tobble_Tobble_onBuyDollar25", 82500},
    };
    for (const Case& c : cases) {
        const auto entry = exported<CoinPackEntry>(c.name);
        ASSERT_NE(entry, nullptr) << c.name << " is not exported";
        coins.set(100);
        entry(nullptr, nullptr);
        EXPECT_EQ(coins.getCoinAmount(), 100 + c.coins) << c.name;
    }
}

TEST_F(NativeEntriesTest, IncreaseCoinsCreditsTheAmountUpToTheWalletsBound) {
    const auto increaseCoins = exported<IncreaseCoinsEntry>("Java_com_pexund_Tobble_Tobble_increaseCoins");
    ASSERT_NE(increaseCoins, nullptr);
    coins.set(200);
    increaseCoins(nullptr, nullptr, 50);
    EXPECT_EQ(coins.getCoinAmount(), 250);

    coins.set(logic::Coins::UPPER_BOUND - 1000);
    Java_com_pexund_Tobble_Tobble_onBuyDollar25(nullptr, nullptr);
    EXPECT_EQ(coins.getCoinAmount(), logic::Coins::UPPER_BOUND);
    increaseCoins(nullptr, nullptr, 1);
    EXPECT_EQ(coins.getCoinAmount(), logic::Coins::UPPER_BOUND);
}

// A paid pack must survive a crash right after it: the credit is stored at once.
TEST_F(NativeEntriesTest, CreditedCoinsAreStoredAtOnce) {
    coins.set(10);
    coins.saveData();
    Java_com_pexund_Tobble_Tobble_onBuyDollar1(nullptr, nullptr);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger(logic::Coins::SETTINGS_KEY_COIN_AMOUNT, -1), 2010);
    Java_com_pexund_Tobble_Tobble_increaseCoins(nullptr, nullptr, 5);
    EXPECT_EQ(engine::SettingsStore::shared().getInteger(logic::Coins::SETTINGS_KEY_COIN_AMOUNT, -1), 2015);
    EXPECT_EQ(coins.getCoinAmount(), 2015);
}

}  // namespace

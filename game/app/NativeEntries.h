#pragma once

// What the host's native entries do (the phone's host reaches them through its JNI glue, the
// desktop host calls them directly). They change the wallet, so they run on the engine's thread.
namespace bridge {

// Credits `amount` coins (rewarded videos and other gifts of the host); saved at the next save
// point.
void increaseCoins(int amount);

// The coin packs of the store, by their price in dollars.
enum class CoinPack { Dollar1, Dollar3, Dollar5, Dollar12, Dollar25 };
// 2000, 6900, 12500, 33600 and 82500 coins.
int coinsOf(CoinPack pack);
// A purchase the store has confirmed: the pack's coins are credited.
void onCoinPackBought(CoinPack pack);

}  // namespace bridge

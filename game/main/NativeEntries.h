#pragma once

#include "game/app/CoinPack.h"

// What the host's native entries do (the phone's host reaches them through its JNI glue, the
// desktop host calls them directly). They change the wallet, so they run on the engine's thread.
namespace bridge {

// Credits `amount` coins (rewarded videos and other gifts of the host), written to the saved game
// at once.
void increaseCoins(int amount);

// A purchase the store has confirmed: the pack's coins are credited and saved at once, and the
// coin list's balance, while it is shown, says so.
void onCoinPackBought(CoinPack pack);

}  // namespace bridge

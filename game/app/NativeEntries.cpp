/*
 * Both ways of crediting coins end in the shared Coins object; a pack is first turned into its
 * number of coins.
 */
#include "game/app/NativeEntries.h"

#include "game/logic/Coins.h"

namespace bridge {

void increaseCoins(int amount) { logic::Coins::shared()->increase(amount); }

int coinsOf(CoinPack pack) {
    switch (pack) {
        case CoinPack::Dollar1: return 2000;
        case CoinPack::Dollar3: return 6900;
        case CoinPack::Dollar5: return 12500;
        case CoinPack::Dollar12: return 33600;
        case CoinPack::Dollar25: return 82500;
    }
    // A value outside the enumerators is worth 0 coins.
    return 0;
}

void onCoinPackBought(CoinPack pack) { logic::Coins::shared()->increase(coinsOf(pack)); }

}  // namespace bridge

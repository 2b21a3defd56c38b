#pragma once

namespace bridge {

// The coin packs of the store, by their price in dollars, and the coins of a rewarded video.
enum class CoinPack { Dollar1, Dollar3, Dollar5, Dollar12, Dollar25 };

// 2000, 6900, 12500, 33600 and 82500 coins.
constexpr int coinsOf(CoinPack pack) {
    switch (pack) {
        case CoinPack::Dollar1: return 2000;
        case CoinPack::Dollar3: return 6900;
        case CoinPack::Dollar5: return 12500;
        case CoinPack::Dollar12: return 33600;
        case CoinPack::Dollar25: return 82500;
    }
    return 0;
}

// What the host pays for a rewarded video watched to the end; the free-coins screen names it.
inline constexpr int REWARDED_VIDEO_COINS = 50;

}  // namespace bridge

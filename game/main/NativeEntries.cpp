#include "game/main/NativeEntries.h"

#include <string>

#include "engine/scene/Label.h"
#include "game/logic/Coins.h"
#include "game/shop/ShopCoinsListLayer.h"

namespace bridge {
namespace {

// Coins the host gives are written to the saved game at once: a purchase that was paid for must
// survive a crash before the next save point.
void credit(int coins) {
    logic::Coins* wallet = logic::Coins::shared();
    wallet->increase(coins);
    wallet->saveData();
}

}  // namespace

void increaseCoins(int amount) { credit(amount); }

// A confirmed pack also shows on the coin list while it is open.
void onCoinPackBought(CoinPack pack) {
    credit(coinsOf(pack));
    if (engine::Label* balance = shop::ShopCoinsListLayer::sCoinSpriteButtonLabel) {
        balance->setString(std::to_string(logic::Coins::shared()->getCoinAmount()));
    }
}

}  // namespace bridge

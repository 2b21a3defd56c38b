#include "game/app/NativeEntries.h"

#include <string>

#include "engine/scene/Label.h"
#include "game/logic/Coins.h"
#include "game/shop/ShopCoinsListLayer.h"

namespace {

// Coins the host gives are written to the saved game at once: a purchase that was paid for must
// survive a crash before the next save point.
void credit(int coins) {
    logic::Coins* wallet = logic::Coins::shared();
    wallet->increase(coins);
    wallet->saveData();
}

// A confirmed coin pack also shows on the coin list while it is open.
void creditCoinPack(int coins) {
    credit(coins);
    if (engine::Label* balance = shop::ShopCoinsListLayer::sCoinSpriteButtonLabel) {
        balance->setString(std::to_string(logic::Coins::shared()->getCoinAmount()));
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_increaseCoins(JNIEnv* /*env*/, jclass /*hostClass*/,
                                                                   jint amount) {
    credit(amount);
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar1(JNIEnv*, jclass) { creditCoinPack(2000); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar3(JNIEnv*, jclass) { creditCoinPack(6900); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar5(JNIEnv*, jclass) { creditCoinPack(12500); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar12(JNIEnv*, jclass) { creditCoinPack(33600); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar25(JNIEnv*, jclass) { creditCoinPack(82500); }
}

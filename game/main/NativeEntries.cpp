#include "game/main/NativeEntries.h"

#include "game/logic/Coins.h"

namespace {

void creditCoinPack(int coins) { logic::Coins::shared()->increase(coins); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_increaseCoins(JNIEnv* /*env*/, jclass /*hostClass*/,
                                                                   jint amount) {
    logic::Coins::shared()->increase(amount);
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar1(JNIEnv*, jclass) { creditCoinPack(2000); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar3(JNIEnv*, jclass) { creditCoinPack(6900); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar5(JNIEnv*, jclass) { creditCoinPack(12500); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar12(JNIEnv*, jclass) { creditCoinPack(33600); }
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar25(JNIEnv*, jclass) { creditCoinPack(82500); }
}

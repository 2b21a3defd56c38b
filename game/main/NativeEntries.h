#pragma once

#include <jni.h>

// The functions the host calls into the library, under the JNI names of its class
// com.pexund.Tobble.Tobble. They change the wallet, so the host calls them on the engine's thread.
extern "C" {

// Credits `amount` coins (rewarded videos and other gifts of the host).
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_increaseCoins(JNIEnv* env, jclass hostClass,
                                                                   jint amount);

// A coin pack the store has confirmed: 2000, 6900, 12500, 33600 and 82500 coins.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar1(JNIEnv* env, jclass hostClass);
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar3(JNIEnv* env, jclass hostClass);
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar5(JNIEnv* env, jclass hostClass);
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar12(JNIEnv* env, jclass hostClass);
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar25(JNIEnv* env, jclass hostClass);
}

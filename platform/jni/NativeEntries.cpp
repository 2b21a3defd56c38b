// The library's exported entries for the phone's Java host: the load hook, the renderer's and the
// activity's calls (class com.pexund.Tobble.TobbleRenderer) and the host class's own
// (com.pexund.Tobble.Tobble). The host makes every call on its GL thread, the engine's thread.
#include "game/main/NativeEntries.h"

#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/embedded/FrameClock.h"
#include "platform/jni/JniHost.h"
#include "platform/embedded/EmbeddedRuntime.h"

namespace {

// Kept for the whole process: the VM may call in until it ends.
embedded::EmbeddedRuntime& runtime() {
    // Built on the first call from any entry. Since only a pointer is static, no destructor runs
    // when the process exits.
    static auto* instance = new embedded::EmbeddedRuntime;
    return *instance;
}

// Copies a Java string into one the library owns. A null reference gives an empty string, and so
// does a failed GetStringUTFChars, which returns null when memory runs out.
std::string utf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string copy(chars);
    // The VM's buffer must be given back after each successful get, and the copy has to be made
    // before that.
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

// Joins three parallel Java arrays into one list, where index i in each array describes the same
// finger. If one of the arrays is null the list is empty.
std::vector<engine::FrameTouch> fingers(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return {};
    // The shortest array sets the count, because asking for a region past an array's end raises a
    // Java exception. Lengths of 3, 2 and 2 give two touches.
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> idValues(static_cast<std::size_t>(count));
    std::vector<jfloat> xValues(idValues.size()), yValues(idValues.size());
    // The region calls copy into the vectors, so nothing is pinned in the VM and nothing needs
    // releasing afterwards.
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    std::vector<engine::FrameTouch> touches;
    for (std::size_t i = 0; i < idValues.size(); ++i)
        touches.push_back({idValues[i], {xValues[i], yValues[i]}});
    return touches;
}

}  // namespace

extern "C" {

// The VM calls this when the library is loaded, before Java code can reach the other entries, so
// the bridge has its host by the time they run. The host object is kept for good, as the bridge
// goes on using it. The returned value names the JNI version the library needs; one that the VM
// does not know makes loading fail.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static auto* host = new phone::JniHost(vm);
    bridge::setHost(host);
    return JNI_VERSION_1_4;
}

// --- the renderer and the activity

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeSetEnvironment(JNIEnv* env, jclass,
                                                                                  jstring packageRoot,
                                                                                  jstring writablePath,
                                                                                  jstring languageCode,
                                                                                  jfloat dotsPerInch) {
    // The Java strings are copied here, so the environment holds no references into the VM once
    // the call is over.
    runtime().setEnvironment(
        {utf8(env, packageRoot), utf8(env, writablePath), utf8(env, languageCode), dotsPerInch});
}

// The VM finds these functions by name, built from the package, the class and the method. Renaming
// either side alone makes the Java call fail with an UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    runtime().surfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeRender(JNIEnv*, jclass) {
    // The step comes from the shared frame clock, not from the host, so each call here also marks
    // the point the next frame is measured from.
    runtime().drawFrame(embedded::FrameClock::shared().secondsSincePreviousFrame());
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                jfloat x, jfloat y) {
    // Begin and end report a single finger as plain values, wrapped here into a list of one. Move
    // and cancel bring arrays, which go through fingers.
    runtime().touches(engine::TouchPhase::Began, {{id, {x, y}}});
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                              jfloat x, jfloat y) {
    runtime().touches(engine::TouchPhase::Ended, {{id, {x, y}}});
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeTouchesMove(JNIEnv* env, jclass,
                                                                               jintArray ids, jfloatArray xs,
                                                                               jfloatArray ys) {
    runtime().touches(engine::TouchPhase::Moved, fingers(env, ids, xs, ys));
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeTouchesCancel(JNIEnv* env, jclass,
                                                                                 jintArray ids,
                                                                                 jfloatArray xs,
                                                                                 jfloatArray ys) {
    runtime().touches(engine::TouchPhase::Cancelled, fingers(env, ids, xs, ys));
}

JNIEXPORT jboolean JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeKeyDown(JNIEnv*, jclass,
                                                                               jint keyCode) {
    // The answer tells the Java side whether the game took the key.
    return runtime().keyDown(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeOnPause(JNIEnv*, jclass) {
    runtime().pause();
    // The clock that nativeRender reads is restarted once the runtime has been paused; resuming
    // leaves it alone.
    embedded::FrameClock::shared().restart();
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_TobbleRenderer_nativeOnResume(JNIEnv*, jclass) {
    runtime().resume();
}

// --- the host class: coins from the host and confirmed coin packs

JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_increaseCoins(JNIEnv*, jclass, jint amount) {
    // The amount is passed on as the host gave it.
    bridge::increaseCoins(amount);
}

// Each pack has an entry of its own without arguments, so the method name alone says what was
// bought. Another pack needs a new CoinPack value, a new export here and a matching native method
// in the Java class.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar1(JNIEnv*, jclass) {
    bridge::onCoinPackBought(bridge::CoinPack::Dollar1);
}
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar3(JNIEnv*, jclass) {
    bridge::onCoinPackBought(bridge::CoinPack::Dollar3);
}
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar5(JNIEnv*, jclass) {
    bridge::onCoinPackBought(bridge::CoinPack::Dollar5);
}
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar12(JNIEnv*, jclass) {
    bridge::onCoinPackBought(bridge::CoinPack::Dollar12);
}
JNIEXPORT void JNICALL Java_com_pexund_Tobble_Tobble_onBuyDollar25(JNIEnv*, jclass) {
    bridge::onCoinPackBought(bridge::CoinPack::Dollar25);
}
}

// The Java test host's native helper: a GL surface with no display (an EGL pbuffer on Mesa) and
// looks into the game through the phone library it shares the process with.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/logic/Coins.h"
#include "platform/embedded/FrameClock.h"

namespace {

// These handles are the state that createSurface, readPixels and destroySurface share; the EGL_NO_
// values mark what has not been made. destroySurface resets the surface and the context but leaves
// gDisplay, so a later createSurface reuses the initialised display.
EGLDisplay gDisplay = EGL_NO_DISPLAY;
EGLSurface gSurface = EGL_NO_SURFACE;
EGLContext gContext = EGL_NO_CONTEXT;

// Keeps a display only once eglInitialize has accepted it. After a failure gDisplay is still
// EGL_NO_DISPLAY, so the next call tries again from the start.
EGLDisplay display() {
    if (gDisplay != EGL_NO_DISPLAY) return gDisplay;
    // An extension's function has to be looked up at run time. With it the surfaceless Mesa
    // platform is asked for, which needs no window system; a null pointer falls back to the
    // default display.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay found = getPlatformDisplay
                           ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                           : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (found != EGL_NO_DISPLAY && eglInitialize(found, nullptr, nullptr)) gDisplay = found;
    return gDisplay;
}

}  // namespace

extern "C" {

// Makes a pbuffer of the given size and a GLES 2 context, and leaves them current on the calling
// thread. EGL binds a context to a thread, so drawing and readPixels have to happen on that same
// thread.
JNIEXPORT jboolean JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_createSurface(JNIEnv*, jclass,
                                                                                   jint width, jint height) {
    const EGLDisplay shown = display();
    // eglBindAPI sets the calling thread's client API, which decides what kind of context
    // eglCreateContext makes below, so it has to come first.
    if (shown == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API)) return JNI_FALSE;
    // Name and value pairs, closed by EGL_NONE. The sizes are minimums, so a match may have more
    // bits. Without alpha bits in the surface, glReadPixels would report every pixel as opaque.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is checked as well as the
    // result.
    if (!eglChooseConfig(shown, configAttributes, &config, 1, &configs) || configs < 1) return JNI_FALSE;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    gSurface = eglCreatePbufferSurface(shown, config, surfaceAttributes);
    // Without this attribute EGL makes a context for OpenGL ES 1, which has no shaders.
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    gContext = eglCreateContext(shown, config, EGL_NO_CONTEXT, contextAttributes);
    // Checked only after both attempts: if one of the two failed, the other stays in its global,
    // where destroySurface finds and frees it.
    if (gSurface == EGL_NO_SURFACE || gContext == EGL_NO_CONTEXT) return JNI_FALSE;
    return eglMakeCurrent(shown, gSurface, gSurface, gContext) ? JNI_TRUE : JNI_FALSE;
}

// Frees whatever createSurface managed to make, even half of it. A second call finds both handles
// reset and destroys nothing more.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_destroySurface(JNIEnv*, jclass) {
    if (gDisplay == EGL_NO_DISPLAY) return;
    // Released first, because EGL puts off destroying a context or surface for as long as it is
    // current on a thread.
    eglMakeCurrent(gDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (gContext != EGL_NO_CONTEXT) eglDestroyContext(gDisplay, gContext);
    if (gSurface != EGL_NO_SURFACE) eglDestroySurface(gDisplay, gSurface);
    gContext = EGL_NO_CONTEXT;
    gSurface = EGL_NO_SURFACE;
}

// Reads the current surface and returns it as Java colours, 0xAARRGGBB, with the top row first. It
// needs the context of createSurface to be current and sizes that are not negative, since both are
// cast to an unsigned type.
JNIEXPORT jintArray JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_readPixels(JNIEnv* env, jclass,
                                                                                 jint width, jint height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> rgba(count * 4);
    // Rows are packed without padding, which the index arithmetic below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> argb(count);
    // Turns the picture over: with height 3, row 0 of the result comes from GL's row 2, and row 2
    // from GL's row 0.
    for (jint y = 0; y < height; ++y) {
        // GL's rows start at the bottom.
        const std::size_t from = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
        const std::size_t to = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (jint x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[(from + static_cast<std::size_t>(x)) * 4];
            // Opaque red arrives as the bytes 255, 0, 0, 255 and becomes 0xFFFF0000. The shifts
            // are done unsigned, because 255 << 24 does not fit a signed int.
            argb[to + static_cast<std::size_t>(x)] =
                static_cast<jint>((std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                                  (std::uint32_t{p[1]} << 8) | p[2]);
        }
    }
    // On failure NewIntArray returns null with an OutOfMemoryError pending; the copy is then
    // skipped and Java gets the exception.
    jintArray array = env->NewIntArray(static_cast<jsize>(count));
    if (array) env->SetIntArrayRegion(array, 0, static_cast<jsize>(count), argb.data());
    return array;
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_fixFrameStep(JNIEnv*, jclass, jfloat seconds) {
    embedded::FrameClock::shared().fixStep(seconds);
}

JNIEXPORT jint JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_tutorialStage(JNIEnv*, jclass) {
    return savedstate::get(savedstate::TUTORIAL_STAGE);
}

JNIEXPORT jint JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_coins(JNIEnv*, jclass) {
    return logic::Coins::shared()->getCoinAmount();
}

// Makes the game's calls to the host with fixed arguments in a fixed order. It returns nothing, so
// what arrived has to be checked on the Java side.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_callEveryHostMethod(JNIEnv*, jclass) {
    vibrate(300);
    // Four pixels, 2 × 2: red, green, blue, white.
    const std::array<int, 4> picture{static_cast<int>(0xFFFF0000), static_cast<int>(0xFF00FF00),
                                     static_cast<int>(0xFF0000FF), static_cast<int>(0xFFFFFFFF)};
    // The pointer carries no length, so width times height must match the four ints of the array.
    SaveScreen(picture.data(), 2, 2);
    ShareScreenImage(picture.data(), 2, 2);
    // The escapes are the four UTF-8 bytes of U+1F389. JNI's modified UTF-8 writes such a
    // character as two surrogates of three bytes each, so this text tells the two encodings apart.
    ShareText("Мой рекорд: 120 \xF0\x9F\x8E\x89");
    sendFlurryEvent("TapOnCharacter");
    sendFlurryTimedEvent("PlayMiniGame");
    endFlurryTimedEvent("PlayMiniGame");
    OpenURLsClass().OpenURLForPackage("com.pexund.Xel");
    using bridge::kHostClassDotted, bridge::kHostClassSlashed;
    // The same method is called under both spellings of the host class, with dots and with
    // slashes.
    bridge::callHostVoidMethod(kHostClassDotted, "showOfferWall");
    bridge::callHostVoidMethod(kHostClassSlashed, "showOfferWall");
    bridge::callHostVoidMethod(kHostClassDotted, "showVideoInterstitial");
    bridge::callHostVoidMethod(kHostClassSlashed, "showVideoAd");
    bridge::callHostVoidMethod(kHostClassSlashed, "startUpdaterService");
    for (const char* pack : {"buyDollar1", "buyDollar3", "buyDollar5", "buyDollar12", "buyDollar25"}) {
        bridge::callHostVoidMethod(kHostClassSlashed, pack);
    }
}

// The whole loop runs inside one native call, so JNI local references that an event leaves behind
// pile up until it returns. A count of zero or less sends nothing.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_sendEvents(JNIEnv*, jclass, jint count) {
    for (jint i = 0; i < count; ++i) sendFlurryEvent("Repeat");
}

JNIEXPORT void JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_callWithArgumentsThatDoNotFit(JNIEnv*,
                                                                                               jclass) {
    const std::array<bridge::HostArgument, 1> text{std::string("300")};
    // The signature (I)V wants exactly one int: this call passes a string, the next passes no
    // argument.
    bridge::callHost({bridge::kHostClassDotted, "vibrate", "(I)V"}, text);
    bridge::callHost({bridge::kHostClassDotted, "vibrate", "(I)V"});
}

// A JNIEnv belongs to one thread, and a new std::thread is not attached to the JVM, so the call
// cannot borrow this method's environment. The join means it has finished when Java gets control
// back.
JNIEXPORT void JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_vibrateFromAnotherThread(JNIEnv*, jclass,
                                                                                          jint milliseconds) {
    std::thread caller([milliseconds] { vibrate(milliseconds); });
    caller.join();
}

// The result is kept in a local so that the borrowed characters can be released after their last
// use and before returning. packageId must not be null.
JNIEXPORT jboolean JNICALL Java_com_pexund_Tobble_jvmtest_TestNative_findPackage(JNIEnv* env, jclass,
                                                                                 jstring packageId) {
    const char* id = env->GetStringUTFChars(packageId, nullptr);
    const bool installed = OpenURLsClass().FindPackage(id);
    env->ReleaseStringUTFChars(packageId, id);
    return installed ? JNI_TRUE : JNI_FALSE;
}
}

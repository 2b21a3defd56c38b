package com.pexund.Tobble.jvmtest;

/** The test's own native helper: a headless GL surface, and looks into the running game. */
final class TestNative {
    private TestNative() {}

    /** An EGL pbuffer of that size with a new GLES 2 context, made current on this thread. */
    static native boolean createSurface(int width, int height);

    /** Drops the context and its surface, as a phone does when the activity goes away. */
    static native void destroySurface();

    /** The current frame, one 0xAARRGGBB per pixel, top row first. */
    static native int[] readPixels(int width, int height);

    /** Every frame of the library's renderer counts that many seconds of game time from now on. */
    static native void fixFrameStep(float seconds);

    static native int tutorialStage();

    static native int coins();

    /** The library's own host calls, each with fixed arguments (the driver knows them). */
    static native void callEveryHostMethod();

    /** That many analytics events in one native call. */
    static native void sendEvents(int count);

    /** Vibration asked for with a text, then with nothing, where the signature takes an int. */
    static native void callWithArgumentsThatDoNotFit();

    /** The library's vibration call from a thread the VM does not know. */
    static native void vibrateFromAnotherThread(int milliseconds);

    /** The library's installed-application check. */
    static native boolean findPackage(String packageId);
}

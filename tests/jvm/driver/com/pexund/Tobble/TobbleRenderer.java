package com.pexund.Tobble;

/**
 * The library's entries for the host's renderer and activity, declared as the phone's host
 * declares them. All of them are called on the renderer's thread.
 */
public final class TobbleRenderer {
    /** The host's key code of the back key. */
    public static final int KEYCODE_BACK = 4;

    private TobbleRenderer() {}

    public static native void nativeSetEnvironment(
            String packageRoot, String writablePath, String languageCode, float dotsPerInch);

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}

package com.pexund.Tobble;

/**
 * A host activity class that lacks vibration and most other services: the library must skip what
 * it cannot find and go on.
 */
public final class Tobble {
    private Tobble() {}

    public static void SaveScreen(int[] pixels, int width, int height) {
        HostCalls.record("SaveScreen", pixels, width, height);
    }

    public static void sendFlurryEvent(String name) {
        HostCalls.record("sendFlurryEvent", name);
    }

    public static native void increaseCoins(int amount);

    public static native void onBuyDollar1();

    public static native void onBuyDollar3();

    public static native void onBuyDollar5();

    public static native void onBuyDollar12();

    public static native void onBuyDollar25();
}

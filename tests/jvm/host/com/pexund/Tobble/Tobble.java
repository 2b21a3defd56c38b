package com.pexund.Tobble;

/**
 * The test's host activity class: every static method the library calls, each recording its call,
 * and the library's entries for coins from the host.
 */
public final class Tobble {
    /** The package id that the installed-application check says yes to. */
    private static final String INSTALLED_PACKAGE = "com.pexund.Installed";

    private Tobble() {}

    public static void vibrate(int milliseconds) {
        HostCalls.record("vibrate", milliseconds);
    }

    public static void SaveScreen(int[] pixels, int width, int height) {
        HostCalls.record("SaveScreen", pixels, width, height);
    }

    public static void shareScreenImage(int[] pixels, int width, int height) {
        HostCalls.record("shareScreenImage", pixels, width, height);
    }

    public static void shareText(String text) {
        HostCalls.record("shareText", text);
    }

    public static void sendFlurryEvent(String name) {
        HostCalls.record("sendFlurryEvent", name);
    }

    public static void sendFlurryTimedEvent(String name) {
        HostCalls.record("sendFlurryTimedEvent", name);
    }

    public static void endFlurryTimedEvent(String name) {
        HostCalls.record("endFlurryTimedEvent", name);
    }

    public static void openURL(String url) {
        HostCalls.record("openURL", url);
    }

    public static boolean appInstalledOrNot(String packageId) {
        HostCalls.record("appInstalledOrNot", packageId);
        return INSTALLED_PACKAGE.equals(packageId);
    }

    public static void showOfferWall() {
        HostCalls.record("showOfferWall");
    }

    public static void showVideoInterstitial() {
        HostCalls.record("showVideoInterstitial");
    }

    public static void showVideoAd() {
        HostCalls.record("showVideoAd");
    }

    public static void startUpdaterService() {
        HostCalls.record("startUpdaterService");
    }

    public static void buyDollar1() {
        HostCalls.record("buyDollar1");
    }

    public static void buyDollar3() {
        HostCalls.record("buyDollar3");
    }

    public static void buyDollar5() {
        HostCalls.record("buyDollar5");
    }

    public static void buyDollar12() {
        HostCalls.record("buyDollar12");
    }

    public static void buyDollar25() {
        HostCalls.record("buyDollar25");
    }

    public static native void increaseCoins(int amount);

    public static native void onBuyDollar1();

    public static native void onBuyDollar3();

    public static native void onBuyDollar5();

    public static native void onBuyDollar12();

    public static native void onBuyDollar25();
}

package com.pexund.Tobble.jvmtest;

import com.pexund.Tobble.HostCalls;
import com.pexund.Tobble.Tobble;
import com.pexund.Tobble.TobbleRenderer;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/**
 * Runs the game's phone library inside this JVM as the phone's host would: loads it, gives it a
 * GL surface, starts it through the renderer's entry, steps frames, sends touches and calls its
 * entries, and checks what reaches the host class.
 *
 * <p>Arguments: MODE PACKAGE_DIR SCREENSHOT_DIR. "tutorial" starts a first game and checks the
 * greeting, a surface lost and made again, every host call and the coin entries; "played" starts
 * a saved game past the tutorial and strokes the pet and takes a photo (with a host class that may
 * lack some methods). Prints "N passed, N failed" and exits non-zero on any failure.
 */
public final class JvmDriver {
    private static final int WIDTH = 540, HEIGHT = 960;
    private static final double FRAME_SECONDS = 1.0 / 30;
    // The package id that the test host's installed-application check says yes to.
    private static final String INSTALLED_PACKAGE = "com.pexund.Installed";

    private static int passed, failed;

    private static void check(boolean condition, String what) {
        if (condition) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED: " + what);
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 3) {
            System.err.println("usage: JvmDriver tutorial|played PACKAGE_DIR SCREENSHOT_DIR");
            System.exit(2);
        }
        String mode = args[0];
        Path screenshots = Path.of(args[2]);
        Files.createDirectories(screenshots);
        Path data = Files.createTempDirectory("tobble-jvm-");
        try {
            System.loadLibrary("tobble");
            System.loadLibrary("tobble_jvm_test");
            if (!TestNative.createSurface(WIDTH, HEIGHT)) throw new IllegalStateException("no EGL surface");
            // Game time by frames, not by the wall clock: a busy machine runs the same game.
            TestNative.fixFrameStep((float) FRAME_SECONDS);
            if (mode.equals("played")) writePlayedGame(data);
            TobbleRenderer.nativeSetEnvironment(args[1], data.toString(), "en", 240);
            TobbleRenderer.nativeInit(WIDTH, HEIGHT);
            frames(1.0);
            if (mode.equals("tutorial")) {
                tutorial(data, screenshots);
            } else {
                played(screenshots);
            }
        } finally {
            deleteAll(data);
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    // --- a first game

    private static void tutorial(Path data, Path screenshots) throws IOException {
        check(TestNative.tutorialStage() == 0, "a first game starts at the greeting");
        save(screenshots, "jvm-greeting.png");
        tap(270, 480);
        frames(1.0);
        check(TestNative.tutorialStage() == 1, "OK on the greeting leads to stage 1, was " + TestNative.tutorialStage());

        surfaceLostAndMadeAgain(screenshots);
        everyHostMethod();
        coinEntries();
        otherEntries(data);
    }

    private static void surfaceLostAndMadeAgain(Path screenshots) throws IOException {
        // The room as a pause leaves it (a sick pet stays out of the living room), the surface kept.
        TobbleRenderer.nativeOnPause();
        TobbleRenderer.nativeOnResume();
        frames(0.5);
        int[] before = save(screenshots, "jvm-before-surface-lost.png");
        // What an activity's pause does to its GL surface: the context goes, and the library is
        // told only once a new one is there.
        TobbleRenderer.nativeOnPause();
        TestNative.destroySurface();
        check(TestNative.createSurface(WIDTH, HEIGHT), "a second EGL surface");
        TobbleRenderer.nativeOnResume();
        TobbleRenderer.nativeInit(WIDTH, HEIGHT);
        frames(0.5);
        int[] after = save(screenshots, "jvm-after-surface-made-again.png");
        double alike = shareAlike(before, after);
        check(alike > 0.97, "the new surface shows the same room, " + Math.round(alike * 1000) / 10.0 + "% alike");
        check(shareOf(after, 0xFF000000) < 0.01, "the new surface is not black");
        check(TestNative.tutorialStage() == 1, "the tutorial stays at stage 1 across the lost surface");
    }

    private static void everyHostMethod() {
        HostCalls.clear();
        TestNative.callEveryHostMethod();
        List<String> expected = List.of(
                "vibrate(300)",
                "SaveScreen(int[4], 2, 2)",
                "shareScreenImage(int[4], 2, 2)",
                "shareText(\"Мой рекорд: 120 \uD83C\uDF89\")",
                "sendFlurryEvent(\"TapOnCharacter\")",
                "sendFlurryTimedEvent(\"PlayMiniGame\")",
                "endFlurryTimedEvent(\"PlayMiniGame\")",
                "openURL(\"https://play.google.com/store/apps/details?id=com.pexund.Xel\")",
                "showOfferWall()",
                "showOfferWall()",
                "showVideoInterstitial()",
                "showVideoAd()",
                "startUpdaterService()",
                "buyDollar1()",
                "buyDollar3()",
                "buyDollar5()",
                "buyDollar12()",
                "buyDollar25()");
        List<String> received = HostCalls.all().stream().map(Object::toString).toList();
        check(received.equals(expected), "every host method, in both spellings of the class, got " + received);
        List<HostCalls.Call> saved = HostCalls.of("SaveScreen");
        if (!saved.isEmpty()) {
            int[] pixels = (int[]) saved.get(0).arguments[0];
            check(Arrays.equals(pixels, new int[] {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}),
                    "the picture's pixels reach Java as they were, " + Arrays.toString(pixels));
        }
        // Checked JNI warns once a native call holds more local references than it may.
        HostCalls.clear();
        TestNative.sendEvents(200);
        check(HostCalls.of("sendFlurryEvent").size() == 200, "200 events in one native call");

        HostCalls.clear();
        TestNative.callWithArgumentsThatDoNotFit();
        check(HostCalls.all().isEmpty(), "calls whose arguments do not fit are skipped, got " + HostCalls.all());

        HostCalls.clear();
        TestNative.vibrateFromAnotherThread(120);
        check(HostCalls.all().toString().equals("[vibrate(120)]"),
                "a thread the VM does not know is attached for the call, got " + HostCalls.all());

        HostCalls.clear();
        check(TestNative.findPackage(INSTALLED_PACKAGE), "an installed package is reported installed");
        check(!TestNative.findPackage("com.pexund.Absent"), "another package is not");
        check(HostCalls.all().toString().equals(
                        "[appInstalledOrNot(\"" + INSTALLED_PACKAGE + "\"), appInstalledOrNot(\"com.pexund.Absent\")]"),
                "the check asks the host, got " + HostCalls.all());
    }

    private static void coinEntries() {
        int coins = TestNative.coins();
        Tobble.increaseCoins(50);
        check(TestNative.coins() == coins + 50, "increaseCoins credits 50");
        Object[][] packs = {
            {(Runnable) Tobble::onBuyDollar1, 2000},
            {(Runnable) Tobble::onBuyDollar3, 6900},
            {(Runnable) Tobble::onBuyDollar5, 12500},
            {(Runnable) Tobble::onBuyDollar12, 33600},
            {(Runnable) Tobble::onBuyDollar25, 82500},
        };
        for (Object[] pack : packs) {
            int before = TestNative.coins();
            ((Runnable) pack[0]).run();
            check(TestNative.coins() == before + (int) pack[1], "a coin pack credits " + pack[1]);
        }
    }

    private static void otherEntries(Path data) throws IOException {
        int stage = TestNative.tutorialStage();
        // A finger that the system takes away leaves the game as it was.
        TobbleRenderer.nativeTouchesBegin(3, 270, HEIGHT - 288);
        frames(FRAME_SECONDS);
        TobbleRenderer.nativeTouchesMove(new int[] {3}, new float[] {280}, new float[] {HEIGHT - 300});
        frames(FRAME_SECONDS);
        TobbleRenderer.nativeTouchesCancel(new int[] {3}, new float[] {280}, new float[] {HEIGHT - 300});
        frames(0.3);
        check(TestNative.tutorialStage() == stage, "a cancelled touch changes nothing");

        int coins = TestNative.coins();
        TobbleRenderer.nativeOnPause();
        String settings = Files.readString(data.resolve("settings.plist"), StandardCharsets.UTF_8);
        check(settings.contains("<integer>" + coins + "</integer>"), "the pause saves the wallet of " + coins);
        TobbleRenderer.nativeOnResume();
        frames(0.3);

        // Last: in a room the back key leaves the game.
        check(!TobbleRenderer.nativeKeyDown(82), "the menu key does not go to the game");
        check(TobbleRenderer.nativeKeyDown(TobbleRenderer.KEYCODE_BACK), "the back key goes to the game");
        frames(FRAME_SECONDS);
    }

    // --- a saved game past the tutorial

    private static void played(Path screenshots) throws IOException {
        boolean hostVibrates = hasMethod("vibrate");
        HostCalls.clear();
        // A slow stroke across the pet's middle.
        float y = HEIGHT - 260;
        TobbleRenderer.nativeTouchesBegin(0, 200, y);
        for (int step = 1; step <= 45; step++) {
            frames(FRAME_SECONDS);
            TobbleRenderer.nativeTouchesMove(new int[] {0}, new float[] {200 + step * 140f / 45}, new float[] {y});
        }
        TobbleRenderer.nativeTouchesEnd(0, 340, y);
        frames(0.5);
        List<HostCalls.Call> vibrations = HostCalls.of("vibrate");
        if (hostVibrates) {
            check(!vibrations.isEmpty(), "the purring pet vibrates");
            check(vibrations.stream().allMatch(call -> call.arguments[0].equals(300)), "for 300 ms: " + vibrations);
        } else {
            // The same stroke makes the full host vibrate: here the call was skipped, and any
            // exception left pending would have been thrown at the return of the touch entries.
            check(vibrations.isEmpty(), "a host without vibration is not asked for it");
        }

        // The photo button, then save on the photo screen.
        tap(48, 912);
        frames(1.8);
        save(screenshots, hostVibrates ? "jvm-photo-screen.png" : "jvm-photo-screen-partial-host.png");
        // The buttons have grown in by now: the photo drifted into place within those frames.
        tap(135, 74);
        frames(0.5);
        check(HostCalls.of("sendFlurryEvent").stream().anyMatch(call -> call.arguments[0].equals("EnterInPhoto")),
                "the photo button is reported to analytics: " + HostCalls.all());
        List<HostCalls.Call> saved = HostCalls.of("SaveScreen");
        check(saved.size() == 1, "one photo saved: " + HostCalls.all());
        if (saved.size() == 1) {
            Object[] arguments = saved.get(0).arguments;
            int[] pixels = (int[]) arguments[0];
            int width = (int) arguments[1], height = (int) arguments[2];
            check(width == WIDTH && height == HEIGHT, "the photo is of the frame's size, " + width + " x " + height);
            check(pixels.length == width * height, "one int per pixel");
            check(Arrays.stream(pixels).allMatch(p -> p >>> 24 == 255), "every pixel opaque");
            check(shareOf(pixels, 0xFF000000) < 0.5, "the photo shows the room");
            // As the host receives it: the screen turned by 180 degrees.
            writePng(screenshots.resolve(hostVibrates ? "jvm-saved-photo.png" : "jvm-saved-photo-partial-host.png"),
                    pixels, width, height);
        }
        int[] room = save(screenshots, hostVibrates ? "jvm-room-after-photo.png" : "jvm-room-after-photo-partial-host.png");
        check(shareOf(room, 0xFF000000) < 0.05, "the game goes on drawing the room");
    }

    private static boolean hasMethod(String name) {
        return Arrays.stream(Tobble.class.getDeclaredMethods()).anyMatch(m -> m.getName().equals(name));
    }

    // A saved game past the tutorial, in the living room, with today's gift collected.
    private static void writePlayedGame(Path data) throws IOException {
        long now = System.currentTimeMillis() / 1000;
        String plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                + "<key>tutorialCompleted</key><true/>\n"
                + "<key>LAST_LOCATION</key><integer>1</integer>\n"
                + "<key>SETTING_KEY_LEVEL</key><integer>1</integer>\n"
                + "<key>SETTING_KEY_LAST_LEVEL</key><integer>1</integer>\n"
                + "<key>SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN</key><integer>" + now + "</integer>\n"
                + "<key>UPDATER_SERVICE_LAST_UPDATE_TIME</key><integer>" + now + "</integer>\n"
                + "<key>ENERGY_INDICATOR_DOUBLE</key><real>80</real>\n"
                + "<key>FUN_INDICATOR_DOUBLE</key><real>80</real>\n"
                + "<key>SATIETY_INDICATOR_DOUBLE</key><real>80</real>\n"
                + "<key>HEALTH_INDICATOR_DOUBLE</key><real>80</real>\n"
                + "</dict>\n</plist>\n";
        Files.writeString(data.resolve("settings.plist"), plist, StandardCharsets.UTF_8);
    }

    // --- frames, touches, pictures

    // Frames for that long of game time, as fast as they come.
    private static void frames(double seconds) {
        for (int i = 0; i < Math.max(1, Math.round(seconds / FRAME_SECONDS)); i++) {
            TobbleRenderer.nativeRender();
        }
    }

    // A tap at a point of the 540 × 960 design, y up, as pixels from the top-left corner.
    private static void tap(float x, float y) {
        TobbleRenderer.nativeTouchesBegin(0, x, HEIGHT - y);
        frames(FRAME_SECONDS);
        TobbleRenderer.nativeTouchesEnd(0, x, HEIGHT - y);
        frames(FRAME_SECONDS);
    }

    // Draws a frame, keeps it as a PNG for people to look at and returns its pixels.
    private static int[] save(Path folder, String name) throws IOException {
        TobbleRenderer.nativeRender();
        int[] pixels = TestNative.readPixels(WIDTH, HEIGHT);
        writePng(folder.resolve(name), pixels, WIDTH, HEIGHT);
        return pixels;
    }

    private static void writePng(Path file, int[] pixels, int width, int height) throws IOException {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, width, height, pixels, 0, width);
        ImageIO.write(image, "png", file.toFile());
    }

    // The share of pixels whose channels are all within 24 of each other in the two frames.
    private static double shareAlike(int[] a, int[] b) {
        int alike = 0;
        for (int i = 0; i < a.length; i++) {
            boolean near = true;
            for (int shift = 0; shift < 24; shift += 8) {
                near &= Math.abs(((a[i] >> shift) & 0xFF) - ((b[i] >> shift) & 0xFF)) <= 24;
            }
            if (near) alike++;
        }
        return (double) alike / a.length;
    }

    private static double shareOf(int[] pixels, int color) {
        return (double) Arrays.stream(pixels).filter(p -> p == color).count() / pixels.length;
    }

    private static void deleteAll(Path folder) throws IOException {
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }
}

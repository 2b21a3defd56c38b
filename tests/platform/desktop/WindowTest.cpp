/*
 * Checks when the desktop window counts as background or foreground, and how the built program
 * behaves with and without a display. The lifecycle rules are tested as plain functions of an
 * event, the window's flags and the lock, with no window opened. The last two tests start the real
 * program in a shell and judge it by its exit status and printed text.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/desktop/DesktopProgram.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using desktop::LifecycleChange;
using testing_support::runCommand;

// An event together with the window's flags at that moment. Both are needed, since the same event
// can mean different things for a window in sight and one that is not.
struct WindowEventCase {
    const char* what;
    Uint8 event;
    Uint32 flags;
    bool screenLocked;
    LifecycleChange change;
};

// Focus alone changes nothing. Going out of sight is reported even behind a locked screen, while
// coming back counts only when the window is really in sight and the screen is unlocked: an
// exposed window that is still minimised stays in the background.
TEST(WindowLifecycle, OnlyAWindowOutOfSightIsTheBackground) {
    const WindowEventCase cases[] = {
        {"another window takes the focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOW_SHOWN, false,
         LifecycleChange::None},
        {"the focus comes back", SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOW_SHOWN, false,
         LifecycleChange::None},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOW_MINIMIZED, false, LifecycleChange::Background},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOW_HIDDEN, false, LifecycleChange::Background},
        {"restored", SDL_WINDOWEVENT_RESTORED, SDL_WINDOW_SHOWN, false, LifecycleChange::Foreground},
        {"shown again", SDL_WINDOWEVENT_SHOWN, SDL_WINDOW_SHOWN, false, LifecycleChange::Foreground},
        {"exposed while still minimised", SDL_WINDOWEVENT_EXPOSED, SDL_WINDOW_MINIMIZED, false,
         LifecycleChange::None},
        {"restored behind a locked screen", SDL_WINDOWEVENT_RESTORED, SDL_WINDOW_SHOWN, true,
         LifecycleChange::None},
        {"minimised behind a locked screen", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOW_MINIMIZED, true,
         LifecycleChange::Background},
    };
    for (const WindowEventCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(desktop::lifecycleChangeFor(c.event, c.flags, c.screenLocked), c.change);
    }
}

// Locking gives Background whatever the flags say. Unlocking gives Foreground only if neither the
// minimised nor the hidden flag is set, and a minimised flag outweighs a shown one.
TEST(WindowLifecycle, ALockedScreenIsTheBackgroundUntilItIsUnlockedOverAWindowInSight) {
    EXPECT_EQ(desktop::lifecycleChangeForLock(true, SDL_WINDOW_SHOWN), LifecycleChange::Background);
    EXPECT_EQ(desktop::lifecycleChangeForLock(true, SDL_WINDOW_MINIMIZED), LifecycleChange::Background);
    EXPECT_EQ(desktop::lifecycleChangeForLock(false, SDL_WINDOW_SHOWN), LifecycleChange::Foreground);
    EXPECT_EQ(desktop::lifecycleChangeForLock(false, SDL_WINDOW_SHOWN | SDL_WINDOW_MINIMIZED),
              LifecycleChange::None);
    EXPECT_EQ(desktop::lifecycleChangeForLock(false, SDL_WINDOW_HIDDEN), LifecycleChange::None);
}

TEST(Window, WithNoDisplayTheProgramSaysSoInsteadOfRunningInvisibly) {
    // SDL_VIDEODRIVER is removed along with both display variables, because a driver named there,
    // such as SDL's dummy one, could let the program start without a screen.
    const auto run = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                testing_support::tobbleProgramPath().string() + "' --data-dir /nonexistent");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

// A real window on a virtual X screen with a window manager and a session bus of its own: the
// desktop knows it by the desktop file's id, and it carries the game's icon. Without a bus of its
// own, SDL's first call would ask libdbus to start one for the display, or wait on whatever bus the
// environment names.
TEST(Window, OnADesktopTheWindowHasTheGamesClassAndIcon) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("tobble-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string program = testing_support::tobbleProgramPath().string();
    // Window manager and game run in the background while xdotool waits up to 60 seconds for a
    // visible window of the expected class. xprop then prints its class and the start of its icon.
    // env replaces itself with the program, so $! is the game's own process id: the signal reaches
    // the game, and wait yields its exit status for the "game ended" line.
    const std::string session =
        "openbox & wm=$!; "
        // SDL talks to the session bus for a real window, and libdbus keeps a buffer to the end.
        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=" TOBBLE_TEST_FIXTURES
        "/window-leaks.supp '" +
        program + "' --data-dir '" + folder.string() +
        "/data' & game=$!; "
        "id=$(timeout 60 xdotool search --sync --onlyvisible --classname com.pexund.Tobble | head -n 1); "
        "xprop -id \"$id\" WM_CLASS; xprop -id \"$id\" _NET_WM_ICON | head -c 120; echo; "
        "kill -TERM $game; wait $game; echo \"game ended $?\"; kill $wm";
    // Once the inner shell ends, the private bus and the X server end with it. The option -a picks
    // a free display number.
    const auto run = runCommand("cd '" + folder.string() +
                                "' && xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- sh -c '" +
                                [&] {
                                    std::string escaped;
                                    // The session text has single quotes of its own but goes
                                    // inside a single-quoted argument. Each quote becomes '\'',
                                    // which closes the string, adds a literal quote and opens it
                                    // again: 'a' turns into '\''a'\''.
                                    for (char c : session)
                                        escaped += c == '\'' ? std::string("'\\''") : std::string(1, c);
                                    return escaped;
                                }() +
                                "'");
    fs::remove_all(folder);
    EXPECT_NE(run.output.find("WM_CLASS(STRING) = \"com.pexund.Tobble\", \"com.pexund.Tobble\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Icon (128 x 128)"), std::string::npos) << run.output;
    // Status 0 shows that the game handled the TERM signal and left normally; a process killed by
    // it would give 143.
    EXPECT_NE(run.output.find("game ended 0"), std::string::npos) << run.output;
}

}  // namespace

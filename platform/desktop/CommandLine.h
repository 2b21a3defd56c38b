#pragma once

#include <cstdint>
#include <string>

namespace desktop {

// How the game's frame sits in the window (engine::FramePlacement): as on a phone, the whole
// window; or as a window shows a phone, never wider than the phone's 9:16 and turned for the
// sideways games on a landscape window.
enum class Fit { Phone, Window };

// What the command line asks the program to do.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    // The command line makes it Window with a window, unless --fit says otherwise.
    Fit fit = Fit::Phone;
    // The frame (headless) or the window before it is fitted to the display, in pixels.
    int width = 540;
    int height = 960;
    // Headless only: frames to draw after the script; -1 when not given.
    long frames = -1;
    std::string scriptPath;
    std::string screenshotPath;
    std::string dataDir;
    std::string packageDir;
    // "en" or "ru"; empty means the locale's.
    std::string language;
    // The host shows stand-ins for the offer wall and the video advertisement instead of logging them.
    bool standInPanels = false;
    // Seeds the game's random numbers so that a run can be replayed; none seeds from the system.
    bool seeded = false;
    long seed = 0;
    // Headless: the game's clock starts at `clockStart` (seconds since 1970) and moves on with the
    // frames alone, so that a replay ages the pet exactly as the first run did whatever the load.
    // Otherwise the game reads the system's clock.
    bool clocked = false;
    std::int64_t clockStart = 0;
};

// Options, or the reason the command line is wrong (to be shown with a hint to --help).
struct ParsedOptions {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedOptions parseCommandLine(int argc, const char* const* argv);

// What --version prints: the program's name and the game's version.
std::string versionText(const std::string& programName);
// What --help prints.
std::string helpText(const std::string& programName);

}  // namespace desktop

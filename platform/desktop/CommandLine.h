#pragma once

#include <string>

namespace desktop {

// What the command line asks the program to do.
struct Options {
    bool help = false;
    bool headless = false;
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
    // Seeds the game's random numbers so that a run can be replayed; none seeds from the system.
    bool seeded = false;
    long seed = 0;
};

// Options, or the reason the command line is wrong (to be shown with a hint to --help).
struct ParsedOptions {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

ParsedOptions parseCommandLine(int argc, const char* const* argv);

// What --help prints.
std::string helpText(const std::string& programName);

}  // namespace desktop

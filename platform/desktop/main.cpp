/*
 * Runs the desktop game from the command line. The arguments are parsed first, then the display,
 * the package folder and the script are checked in turn, and only then is the program built and
 * run. A failed check prints its reason to stderr and returns before anything later happens. Exit
 * code 2 marks a bad argument, folder or script, 1 a missing display or a failed start; otherwise
 * the run's own result is the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/Script.h"

namespace {

// A variable that is set but empty counts as unset, so an empty DISPLAY is no display.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "tobble").filename().string();
    const desktop::ParsedOptions parsed = desktop::parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\nTry \"%s --help\".\n", program.c_str(), parsed.error.c_str(),
                     program.c_str());
        return 2;
    }
    const desktop::Options& options = parsed.options;
    if (options.help) {
        std::fputs(desktop::helpText(program).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(desktop::versionText(program).c_str(), stdout);
        return 0;
    }
    // SDL would fall back to drawing offscreen: a window nobody can see.
    if (!options.headless && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
                     "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "run it from a desktop session, or with --headless\n",
                     program.c_str());
        return 1;
    }
    std::error_code error;
    // The error_code overload answers false instead of throwing, so a folder that cannot be
    // examined ends in the same message as a missing one.
    if (!options.packageDir.empty() && !std::filesystem::is_directory(options.packageDir, error)) {
        std::fprintf(stderr, "%s: --package %s: no such folder\n", program.c_str(),
                     options.packageDir.c_str());
        return 2;
    }
    // The whole script is checked before anything starts.
    desktop::ParsedScript script;
    if (!options.scriptPath.empty()) {
        script = desktop::loadScript(options.scriptPath);
        if (!script.ok()) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), script.error.c_str());
            return 2;
        }
    }

    desktop::DesktopProgram desktopProgram(options);
    if (!desktopProgram.start()) return 1;
    return options.headless ? desktopProgram.runHeadless(script.commands) : desktopProgram.runWindow();
}

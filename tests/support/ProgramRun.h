#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

struct ProgramRun {
    int status = -1;     // the exit status, or -1 when the program did not end normally
    std::string output;  // standard output and standard error together
};

// Runs a shell command and waits for it.
ProgramRun runCommand(const std::string& command);

// The desktop program of the same build tree as the running test.
std::filesystem::path tobbleProgramPath();

// Runs the desktop program with `arguments` (already quoted where needed) and waits for it; in
// `workingDirectory` when given, which is where relative screenshot paths of a script land.
ProgramRun runTobble(const std::string& arguments, const std::filesystem::path& workingDirectory = {});

}  // namespace testing_support

/*
 * Runs commands through the shell and gathers their exit status and output.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

// Found from the running test binary, so the working directory does not matter.
std::filesystem::path tobbleProgramPath() {
    // Test programs are built into build/tests/, the program into build/platform/desktop/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../platform/desktop/tobble";
}

ProgramRun runCommand(const std::string& command) {
    ProgramRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // fread returns 0 only at the end of the output or on an error; a short chunk is appended by
    // its real length.
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ProgramRun runTobble(const std::string& arguments, const std::filesystem::path& workingDirectory) {
    std::string command = tobbleProgramPath().string() + " " + arguments;
    // With && the program does not run when the folder cannot be entered.
    if (!workingDirectory.empty()) command = "cd '" + workingDirectory.string() + "' && " + command;
    return runCommand(command);
}

}  // namespace testing_support

#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

std::filesystem::path tobbleProgramPath() {
    // Test programs are built into build/tests/, the program into build/platform/desktop/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../platform/desktop/tobble";
}

ProgramRun runTobble(const std::string& arguments, const std::filesystem::path& workingDirectory) {
    ProgramRun run;
    std::string command = tobbleProgramPath().string() + " " + arguments + " 2>&1";
    if (!workingDirectory.empty()) command = "cd '" + workingDirectory.string() + "' && " + command;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support

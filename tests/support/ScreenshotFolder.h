#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// Where a test keeps pictures for people to look at: `name` under TOBBLE_SCREENSHOT_DIR when it is
// set, else beside the test program in the build folder; never the folder the test was started in.
inline std::filesystem::path screenshotFolder(const std::string& name) {
    const char* kept = std::getenv("TOBBLE_SCREENSHOT_DIR");
    const std::filesystem::path root = kept && *kept
                                           ? std::filesystem::path(kept)
                                           : std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::create_directories(root / name);
    return root / name;
}

}  // namespace testing_support

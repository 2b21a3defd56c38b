/*
 * Makes a temporary folder of the process's own and reads back from disk what a run of the game
 * left there.
 */
#include "tests/support/GameFolder.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/data/PropertyList.h"

namespace testing_support {

GameFolder::GameFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("tobble-" + name + "-" + std::to_string(getpid()))) {
    // Process ids come round again, so an old folder of the same name may still exist.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(data());
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

engine::Dictionary* GameFolder::dataFile(const std::string& name) const {
    return engine::plist::dictionaryFromFile((data() / name).string());
}

std::string GameFolder::analytics() const {
    std::stringstream text;
    // A log that does not exist gives an empty string.
    text << std::ifstream(data() / "analytics.jsonl").rdbuf();
    return text.str();
}

}  // namespace testing_support

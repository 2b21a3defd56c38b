/*
 * Points the engine's shared file utilities at a new temporary folder and has the shared settings
 * store load from there. Both serve the whole process, so sandboxes must not overlap.
 */
#include "tests/support/SavedStateSandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/data/FileUtils.h"
#include "engine/data/SettingsStore.h"

namespace testing_support {

SavedStateSandbox::SavedStateSandbox(const std::string& packageRoot) {
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    std::string pattern = (std::filesystem::temp_directory_path() / "tobble-saved-state-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setWritablePath(folder_.string());
    files.setPackageRoot(packageRoot);
    // Comes after the paths are set, so that the store reads from the new folder.
    engine::SettingsStore::shared().reload();
}

SavedStateSandbox::~SavedStateSandbox() {
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setPackageRoot("");
    files.setWritablePath("");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// Gives an empty string when the file does not exist.
std::string SavedStateSandbox::settingsFileText() const {
    std::ifstream in(engine::SettingsStore::shared().filePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void SavedStateSandbox::restart() { engine::SettingsStore::shared().reload(); }

}  // namespace testing_support

#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// While it lives, the settings store and the writable folder are a fresh, empty temporary folder
// (removed at the end) and package files come from the build's package (or `packageRoot`).
// Reading a "fresh store" in a test therefore never sees the developer's own saved game.
class SavedStateSandbox {
public:
    explicit SavedStateSandbox(const std::string& packageRoot = "");
    ~SavedStateSandbox();
    SavedStateSandbox(const SavedStateSandbox&) = delete;
    SavedStateSandbox& operator=(const SavedStateSandbox&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // The store's file as it is on disk now.
    std::string settingsFileText() const;
    // Throws away what the store holds in memory and reads its file again, as a restart would.
    void restart();

private:
    std::filesystem::path folder_;
};

}  // namespace testing_support

#pragma once

#include <filesystem>
#include <string>

#include "engine/data/Dictionary.h"

namespace testing_support {

// A fresh folder for runs of the whole game, removed at the end: the saved game lives in data/,
// a script's screenshots land in the folder itself.
class GameFolder {
public:
    // <temp>/tobble-NAME-PID, emptied, with an empty data/.
    explicit GameFolder(const std::string& name);
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path data() const { return path_ / "data"; }

    // A property list of data/ as it is on disk now (autoreleased); null when missing or broken.
    engine::Dictionary* dataFile(const std::string& name = "settings.plist") const;
    // The host's analytics log, data/analytics.jsonl.
    std::string analytics() const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support

#pragma once

#include <string>

namespace desktop {

// Only one copy of the game may play a data folder: each writes the saved game from its own
// memory, so a second copy would undo the first one's play. The lock is the system's advisory
// lock on a file of the folder, which the system lets go when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "tobble.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder's lock (or the lock file cannot be opened,
    // logged); `folder` ends in a separator.
    bool acquire(const std::string& folder);

private:
    int descriptor_ = -1;
};

}  // namespace desktop

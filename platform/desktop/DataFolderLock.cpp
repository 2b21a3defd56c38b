/*
 * Holds an exclusive lock on a file in the data folder by keeping its descriptor open for the
 * object's life, since closing it gives the lock up.
 */
#include "platform/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace desktop {

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool DataFolderLock::acquire(const std::string& folder) {
    const std::string path = folder + FILE_NAME;
    // Not handed to programs the game starts: they must not keep the folder locked after it.
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        engine::logError("cannot open the lock of the saved game %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    // Kept before close(), which may overwrite errno.
    const int error = errno;
    ::close(descriptor_);
    descriptor_ = -1;
    // EWOULDBLOCK only means that the lock is already held, so it is left to the caller to report.
    if (error != EWOULDBLOCK)
        engine::logError("cannot lock the saved game %s: %s", path.c_str(), std::strerror(error));
    return false;
}

}  // namespace desktop

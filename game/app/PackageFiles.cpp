/*
 * Resolves paths through the engine and keeps the last writable folder in a function-local static.
 */
#include "game/app/PackageFiles.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

namespace utility {
namespace {

constexpr int kWritablePathAttempts = 30;

// The error_code overload answers false on a failure instead of throwing.
bool isFolder(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_directory(path, ignored);
}

}  // namespace

std::string fullPathForFilename(const std::string& name) {
    return engine::FileUtils::shared().fullPathForFilename(name);
}

const std::string& writableFolder() {
    static std::string path;
    // Checked on each call, so a folder that has vanished is asked for again.
    if (isFolder(path)) return path;
    for (int attempt = 0; attempt < kWritablePathAttempts; ++attempt) {
        path = engine::FileUtils::shared().writablePath();
        if (isFolder(path)) return path;
    }
    engine::logError("the writable folder %s cannot be used", path.c_str());
    // The last answer is returned even though it is no existing folder; it may be empty.
    return path;
}

}  // namespace utility

/*
 * Maps resource names to full paths, reads whole files into memory and replaces saved files by
 * writing a temporary file and renaming it. Lookups go through fullPathForFilename, which joins a
 * relative name to the cached package root; an empty result means there is no usable path. Both
 * root folders are worked out on first request and kept in the one shared object, where an empty
 * string stands for not known yet. The temporary names made while writing follow the pattern that
 * the later clean-up looks for, so the two must change together.
 */
#include "engine/data/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// writeFileAtomically's temporary files: ".NAME" + kTemporaryInfix + six characters of mkostemp.
constexpr char kTemporaryInfix[] = ".tmp-";

// ".save.plist.tmp-a1B2c3" passes: the infix starts at 11, and 22 - 11 - 5 leaves 6. The search
// runs from the right because the file's own name may contain the infix, and an infix at 1 or less
// would leave no name after the dot.
bool isTemporaryFileName(std::string_view name) {
    const std::string_view infixText = kTemporaryInfix;
    const std::size_t infix = name.rfind(infixText);
    return name.size() > 1 && name.front() == '.' && infix != std::string_view::npos && infix > 1 &&
           name.size() - infix - infixText.size() == 6;
}

namespace fs = std::filesystem;

// Normalizes by text, without asking the disk about links: "/a/b/../c/" becomes "/a/c", and a lone
// "/" keeps its slash. If the absolute path cannot be determined, the given one is normalized
// instead.
std::string absoluteFolder(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    std::string folder = (error ? fs::path(path) : absolute).lexically_normal().string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// The folder named by the environment is taken without checking that it exists. Otherwise the
// climb starts at the program's folder, or at the working directory when /proc/self/exe cannot be
// read. A path comes back even when no folder was found, so the failure shows up later, when files
// are read.
std::string findPackageRoot() {
    if (const char* fromEnvironment = std::getenv("TOBBLE_PACKAGE"); fromEnvironment && *fromEnvironment) {
        return absoluteFolder(fromEnvironment);
    }
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    fs::path folder = error ? fs::current_path(error) : program.parent_path();
    fs::path start = folder;
    for (int levelsUp = 0; levelsUp <= 3; ++levelsUp) {
        if (fs::is_directory(folder / "package", error)) return absoluteFolder(folder / "package");
        // The root folder is its own parent, so climbing further would test the same place again.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    std::string fallback = absoluteFolder(start / "package");
    logWarning("no package folder near %s; using %s (set TOBBLE_PACKAGE or --package)", start.c_str(),
               fallback.c_str());
    return fallback;
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset: its meaning would shift with the working
    // directory.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tobble/";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/tobble/";
    std::error_code error;
    std::string fallback = (fs::temp_directory_path(error) / "tobble").string() + "/";
    logWarning("neither XDG_DATA_HOME nor HOME is set; saving to %s", fallback.c_str());
    return fallback;
}

// Tracks the depth below the root, part by part: "a/../b" goes 1, 0, 1 and passes, while
// "a/../../b" reaches -1 and is refused. Dropping below zero counts even if later parts would lead
// back in. It works on the text alone, so the path need not exist.
bool climbsOutOfRoot(const std::string& relative) {
    int depth = 0;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string_view part(relative.data() + start, end - start);
        if (part == "..") {
            if (--depth < 0) return true;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

// One write may take fewer bytes than offered, so the rest is offered again until none is left. On
// failure errno still holds the reason, which the caller reports.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the regular file at `path` holds exactly `bytes`: its size tells most changes apart
// without reading it.
bool holdsExactly(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status;
    bool same = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::size_t>(status.st_size) == bytes.size();
    char buffer[65536];
    // With no bytes to compare, the loop is skipped and the size check decides. A read of 0 means
    // the file shrank after fstat and counts as different.
    while (same && !bytes.empty()) {
        ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, bytes.size()));
        if (count < 0 && errno == EINTR) continue;
        same = count > 0 && bytes.substr(0, static_cast<std::size_t>(count)) ==
                                std::string_view(buffer, static_cast<std::size_t>(count));
        if (same) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    ::close(fd);
    return same;
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

const std::string& FileUtils::packageRoot() {
    if (packageRoot_.empty()) packageRoot_ = findPackageRoot();
    return packageRoot_;
}

void FileUtils::setPackageRoot(const std::string& path) {
    packageRoot_ = path.empty() ? std::string() : absoluteFolder(path);
}

std::string FileUtils::fullPathForFilename(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    if (climbsOutOfRoot(path)) {
        logError("refusing resource path outside the package: %s", path.c_str());
        return {};
    }
    return packageRoot() + "/" + path;
}

bool FileUtils::isFileExist(const std::string& path) {
    std::string full = fullPathForFilename(path);
    struct stat status;
    // stat follows symbolic links, so a link to a regular file counts.
    return !full.empty() && ::stat(full.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// An empty file gives an empty string; nullopt is kept for a path that is refused, cannot be
// opened or read, or is not a regular file.
std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::string full = fullPathForFilename(path);
    if (full.empty()) return std::nullopt;
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status;
    std::optional<std::string> contents;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        contents.emplace();
        // The size is just a hint for the buffer: reading goes on to the end of the file, so one
        // that grew meanwhile is still read whole.
        contents->reserve(static_cast<std::size_t>(status.st_size));
        char buffer[65536];
        for (;;) {
            ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            // Drops what was read so far, so the caller gets no partial content.
            if (count < 0) contents.reset();
            if (count <= 0) break;
            contents->append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(fd);
    return contents;
}

const std::string& FileUtils::writablePath() {
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    // After a failure the flag stays false and the next call tries again; the path is returned
    // either way.
    if (!writablePathReady_) {
        std::error_code error;
        fs::create_directories(writablePath_, error);
        writablePathReady_ = !error;
        if (error)
            logError("cannot create the writable folder %s: %s", writablePath_.c_str(),
                     error.message().c_str());
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = path.empty() ? std::string() : absoluteFolder(path) + "/";
    writablePathReady_ = false;
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::size_t slash = path.rfind('/');
    // Once this check passes, slash is a real position, which the splitting below relies on.
    if (path.empty() || path[0] != '/' || slash + 1 == path.size()) {
        logError("cannot write \"%s\": not an absolute file path", path.c_str());
        return false;
    }
    // A file that already holds these bytes reached the disk when it was written: writing it
    // again would only cost the syncs.
    if (holdsExactly(path, bytes)) return true;
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    // "/a/save.plist" gives "/a/.save.plist.tmp-XXXXXX". Staying in the same folder keeps both
    // names on one file system, which rename needs.
    std::string pattern =
        path.substr(0, slash + 1) + "." + path.substr(slash + 1) + kTemporaryInfix + "XXXXXX";
    // mkostemp fills in the six X in place, so it needs a writable, null-terminated buffer.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');

    const char* failedStep = nullptr;
    int failedErrno = 0;
    // Keeps the first failure and its errno, because the close and unlink that follow may set
    // errno again.
    auto fail = [&](const char* step) {
        if (failedStep) return;
        failedStep = step;
        failedErrno = errno;
    };
    // mkostemp makes the file readable and writable by its owner alone, and the rename carries
    // that mode over to the final file.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        fail("create a temporary file");
    } else {
        if (!writeAll(fd, bytes)) {
            fail("write");
        } else {
            ++tally_.syncs;
            // Must come before the rename: otherwise a crash could leave the final name on a file
            // whose bytes had not reached the disk.
            if (::fsync(fd) != 0) fail("sync");
        }
        if (::close(fd) != 0) fail("close");
        if (!failedStep && ::rename(temporary.data(), path.c_str()) != 0) fail("rename");
        if (failedStep) ::unlink(temporary.data());
    }
    if (failedStep) {
        logError("cannot write %s: %s failed: %s", path.c_str(), failedStep, std::strerror(failedErrno));
        return false;
    }

    // The rename itself reaches the disk only with the folder.
    ++tally_.files;
    tally_.bytes += static_cast<long>(bytes.size());
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) ++tally_.syncs;
    // The new file is in place by now, so a folder that cannot be synced is logged and the write
    // still counts as done.
    if (folderFd < 0 || ::fsync(folderFd) != 0) {
        logWarning("cannot sync folder %s after writing %s: %s", folder.c_str(), path.c_str(),
                   std::strerror(errno));
    }
    if (folderFd >= 0) ::close(folderFd);
    if (writeObserver_) writeObserver_(path);
    return true;
}

// A folder that cannot be opened gives 0, and an error during the walk ends it early with the
// count so far.
int FileUtils::removeStaleTemporaryFiles(const std::string& folder, int minimumAgeSeconds) {
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::seconds(minimumAgeSeconds);
    int removed = 0;
    std::error_code error;
    for (auto it =
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!isTemporaryFileName(it->path().filename().string())) continue;
        std::error_code fileError;
        // With a minimum age of 60, a file written 59 seconds ago is later than the cutoff and
        // stays. A failed time query also means keep it, hence the final fileError test.
        if (!it->is_regular_file(fileError) || it->last_write_time(fileError) > cutoff || fileError) continue;
        if (fs::remove(it->path(), fileError)) ++removed;
    }
    if (removed > 0) {
        logInfo("removed %d temporary file%s of unfinished writes in %s", removed, removed == 1 ? "" : "s",
                folder.c_str());
    }
    return removed;
}

std::string FileUtils::keepAside(const std::string& path) {
    const std::string base = path + ".broken-" + std::to_string(Clock::now());
    std::string aside = base;
    std::error_code error;
    // rename would replace an existing file, so a free name is looked for first: with
    // "save.broken-50" and "save.broken-50-2" taken, the next copy becomes "save.broken-50-3".
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt) {
        aside = base + "-" + std::to_string(attempt);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) return "";
    return aside;
}

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where files come from and go to: the read-only application package (resources named by paths
// relative to its root) and the writable folder that holds the player's saved state.
class FileUtils {
public:
    static FileUtils& shared();

    // Found on first use: $TOBBLE_PACKAGE, else a folder "package" next to the running program or
    // in one of its three nearest parent folders. Absolute, without a trailing "/".
    const std::string& packageRoot();
    // An empty path brings back the default.
    void setPackageRoot(const std::string& path);

    // Absolute paths pass through; a relative one is joined to the package root. A relative path
    // that climbs out of the root with ".." is refused: logged, and the result is "".
    std::string fullPathForFilename(const std::string& path);

    // Both take a path as fullPathForFilename does; only regular files count.
    bool isFileExist(const std::string& path);
    std::optional<std::string> readFile(const std::string& path);

    // Ends with "/". Default $XDG_DATA_HOME/tobble/, else ~/.local/share/tobble/; the folder is
    // created when first asked for after a change.
    const std::string& writablePath();
    // An empty path brings back the default.
    void setWritablePath(const std::string& path);

    // Replaces the file at an absolute path in one step: the bytes go to a temporary file in the
    // same folder, reach the disk, and only then take the file's name. On failure (logged) the
    // old file is untouched and no temporary file is left. A file that holds these bytes already is
    // left as it is.
    bool writeFileAtomically(const std::string& path, std::string_view bytes);
    // Told the path of every file that writeFileAtomically replaced, after it did: a program whose
    // files live in memory copies them to lasting storage then (the browser's). Null for none.
    using WriteObserver = std::function<void(const std::string& path)>;
    void setWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }

    // What the atomic writes of this process have done so far, for benchmarks to tell apart.
    struct WriteTally {
        long files = 0;
        long bytes = 0;
        long syncs = 0;
    };
    const WriteTally& writeTally() const { return tally_; }

    // Removes, in `folder` and below, the temporary files of atomic writes that never finished
    // (the process was killed) and are older than `minimumAgeSeconds`: younger ones may belong to
    // a write in progress in another process. Returns how many went (logged when any did).
    int removeStaleTemporaryFiles(const std::string& folder, int minimumAgeSeconds);

    // Moves an unreadable file out of the way under PATH.broken-TIME, with -2, -3... added when
    // an earlier copy took that name, so no kept copy is ever overwritten. The new path, or ""
    // when the file could not be moved.
    std::string keepAside(const std::string& path);

private:
    FileUtils() = default;

    std::string packageRoot_;
    std::string writablePath_;
    bool writablePathReady_ = false;
    WriteObserver writeObserver_;
    WriteTally tally_;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"

namespace engine {

// The key-value store of saved settings: one property list, "settings.plist", in the writable
// folder, read on first use. Readers pass the default for a missing key; a value stored as one type
// reads leniently as another (see Value). Changes reach the disk only with flush(). Main thread only.
// Another process (the phone's updater service) writes the same file: before each read and each
// write, a file changed on disk since this store last read or wrote it is read again, and this
// store's unflushed changes are laid over it, so both sides' keys survive.
class SettingsStore {
public:
    static SettingsStore& shared();

    bool getBool(std::string_view key, bool defaultValue);
    int getInteger(std::string_view key, int defaultValue);
    float getFloat(std::string_view key, float defaultValue);
    double getDouble(std::string_view key, double defaultValue);
    std::string getString(std::string_view key, const std::string& defaultValue);

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(std::string_view key);
    void removeKey(std::string_view key);

    // Writes the whole store atomically when something changed since the last write; false
    // (logged) when the file could not be written, in which case the old file is still there and
    // the changes wait for the next flush.
    bool flush();
    // Called with the store's path when a flush fails after the last one succeeded (or as the
    // first since the handler was set), so that the player hears once of a store that cannot be
    // saved, not at every try.
    void setFlushFailureHandler(std::function<void(const std::string& path)> handler) {
        flushFailureHandler_ = std::move(handler);
        failing_ = false;
    }
    // Forgets unflushed changes and reads the file again from the current writable folder.
    void reload();
    // Where the store lives now.
    std::string filePath();

private:
    // What tells one version of the store's file from another (all zero while there is none).
    struct FileStamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNanoseconds = 0, changedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
        static FileStamp of(const std::string& path);
    };

    SettingsStore() = default;
    // The values, read again first when the file changed on disk.
    Dictionary& values();
    // Reads the file as it is now, with the unflushed changes laid over it.
    void readFile();
    void set(const std::string& key, Value value);

    Retained<Dictionary> values_;
    std::string readPath_;
    FileStamp readStamp_;
    // Unflushed changes by key; no value for a removed key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool failing_ = false;
    std::function<void(const std::string& path)> flushFailureHandler_;
};

}  // namespace engine

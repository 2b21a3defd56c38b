/*
 * Keeps the saved settings in one dictionary in memory, in step with a property list on disk that
 * another process may also write. Getters and setters go through values(), which compares the
 * file's path and stamp with those of the last read and calls readFile() when they differ. A
 * setter changes the dictionary and also notes the change in pending_, so that a later read can
 * lay it over new file content. flush() writes the merged dictionary, then empties pending_ and
 * takes a new stamp.
 */
#include "engine/data/SettingsStore.h"

#include <sys/stat.h>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/RealText.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"

namespace engine {
namespace {

// `then` says what the store does without the file.
void moveAside(const std::string& path, const char* then) {
    const std::string aside = FileUtils::shared().keepAside(path);
    if (!aside.empty()) {
        logWarning("settings in %s could not be read; kept as %s, %s", path.c_str(), aside.c_str(), then);
    } else {
        logError("settings in %s could not be read nor moved aside; %s", path.c_str(), then);
    }
}

// The double nearest to the float's shortest decimal form, so that 0.1f is stored as 0.1.
double widenFloat(float value) {
    // A plain cast would store 0.1f as 0.10000000149011612; going through the text "0.1" gives the
    // double 0.1.
    const std::string text = shortestRealText(value);
    double wide = value;
    readReal(text.data(), text.data() + text.size(), wide);
    return wide;
}

// A scalar stored under the key, or null: containers have no meaning in the store.
const Value* scalarFor(const Dictionary& values, std::string_view key) {
    const Value* value = values.find(key);
    // An entry holding a container counts as missing, so the getters fall back to their default.
    // The pointer leads into the dictionary: use it before the store changes or is read again.
    if (!value || value->isEmpty() || value->isDictionary() || value->isArray()) return nullptr;
    return value;
}

}  // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore instance;
    return instance;
}

std::string SettingsStore::filePath() { return FileUtils::shared().writablePath() + "settings.plist"; }

SettingsStore::FileStamp SettingsStore::FileStamp::of(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return {};
    // The seconds are widened to 64 bits before multiplying: 2 s and 5 ns become 2000000005.
    auto nanoseconds = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; };
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

Dictionary& SettingsStore::values() {
    // The path is compared as well, so a changed writable folder leads to a read from there.
    if (!values_ || readPath_ != filePath() || readStamp_ != FileStamp::of(readPath_)) readFile();
    return *values_;
}

void SettingsStore::reload() {
    pending_.clear();
    // Without values_, readFile() cannot keep the old settings: a missing or broken file now gives
    // an empty store.
    values_.reset();
    readFile();
}

void SettingsStore::readFile() {
    const std::string path = filePath();
    // Read again from the same place, a file that went or broke leaves what this store holds.
    const bool again = values_ && path == readPath_;
    readPath_ = path;
    // Stamped before reading: a write that lands during the read leaves a different stamp, and the
    // next access reads again.
    readStamp_ = FileStamp::of(readPath_);
    Retained<Dictionary> stored;
    if (FileUtils::shared().isFileExist(readPath_)) {
        stored = plist::dictionaryFromFile(readPath_);
        if (!stored) {
            moveAside(readPath_, again ? "keeping the settings read before" : "starting with empty settings");
            // Moving the file changed what is at the path; with the old stamp the next access
            // would read again for nothing.
            readStamp_ = FileStamp::of(readPath_);
        }
    }
    // The kept dictionary already holds the pending changes, since set() and removeKey() edit
    // both.
    if (!stored && again) return;
    if (!stored) stored = Dictionary::create();
    for (const auto& [key, change] : pending_) {
        if (change) {
            stored->set(key, *change);
        } else {
            stored->remove(key);
        }
    }
    values_ = stored;
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) {
    const Value* value = scalarFor(values(), key);
    return value ? value->asBool() : defaultValue;
}

int SettingsStore::getInteger(std::string_view key, int defaultValue) {
    const Value* value = scalarFor(values(), key);
    return value ? value->asInt() : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) {
    const Value* value = scalarFor(values(), key);
    return value ? static_cast<float>(value->asDouble()) : defaultValue;
}

double SettingsStore::getDouble(std::string_view key, double defaultValue) {
    const Value* value = scalarFor(values(), key);
    return value ? value->asDouble() : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, const std::string& defaultValue) {
    const Value* value = scalarFor(values(), key);
    return value ? value->asString() : defaultValue;
}

void SettingsStore::set(const std::string& key, Value value) {
    Dictionary& stored = values();
    const Value* old = stored.find(key);
    // Equality includes the type, so Integer 1 over a stored Bool true is a change. An equal value
    // adds nothing to pending_ and causes no write.
    if (old && *old == value) return;
    stored.set(key, value);
    pending_[key] = std::move(value);
}

void SettingsStore::setBool(const std::string& key, bool value) { set(key, Value(value)); }
void SettingsStore::setInteger(const std::string& key, int value) { set(key, Value(value)); }
void SettingsStore::setFloat(const std::string& key, float value) { set(key, Value(widenFloat(value))); }
void SettingsStore::setDouble(const std::string& key, double value) { set(key, Value(value)); }
void SettingsStore::setString(const std::string& key, const std::string& value) { set(key, Value(value)); }

bool SettingsStore::hasKey(std::string_view key) { return values().find(key) != nullptr; }

void SettingsStore::removeKey(std::string_view key) {
    // The empty optional makes readFile() remove the key again if the other process's file still
    // has it.
    if (values().remove(key)) pending_[std::string(key)] = std::nullopt;
}

bool SettingsStore::flush() {
    // Fetched before pending_ is looked at, so the other side's newer keys are merged in and not
    // overwritten.
    Dictionary& merged = values();
    if (pending_.empty()) return true;
    if (!plist::writeToFile(Value(&merged), readPath_)) {
        // failing_ is still false at the first failure, so the handler runs once until a flush
        // succeeds or a new handler is set.
        if (!failing_ && flushFailureHandler_) flushFailureHandler_(readPath_);
        failing_ = true;
        return false;
    }
    if (failing_) logInfo("settings saved to %s again", readPath_.c_str());
    failing_ = false;
    pending_.clear();
    // Takes the stamp of the file just written, so that the store does not read back its own
    // write.
    readStamp_ = FileStamp::of(readPath_);
    return true;
}

}  // namespace engine

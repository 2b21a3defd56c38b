/*
 * Reads and writes typed keys in the one shared settings store. Single writes reach the disk at
 * once, while a Batch only stages its keys until commit() flushes them. Integers go through
 * utility::UserDefaults for its repeated read; the other types are read once.
 */
#include "game/app/SavedState.h"

#include <charconv>

#include "engine/data/SettingsStore.h"
#include "engine/data/Value.h"
#include "game/app/UserDefaults.h"

namespace savedstate {

namespace {
engine::SettingsStore& store() { return engine::SettingsStore::shared(); }
}  // namespace

int get(const Key<int>& key) { return utility::UserDefaults::getIntegerForKey(key.name, key.defaultValue); }
bool get(const Key<bool>& key) { return store().getBool(key.name, key.defaultValue); }
float get(const Key<float>& key) { return store().getFloat(key.name, key.defaultValue); }
double get(const Key<double>& key) { return store().getDouble(key.name, key.defaultValue); }
std::string get(const Key<const char*>& key) { return store().getString(key.name, key.defaultValue); }

void set(const Key<int>& key, int value) { utility::UserDefaults::setIntegerForKey(key.name, value); }

void set(const Key<bool>& key, bool value) {
    store().setBool(key.name, value);
    store().flush();
}

void set(const Key<float>& key, float value) {
    store().setFloat(key.name, value);
    store().flush();
}

void set(const Key<double>& key, double value) {
    store().setDouble(key.name, value);
    store().flush();
}

void set(const Key<const char*>& key, const std::string& value) {
    store().setString(key.name, value);
    store().flush();
}

std::optional<int> wholeNumber(const engine::Value* value, int lowest, int highest) {
    if (!value || !(value->isString() || value->isInteger())) return std::nullopt;
    const std::string text = value->asString();
    long long number = 0;
    const char* end = text.data() + text.size();
    // std::from_chars takes no leading '+', so it is stepped over: "+12" gives 12. Parsing must
    // end exactly at the end of the text, which rejects "12abc". The long long lets "3000000000"
    // be parsed and then fail the range test before the cast to int.
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    if (text.empty() || error != std::errc() || stop != end || number < lowest || number > highest)
        return std::nullopt;
    return static_cast<int>(number);
}

// A Batch holds nothing itself: staged values sit in the shared store, so a set() made before
// commit() would flush them early.
void Batch::setInteger(const std::string& key, int value) { store().setInteger(key, value); }
void Batch::setString(const std::string& key, const std::string& value) { store().setString(key, value); }
void Batch::remove(const std::string& key) { store().removeKey(key); }
bool Batch::commit() { return store().flush(); }

}  // namespace savedstate

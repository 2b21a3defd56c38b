/*
 * Reads and writes the settings store through typed keys that carry their own name and default.
 * Integers go through UserDefaults both ways, while the other types use the store directly and
 * their setters flush it themselves.
 */
#include "game/app/SavedState.h"

#include "engine/data/SettingsStore.h"
#include "game/app/UserDefaults.h"

namespace savedstate {

namespace {
engine::SettingsStore& store() { return engine::SettingsStore::shared(); }
}  // namespace

// Costs 100 store reads a call, where the overloads below read once.
int get(const Key<int>& key) { return utility::UserDefaults::getIntegerForKey(key.name, key.defaultValue); }
bool get(const Key<bool>& key) { return store().getBool(key.name, key.defaultValue); }
float get(const Key<float>& key) { return store().getFloat(key.name, key.defaultValue); }
double get(const Key<double>& key) { return store().getDouble(key.name, key.defaultValue); }
std::string get(const Key<const char*>& key) { return store().getString(key.name, key.defaultValue); }

// No flush is needed here, as setIntegerForKey flushes after it writes.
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

}  // namespace savedstate

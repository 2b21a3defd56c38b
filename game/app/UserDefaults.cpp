#include "game/app/UserDefaults.h"

#include <map>

#include "engine/data/SettingsStore.h"

namespace utility {

void UserDefaults::setIntegerForKey(const std::string& key, int value) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.setInteger(key, value);
    store.flush();
}

int UserDefaults::getIntegerForKey(const std::string& key, int defaultValue) {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    return majorityRead([&] { return store.getInteger(key, defaultValue); });
}

int UserDefaults::majorityRead(const std::function<int()>& readOnce) {
    std::map<int, int> countByValue;
    for (int i = 0; i < READ_COUNT; ++i) ++countByValue[readOnce()];
    // Ascending order of value, and only a strictly higher count replaces the winner: ties keep
    // the smaller value.
    int winner = 0;
    int winnerCount = 0;
    for (const auto& [value, count] : countByValue) {
        if (count > winnerCount) {
            winner = value;
            winnerCount = count;
        }
    }
    return winner;
}

}  // namespace utility

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Value;
}

namespace savedstate {

// One key of the settings store with the value a reader gets while the key is missing.
template <typename T>
struct Key {
    const char* name;
    T defaultValue;
};

// Pet profile and wallet.
inline constexpr Key<int> COIN_AMOUNT{"logicCoinsCoinAmount", 200};
inline constexpr Key<const char*> CHARACTER_NAME{"logicCharacterDataCharacterName", "Tobble"};
inline constexpr Key<int> DAILY_REWARD_TYPE{"SETTINGS_KEY_DAILY_REWARD_TYPE", 1};
// Seconds since 1970; -1 while no reward was ever given.
inline constexpr Key<int> LAST_TIME_DAILY_REWARD_GIVEN{"SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN", -1};

// Experience and levels.
inline constexpr Key<int> LEVEL{"SETTING_KEY_LEVEL", 0};
inline constexpr Key<int> LAST_LEVEL{"SETTING_KEY_LAST_LEVEL", 0};
inline constexpr Key<int> EXP{"SETTING_KEY_EXP", 0};

// Meters, 0 to 100. The host's updater service writes the four needs too, so they are never cached.
inline constexpr Key<double> FUN_INDICATOR{"FUN_INDICATOR_DOUBLE", 100.0};
inline constexpr Key<double> SATIETY_INDICATOR{"SATIETY_INDICATOR_DOUBLE", 100.0};
inline constexpr Key<double> HEALTH_INDICATOR{"HEALTH_INDICATOR_DOUBLE", 100.0};
inline constexpr Key<double> ENERGY_INDICATOR{"ENERGY_INDICATOR_DOUBLE", 100.0};
inline constexpr Key<double> LEVEL_INDICATOR{"LEVEL_INDICATOR", 100.0};

// Shared with the host's updater service.
inline constexpr Key<bool> IS_CHARACTER_SLEEPING{"INDICATOR_MONITOR_SETTINGS_KEY_IS_CHARACTER_SLEEPING",
                                                 false};
inline constexpr Key<bool> RESTROOM_WANT{"INDICATOR_MONITOR_SETTINGS_KEY_RESTROOM_WANT", false};
inline constexpr Key<float> SLEEP_COEFFICIENT{"INDICATOR_MONITOR_SETTINGS_KEY_SLEEP_COEFFICIENT", 10.0f};
// Milliseconds between two wake-ups of the service.
inline constexpr Key<int> SERVICE_UPDATE_PERIOD{"UPDATER_SERVICE_UPDATE_PERIOD", 30000};
// Above 0 the pet wants a wash.
inline constexpr Key<int> DIRTINESS_STATE{"DIRTINESS_STATE", 0};
// 1 the service may post notifications, 0 it may not.
inline constexpr Key<int> NOTIFICATION_STATE{"UPDATER_SERVICE_NOTIFICATION_STATE", 1};

// Rooms and the first-run tutorial.
// The room entered last: 1 living room, 2 bedroom, 3 bathroom, 4 kitchen.
inline constexpr Key<int> LAST_LOCATION{"LAST_LOCATION", 1};
inline constexpr Key<bool> TUTORIAL_COMPLETED{"tutorialCompleted", false};
// 0 to 8.
inline constexpr Key<int> TUTORIAL_STAGE{"tutorialStage", 0};
inline constexpr Key<bool> LEVEL_UP_AFTER_TUTORIAL_SHOWN{"levelUpAfterTutorialShown", false};

// Sound and music switches.
inline constexpr Key<bool> SOUNDS_ON{"SETTINGS_KEY_SOUNDS_ON", true};
inline constexpr Key<bool> MUSIC_ON{"SETTINGS_KEY_MUSIC_ON", true};

// Shop.
// Price in coins of unlocking a level-locked item early; nothing writes it.
inline constexpr Key<int> SHOP_ITEM_LOCKED_COINS{"SHOP_ITEM_LOCKED_COINS", 1000};
// Units of one food, drink or potion held, 0 to 99, under goodStockKey().
inline constexpr int GOOD_STOCK_DEFAULT = 0;

// The stock key of a good: its category name, "_" and its name ("CONSUMABLE_POTIONS_Elixir").
inline std::string goodStockKey(std::string_view category, std::string_view goodName) {
    std::string key(category);
    key += '_';
    key += goodName;
    return key;
}

// Readers go to the store every time; integers take the majority read of utility::UserDefaults.
int get(const Key<int>& key);
bool get(const Key<bool>& key);
float get(const Key<float>& key);
double get(const Key<double>& key);
std::string get(const Key<const char*>& key);

// Each write is flushed at once.
void set(const Key<int>& key, int value);
void set(const Key<bool>& key, bool value);
void set(const Key<float>& key, float value);
void set(const Key<double>& key, double value);
void set(const Key<const char*>& key, const std::string& value);

// A whole number from lowest to highest held by a value of a saved file, as text or as an integer;
// none for anything else (a dictionary, "NaN", "1e9", "12abc", a number out of range).
std::optional<int> wholeNumber(const engine::Value* value, int lowest, int highest);

// Several keys that must reach the disk together: staged, then written by one flush, so that a
// kill leaves all of them or none.
class Batch {
public:
    void set(const Key<int>& key, int value) { setInteger(key.name, value); }
    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    // False (logged by the store) when the file could not be written; the keys then wait in the
    // store for its next flush.
    bool commit();
};

}  // namespace savedstate

#pragma once

#include <map>
#include <string>

#include "game/app/SavedState.h"

namespace logic {

// The pet's profile: its name, and the daily coin gift that grows over consecutive days.
class CharacterData {
public:
    static constexpr const char* DEFAULT_CHARACTER_NAME = savedstate::CHARACTER_NAME.defaultValue;
    static constexpr const char* SETTINGS_KEY_CHARACTER_NAME = savedstate::CHARACTER_NAME.name;
    static constexpr const char* SETTINGS_KEY_DAILY_REWARD_TYPE = savedstate::DAILY_REWARD_TYPE.name;
    static constexpr const char* SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN =
        savedstate::LAST_TIME_DAILY_REWARD_GIVEN.name;
    // Coins of each reward type. The stored type runs 1, 2, 3, 4 and back to 1.
    static const std::map<int, int> DAILY_REWARD_TYPE_TO_AMOUNT;
    // What a second claim on the same day pays; it changes nothing.
    static constexpr int SAME_DAY_REWARD = 10;

    static CharacterData* shared();

    // Loads the name from the store.
    CharacterData();

    const std::string& getName() const { return name_; }
    // An empty name is ignored.
    void setName(const std::string& name);
    void saveData() const;

    // Calendar days between the last reward and today in local time; 1 when none was ever given.
    static int daysSinceLastReward();
    // The coins today's reward is worth, recorded as given; the caller adds them to the wallet.
    static int getAndConsumeDailyReward();
    // The same, its two keys staged in `batch` for the caller to write with the coins.
    static int consumeDailyReward(savedstate::Batch& batch);

private:
    std::string name_;
};

}  // namespace logic

/*
 * Keeps the pet's name in memory and pays out the daily reward from the settings store. The name
 * is read once at construction, and changes reach the store only through `saveData`. The reward's
 * type and time are read afresh at each call; the new values go into a batch, which takes effect
 * when its owner commits it.
 */
#include "game/logic/CharacterData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace logic {

namespace {

// Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar, so that two dates
// compare across the end of a year.
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so a leap day comes last; January and February belong to the
    // year before.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The last number makes 1970-01-01 day 0: era 4 and day 135080 of it give 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

std::int64_t dayNumber(const std::tm& date) {
    return daysFromCivil(std::int64_t{date.tm_year} + 1900, static_cast<unsigned>(date.tm_mon + 1),
                         static_cast<unsigned>(date.tm_mday));
}

}  // namespace

const std::map<int, int> CharacterData::DAILY_REWARD_TYPE_TO_AMOUNT{
    {1, 50}, {2, 150}, {3, 250}, {4, 350}, {5, 500}};

CharacterData* CharacterData::shared() {
    static CharacterData instance;
    return &instance;
}

CharacterData::CharacterData() : name_(savedstate::get(savedstate::CHARACTER_NAME)) {}

// An empty name is ignored and the old one stays.
void CharacterData::setName(const std::string& name) {
    if (!name.empty()) name_ = name;
}

void CharacterData::saveData() const { savedstate::set(savedstate::CHARACTER_NAME, name_); }

int CharacterData::daysSinceLastReward() {
    const int lastGiven = savedstate::get(savedstate::LAST_TIME_DAILY_REWARD_GIVEN);
    // With no reward recorded yet, 1 lets the stored type count instead of restarting the streak.
    if (lastGiven == -1) return 1;
    // Counts local calendar dates, not hours: 23:59 to 00:01 is one day.
    const std::int64_t days = dayNumber(engine::Clock::localTime(engine::Clock::now())) -
                              dayNumber(engine::Clock::localTime(lastGiven));
    return static_cast<int>(std::min<std::int64_t>(std::llabs(days), INT32_MAX));
}

int CharacterData::getAndConsumeDailyReward() {
    savedstate::Batch batch;
    const int coins = consumeDailyReward(batch);
    batch.commit();
    return coins;
}

// Leaves the commit to the caller, who can add more to the same batch. A second call on the same
// date adds nothing. Stored type 2 pays 150 after one day, but after three days type 1 pays 50.
int CharacterData::consumeDailyReward(savedstate::Batch& batch) {
    int type = savedstate::get(savedstate::DAILY_REWARD_TYPE);
    const int days = daysSinceLastReward();
    if (days <= 0) return SAME_DAY_REWARD;
    if (days != 1) type = 1;

    auto reward = DAILY_REWARD_TYPE_TO_AMOUNT.find(type);
    if (reward == DAILY_REWARD_TYPE_TO_AMOUNT.end()) {
        engine::logWarning("stored daily reward type %d is unknown; the streak starts again", type);
        type = 1;
        reward = DAILY_REWARD_TYPE_TO_AMOUNT.find(type);
    }

    const int nextType = type + 1 < static_cast<int>(DAILY_REWARD_TYPE_TO_AMOUNT.size()) ? type + 1 : 1;
    batch.set(savedstate::DAILY_REWARD_TYPE, nextType);
    batch.set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, static_cast<int>(engine::Clock::now()));
    return reward->second;
}

}  // namespace logic

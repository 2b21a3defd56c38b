/*
 * Derives the player's level from experience and adds up the coins owed for levels gained. Every
 * change of experience goes through changeExp(), which limits it and lets check() walk the level
 * table. The level and the last acknowledged level move separately, and the gap between them is
 * what getCoinsForLevelUp() pays for. loadData() has to run first, as without the tables only the
 * experience changes.
 */
#include "game/logic/LevelData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/data/PropertyList.h"
#include "game/app/PackageFiles.h"

namespace logic {

namespace {

// Table keys are decimal level numbers; text without leading digits reads as 0.
int levelOfKey(const std::string& key) { return engine::Value(key).asInt(); }

int thresholdOf(const engine::Dictionary* table, int level) {
    if (!table) return 0;
    const engine::Value* value = table->find(std::to_string(level));
    return value ? value->asInt() : 0;
}

bool hasLevel(const engine::Dictionary* table, int level) {
    return table && table->find(std::to_string(level)) != nullptr;
}

}  // namespace

LevelData* LevelData::shared() {
    static LevelData instance;
    return &instance;
}

void LevelData::loadData() {
    level_ = savedstate::get(savedstate::LEVEL);
    lastLevel_ = savedstate::get(savedstate::LAST_LEVEL);
    exp_ = savedstate::get(savedstate::EXP);
    loadLevelData();
}

void LevelData::loadLevelData() {
    levelTable_ = engine::plist::dictionaryFromFile(utility::fullPathForFilename(LEVEL_TABLE_FILE));
    coinTable_ = engine::plist::dictionaryFromFile(utility::fullPathForFilename(COIN_TABLE_FILE));
}

void LevelData::saveData() const {
    savedstate::set(savedstate::LEVEL, level_);
    savedstate::set(savedstate::LAST_LEVEL, lastLevel_);
    savedstate::set(savedstate::EXP, exp_);
}

// Widened before adding, so a sum beyond the int range reaches the clamp in changeExp() intact.
void LevelData::increaseExp(int amount) { changeExp(static_cast<long long>(exp_) + amount); }
void LevelData::decreaseExp(int amount) { changeExp(static_cast<long long>(exp_) - amount); }
void LevelData::setExp(int exp) { changeExp(exp); }

void LevelData::changeExp(long long exp) {
    exp_ = static_cast<int>(std::clamp<long long>(exp, 0, EXP_UPPER_BOUND));
    check();
}

void LevelData::check() {
    exp_ = std::clamp(exp_, 0, EXP_UPPER_BOUND);
    if (!levelTable_) return;
    for (const engine::Dictionary::Entry& entry : *levelTable_) {
        if (!entry.value.isString()) continue;
        // Relies on ascending thresholds. If levels 1, 2 and 3 begin at 0, 100 and 250, then 120
        // experience passes 1 and 2 and stops at 3, leaving level 2. Falling to 50 takes the level
        // back to 1.
        if (exp_ < entry.value.asInt()) break;
        level_ = levelOfKey(entry.key);
    }
}

int LevelData::getCoinsForLevelUp() const {
    if (!isLevelUp() || !coinTable_) return 0;
    std::int64_t sum = 0;
    for (const engine::Dictionary::Entry& entry : *coinTable_) {
        const int level = levelOfKey(entry.key);
        if (level > level_) break;
        // With last level 2 and level 4, the entries for 3 and 4 are added. lastLevel_ is not
        // touched, so the same sum comes back until updateLevelHistoryData() is called.
        if (level > lastLevel_) sum += entry.value.asInt();
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelData::getExpBoundCurrentLevel() const { return thresholdOf(levelTable_, level_); }

int LevelData::getExpBoundNextLevel() const {
    // The limit test comes first, as level_ + 1 would overflow at the largest int.
    if (level_ < std::numeric_limits<int>::max() && hasLevel(levelTable_, level_ + 1)) {
        return thresholdOf(levelTable_, level_ + 1);
    }
    return thresholdOf(levelTable_, level_);
}

}  // namespace logic

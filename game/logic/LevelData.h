#pragma once

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "game/app/SavedState.h"

namespace logic {

// Experience and the level that follows from it through the package's level table; reaching a level
// pays the coins of the coin table. The level last acknowledged is kept apart, so that a level-up
// found later (on the next room entry) is paid once.
class LevelData {
public:
    static constexpr int EXP_UPPER_BOUND = 2000000000;
    // Level number (decimal text) to the experience at which it begins, ascending, in file order.
    static constexpr const char* LEVEL_TABLE_FILE = "levelup/data.plist";
    // Level number (decimal text) to the coins paid on reaching it, ascending, in file order.
    static constexpr const char* COIN_TABLE_FILE = "levelup/coindata.plist";

    static LevelData* shared();

    // Reads level, last level and experience, then the tables.
    void loadData();
    // A table that cannot be read is absent: without levels nothing changes, without coins
    // level-ups pay nothing.
    void loadLevelData();
    void saveData() const;

    int getLevel() const { return level_; }
    int getExp() const { return exp_; }
    int getLastLevel() const { return lastLevel_; }

    // Each changes the experience, then check()s.
    void increaseExp(int amount);
    void decreaseExp(int amount);
    void setExp(int exp);
    // Keeps the experience within 0 to EXP_UPPER_BOUND and sets the level to the last table entry
    // whose threshold it reached; below the first threshold the level stays as it was.
    void check();

    bool isLevelChanged() const { return level_ != lastLevel_; }
    bool isLevelUp() const { return lastLevel_ < level_; }
    // The coins of every level above the last acknowledged one up to the current one.
    int getCoinsForLevelUp() const;
    // Acknowledges the current level.
    void updateLevelHistoryData() { lastLevel_ = level_; }

    // The current level's threshold; 0 when the table lacks it.
    int getExpBoundCurrentLevel() const;
    // The next level's threshold, else the current one's (at the top of the table), else 0.
    int getExpBoundNextLevel() const;

private:
    void changeExp(long long exp);

    int level_ = 0;
    int lastLevel_ = 0;
    int exp_ = 0;
    engine::Retained<engine::Dictionary> levelTable_;
    engine::Retained<engine::Dictionary> coinTable_;
};

}  // namespace logic

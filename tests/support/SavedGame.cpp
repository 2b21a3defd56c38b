/*
 * Collects settings in a dictionary under the keys the game and its host use, and writes them out
 * as a property list. The setters return the object, so calls can be chained. Nothing reaches the
 * disk before writeTo().
 */
#include "tests/support/SavedGame.h"

#include "engine/data/PropertyList.h"
#include "platform/host/UpdaterService.h"

namespace testing_support {

SavedGame::SavedGame() : entries_(engine::Dictionary::create()) { set(savedstate::TUTORIAL_COMPLETED, true); }

// Builds on the constructor, so the tutorial flag is already set.
SavedGame SavedGame::pastTheTutorial() {
    SavedGame game;
    game.set(savedstate::LAST_LOCATION, 1)
        .set(savedstate::LEVEL, 1)
        .set(savedstate::LAST_LEVEL, 1)
        .set(savedstate::EXP, 5)
        .set(savedstate::FUN_INDICATOR, 80)
        .set(savedstate::SATIETY_INDICATOR, 80)
        .set(savedstate::HEALTH_INDICATOR, 80)
        .set(savedstate::ENERGY_INDICATOR, 80);
    return game;
}

SavedGame& SavedGame::caughtUpAt(std::int64_t secondsSince1970) {
    set(savedstate::LAST_TIME_DAILY_REWARD_GIVEN, static_cast<int>(secondsSince1970));
    return needsAgedAt(secondsSince1970);
}

SavedGame& SavedGame::needsAgedAt(std::int64_t secondsSince1970) {
    // This key is the host's and no savedstate::Key, so the entry bypasses the typed set().
    entries_->set(host::UpdaterService::kLastUpdateTimeKey, engine::Value(secondsSince1970));
    return *this;
}

bool SavedGame::writeTo(const std::filesystem::path& dataFolder) const {
    // A folder that could not be made shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    return engine::plist::writeToFile(engine::Value(entries_.get()), (dataFolder / "settings.plist").string());
}

}  // namespace testing_support

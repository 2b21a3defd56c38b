#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "game/app/SavedState.h"

namespace testing_support {

// The settings.plist that a player's earlier sessions left, written before the program starts.
class SavedGame {
public:
    // Only the tutorial completed; every other key has the game's default.
    SavedGame();
    // Past the tutorial, in the living room at level 1 with 5 experience points, every need at 80.
    static SavedGame pastTheTutorial();

    template <typename T>
    SavedGame& set(const savedstate::Key<T>& key, std::type_identity_t<T> value) {
        entries_->set(key.name, engine::Value(value));
        return *this;
    }
    // Today's gift collected and the needs aged until then: the game opens with neither the gift's
    // pop-up nor time away to make up for.
    SavedGame& caughtUpAt(std::int64_t secondsSince1970);
    // When the host's updater service aged the needs last.
    SavedGame& needsAgedAt(std::int64_t secondsSince1970);

    // `dataFolder`/settings.plist, the folder made if need be; false when it could not be written.
    bool writeTo(const std::filesystem::path& dataFolder) const;

private:
    engine::Retained<engine::Dictionary> entries_;
};

}  // namespace testing_support

#pragma once

#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "game/logic/VisibleElements.h"

namespace logic {

// The egg in play: its design, the taps it still needs and the taps it needs in all.
struct EggProgress {
    static constexpr const char* FILE_NAME = "EggsData.plist";
    static constexpr const char* EGG_KEY = "CurrentEgg";
    static constexpr const char* COUNT_KEY = "CurrentCount";
    static constexpr const char* MAX_COUNT_KEY = "CurrentMaxCount";
    static constexpr int FIRST_COUNT = 1000;
    static constexpr int DESIGNS = 3;

    int egg = 0;
    int count = FIRST_COUNT;
    int maxCount = FIRST_COUNT;
};

// What the player has -- coins, experience and level, stocks of goods, early unlocks, clothes and
// furniture owned and in use, the egg in play -- and one operation per thing the player does with
// them. Each changes memory and the saved game together, so that a process killed at any moment
// leaves all of the step or none of it.
//
// The keys of the settings store reach the disk in one flush; a step that also changes files (the
// catalogues, the goods' unlock file, the egg's progress) writes, in that same flush, a journal of
// the files' changes, then writes the files, then drops the journal. A journal found at start-up
// (the process died among the files) is carried out again before anything reads them.
class Player {
public:
    // Present only while a step is writing its files.
    static constexpr const char* SETTINGS_KEY_JOURNAL = "logicPlayerJournal";

    enum class Outcome { Done, TooFewCoins, NotPossible };

    // A wearable as the wardrobe shows it: an item of a type's "ItemDictionary" with the colour
    // entries chosen for it (either may be null).
    struct Wearable {
        std::string type;
        engine::Dictionary* item = nullptr;
        engine::Dictionary* baseColour = nullptr;
        engine::Dictionary* patternColour = nullptr;
    };

    static Player& shared();

    // At start-up, before the saved files are read: finishes the step a killed process left.
    void recover();

    // The item's price and those of its chosen colours.
    static int priceOf(const Wearable& wearable);
    // "SHOP_ITEM_LOCKED_COINS"; a stored value outside the coin range is reported and the default
    // taken.
    static int unlockPrice();

    // One unit of a good into its stock; NotPossible when the stock is full.
    Outcome buy(const VisibleElements& good);
    // The wearables with their colours become owned and worn, paid together.
    Outcome buy(const std::vector<Wearable>& wearables);
    // A piece of furniture becomes owned and placed.
    Outcome buy(const std::string& interiorType, engine::Dictionary* item);
    // Lifts the level lock of a wearable or interior item.
    Outcome unlock(engine::Dictionary* item);
    // Unlocks the good at the one-based row of its category before its level.
    Outcome unlock(int goodsCategory, int row);
    // Puts on an owned wearable in its colours (everything else of its type taken off), or, with
    // `on` false, takes it off.
    void wear(const Wearable& wearable, bool on = true);
    // Places an owned piece of furniture (taking out the other items of its type), or takes it out.
    void place(const std::string& interiorType, engine::Dictionary* item, bool on = true);
    // The egg's progress after a tap that cracked it; a break also pays `experience` and gives
    // `prize` (when it has an item): the item and its colours become owned.
    void crack(const EggProgress& progress, int experience, const Wearable& prize);
    void crack(const EggProgress& progress) { crack(progress, 0, Wearable{}); }

    // Today's daily reward into the wallet, written together with its record; the coins paid.
    int collectDailyReward();

    // The level reached since the last one acknowledged pays its coins (a level lost pays nothing)
    // and becomes the acknowledged one.
    void acknowledgeLevel();

    // The stored progress of the egg in play; missing or malformed values are reported and the
    // first egg's taken.
    static EggProgress eggProgress();

private:
    class Step;
    // The flags of wearing and placing, as part of `step`.
    static void wearIn(Step& step, const Wearable& wearable, bool on);
    static void placeIn(Step& step, const std::string& interiorType, engine::Dictionary* item, bool on);
};

}  // namespace logic

/*
 * Turns the player's actions, such as buying, unlocking, dressing and cracking eggs, into changes
 * of memory and disk that belong together. A method gathers stock counts, flags and texts in a
 * Step; commit() then takes the coins, edits the dictionaries, stores the settings with a journal
 * of the edits, writes the files and removes the journal. If a run ends in between, recover()
 * replays the journal on the files. The daily reward goes without a Step, because it touches
 * settings only.
 */
#include "game/logic/Player.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Array.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "engine/data/SettingsStore.h"
#include "game/app/SavedState.h"
#include "game/app/UserDefaults.h"
#include "game/logic/CharacterData.h"
#include "game/logic/Coins.h"
#include "game/logic/Goods.h"
#include "game/logic/LevelData.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"

namespace logic {

namespace {

namespace catalogue = shop;

// The keys of a journal entry. journal() writes them and recover() reads them, so a journal
// already stored depends on their staying the same.
constexpr const char* kJournalFile = "File";
constexpr const char* kJournalPath = "Path";
constexpr const char* kJournalValue = "Value";
// Goods reads this text back as its number kUnlockedMark; the two have to stay equal.
constexpr const char* kUnlockedGood = "-1";
constexpr int kMostInStock = 99;

// A record of a catalogue (an item, or a colour entry of one) and where it lives.
struct Located {
    std::string file;
    // A plain pointer to the shop's live dictionary, so that an edit shows in the shop as well as
    // in the file.
    engine::Dictionary* root = nullptr;
    // The keys from the root down: two for an item, four for a colour entry. setFlag adds the
    // flag's name as the last one.
    std::vector<std::string> path;
};

// Wearables are asked first, then interiors; null when neither has a catalogue for the type.
engine::Dictionary* catalogueFor(const std::string& type) {
    catalogue::ShopItemManager* shop = catalogue::ShopItemManager::shared();
    engine::Dictionary* root = shop->getWearableDictionaryForType(type);
    return root ? root : shop->getInteriorDictionaryForType(type);
}

// Compares addresses, not contents, so a copy of a record is not found. The null check keeps a
// null child from matching an entry that holds no dictionary.
std::optional<std::string> keyOf(const engine::Dictionary* parent, const engine::Dictionary* child) {
    if (!parent || !child) return std::nullopt;
    for (const engine::Dictionary::Entry& entry : *parent) {
        if (entry.value.asDictionary() == child) return entry.key;
    }
    return std::nullopt;
}

// The path of `record` inside the catalogue of `type`: an item, or a colour entry of an item.
std::optional<Located> locateIn(const std::string& type, const engine::Dictionary* record) {
    engine::Dictionary* root = catalogueFor(type);
    const char* file = catalogue::storedCatalogueName(type);
    engine::Dictionary* items = root ? root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
    if (!items || !file || !record) return std::nullopt;
    for (const engine::Dictionary::Entry& entry : *items) {
        engine::Dictionary* item = entry.value.asDictionary();
        if (!item) continue;
        // The record may be the item itself; otherwise both colour dictionaries of the item are
        // searched for it.
        if (item == record) return Located{file, root, {catalogue::KEY_ITEM_DICTIONARY, entry.key}};
        for (const char* colours :
             {catalogue::KEY_BASE_COLOR_DICTIONARY, catalogue::KEY_PATTERN_COLOR_DICTIONARY}) {
            if (auto key = keyOf(item->dictionaryForKey(colours), record))
                return Located{file, root, {catalogue::KEY_ITEM_DICTIONARY, entry.key, colours, *key}};
        }
    }
    return std::nullopt;
}

// For callers that have a record but not its type: goes through the wearable catalogues, then the
// interior ones, and stops at the first match.
std::optional<Located> locate(const engine::Dictionary* record) {
    for (const auto& file : catalogue::WEARABLE_CATALOGUE_FILES) {
        if (auto found = locateIn(file.type, record)) return found;
    }
    for (const auto& file : catalogue::INTERIOR_CATALOGUE_FILES) {
        if (auto found = locateIn(file.type, record)) return found;
    }
    return std::nullopt;
}

// Sets the text at `path`, making the dictionaries on the way where they are missing.
void setAt(engine::Dictionary* root, const std::vector<std::string>& path, const std::string& text) {
    if (path.empty()) return;
    engine::Dictionary* at = root;
    // Stops one key early: for a path of a, b, c it walks into a and b, and c is set after the
    // loop.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        engine::Dictionary* next = at->dictionaryForKey(path[i]);
        if (!next) {
            next = engine::Dictionary::create();
            at->set(path[i], next);
        }
        at = next;
    }
    at->set(path.back(), text);
}

std::string pathInWritableFolder(const std::string& file) { return catalogue::storedCataloguePath(file); }

// The journal is outside data too: only the saved files a step writes, by their plain names.
bool isSavedFileName(const std::string& file) {
    return file == Goods::FILE_NAME || file == EggProgress::FILE_NAME || catalogue::isCatalogueFileName(file);
}

// The file's dictionary as it is on disk, else an empty one; null for a catalogue, which is only
// ever changed whole: one that went away or broke is made from the package again.
engine::Dictionary* readDocument(const std::string& file) {
    const std::string path = pathInWritableFolder(file);
    engine::Dictionary* stored =
        engine::FileUtils::shared().isFileExist(path) ? engine::plist::dictionaryFromFile(path) : nullptr;
    if (stored || catalogue::isCatalogueFileName(file)) return stored;
    return engine::Dictionary::create();
}

// A null record costs nothing, so a wearable without a pattern colour can be summed like any
// other. A value that wholeNumber refuses counts as 0 too.
int priceOfRecord(const engine::Dictionary* record) {
    if (!record) return 0;
    return savedstate::wholeNumber(record->find(catalogue::KEY_PRICE), Coins::LOWER_BOUND, Coins::UPPER_BOUND)
        .value_or(0);
}

}  // namespace

// One step of the player's, built up and then written whole.
class Player::Step {
public:
    // A negative price is taken as 0, so a step cannot pay coins out.
    explicit Step(int price = 0) : price_(std::max(price, 0)) {}

    void gainExperience(int experience) { experience_ += experience; }
    // The balance and the levels are written even when the step itself spends nothing.
    void keepWallet() { wallet_ = true; }
    // `count` is the new total, not a difference.
    void setStock(std::string key, int count) { stocks_.emplace_back(std::move(key), count); }
    // `root` is the file's live dictionary; null reads it from disk.
    void set(const std::string& file, engine::Dictionary* root, std::vector<std::string> path,
             std::string text) {
        // emplace keeps the root already there, so all edits of one file land in one dictionary.
        // Without a root no entry is made here, and commit() loads the file.
        if (root) documents_.emplace(file, root);
        edits_.push_back({file, std::move(path), std::move(text)});
    }
    void setFlag(const Located& where, const char* flag, bool value) {
        std::vector<std::string> path = where.path;
        path.emplace_back(flag);
        set(where.file, where.root, std::move(path), value ? catalogue::FLAG_TRUE : catalogue::FLAG_FALSE);
    }

    Outcome commit();

private:
    struct Edit {
        std::string file;
        std::vector<std::string> path;
        std::string text;
    };

    std::string journal() const;

    int price_ = 0;
    int experience_ = 0;
    bool wallet_ = false;
    std::vector<std::pair<std::string, int>> stocks_;
    // Applied in the order they were added; for the same path the last one wins, which wearIn and
    // placeIn build on.
    std::vector<Edit> edits_;
    // The files this step writes, by name. The references are held until the step is gone.
    std::map<std::string, engine::Retained<engine::Dictionary>> documents_;
};

// Memory changes first, then the settings, then the files, and the journal goes last. If the run
// ends before the settings are stored, nothing of the step is on disk; if it ends after, the
// journal still holds what the files lack.
Player::Outcome Player::Step::commit() {
    Coins* coins = Coins::shared();
    // Comes before any change, so a refused step leaves memory and disk as they were.
    if (price_ > coins->getCoinAmount()) return Outcome::TooFewCoins;
    // Spending also earns experience: a price of 250 adds 25. That is why the batch below stores
    // the levels together with the coins.
    coins->decrease(price_);
    LevelData* levels = LevelData::shared();
    if (experience_) levels->increaseExp(experience_);
    for (const Edit& edit : edits_) {
        // The index operator makes an empty entry for a file that was set without a root; it is
        // then filled from disk.
        auto& root = documents_[edit.file];
        if (!root) root = readDocument(edit.file);
        setAt(root.get(), edit.path, edit.text);
    }

    // One file alone is replaced whole by its rename: only a step that also spends or that writes
    // several files needs the journal.
    const bool settings = wallet_ || price_ != 0 || experience_ != 0 || !stocks_.empty();
    // Putting on an owned hat edits one catalogue and spends nothing, so it needs no journal.
    // Buying it for 200 coins changes the settings as well, so it does.
    const bool journaled = !edits_.empty() && (settings || documents_.size() > 1);
    if (settings || journaled) {
        savedstate::Batch batch;
        batch.set(savedstate::COIN_AMOUNT, coins->getCoinAmount());
        batch.set(savedstate::LEVEL, levels->getLevel());
        batch.set(savedstate::LAST_LEVEL, levels->getLastLevel());
        batch.set(savedstate::EXP, levels->getExp());
        for (const auto& [key, count] : stocks_) batch.setInteger(key, count);
        // The journal shares the batch with the coins and the stock, so the payment and the list
        // of edits still owed to the files are stored together.
        if (journaled) batch.setString(SETTINGS_KEY_JOURNAL, journal());
        batch.commit();
    }
    // In the loop `written` stands last in the condition, so the remaining files are still written
    // after one has failed.
    bool written = true;
    for (const auto& [file, root] : documents_)
        written =
            engine::plist::writeToFile(engine::Value(root.get()), pathInWritableFolder(file)) && written;
    // A file that could not be written is written again from the journal at the next start.
    if (journaled && written) {
        savedstate::Batch done;
        done.remove(SETTINGS_KEY_JOURNAL);
        done.commit();
    }
    return Outcome::Done;
}

// Each entry carries the final text for its path, not a change to it, so replaying it over a file
// that was already written gives the same result.
std::string Player::Step::journal() const {
    engine::Array* entries = engine::Array::create();
    for (const Edit& edit : edits_) {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->set(kJournalFile, edit.file);
        engine::Array* path = engine::Array::create();
        for (const std::string& key : edit.path) path->push(key);
        entry->set(kJournalPath, path);
        entry->set(kJournalValue, edit.text);
        entries->push(entry);
    }
    return engine::plist::serialize(engine::Value(entries)).value_or("");
}

Player& Player::shared() {
    static Player instance;
    return instance;
}

// Works like the file half of commit(), with the edits taken from the stored journal. The coins,
// levels and stock need no replay, since they were stored in the same batch as the journal.
void Player::recover() {
    engine::SettingsStore& store = engine::SettingsStore::shared();
    if (!store.hasKey(SETTINGS_KEY_JOURNAL)) return;
    const engine::Value parsed =
        engine::plist::parse(store.getString(SETTINGS_KEY_JOURNAL, ""), SETTINGS_KEY_JOURNAL);
    const engine::Array* entries = parsed.asArray();
    // With no entries the loop below does nothing and `written` stays true, so the unreadable
    // journal is removed instead of being met again at the next start.
    if (!entries)
        engine::logError("saved game: the unfinished step in %s cannot be read; it is dropped",
                         SETTINGS_KEY_JOURNAL);
    std::map<std::string, engine::Retained<engine::Dictionary>> documents;
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
        const engine::Dictionary* entry = entries->at(i).asDictionary();
        const engine::Array* keys = entry ? entry->arrayForKey(kJournalPath) : nullptr;
        const std::string file = entry ? entry->stringForKey(kJournalFile) : "";
        // An entry that is not a dictionary is skipped here as well, because its keys are then
        // null.
        if (!keys || !isSavedFileName(file)) continue;
        auto& root = documents[file];
        if (!root) root = readDocument(file);
        // The entry made by the index operator is erased again, so that the writing loop does not
        // meet a null root.
        if (!root) {
            engine::logWarning("saved game: %s cannot be read; the unfinished step leaves it", file.c_str());
            documents.erase(file);
            continue;
        }
        std::vector<std::string> path;
        for (const engine::Value& key : *keys) path.push_back(key.asString());
        setAt(root.get(), path, entry->stringForKey(kJournalValue));
    }
    bool written = true;
    for (const auto& [file, root] : documents)
        written =
            engine::plist::writeToFile(engine::Value(root.get()), pathInWritableFolder(file)) && written;
    // The journal stays in the store, so the next start tries again.
    if (!written) return;
    engine::logInfo("saved game: the step the last run left unfinished is finished (%zu file(s))",
                    documents.size());
    savedstate::Batch done;
    done.remove(SETTINGS_KEY_JOURNAL);
    done.commit();
}

// The parts are priced one by one: an item of 200 with a base colour of 50 and no pattern colour
// costs 250.
int Player::priceOf(const Wearable& wearable) {
    return priceOfRecord(wearable.item) + priceOfRecord(wearable.baseColour) +
           priceOfRecord(wearable.patternColour);
}

// A price out of range is not moved to the nearest bound: a stored 2000000 gives the key's
// default, not 999999.
int Player::unlockPrice() {
    const savedstate::Key<int>& key = savedstate::SHOP_ITEM_LOCKED_COINS;
    const int price = savedstate::get(key);
    if (price >= Coins::LOWER_BOUND && price <= Coins::UPPER_BOUND) return price;
    engine::logWarning("saved game: %s is %d, outside 0 to %d; %d is taken", key.name, price,
                       Coins::UPPER_BOUND, key.defaultValue);
    return key.defaultValue;
}

// The stored count is brought into range before it is used: -4 counts as 0 and becomes 1, while
// 500 counts as 99 and the purchase is refused. When both the coins and the room in the stock are
// lacking, the answer is TooFewCoins.
Player::Outcome Player::buy(const VisibleElements& good) {
    const std::string key = savedstate::goodStockKey(Goods::CategoryName(good.category), good.name);
    const int count = std::clamp(utility::UserDefaults::getIntegerForKey(key, savedstate::GOOD_STOCK_DEFAULT),
                                 0, kMostInStock);
    if (good.price > Coins::shared()->getCoinAmount()) return Outcome::TooFewCoins;
    if (count >= kMostInStock) return Outcome::NotPossible;
    Step step(good.price);
    step.setStock(key, count + 1);
    return step.commit();
}

// The whole list is one purchase: the sum is checked before anything is gathered, and everything
// goes into one step. Each wearable is unlocked and put on; a colour that is null has no location
// and is passed over.
Player::Outcome Player::buy(const std::vector<Wearable>& wearables) {
    int price = 0;
    for (const Wearable& wearable : wearables) price += priceOf(wearable);
    if (wearables.empty()) return Outcome::NotPossible;
    if (price > Coins::shared()->getCoinAmount()) return Outcome::TooFewCoins;
    Step step(price);
    for (const Wearable& wearable : wearables) {
        for (engine::Dictionary* record : {wearable.item, wearable.baseColour, wearable.patternColour}) {
            if (auto where = locateIn(wearable.type, record))
                step.setFlag(*where, catalogue::KEY_IS_LOCKED, false);
        }
        wearIn(step, wearable, true);
    }
    return step.commit();
}

// The item is unlocked and placed in the same step. An item that is not in the catalogue of
// `interiorType` is refused before any coins are counted.
Player::Outcome Player::buy(const std::string& interiorType, engine::Dictionary* item) {
    auto where = locateIn(interiorType, item);
    if (!where) return Outcome::NotPossible;
    const int price = priceOfRecord(item);
    if (price > Coins::shared()->getCoinAmount()) return Outcome::TooFewCoins;
    Step step(price);
    step.setFlag(*where, catalogue::KEY_IS_LOCKED, false);
    placeIn(step, interiorType, item, true);
    return step.commit();
}

// Clears only the level lock. KEY_IS_LOCKED, which buying clears, stays as it was.
Player::Outcome Player::unlock(engine::Dictionary* item) {
    auto where = locate(item);
    if (!where) return Outcome::NotPossible;
    Step step(unlockPrice());
    step.setFlag(*where, catalogue::KEY_IS_LOCKED_BY_LEVEL, false);
    return step.commit();
}

// The catalogue is read only to turn the one-based row into the good's number, the key in the
// unlock file. The mark goes through the step rather than Goods::UnlockItem, so that it is
// journaled along with its price.
Player::Outcome Player::unlock(int goodsCategory, int row) {
    const Goods goods(Goods::ImagePath.c_str(), Goods::FILE_NAME);
    const VisibleElements* good = goods.GetDescription(goodsCategory, row - 1);
    if (!good) return Outcome::NotPossible;
    Step step(unlockPrice());
    step.set(Goods::FILE_NAME, nullptr, {std::to_string(good->itemNumber)}, kUnlockedGood);
    return step.commit();
}

// Putting on first clears every item and colour of the type, then sets the chosen records, so one
// item per type is left on. The order matters: the chosen records get both edits, and the later
// one wins. Taking off clears only the wearable's own records.
void Player::wearIn(Step& step, const Wearable& wearable, bool on) {
    engine::Dictionary* root = catalogueFor(wearable.type);
    engine::Dictionary* items = root ? root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
    // Leaves before the clearing, so an unknown item does not take off what is being worn.
    if (!items || !locateIn(wearable.type, wearable.item)) return;
    auto flag = [&](engine::Dictionary* record, bool value) {
        if (auto where = locateIn(wearable.type, record))
            step.setFlag(*where, catalogue::KEY_IS_ENABLED, value);
    };
    if (on) {
        for (const engine::Dictionary::Entry& entry : *items) {
            engine::Dictionary* item = entry.value.asDictionary();
            if (!item) continue;
            flag(item, false);
            for (const char* colours :
                 {catalogue::KEY_BASE_COLOR_DICTIONARY, catalogue::KEY_PATTERN_COLOR_DICTIONARY}) {
                const engine::Dictionary* entries = item->dictionaryForKey(colours);
                if (!entries) continue;
                for (const engine::Dictionary::Entry& colour : *entries)
                    flag(colour.value.asDictionary(), false);
            }
        }
    }
    for (engine::Dictionary* record : {wearable.item, wearable.baseColour, wearable.patternColour})
        flag(record, on);
}

// As wearIn, but for the item alone: the flags of colour entries are not touched. An item that
// cannot be located leaves the present one in place.
void Player::placeIn(Step& step, const std::string& interiorType, engine::Dictionary* item, bool on) {
    engine::Dictionary* root = catalogueFor(interiorType);
    engine::Dictionary* items = root ? root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
    auto where = locateIn(interiorType, item);
    if (!items || !where) return;
    if (on) {
        for (const engine::Dictionary::Entry& entry : *items) {
            if (auto other = locateIn(interiorType, entry.value.asDictionary()))
                step.setFlag(*other, catalogue::KEY_IS_ENABLED, false);
        }
    }
    step.setFlag(*where, catalogue::KEY_IS_ENABLED, on);
}

// If the item is not found, the step stays empty and commit() writes neither settings nor files.
void Player::wear(const Wearable& wearable, bool on) {
    Step step;
    wearIn(step, wearable, on);
    step.commit();
}

void Player::place(const std::string& interiorType, engine::Dictionary* item, bool on) {
    Step step;
    placeIn(step, interiorType, item, on);
    step.commit();
}

// The experience, the egg's three numbers and the prize go into one step, so the progress is not
// stored apart from what it earned. The prize is unlocked but not put on.
void Player::crack(const EggProgress& progress, int experience, const Wearable& prize) {
    Step step;
    step.gainExperience(experience);
    step.set(EggProgress::FILE_NAME, nullptr, {EggProgress::EGG_KEY}, std::to_string(progress.egg));
    step.set(EggProgress::FILE_NAME, nullptr, {EggProgress::COUNT_KEY}, std::to_string(progress.count));
    step.set(EggProgress::FILE_NAME, nullptr, {EggProgress::MAX_COUNT_KEY},
             std::to_string(progress.maxCount));
    for (engine::Dictionary* record : {prize.item, prize.baseColour, prize.patternColour}) {
        if (auto where = locateIn(prize.type, record)) step.setFlag(*where, catalogue::KEY_IS_LOCKED, false);
    }
    step.commit();
}

// The reward's keys and the new balance share one batch, so the gift is not recorded as given
// without its coins. The balance is read after increase(), so the stored value has the cap
// applied.
int Player::collectDailyReward() {
    savedstate::Batch batch;
    const int reward = CharacterData::consumeDailyReward(batch);
    Coins* coins = Coins::shared();
    coins->increase(reward);
    batch.set(savedstate::COIN_AMOUNT, coins->getCoinAmount());
    batch.commit();
    return reward;
}

// The coins have to be counted before the level is acknowledged: they cover the levels above the
// last acknowledged one, and afterwards there would be none.
void Player::acknowledgeLevel() {
    LevelData* levels = LevelData::shared();
    Coins::shared()->increase(levels->getCoinsForLevelUp());
    levels->updateLevelHistoryData();
    Step step;
    // The step has no price and no edits, so without this commit() would store nothing.
    step.keepWallet();
    step.commit();
}

EggProgress Player::eggProgress() {
    EggProgress progress;
    const std::string path = pathInWritableFolder(EggProgress::FILE_NAME);
    const engine::Dictionary* stored =
        engine::FileUtils::shared().isFileExist(path) ? engine::plist::dictionaryFromFile(path) : nullptr;
    // Without a readable file the progress is that of a new EggProgress.
    if (!stored) return progress;
    auto number = [&](const char* key, int fallback, int lowest, int highest) {
        if (auto read = savedstate::wholeNumber(stored->find(key), lowest, highest)) return *read;
        engine::logWarning("eggs: %s in %s is not a whole number from %d to %d; %d is taken", key,
                           path.c_str(), lowest, highest, fallback);
        return fallback;
    };
    progress.egg = number(EggProgress::EGG_KEY, 0, 0, std::numeric_limits<int>::max());
    // Read before the count, because it is the count's upper bound and its fallback: with a
    // maximum of 50, a stored count of 60 is taken as 50.
    progress.maxCount =
        number(EggProgress::MAX_COUNT_KEY, EggProgress::FIRST_COUNT, 1, std::numeric_limits<int>::max());
    progress.count = number(EggProgress::COUNT_KEY, progress.maxCount, 0, progress.maxCount);
    return progress;
}

}  // namespace logic

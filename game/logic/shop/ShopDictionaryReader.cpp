/*
 * Builds one usable catalogue out of a packaged plist and, where it exists, a stored plist. Both
 * are read first; a version comparison then either leaves the stored copy alone or brings it up to
 * the packaged one, and two cleaning passes run over whichever dictionary came out. All of this
 * changes dictionaries in place and in memory; writing the result to disk is left to the caller.
 * Subclasses can step in at two points, the conversion of a whole catalogue and the merge of a
 * single item.
 */
#include "game/logic/shop/ShopDictionaryReader.h"

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PropertyList.h"
#include "game/app/PackageFiles.h"
#include "game/app/SavedState.h"
#include "game/logic/Coins.h"
#include "game/logic/shop/ShopCatalogue.h"

namespace logic::shop {

namespace {

// Old files carried a leftover template item under this key.
constexpr const char* kTemplateItemKey = "string";

// A catalogue without a version counts as 0.0, so a stored copy that lacks one is older than a
// packaged copy with any positive version.
double versionOf(const engine::Dictionary* catalogue) {
    const engine::Value* version = catalogue->find(KEY_VERSION);
    return version ? version->asDouble() : 0.0;
}

// The first pattern picture of `item` that the package lacks; "" when all are there.
std::string missingPicture(const engine::Dictionary* item) {
    const engine::Array* patterns = item->arrayForKey(KEY_PATTERNS);
    // An item without a pattern list has no picture to miss, so it passes.
    if (!patterns) return "";
    engine::FileUtils& files = engine::FileUtils::shared();
    for (const engine::Value& pattern : *patterns) {
        const engine::Dictionary* record = pattern.asDictionary();
        std::string picture = record ? record->stringForKey(KEY_PATTERN_PICTURE_PATH) : "";
        // The text only has to be non-empty: the caller drops the item just as it does for a
        // missing file, and the text ends up in its log line.
        if (picture.empty()) return "(a pattern without a picture)";
        if (!files.isFileExist(utility::fullPathForFilename(picture))) return picture;
    }
    return "";
}

}  // namespace

// packagedPath_ stays relative to the package and is resolved when it is read, while storedPath_
// is used directly. It comes from storedCataloguePath(), which also gives the path for saving, so
// reading and writing meet at the same file.
ShopDictionaryReader::ShopDictionaryReader(std::string packagedName, std::string storedName)
    : packagedPath_(std::string(PACKAGED_CATALOGUE_FOLDER) + packagedName),
      storedPath_(storedCataloguePath(storedName)) {}

engine::Dictionary* ShopDictionaryReader::readCCDictionary() {
    // The packaged copy is read even when a stored one exists, because it supplies the version to
    // compare, the items to merge and the fallback numbers.
    engine::Dictionary* packaged = readInternalPlist(packagedPath_);
    engine::Dictionary* result = packaged;
    if (engine::FileUtils::shared().isFileExist(storedPath_)) {
        engine::Dictionary* stored = readExternalPlist(storedPath_);
        if (!stored) {
            keepBrokenStoredCopyAside();
        } else if (!packaged) {
            engine::logError(
                "shop catalogue %s: the packaged copy is unreadable; the stored copy is used as it is",
                packagedPath_.c_str());
            result = stored;
        } else {
            result = upgraded(stored, packaged);
        }
    }
    if (result) {
        // Items are dropped before the numbers are checked, so a dropped item causes no number
        // warnings. Both passes also run on a stored copy that needed no upgrade.
        checkAndFixPlist(result);
        // When `result` is the packaged dictionary itself, a bad number is its own fallback, fails
        // the second test too and becomes 0.
        checkNumbers(result, packaged);
    }
    return result;
}

void ShopDictionaryReader::checkNumbers(engine::Dictionary* catalogue,
                                        const engine::Dictionary* packaged) const {
    engine::Dictionary* items = catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY);
    const engine::Dictionary* packagedItems =
        packaged ? packaged->dictionaryForKey(KEY_ITEM_DICTIONARY) : nullptr;
    if (!items) return;
    // `where` names the record in the log line.
    auto check = [&](engine::Dictionary* record, const engine::Dictionary* packagedRecord, const char* key,
                     int highest, const std::string& where) {
        const engine::Value* value = record->find(key);
        // An absent value is left absent; only a value that is present and bad gets replaced.
        if (!value || savedstate::wholeNumber(value, 0, highest)) return;
        const engine::Value* fallback = packagedRecord ? packagedRecord->find(key) : nullptr;
        // With a stored price of "abc", a packaged "250" gives "250", while a packaged "-5" fails
        // the same range test and gives "0".
        const std::string taken = savedstate::wholeNumber(fallback, 0, highest) ? fallback->asString() : "0";
        engine::logWarning("shop catalogue %s: %s %s is not a whole number from 0 to %d; %s is taken",
                           storedPath_.c_str(), where.c_str(), key, highest, taken.c_str());
        record->set(key, taken);
    };
    for (const engine::Dictionary::Entry& entry : *items) {
        engine::Dictionary* item = entry.value.asDictionary();
        if (!item) continue;
        const engine::Dictionary* packagedItem =
            packagedItems ? packagedItems->dictionaryForKey(entry.key) : nullptr;
        check(item, packagedItem, KEY_PRICE, Coins::UPPER_BOUND, "item " + entry.key);
        check(item, packagedItem, KEY_LOCKED_BY_LEVEL, std::numeric_limits<int>::max(), "item " + entry.key);
        for (const char* colours : {KEY_BASE_COLOR_DICTIONARY, KEY_PATTERN_COLOR_DICTIONARY}) {
            const engine::Dictionary* entries = item->dictionaryForKey(colours);
            const engine::Dictionary* packagedEntries =
                packagedItem ? packagedItem->dictionaryForKey(colours) : nullptr;
            if (!entries) continue;
            for (const engine::Dictionary::Entry& colour : *entries) {
                engine::Dictionary* record = colour.value.asDictionary();
                if (!record) continue;
                // The fallback is looked up level by level, item, colour dictionary, colour. If
                // the packaged copy lacks one of these, there is no fallback record and a bad
                // price becomes 0.
                check(record, packagedEntries ? packagedEntries->dictionaryForKey(colour.key) : nullptr,
                      KEY_PRICE, Coins::UPPER_BOUND, "colour " + colour.key + " of item " + entry.key);
            }
        }
    }
}

engine::Dictionary* ShopDictionaryReader::upgraded(engine::Dictionary* stored, engine::Dictionary* packaged) {
    const double storedVersion = versionOf(stored);
    const double packagedVersion = versionOf(packaged);
    // An equal version also keeps the stored copy, so packaged changes are merged only after the
    // version is raised. Versions compare as numbers, not part by part: 1.10 is lower than 1.9.
    if (storedVersion >= packagedVersion) return stored;

    // The conversion gets the first chance. A dictionary it returns replaces the stored one; null
    // leads to the merge, which edits `stored` in place.
    engine::Dictionary* result = convertedCatalogue(stored, packaged, storedVersion, packagedVersion);
    if (!result) {
        updatePlist(stored, packaged);
        result = stored;
    }
    // Stamped last, once the contents are up to date. When the result has been saved, the next
    // read finds equal versions and skips the upgrade.
    result->set(KEY_VERSION, packaged->stringForKey(KEY_VERSION));
    return result;
}

// Moving the file frees storedPath_, so the next save cannot overwrite the unreadable data. An
// empty name from keepAside() means that the move failed.
void ShopDictionaryReader::keepBrokenStoredCopyAside() {
    const std::string aside = engine::FileUtils::shared().keepAside(storedPath_);
    if (aside.empty()) {
        engine::logError("shop catalogue %s is unreadable and could not be moved aside; the packaged copy is used",
                         storedPath_.c_str());
    } else {
        engine::logWarning("shop catalogue %s is unreadable; kept aside as %s, the packaged copy is used",
                           storedPath_.c_str(), aside.c_str());
    }
}

engine::Dictionary* ShopDictionaryReader::readExternalPlist(const std::string& absolutePath) {
    return engine::plist::dictionaryFromFile(absolutePath);
}

engine::Dictionary* ShopDictionaryReader::readInternalPlist(const std::string& packagePath) {
    std::string problem;
    engine::Dictionary* catalogue =
        engine::plist::dictionaryFromFile(utility::fullPathForFilename(packagePath), &problem);
    // Either way the caller gets null; the problem text only separates an absent file from a
    // damaged one in the log.
    if (!catalogue && problem == engine::plist::kMissingFile) {
        engine::logError("shop catalogue %s is missing from the package", packagePath.c_str());
    } else if (!catalogue) {
        engine::logError("shop catalogue %s in the package is unreadable: %s", packagePath.c_str(), problem.c_str());
    }
    return catalogue;
}

// The packaged items drive the merge, so an item that only the stored copy lists stays there
// untouched.
void ShopDictionaryReader::updatePlist(engine::Dictionary* stored, engine::Dictionary* packaged) {
    const engine::Dictionary* packagedItems = packaged->dictionaryForKey(KEY_ITEM_DICTIONARY);
    if (!packagedItems) return;
    engine::Dictionary* storedItems = stored->dictionaryForKey(KEY_ITEM_DICTIONARY);
    if (!storedItems) {
        storedItems = engine::Dictionary::create();
        stored->set(KEY_ITEM_DICTIONARY, storedItems);
    }

    for (const auto& [key, value] : *packagedItems) {
        const engine::Dictionary* packagedItem = value.asDictionary();
        if (!packagedItem) continue;
        engine::Dictionary* storedItem = storedItems->dictionaryForKey(key);
        const bool isNew = storedItem == nullptr;
        if (isNew) {
            // A deep copy keeps the two catalogues apart: the flags set below would otherwise
            // change the packaged record too, which checkNumbers() later uses for its fallbacks.
            storedItem = packagedItem->deepCopy();
            storedItems->set(key, storedItem);
        }

        // A packaged "true" never takes away what the player owns.
        if (holdsOtherThanTrue(packagedItem, KEY_IS_LOCKED)) setFlag(storedItem, KEY_IS_LOCKED, false);
        // The packaged value wins for these keys, but a key that the packaged item lacks leaves
        // the stored value standing.
        for (const char* copied : {KEY_NAME, KEY_RUSSIAN_NAME, KEY_PRICE}) {
            if (const engine::Value* packagedValue = packagedItem->find(copied))
                storedItem->set(copied, *packagedValue);
        }
        // No packaged level lock lifts the stored one. A packaged lock is added only where the
        // stored item has no such key, so a stored "false", an item already unlocked, stays
        // "false".
        if (!isFlagSet(packagedItem, KEY_IS_LOCKED_BY_LEVEL)) {
            setFlag(storedItem, KEY_IS_LOCKED_BY_LEVEL, false);
        } else if (!storedItem->find(KEY_IS_LOCKED_BY_LEVEL)) {
            setFlag(storedItem, KEY_IS_LOCKED_BY_LEVEL, true);
        }
        if (const engine::Value* level = packagedItem->find(KEY_LOCKED_BY_LEVEL)) {
            storedItem->set(KEY_LOCKED_BY_LEVEL, *level);
        }

        if (!isNew) mergeExistingItem(storedItem, packagedItem);
        // Set after the merge hook, which can therefore still see the old mark. An item both
        // copies list loses its mark here even if nobody has looked at it.
        setFlag(storedItem, KEY_IS_NEW_ITEM, isNew);
    }
}

void ShopDictionaryReader::checkAndFixPlist(engine::Dictionary* catalogue) {
    engine::Dictionary* items = catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY);
    if (!items) return;
    // Keys are collected first and removed after the loop, so the dictionary does not change while
    // it is being walked.
    std::vector<std::string> dropped;
    for (const auto& [key, value] : *items) {
        if (key == kTemplateItemKey) {
            dropped.push_back(key);
            continue;
        }
        const engine::Dictionary* item = value.asDictionary();
        if (!item) continue;
        const std::string missing = missingPicture(item);
        if (!missing.empty()) {
            engine::logWarning("shop catalogue %s: item %s dropped, its picture %s is missing",
                               packagedPath_.c_str(), key.c_str(), missing.c_str());
            // The whole item goes, including the ownership and choice flags stored with it.
            dropped.push_back(key);
        }
    }
    for (const std::string& key : dropped) items->remove(key);
}

engine::Dictionary* ShopDictionaryReader::convertedCatalogue(engine::Dictionary*, engine::Dictionary*, double,
                                                             double) {
    // Null sends upgraded() on to the ordinary merge.
    return nullptr;
}

// Doing nothing leaves the rest of an existing item, such as its pictures and colours, as stored.
void ShopDictionaryReader::mergeExistingItem(engine::Dictionary*, const engine::Dictionary*) {}

}  // namespace logic::shop

/*
 * Brings a stored clothes catalogue and the packaged one together in two ways. When the stored
 * copy has the first format and the packaged one the second, the player's flags and colours are
 * written into the packaged catalogue, which becomes the result. For an item found in both copies
 * the merge runs the other way and brings packaged colours and patterns into the stored item.
 * Entries and arrays are deep-copied before they are inserted, so a later change to one doesn't
 * reach its source.
 */
#include "game/logic/shop/ShopWearableDictionaryReader.h"

#include <cstdio>
#include <utility>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "game/logic/shop/ShopCatalogue.h"

namespace logic::shop {

namespace {

constexpr double kSecondFormatVersion = 2.0;

bool isNonEmptyDictionary(const engine::Dictionary* dictionary) { return dictionary && !dictionary->empty(); }

const engine::Array* colorArrayOf(const engine::Dictionary* entry) {
    return entry ? entry->arrayForKey(KEY_COLOR_ARRAY) : nullptr;
}

// A first-format variant that was worn or owned makes its colour entry worn or owned.
void copyVariantFlags(const engine::Dictionary* variant, engine::Dictionary* entry) {
    setFlag(entry, KEY_IS_ENABLED, isFlagSet(variant, KEY_IS_ENABLED));
    setFlag(entry, KEY_IS_LOCKED, !holdsOtherThanTrue(variant, KEY_IS_LOCKED));
}

}  // namespace

engine::Dictionary* ShopWearableDictionaryReader::convertedCatalogue(engine::Dictionary* stored,
                                                                     engine::Dictionary* packaged,
                                                                     double storedVersion,
                                                                     double packagedVersion) {
    // A stored 1.5 with a packaged 2.0 is converted; a stored 2.0, or a packaged 1.5, gives null
    // and leaves both dictionaries untouched.
    const bool storedIsFirstFormat = storedVersion >= 1.0 && storedVersion < kSecondFormatVersion;
    if (!storedIsFirstFormat || packagedVersion < kSecondFormatVersion) return nullptr;
    updateFromFirstToSecondVersion(stored, packaged);
    return packaged;
}

void ShopWearableDictionaryReader::mergeExistingItem(engine::Dictionary* storedItem,
                                                     const engine::Dictionary* packagedItem) {
    // An empty or absent packaged colour dictionary is passed over, so the stored colours stay as
    // they are and no empty dictionary is added.
    for (const char* key : {KEY_BASE_COLOR_DICTIONARY, KEY_PATTERN_COLOR_DICTIONARY}) {
        const engine::Dictionary* packagedColors = packagedItem->dictionaryForKey(key);
        if (isNonEmptyDictionary(packagedColors)) updateColorDictionary(packagedColors, storedItem, key);
    }
    if (const engine::Array* patterns = packagedItem->arrayForKey(KEY_PATTERNS)) {
        storedItem->set(KEY_PATTERNS, patterns->deepCopy());
    }
}

void ShopWearableDictionaryReader::updateColorDictionary(const engine::Dictionary* packagedColors,
                                                         engine::Dictionary* storedItem, const char* key) {
    engine::Dictionary* storedColors = storedItem->dictionaryForKey(key);
    if (!storedColors) {
        storedColors = engine::Dictionary::create();
        storedItem->set(key, storedColors);
    }
    // Only colours named by the packaged copy are visited; one found just in the stored item stays
    // untouched.
    for (const auto& [colorKey, value] : *packagedColors) {
        const engine::Dictionary* packagedEntry = value.asDictionary();
        if (!packagedEntry) continue;
        engine::Dictionary* storedEntry = storedColors->dictionaryForKey(colorKey);
        if (!storedEntry) {
            storedColors->set(colorKey, packagedEntry->deepCopy());
            continue;
        }
        if (const engine::Value* price = packagedEntry->find(KEY_PRICE)) storedEntry->set(KEY_PRICE, *price);
        // The lock is only opened here: a locked packaged entry leaves the stored flag alone, so a
        // colour the player already owns isn't locked again.
        if (holdsOtherThanTrue(packagedEntry, KEY_IS_LOCKED)) setFlag(storedEntry, KEY_IS_LOCKED, false);
        if (const engine::Array* colors = colorArrayOf(packagedEntry)) {
            storedEntry->set(KEY_COLOR_ARRAY, colors->deepCopy());
        }
    }
}

void ShopWearableDictionaryReader::updateFromFirstToSecondVersion(const engine::Dictionary* stored,
                                                                  engine::Dictionary* packaged) {
    engine::Dictionary* packagedItems = packaged->dictionaryForKey(KEY_ITEM_DICTIONARY);
    if (!packagedItems) return;
    const engine::Dictionary* storedItems = stored->dictionaryForKey(KEY_ITEM_DICTIONARY);
    if (!storedItems) return;

    for (const auto& [key, value] : *packagedItems) {
        engine::Dictionary* packagedItem = value.asDictionary();
        if (!packagedItem) continue;
        int counter = 0;
        for (const auto& [variantKey, variantValue] : *storedItems) {
            // A stored item counts as a variant when its key begins with the packaged key. Any
            // other one marks the packaged item as new, but only while it has no such flag; a
            // later variant overwrites that with false, and from then on the flag exists and stays
            // false.
            if (variantKey.compare(0, key.size(), key) != 0) {
                if (!packagedItem->find(KEY_IS_NEW_ITEM)) setFlag(packagedItem, KEY_IS_NEW_ITEM, true);
                continue;
            }
            const engine::Dictionary* variant = variantValue.asDictionary();
            if (!variant) continue;
            const std::vector<std::string> colors = getNoRepeatColorVector(variant->arrayForKey(KEY_COLORS));
            setFlag(packagedItem, KEY_IS_NEW_ITEM, false);
            // One worn variant is enough, in whatever order they come: with variants off, on, off
            // the flag goes false, true and stays true, because false is written only where no
            // flag exists. The lock below works the same way, with unlocked as the value that
            // wins.
            if (isFlagSet(variant, KEY_IS_ENABLED)) {
                setFlag(packagedItem, KEY_IS_ENABLED, true);
            } else if (!packagedItem->find(KEY_IS_ENABLED)) {
                setFlag(packagedItem, KEY_IS_ENABLED, false);
            }
            if (holdsOtherThanTrue(variant, KEY_IS_LOCKED)) {
                setFlag(packagedItem, KEY_IS_LOCKED, false);
            } else if (!packagedItem->find(KEY_IS_LOCKED)) {
                setFlag(packagedItem, KEY_IS_LOCKED, true);
            }
            insertColorsInSecondVersionItem(colors, variant, packagedItem, counter);
            // Two colours of the first variant take numbers 0 and 1, the call returns with 2, and
            // the next variant starts at 3. The count doesn't go back within an item, so
            // carried-over colours can't overwrite each other.
            ++counter;
        }
    }
}

std::vector<std::string> ShopWearableDictionaryReader::getNoRepeatColorVector(const engine::Array* colors) {
    std::vector<std::string> distinct;
    if (!colors) return distinct;
    for (const engine::Value& color : *colors) {
        const engine::Dictionary* record = color.asDictionary();
        // Records without the colour text are skipped. The comparison below is by exact text, so
        // spellings that differ in case count as two colours.
        if (!record || !record->find(KEY_COLOR_HEXADECIMAL)) continue;
        std::string hex = record->stringForKey(KEY_COLOR_HEXADECIMAL);
        bool seen = false;
        for (const std::string& known : distinct) seen = seen || known == hex;
        if (!seen) distinct.push_back(std::move(hex));
    }
    return distinct;
}

void ShopWearableDictionaryReader::insertColorsInSecondVersionItem(const std::vector<std::string>& colors,
                                                                   const engine::Dictionary* storedItem,
                                                                   engine::Dictionary* packagedItem,
                                                                   int& counter) {
    for (const std::string& color : colors) {
        for (const char* key : {KEY_BASE_COLOR_DICTIONARY, KEY_PATTERN_COLOR_DICTIONARY}) {
            engine::Dictionary* colorDictionary = packagedItem->dictionaryForKey(key);
            if (isNonEmptyDictionary(colorDictionary)) {
                insertColorIntoColorDictionary(color, colorDictionary, storedItem, counter);
            }
        }
        // The base and pattern entries for one colour share a number, and a colour that matched an
        // existing entry uses up its number too.
        ++counter;
    }
}

void ShopWearableDictionaryReader::insertColorIntoColorDictionary(const std::string& color,
                                                                  engine::Dictionary* colorDictionary,
                                                                  const engine::Dictionary* storedItem,
                                                                  int counter) {
    const engine::Dictionary* colorTemplate = nullptr;
    engine::Dictionary* match = nullptr;
    // One pass finds both the template, which is the first non-empty entry, and the match, which
    // is the first entry whose leading colour is the wanted one. A new key is added only after the
    // loop, so the dictionary doesn't grow while it is being walked.
    for (const auto& [key, value] : *colorDictionary) {
        engine::Dictionary* entry = value.asDictionary();
        if (!colorTemplate && isNonEmptyDictionary(entry)) colorTemplate = entry;
        const engine::Array* colors = colorArrayOf(entry);
        if (!match && colors && !colors->empty()) {
            const engine::Dictionary* first = colors->at(0).asDictionary();
            if (first && first->stringForKey(KEY_COLOR_HEXADECIMAL) == color) match = entry;
        }
    }

    if (match) {
        copyVariantFlags(storedItem, match);
        return;
    }
    if (!colorTemplate) return;

    // Because the copy is deep, recolouring its records below leaves the template as it was.
    // Without the new price the carried-over colour would keep the template's.
    engine::Dictionary* entry = colorTemplate->deepCopy();
    entry->set(KEY_PRICE, "0");
    copyVariantFlags(storedItem, entry);
    if (const engine::Array* colors = colorArrayOf(entry)) {
        for (const engine::Value& element : *colors) {
            if (engine::Dictionary* record = element.asDictionary())
                record->set(KEY_COLOR_HEXADECIMAL, color);
        }
    }
    char name[64];
    std::snprintf(name, sizeof name, FIRST_VERSION_COLOR_KEY_FORMAT, counter);
    colorDictionary->set(name, entry);
}

}  // namespace logic::shop

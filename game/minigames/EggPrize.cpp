/*
 * Picks a random wearable from the shop's catalogue with at least one colour still locked, and can
 * then describe it to the player's model or put it on a puppet. draw does the choosing and fills
 * the members; wearable and dress read them later, looking the colours up again by the two stored
 * keys. item_ tells whether there is a prize: it is cleared when a draw starts and set when one
 * succeeds, so both readers give up early without it.
 */
#include "game/minigames/EggPrize.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Array.h"
#include "game/animation/PuppetNode.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/minigames/RangeRand.h"
#include "game/utility/Util.h"

namespace {

using logic::shop::isFlagSet;
using logic::shop::KEY_BASE_COLOR_DICTIONARY;
using logic::shop::KEY_COLOR_ARRAY;
using logic::shop::KEY_COLOR_HEXADECIMAL;
using logic::shop::KEY_IS_LOCKED;
using logic::shop::KEY_ITEM_DICTIONARY;
using logic::shop::KEY_PATTERN_COLOR_DICTIONARY;
using logic::shop::KEY_PATTERNS;
using logic::shop::ShopItemManager;

}  // namespace

// Gives an empty string for a missing or empty dictionary. Otherwise the bounds run from 0 to size
// − 1, so that the result can index the key list directly.
std::string EggPrize::randomKey(const engine::Dictionary* dictionary) {
    if (!dictionary || dictionary->empty()) return {};
    const std::vector<std::string> keys = dictionary->keys();
    return keys[static_cast<std::size_t>(RangeRand(0, static_cast<int>(keys.size()) - 1))];
}

// Draws may repeat a key, so a locked colour can be missed: with one locked among ten evenly
// drawn, about 12 in 100 searches fail (0.9 to the 20th). draw makes up for it with further
// attempts. On failure the key is left as "empty".
bool EggPrize::findLockedColor(const engine::Dictionary* colours, std::string& key) {
    key = "empty";
    if (!colours || colours->empty()) return false;
    for (int draw = 0; draw < COLOUR_DRAWS; ++draw) {
        const std::string candidate = randomKey(colours);
        if (isFlagSet(colours->dictionaryForKey(candidate), KEY_IS_LOCKED)) {
            key = candidate;
            return true;
        }
    }
    return false;
}

// Takes the first colour of the entry's list, although dress tints by the whole list. A missing
// entry, list or first element gives white. The text is read as hexadecimal, so "FF8000" becomes
// 0xFF8000.
engine::Color4B EggPrize::colourOf(const engine::Dictionary* entry, const char* what) {
    const engine::Array* colours = entry ? entry->arrayForKey(KEY_COLOR_ARRAY) : nullptr;
    const engine::Dictionary* first =
        colours && !colours->empty() ? colours->at(0).asDictionary() : nullptr;
    const std::string hex = first ? first->stringForKey(KEY_COLOR_HEXADECIMAL) : "FFFFFF";
    engine::logInfo("%s color: %s", what, hex.c_str());
    return utility::Util::getColor(static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16)));
}

bool EggPrize::draw() {
    item_ = nullptr;
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        const char* type = TYPES[static_cast<std::size_t>(RangeRand(0, static_cast<int>(TYPES.size()) - 1))];
        const engine::Dictionary* catalogue = ShopItemManager::shared()->getWearableDictionaryForType(type);
        if (!catalogue) continue;
        engine::Dictionary* items = catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY);
        if (!items) continue;
        engine::Dictionary* item = items->dictionaryForKey(randomKey(items));
        if (!item) continue;
        const engine::Array* patterns = item->arrayForKey(KEY_PATTERNS);
        if (!patterns || patterns->empty()) continue;
        const engine::Dictionary* bases = item->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY);
        const engine::Dictionary* patternColours = item->dictionaryForKey(KEY_PATTERN_COLOR_DICTIONARY);
        // One locked colour is enough. A locked base is looked for first, and the pattern colour
        // beside it may then be one already owned; only when no base turns up must the pattern
        // colour be the locked one.
        if (findLockedColor(bases, baseColorKey_)) {
            patternColorKey_ = randomKey(patternColours);
        } else if (findLockedColor(patternColours, patternColorKey_)) {
            baseColorKey_ = randomKey(bases);
        } else {
            continue;
        }
        // These members change only once an attempt has succeeded, while the two colour keys may
        // hold leftovers of failed attempts; check found() before using the keys.
        type_ = type;
        items_ = items;
        item_ = item;
        baseColor_ = colourOf(bases ? bases->dictionaryForKey(baseColorKey_) : nullptr, "Base");
        patternColor_ = colourOf(patternColours ? patternColours->dictionaryForKey(patternColorKey_) : nullptr,
                                 "Pattern");
        return true;
    }
    engine::logWarning("eggs: no wearable with a colour still locked, no prize");
    return false;
}

// Without a prize the result is an empty wearable, which eggOpened passes on as it is. A colour
// missing from the item goes in as null.
logic::Player::Wearable EggPrize::wearable() const {
    if (!item_) return {};
    auto entry = [&](const char* colours, const std::string& key) {
        const engine::Dictionary* dictionary = item_->dictionaryForKey(colours);
        return dictionary ? dictionary->dictionaryForKey(key) : nullptr;
    };
    return {type_, item_.get(), entry(KEY_BASE_COLOR_DICTIONARY, baseColorKey_),
            entry(KEY_PATTERN_COLOR_DICTIONARY, patternColorKey_)};
}

void EggPrize::dress(Puppet::PuppetNode* node) const {
    if (!node || !item_) return;
    engine::Array* patterns = item_->arrayForKey(KEY_PATTERNS);
    if (!patterns) return;
    // The pictures are exchanged before they are tinted, so that the colours are applied to the
    // item's own pictures.
    utility::Util::updateNodeSprites(patterns, node);
    // Each colour names every picture it tints, a glove's several poses among them; the rooms and the
    // wardrobe tint by the same lists.
    for (const char* colours : {KEY_BASE_COLOR_DICTIONARY, KEY_PATTERN_COLOR_DICTIONARY}) {
        const engine::Dictionary* dictionary = item_->dictionaryForKey(colours);
        // This compares pointers, not text; it works because the loop's list holds these very
        // constants.
        const std::string& key = colours == KEY_BASE_COLOR_DICTIONARY ? baseColorKey_ : patternColorKey_;
        const engine::Dictionary* entry = dictionary ? dictionary->dictionaryForKey(key) : nullptr;
        if (entry) utility::Util::updateColorsForColorArray(entry->arrayForKey(KEY_COLOR_ARRAY), node);
    }
}

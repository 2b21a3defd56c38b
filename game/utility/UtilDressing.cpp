/*
 * Turns the shop catalogues and the saved state into what is seen on the pet and in the rooms.
 * Clothes, colours and furniture follow the same path: a type gives a catalogue, the catalogue its
 * items, applyFirstItem picks one item, and the entries of that item are applied to named sprites
 * or tagged nodes. The clothes and colour passes only add to what the pet already shows, so
 * showBareCharacter has to run before them to clear an earlier outfit. No state is kept here
 * between calls.
 */
#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/SavedState.h"
#include "game/logic/LevelData.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/utility/Util.h"

namespace utility {

namespace {

using namespace logic::shop;

// The order in which clothes go on: later types win where two tint or replace the same sprite.
constexpr std::array<const char*, 7> kDressingOrder{WEARABLE_BODY,      WEARABLE_EYES,  WEARABLE_BOOTS,
                                                    WEARABLE_HAT,       WEARABLE_SCARF, WEARABLE_GLOVES,
                                                    WEARABLE_EYEGLASSES};

// The index is the dirt state, so the order matters; updateDirtinessState picks from it.
constexpr const char* kDirtPictures[] = {"dirtybody/dirty_0.png", "dirtybody/dirty_1.png",
                                         "dirtybody/dirty_2.png"};

// Pictures of the pet's file that only clothes show.
constexpr const char* kClothesOnlySprites[] = {
    "Character50%_157x85.png",    "Character50%_157x85_2.png", "Character50%_216x187.png",
    "Character50%_216x187_2.png", "Character50%_334x295.png",  "Character50%_334x295_2.png",
    "Character50%_62x86.png",     "Character50%_62x86_2.png",  "Character50%_63x91.png",
    "Character50%_63x91_2.png",   "Character50%_79x86.png",    "Character50%_79x86_2.png",
    "Character50%_75x80.png",     "Character50%_75x80_2.png",
};

// Pictures that carry the body colour.
constexpr const char* kBodyColourSprites[] = {
    "Character50%_40x14.png",      "Character50%_46x51.png",      "Character50%_49x65.png",
    "Character50%_61x73.png",      "Character50%_62x84.png",      "Character50%_86x66.png",
    "Character50%_99x71.png",      "Character50%_240x239.png",    "Character50%_112x112.png",
    "Character50%_112x112_2.png",  "Character50%_112x112_3.png",  "Character50%_112x112_4.png",
    "Character50%_112x112_5.png",  "Character50%_112x112_6.png",  "Character50%_112x112_7.png",
    "Character50%_112x112_8.png",  "Character50%_112x112_9.png",  "Character50%_112x112_10.png",
    "Character50%_112x112_11.png", "Character50%_112x112_12.png",
};

constexpr int kFullSizeLevel = 20;
constexpr float kSmallestScale = 0.7f;

// Null stands for a missing item, a missing list and an empty list alike, so callers need a single
// test, and an item without patterns does not stop the search for one that has them.
engine::Array* nonEmptyPatterns(const engine::Dictionary* item) {
    engine::Array* patterns = item ? item->arrayForKey(KEY_PATTERNS) : nullptr;
    return patterns && !patterns->empty() ? patterns : nullptr;
}

// Calls `apply` with the first item (in file order) that `qualifies`; true when there was one.
template <typename Qualifies, typename Apply>
bool applyFirstItem(const engine::Dictionary* itemDictionary, Qualifies qualifies, Apply apply) {
    // A missing dictionary counts as no match. The result matters to
    // updateLayerElementsForItemDictionary, which turns to the default item when it is false.
    if (!itemDictionary) return false;
    for (const auto& [key, value] : *itemDictionary) {
        engine::Dictionary* item = value.asDictionary();
        if (item && qualifies(item)) {
            // The search ends here even if later items qualify too: with A disabled and B and C
            // enabled, only B is applied.
            apply(item);
            return true;
        }
    }
    return false;
}

// Passes null along for a type without a catalogue; the callers skip such a type.
engine::Dictionary* itemsOf(const engine::Dictionary* catalogue) {
    return catalogue ? catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY) : nullptr;
}

}  // namespace

void Util::showBareCharacter(Puppet::PuppetNode* node) {
    if (!node) return;
    // updateNodeSprites shows a sprite again when a worn item uses it, so running this after the
    // clothes are on would hide them.
    for (const char* name : kClothesOnlySprites) node->setShowSprite(name, false);
    // Sprites that no worn item tints keep this colour; updateCharacterColors overrides it on the
    // others.
    for (const char* name : kBodyColourSprites) node->setColorForSprite(name, Puppet::PuppetNode::DEFAULT_BODY_COLOR);
}

void Util::updateCharacterSprites(Puppet::PuppetNode* node) {
    for (const char* type : kDressingOrder) {
        if (engine::Dictionary* items =
                itemsOf(ShopItemManager::shared()->getWearableDictionaryForType(type))) {
            updateSprites(items, node);
        }
    }
}

void Util::updateSprites(engine::Dictionary* itemDictionary, Puppet::PuppetNode* node) {
    applyFirstItem(
        itemDictionary,
        [](const engine::Dictionary* item) {
            // The lock flag plays no part here, whereas updateColorsForItemDictionary also asks
            // for an unlocked item. The patterns are tested as well, so the list handed to
            // updateNodeSprites is not null.
            return isFlagSet(item, KEY_IS_ENABLED) && nonEmptyPatterns(item);
        },
        [node](const engine::Dictionary* item) { updateNodeSprites(nonEmptyPatterns(item), node); });
}

void Util::updateNodeSprites(engine::Array* patterns, Puppet::PuppetNode* node) {
    if (!patterns || !node) return;
    for (const engine::Value& value : *patterns) {
        const engine::Dictionary* pattern = value.asDictionary();
        // Both keys are needed; a pattern lacking either is passed over and the rest are still
        // applied.
        if (!pattern || !pattern->find(KEY_PATTERN_PICTURE_PATH) || !pattern->find(KEY_PUPPET_SPRITE_NAME))
            continue;
        const std::string spriteName = pattern->stringForKey(KEY_PUPPET_SPRITE_NAME);
        node->replaceSprite(spriteName, pattern->stringForKey(KEY_PATTERN_PICTURE_PATH));
        // The sprite may be one that showBareCharacter has hidden, so replacing its picture alone
        // would not make it visible.
        node->setShowSprite(spriteName, true);
    }
}

void Util::replaceSpritesWithPng(engine::Array* patterns, Puppet::PuppetNode* node,
                                 const std::string& picturePath) {
    if (!patterns || !node) return;
    for (const engine::Value& value : *patterns) {
        const engine::Dictionary* pattern = value.asDictionary();
        // The pattern's own picture is not used, so unlike in updateNodeSprites an entry without a
        // picture path still counts.
        if (!pattern || !pattern->find(KEY_PUPPET_SPRITE_NAME)) continue;
        const std::string spriteName = pattern->stringForKey(KEY_PUPPET_SPRITE_NAME);
        node->replaceSprite(spriteName, picturePath);
        node->setShowSprite(spriteName, true);
    }
}

void Util::updateCharacterColors(Puppet::PuppetNode* node) {
    // The same order as for the pictures: if the boots and the scarf both tint one sprite, the
    // scarf's colour stays, because it is set later.
    for (const char* type : kDressingOrder) {
        if (engine::Dictionary* items =
                itemsOf(ShopItemManager::shared()->getWearableDictionaryForType(type))) {
            updateColorsForItemDictionary(items, node);
        }
    }
}

void Util::updateColorsForItemDictionary(engine::Dictionary* itemDictionary, Puppet::PuppetNode* node) {
    applyFirstItem(
        itemDictionary,
        [](const engine::Dictionary* item) {
            // Both keys must be present, so an item with no lock entry at all is passed over
            // instead of counting as unlocked.
            return item->find(KEY_IS_LOCKED) && item->find(KEY_IS_ENABLED) &&
                   !isFlagSet(item, KEY_IS_LOCKED) && isFlagSet(item, KEY_IS_ENABLED);
        },
        [node](const engine::Dictionary* item) {
            // The base goes first so that a pattern colour wins where both name the same sprite.
            // An item may lack either dictionary, since a null one is ignored by the call.
            updateColorsForPatternDictionary(item->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY), node);
            updateColorsForPatternDictionary(item->dictionaryForKey(KEY_PATTERN_COLOR_DICTIONARY), node);
        });
}

void Util::updateColorsForPatternDictionary(engine::Dictionary* colorDictionary, Puppet::PuppetNode* node) {
    if (!colorDictionary) return;
    // There is no stop at the first match here: each entry that is enabled and not locked is
    // applied.
    for (const auto& [key, value] : *colorDictionary) {
        const engine::Dictionary* entry = value.asDictionary();
        if (entry && !isFlagSet(entry, KEY_IS_LOCKED) && isFlagSet(entry, KEY_IS_ENABLED)) {
            updateColorsForColorArray(entry->arrayForKey(KEY_COLOR_ARRAY), node);
        }
    }
}

void Util::updateColorsForColorArray(engine::Array* colors, Puppet::PuppetNode* node) {
    if (!colors) return;
    for (const engine::Value& value : *colors) {
        const engine::Dictionary* color = value.asDictionary();
        if (!color || !color->find(KEY_COLOR_HEXADECIMAL) || !color->find(KEY_PUPPET_SPRITE_NAME)) continue;
        colorNodeSprites(color->stringForKey(KEY_COLOR_HEXADECIMAL),
                         color->stringForKey(KEY_PUPPET_SPRITE_NAME), node);
    }
}

void Util::colorNodeSprites(const std::string& hex, const std::string& spriteName, Puppet::PuppetNode* node) {
    if (!node) return;
    unsigned rgb = 0;
    // Reads plain hexadecimal digits and stops at the first other character. "ff8000" gives
    // 0xff8000, while "#ff8000" and an empty text give an error, as does a value too large for an
    // unsigned.
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
    if (error != std::errc() || end == hex.data()) {
        engine::logWarning("colour \"%s\" for %s is not hexadecimal; the sprite keeps its colour",
                           hex.c_str(), spriteName.c_str());
        return;
    }
    node->setColorForSprite(spriteName, getColor(rgb));
}

// Gives one colour to each sprite named in the list. The entries' own hexadecimal colours are
// ignored, so the list serves only as a set of sprite names.
void Util::resumeWithColor(engine::Color4B color, engine::Array* colors, Puppet::PuppetNode* node) {
    if (!colors || !node) return;
    for (const engine::Value& value : *colors) {
        const engine::Dictionary* entry = value.asDictionary();
        if (entry && entry->find(KEY_PUPPET_SPRITE_NAME)) {
            node->setColorForSprite(entry->stringForKey(KEY_PUPPET_SPRITE_NAME), color);
        }
    }
}

void Util::updateDirtinessState(Puppet::PuppetNode* node) {
    if (!node) return;
    const int state = savedstate::get(savedstate::DIRTINESS_STATE);
    // Read before the picture is replaced and set again afterwards, so that the body keeps its
    // tint whatever the replacement does to the sprite's colour.
    const engine::Color4B bodyColor = node->getColorForSprite(BODY_SPRITE_NAME);
    // A stored state other than 1 or 2 falls back to the first picture, which also keeps the index
    // inside the table: 2 gives dirty_2, while 7 or -1 gives dirty_0.
    node->replaceSprite(BODY_SPRITE_NAME, kDirtPictures[state == 1 || state == 2 ? state : 0]);
    node->setColorForSprite(BODY_SPRITE_NAME, bodyColor);
}

void Util::updateCharacterSize(Puppet::PuppetNode* node) {
    if (!node) return;
    const int level = logic::LevelData::shared()->getLevel();
    // Linear up to the full-size level: level 0 gives 0.7, level 10 gives 0.7 + 0.3 * 10 / 20 =
    // 0.85, and level 20 or more gives 1. The product is a float before the division, so nothing
    // is cut off to a whole number.
    const float scale =
        level < kFullSizeLevel ? kSmallestScale + (1.0f - kSmallestScale) * level / kFullSizeLevel : 1.0f;
    node->setScale(scale);
}

void Util::updateLayerElements(engine::Node* layer, const std::vector<std::string>& interiorTypes) {
    for (const std::string& type : interiorTypes) {
        if (engine::Dictionary* items =
                itemsOf(ShopItemManager::shared()->getInteriorDictionaryForType(type))) {
            updateLayerElementsForItemDictionary(items, layer);
        }
    }
}

void Util::updateLayerElementsForItemDictionary(engine::Dictionary* itemDictionary, engine::Node* layer) {
    auto place = [layer](const engine::Dictionary* item) {
        updateLayerElementsForPatternArray(nonEmptyPatterns(item), layer);
    };
    // True means that an enabled item was chosen, not that its pictures reached the room. If the
    // room lacks the tagged node, the default item is not tried in its place.
    const bool placed = applyFirstItem(
        itemDictionary,
        [](const engine::Dictionary* item) {
            return isFlagSet(item, KEY_IS_ENABLED) && nonEmptyPatterns(item);
        },
        place);
    if (!placed) {
        applyFirstItem(
            itemDictionary,
            [](const engine::Dictionary* item) {
                return isFlagSet(item, KEY_IS_DEFAULT) && nonEmptyPatterns(item);
            },
            place);
    }
}

void Util::updateLayerElementsForPatternArray(engine::Array* patterns, engine::Node* layer) {
    if (!patterns || !layer) return;
    for (const engine::Value& value : *patterns) {
        const engine::Dictionary* pattern = value.asDictionary();
        if (!pattern || !pattern->find(KEY_PATTERN_PICTURE_PATH) || !pattern->find(KEY_TAG_TO_REPLACE))
            continue;
        // The lookup cannot give null here, as the test above has skipped patterns without this
        // key.
        const int tag = pattern->find(KEY_TAG_TO_REPLACE)->asInt();
        const std::string picture = pattern->stringForKey(KEY_PATTERN_PICTURE_PATH);
        engine::Node* placeholder = getChildByTag(tag, layer);
        if (!placeholder) {
            engine::logWarning("room has no node tagged %d for the picture %s", tag, picture.c_str());
            continue;
        }
        // Made before the placeholder is touched, so that a picture that fails to load leaves no
        // hole in the room.
        engine::Sprite* furniture = engine::Sprite::create(fullPathForFilename(picture));
        if (!furniture) continue;  // the sprite reported the missing picture; the old one stays
        // The new sprite takes over the tag, so a later call finds it as the placeholder and can
        // swap the furniture again.
        furniture->setTag(tag);
        furniture->setPosition(placeholder->position());
        furniture->setRotation(placeholder->rotation());
        // Everything needed from the placeholder is read before its removal, after which the
        // pointer may no longer be valid. Only tag, position, rotation and z-order are carried
        // over, not the scale or the anchor.
        const int zOrder = placeholder->localZOrder();
        placeholder->removeFromParent();
        layer->addChild(furniture, zOrder);
    }
}

}  // namespace utility

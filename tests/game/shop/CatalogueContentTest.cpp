/*
 * Loads the shop's wearable and furniture catalogues through ShopItemManager and checks their
 * content, not the way they are read. The fixture loads the data afresh for each test, items()
 * turns a catalogue into pairs of key and item, and the tests hold those against the two tables
 * below: sprites per clothing slot and placeholder numbers per room. Failure messages carry the
 * catalogue type, and for a single item its key too, so a bad entry can be found from the message
 * alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Array.h"
#include "engine/data/Dictionary.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "tests/support/SavedStateSandbox.h"

namespace {

using namespace logic::shop;

// Must stay above kSlotSprites: globals of one file are initialised in the order of their
// definitions, and that table joins names onto P while it is being built.
const std::string P = "Character50%_";

// The pet's sprites that belong to each clothing slot: items of one slot never touch another's.
const std::map<std::string, std::set<std::string>> kSlotSprites{
    {WEARABLE_BODY, {P + "334x295.png", P + "334x295_2.png"}},
    {WEARABLE_SCARF, {P + "216x187.png", P + "216x187_2.png"}},
    {WEARABLE_EYEGLASSES, {P + "157x85.png", P + "157x85_2.png"}},
    {WEARABLE_HAT, {P + "24x36.png", P + "49x65.png", P + "46x51.png"}},
    {WEARABLE_EYES, {P + "71x71.png", P + "112x112.png"}},
    {WEARABLE_BOOTS, {P + "99x71.png", P + "75x80.png", P + "75x80_2.png"}},
    {WEARABLE_GLOVES,
     {P + "61x73.png", P + "62x84.png", P + "86x66.png", P + "62x86.png", P + "62x86_2.png", P + "63x91.png",
      P + "63x91_2.png", P + "79x86.png", P + "79x86_2.png"}},
};

// The placeholders each room lays its furniture on.
const std::map<char, std::set<int>> kRoomTags{{'L', {1001, 1002, 1003, 1004, 1005}},
                                              {'K', {2001, 2002, 2003}},
                                              {'B', {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008}},
                                              {'A', {4001, 4002, 4003, 4004, 4005, 4006}}};

// Turns the two letters after "INTERIOR_" into a key of kRoomTags, so a type starting
// "INTERIOR_KN" gives 'K'. Whatever is not LR, KN or BR counts as 'A', so a new room needs a
// branch here as well as a row in the table, or its items are held against the placeholders of
// 'A'.
char roomOf(const std::string& type) {
    const std::string room = type.substr(std::string("INTERIOR_").size(), 2);
    return room == "LR" ? 'L' : room == "KN" ? 'K' : room == "BR" ? 'B' : 'A';
}

// Digits only: "40" passes, while "-5", "4.0" and " 4" fail. The empty text needs its own check,
// because find_first_not_of() returns npos for it too.
bool isWholeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class CatalogueContentTest : public testing::Test {
protected:
    // Members are built before the constructor body runs, so the sandbox already stands when the
    // catalogues load.
    CatalogueContentTest() { ShopItemManager::shared()->loadAllData(); }

    // Keeps the order in which the dictionary is iterated, which the cheapest-first check below
    // depends on. The pairs hold plain pointers to the items, not copies.
    static std::vector<std::pair<std::string, engine::Dictionary*>> items(engine::Dictionary* catalogue) {
        std::vector<std::pair<std::string, engine::Dictionary*>> all;
        for (const auto& [key, value] : *catalogue->dictionaryForKey(KEY_ITEM_DICTIONARY)) {
            all.emplace_back(key, value.asDictionary());
        }
        return all;
    }

    testing_support::SavedStateSandbox sandbox;
};

// Checks one colour dictionary: whole-number prices, well-formed colours, and sprites that belong
// to the item's own slot. A failed ASSERT leaves only this helper, so the calling test goes on
// with its next check.
void expectColoursTintOnly(engine::Dictionary* colours, const std::set<std::string>& sprites,
                           const std::string& where) {
    ASSERT_NE(colours, nullptr) << where;
    EXPECT_FALSE(colours->empty()) << where;
    for (const auto& [key, value] : *colours) {
        engine::Dictionary* entry = value.asDictionary();
        ASSERT_NE(entry, nullptr) << where << " " << key;
        EXPECT_TRUE(isWholeNumber(entry->stringForKey(KEY_PRICE))) << where << " " << key;
        engine::Array* array = entry->arrayForKey(KEY_COLOR_ARRAY);
        ASSERT_TRUE(array && !array->empty()) << where << " " << key;
        // One colour may tint several sprites, so each element is checked. The value is six bare
        // hex digits: "FF0000" passes, and "#FF000" has the right length but fails on its first
        // character.
        for (const engine::Value& element : *array) {
            const std::string hex = element.asDictionary()->stringForKey(KEY_COLOR_HEXADECIMAL);
            EXPECT_EQ(hex.size(), 6u) << where << " " << key;
            EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos)
                << where << " " << key;
            EXPECT_TRUE(sprites.contains(element.asDictionary()->stringForKey(KEY_PUPPET_SPRITE_NAME)))
                << where << " " << key;
        }
    }
}

TEST_F(CatalogueContentTest, EverySlotOffersFourItemsOneOwnedAndNothingWornAtFirst) {
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES) {
        engine::Dictionary* catalogue = ShopItemManager::shared()->getWearableDictionaryForType(file.type);
        ASSERT_NE(catalogue, nullptr) << file.type;
        EXPECT_GE(catalogue->find(KEY_VERSION)->asDouble(), 2.0) << file.type << ": second file format";
        const auto all = items(catalogue);
        EXPECT_GE(all.size(), 4u) << file.type;
        int owned = 0;
        // Starts below zero so that a free first item passes the strict comparison. Equal prices
        // fail: 0, 40, 40 breaks at the third item.
        int previousPrice = -1;
        for (const auto& [key, item] : all) {
            const std::string where = std::string(file.type) + " " + key;
            // The flag says locked, so its negation adds 1 for an item the player has from the
            // start.
            owned += !isFlagSet(item, KEY_IS_LOCKED);
            EXPECT_FALSE(isFlagSet(item, KEY_IS_ENABLED)) << where;
            // Has to come before std::stoi, which throws on text without a leading number; the
            // ASSERT ends the test with a readable message instead.
            ASSERT_TRUE(isWholeNumber(item->stringForKey(KEY_PRICE))) << where;
            const int price = std::stoi(item->stringForKey(KEY_PRICE));
            EXPECT_GT(price, previousPrice) << where << ": the shop browses items cheapest first";
            previousPrice = price;
            // The flag and the level must tell the same story: level 1 goes with an unset flag,
            // level 8 with a set one.
            EXPECT_EQ(isFlagSet(item, KEY_IS_LOCKED_BY_LEVEL),
                      std::stoi(item->stringForKey(KEY_LOCKED_BY_LEVEL)) > 1)
                << where;
            for (const engine::Value& pattern : *item->arrayForKey(KEY_PATTERNS)) {
                // at() throws for a type without a row in kSlotSprites, so a new slot must be
                // entered there first.
                EXPECT_TRUE(kSlotSprites.at(file.type).contains(
                    pattern.asDictionary()->stringForKey(KEY_PUPPET_SPRITE_NAME)))
                    << where;
            }
            expectColoursTintOnly(item->dictionaryForKey(KEY_BASE_COLOR_DICTIONARY),
                                  kSlotSprites.at(file.type), where);
            expectColoursTintOnly(item->dictionaryForKey(KEY_PATTERN_COLOR_DICTIONARY),
                                  kSlotSprites.at(file.type), where);
        }
        EXPECT_EQ(owned, 1) << file.type;
    }
}

TEST_F(CatalogueContentTest, EveryFurnitureTypeHasThreeItemsAndAFreeDefaultThatFillsTheSamePlaces) {
    // Gathered over all furniture types and compared only after the loop, since a room is filled
    // by several types together.
    std::map<char, std::set<int>> filledByDefaults;
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES) {
        engine::Dictionary* catalogue = ShopItemManager::shared()->getInteriorDictionaryForType(file.type);
        ASSERT_NE(catalogue, nullptr) << file.type;
        const auto all = items(catalogue);
        EXPECT_GE(all.size(), 3u) << file.type;
        int defaults = 0;
        // Equal sets collapse into one here, so a size of 1 means that all items of the type cover
        // the same places. Items covering {1001} and {1001, 1002} would leave two.
        std::set<std::set<int>> tagSets;
        for (const auto& [key, item] : all) {
            const std::string where = std::string(file.type) + " " + key;
            std::set<int> tags;
            for (const engine::Value& pattern : *item->arrayForKey(KEY_PATTERNS)) {
                const int tag = pattern.asDictionary()->find(KEY_TAG_TO_REPLACE)->asInt();
                EXPECT_TRUE(kRoomTags.at(roomOf(file.type)).contains(tag)) << where << " " << tag;
                tags.insert(tag);
            }
            tagSets.insert(tags);
            EXPECT_FALSE(isFlagSet(item, KEY_IS_ENABLED)) << where;
            if (isFlagSet(item, KEY_IS_DEFAULT)) {
                ++defaults;
                EXPECT_FALSE(isFlagSet(item, KEY_IS_LOCKED)) << where;
                EXPECT_EQ(item->stringForKey(KEY_PRICE), "0") << where;
                // insert() reports false when the default of another type, or another default of
                // this one, has already claimed the placeholder, so no two defaults lie on one
                // place.
                for (int tag : tags)
                    EXPECT_TRUE(filledByDefaults[roomOf(file.type)].insert(tag).second) << where;
            }
        }
        EXPECT_EQ(defaults, 1) << file.type;
        EXPECT_EQ(tagSets.size(), 1u)
            << file.type << ": every item must cover the places of the one it replaces";
    }
    // Map equality works both ways: a placeholder that no default fills fails here just as an
    // extra one would.
    EXPECT_EQ(filledByDefaults, kRoomTags) << "a fresh room has furniture on every placeholder";
}

TEST_F(CatalogueContentTest, EveryItemHasANameInBothLanguages) {
    // Both kinds of catalogue go into one list, because the rule for names is the same for clothes
    // and furniture.
    std::vector<std::pair<std::string, engine::Dictionary*>> catalogues;
    for (const WearableCatalogueFile& file : WEARABLE_CATALOGUE_FILES)
        catalogues.emplace_back(file.type,
                                ShopItemManager::shared()->getWearableDictionaryForType(file.type));
    for (const InteriorCatalogueFile& file : INTERIOR_CATALOGUE_FILES)
        catalogues.emplace_back(file.type,
                                ShopItemManager::shared()->getInteriorDictionaryForType(file.type));
    for (const auto& [type, catalogue] : catalogues) {
        ASSERT_NE(catalogue, nullptr) << type;
        for (const auto& [key, item] : items(catalogue)) {
            EXPECT_FALSE(item->stringForKey(KEY_NAME).empty()) << type << " " << key;
            const std::string russian = item->stringForKey(KEY_RUSSIAN_NAME);
            // Cyrillic letters start with the bytes 0xD0 or 0xD1 in UTF-8.
            EXPECT_TRUE(!russian.empty() && (russian[0] == '\xD0' || russian[0] == '\xD1'))
                << type << " " << key;
        }
    }
}

}  // namespace

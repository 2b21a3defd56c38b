#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Dictionary.h"
#include "game/logic/VisibleElements.h"

class ShopItem;

// The catalogue of food, drinks and potions: one package property list, read whole by every
// screen that needs it, plus a small file in the writable folder that remembers which goods the
// player unlocked before reaching their level.
class Goods {
public:
    static const std::string ImagePath;  // "shop/temp_goods/": the catalogue and its pictures
    static constexpr const char* FILE_NAME = "Goods.plist";

    // Categories, the value of a good's "GoodType_".
    static constexpr int CATEGORY_DRINKS = 0;
    static constexpr int CATEGORY_FRUITS = 1;
    static constexpr int CATEGORY_VEGETABLES = 2;
    static constexpr int CATEGORY_SWEETS = 3;
    static constexpr int CATEGORY_FAST_FOOD = 4;
    static constexpr int CATEGORY_SPECIALS = 5;
    static constexpr int CATEGORY_POTIONS = 6;

    // Consumable types: named groups of categories that the room carousels offer.
    static constexpr const char* CONSUMABLE_FOOD_DRINKS = "CONSUMABLE_FOOD_DRINKS";
    static constexpr const char* CONSUMABLE_FOOD_FRUITS = "CONSUMABLE_FOOD_FRUITS";
    static constexpr const char* CONSUMABLE_FOOD_VEGETABLES = "CONSUMABLE_FOOD_VEGETABLES";
    static constexpr const char* CONSUMABLE_FOOD_SWEETS = "CONSUMABLE_FOOD_SWEETS";
    static constexpr const char* CONSUMABLE_FOOD_FASTFOOD = "CONSUMABLE_FOOD_FASTFOOD";
    static constexpr const char* CONSUMABLE_FOOD_SPECIALS = "CONSUMABLE_FOOD_SPECIALS";
    static constexpr const char* CONSUMABLE_FOOD = "CONSUMABLE_FOOD";
    static constexpr const char* CONSUMABLE_POTIONS = "CONSUMABLE_POTIONS";
    static constexpr const char* CONSUMABLE = "CONSUMABLE";

    // The categories of a consumable type, in carousel order; empty for an unknown type.
    static std::vector<int> CategoriesForConsumableType(const std::string& type);
    // The category's name in stock keys ("CONSUMABLE_FOOD_FRUITS"); "" outside 0 to 6.
    static std::string CategoryName(int category);

    // Every caller passes ImagePath and FILE_NAME. A missing or broken catalogue gives no goods.
    Goods(const char* directory, const char* fileName);
    Goods(const Goods&) = delete;
    Goods& operator=(const Goods&) = delete;

    // -1 when the category is not below the category count.
    int GetCategoriesSize(const int& category) const;
    // Zero-based; null when out of range. The record stays owned by this object.
    VisibleElements* GetDescription(const int& category, const int& index) const;
    // The record a shop table row shows: row 0 is the spacer row above the list and shows the
    // first record, row r ≥ 1 shows record r − 1. Null when the category is out of range or the
    // row is negative or beyond the category's size.
    VisibleElements* GetRowDescription(const int& category, const int& row) const;
    // The shop row of a table row (as GetRowDescription; row 0 builds the spacer), for a player of
    // level `extra`. Null where GetRowDescription finds no record.
    std::unique_ptr<ShopItem> GetGood(const int& category, const int& row, const int& extra) const;
    // Marks the good at the one-based `row` of the category as unlocked, in the unlock file (read
    // by the next Goods built; this one keeps its records). Out-of-range arguments do nothing.
    void UnlockItem(int category, int row);

    // Eating, drinking or taking a potion: fun, satiety, energy and health meters, then experience.
    static void ApplyEffects(const VisibleElements& good);

private:
    void readGoods();

    std::vector<std::vector<std::unique_ptr<VisibleElements>>> categories_;
    engine::Retained<engine::Dictionary> catalogue_;
    std::string unlockPath_;
    engine::Retained<engine::Dictionary> unlockDictionary_;
};

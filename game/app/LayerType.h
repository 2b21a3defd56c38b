#pragma once

namespace layer {

// The game's full screens. The value is what the back stack holds and what each room keeps as its
// own; the numbers are fixed.
enum class LayerType : int {
    BATHROOM = 0,
    BEDROOM = 1,
    KITCHEN = 2,
    LIVING_ROOM = 3,
    SHOP_MAIN = 4,
    SHOP_FOOD_CATEGORIES = 5,
    SHOP_DRINKS_LIST = 6,
    SHOP_FRUITS_LIST = 7,
    SHOP_VEGETABLES_LIST = 8,
    SHOP_SWEETS_LIST = 9,
    SHOP_FAST_FOOD_LIST = 10,
    SHOP_SPECIALS_LIST = 11,
    SHOP_POTIONS_LIST = 12,
    SHOP_COINS_LIST = 13,
    SHOP_WEARABLE = 14,
    SHOP_INTERIOR_CATEGORIES = 15,
    SHOP_INTERIOR_LIVING_ROOM = 16,
    SHOP_INTERIOR_BEDROOM = 17,
    SHOP_INTERIOR_BATHROOM = 18,
    SHOP_INTERIOR_KITCHEN = 19,
    MINI_GAME = 20,
    SETTINGS = 21,
    SHOP_ITEM_LOCKED = 22,
    SHOP_FREE_COINS = 23,
    LOW_ENERGY = 24,
    MENU = 25,
    // The kitchen flower's egg game.
    EGGS = 26,
};

inline constexpr int LAYER_TYPE_COUNT = 27;

// The four rooms are 0 to 3.
constexpr bool isRoom(LayerType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 3; }
constexpr bool isValidLayerType(int value) { return value >= 0 && value < LAYER_TYPE_COUNT; }
// The four interior shops of the rooms, 16 to 19.
constexpr bool isInteriorRoomShop(LayerType type) {
    return static_cast<int>(type) >= 16 && static_cast<int>(type) <= 19;
}

// "living room", "wardrobe", ...: for log lines.
const char* layerTypeName(LayerType type);

}  // namespace layer

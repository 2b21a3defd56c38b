/*
 * Declares a screen whose public handlers are bound to its cards by member pointer and meet in one
 * private function that opens the chosen list.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "game/app/LayerType.h"

namespace shop {

// The six food lists to choose from: drinks, sweets, fruits, fast food, vegetables, specials.
class ShopFoodCategoriesLayer : public engine::Layer {
public:
    // The tags do not follow the order on screen: sweets stand before fruits there although their
    // tag is higher. A card's place comes from its column and row in initUI, so a tag only
    // identifies the button.
    static constexpr int DRINKS_BUTTON_TAG = 50008;
    static constexpr int FRUITS_BUTTON_TAG = 50009;
    static constexpr int SWEETS_BUTTON_TAG = 50010;
    static constexpr int VEGETABLES_BUTTON_TAG = 50011;
    static constexpr int FAST_FOOD_BUTTON_TAG = 50012;
    static constexpr int SPECIALS_BUTTON_TAG = 50013;

    static ShopFoodCategoriesLayer* create();
    bool init() override;

    // Called once by init; a second call would add the frame and the cards again.
    void initUI();
    void shiftElements();
    void addMainLabel();

    void onDrinksCategoryButton(engine::MenuItem* sender);
    void onFruitsCategoryButton(engine::MenuItem* sender);
    void onSweetsCategoryButton(engine::MenuItem* sender);
    void onVegetablesCategoryButton(engine::MenuItem* sender);
    void onFastFoodCategoryButton(engine::MenuItem* sender);
    void onSpecialCategoryButton(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void onBackButton(engine::MenuItem* sender);
    void onCloseButton(engine::MenuItem* sender);
    void keyBackClicked() override;

private:
    void openList(layer::LayerType list, const char* event);
};

}  // namespace shop

#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace shop {

// The shop's entry: four big category buttons (food, potions, clothes, furniture) under the
// meters, with the coins button at the top right.
class ShopMainLayer : public engine::Layer {
public:
    static constexpr int CLOTH_BUTTON_TAG = 50004;
    static constexpr int FOOD_BUTTON_TAG = 50005;
    static constexpr int POTIONS_BUTTON_TAG = 50006;
    static constexpr int INTERIOR_BUTTON_TAG = 50007;
    static constexpr int OVERLAY_Z_ORDER = 255;
    // The fixed sizes the coins button is placed by: the bar's height and the button's side.
    static constexpr float COINS_BAR_HEIGHT = 134;
    static constexpr float COINS_BUTTON_SIDE = 79;

    static ShopMainLayer* create();
    bool init() override;

    void initUI();
    void initIndicators();
    void addCoinsPlusButton();

    void onFoodCategoryButton(engine::MenuItem* sender);
    void onPotionsCategoryButton(engine::MenuItem* sender);
    void onClothCategoryButton(engine::MenuItem* sender);
    void onInteriorCategoryButton(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void onBackButton(engine::MenuItem* sender);
    void onCloseButton(engine::MenuItem* sender);
    void keyBackClicked() override;

    // Whether any item of the seven wearable (eighteen interior) catalogues is marked new.
    static bool hasNewWearable();
    static bool hasNewInterior();
};

}  // namespace shop

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace shop {

// The furniture shop's entry: one card per room, each leading to that room's shop.
class ShopInteriorCategoriesLayer : public engine::Layer {
public:
    static constexpr int LIVING_ROOM_BUTTON_TAG = 50021;
    static constexpr int BATHROOM_BUTTON_TAG = 50022;
    static constexpr int BEDROOM_BUTTON_TAG = 50023;
    static constexpr int KITCHEN_BUTTON_TAG = 50024;

    static ShopInteriorCategoriesLayer* create();
    bool init() override;

    void initUI();
    void initIndicators();
    void addCoinsPlusButton();
    // True when any item of any of the types is marked new.
    static bool hasNewItemsForTypes(const std::vector<std::string>& types);

    void onLivingRoomCategoryButton(engine::MenuItem* sender);
    void onBathroomCategoryButton(engine::MenuItem* sender);
    void onBedroomCategoryButton(engine::MenuItem* sender);
    void onKitchenCategoryButton(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void onBackButton(engine::MenuItem* sender);
    void onCloseButton(engine::MenuItem* sender);
    void keyBackClicked() override;
};

}  // namespace shop

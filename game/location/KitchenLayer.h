#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/location/ConsumablePager.h"
#include "game/location/LocationLayer.h"

// The kitchen: one food of the player's stock stands at the bottom, arrows page through the foods
// with a stock, and a food held over the pet until it waits for it is eaten when let go there. An
// empty stock shows a button to the food shop. The flower opens the egg game.
class KitchenLayer : public LocationLayer {
public:
    static constexpr int TAG_NODE_FOOD = location::ConsumablePager::TAG_ITEM;
    static constexpr int TAG_BUTTON_BUY_FOOD = 12354;
    static constexpr int TAG_PLACE_FOOD = 10010;
    static constexpr int TAG_PLACE_RIGHT_ARROW = 10017;
    static constexpr int TAG_PLACE_LEFT_ARROW = 10018;
    static constexpr int HELD_Z_ORDER = 11;
    // The satiety from which the pet refuses food.
    static constexpr double FULL_SATIETY = 99.0;
    // The tutorial's gift: two of this food on every visit until the tutorial is done.
    static constexpr int TUTORIAL_FOOD_INDEX = 12;
    static constexpr int TUTORIAL_GIFT = 2;

    static constexpr const char* PLACES_FILE = "locations/starKitchenEmpty/StarKitchen_empty.json";
    static constexpr const char* LAYOUT_FILE = "shop/interior/elements/kitchen/layout.json";
    static constexpr const char* BUY_FOOD_PICTURE = "locations/starKitchenEmpty/ButFood.png";
    static constexpr float BUY_FOOD_HALF_HEIGHT = 48;

    static KitchenLayer* create();
    KitchenLayer();
    ~KitchenLayer() override;

    bool init() override;
    void onRoomEntry() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches) override;
    void touchesMoved(const engine::TouchList& touches) override;
    void touchesEnded(const engine::TouchList& touches) override;
    void touchesCancelled(const engine::TouchList& touches) override;
    void flowerTapHandler() override;

    location::ConsumablePager& foodPager() { return *pager; }
    void onBuyFoodItemClick();

private:
    void initTutorialData();
    void onFoodItemClickForTutorial();
    void increaseCharacterStatsByFoodItem();
    void dropFoodOnCharacter();

    std::unique_ptr<location::ConsumablePager> pager;
};

#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Dictionary;
}

namespace shop {

// Unlocking a level-locked item early for coins, or waiting for the level. The opening screen
// names the item in the static selection before it opens this one.
class ShopItemLockedLayer : public engine::Layer {
public:
    static constexpr const char* BACKGROUND_PICTURE = "lockeditem/BackLocked.png";
    static constexpr const char* DESCRIPTION_FONT = "font/LockedDescriptionSmall.fnt";
    static constexpr const char* UNLOCK_BUTTON_PICTURE = "shop/wearable/Button9Patch.png";
    static constexpr const char* UNLOCK_FONT = "font/UnlockNowFor.fnt";
    static constexpr const char* COIN_PICTURE = "shop/temp_goods/PictShopCoin.png";
    static constexpr const char* WAIT_BUTTON_PICTURE = "lockeditem/GrayButton9patch.png";
    static constexpr const char* WAIT_FONT = "font/IllWait.fnt";
    static constexpr float BUTTON_PADDING = 30;
    static constexpr float SELECTED_SCALE = 0.9f;

    // A wearable or interior item of a catalogue's "ItemDictionary"; null for a good.
    static engine::Dictionary* sItem;
    // The good's category and its one-based row in its list, when sItem is null.
    static int s_goods_category;
    static int s_shopitem_index;

    static ShopItemLockedLayer* create();
    bool init() override;

    void onUnlock(engine::MenuItem* sender);
    void onCancel(engine::MenuItem* sender);
    void onCoinsPlusButton(engine::MenuItem* sender);
    void keyBackClicked() override;

private:
    void initUI();
};

}  // namespace shop

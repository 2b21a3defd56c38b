#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace utility {

// The look the shop, menu and settings screens share: the shop background, the four need meters
// across the top, the coins button at the top right, grey back and close buttons, and the standard
// handlers that go back one screen or close the shop.
class UI {
public:
    static constexpr const char* SHOP_BACKGROUND_PICTURE = "shop/shared/BackGround.png";
    static constexpr const char* GREY_BUTTON_PICTURE = "shop/shared/ButGrey.png";
    static constexpr const char* CLOSE_ICON_PICTURE = "shop/shared/PictClose.png";
    static constexpr const char* BACK_ICON_PICTURE = "shop/shared/PictBack.png";
    static constexpr const char* COINS_PLUS_PICTURE = "shop/shared/PictCoinsPlus.png";
    static constexpr const char* COINS_FONT = "fonts/Money.fnt";
    static constexpr float COINS_LABEL_SCALE = 0.6f;
    static constexpr float COINS_LABEL_HEIGHT = 20;
    static constexpr float SELECTED_SCALE = 0.9f;

    static constexpr int COINS_BUTTON_TAG = 50001;
    static constexpr int BACK_BUTTON_TAG = 50002;
    static constexpr int CLOSE_BUTTON_TAG = 50003;
    static constexpr int COINS_LABEL_TAG = 50015;
    // Fun, satiety, health and energy are this plus their meter type.
    static constexpr int FIRST_INDICATOR_TAG = 108;
    static constexpr int INDICATOR_Z_ORDER = 255;
    static constexpr int COINS_BUTTON_Z_ORDER = 255;
    static constexpr int BUTTON_ICON_Z_ORDER = 2;

    // The shop background, centred in the window; null when the picture cannot be had.
    static engine::Sprite* addShopBackground(engine::Node* node);
    // The four need meters in a row under the top edge. They are shared sprites: a screen gives them
    // back (removes them) before the next one adds them; one still on another screen is taken from it.
    static void addIndicators(engine::Node* node);
    // A button of the picture's frame: normal, selected (at SELECTED_SCALE) and disabled, with the
    // icon (may be null) centred on top in every state. Null without a picture.
    static engine::MenuItemSprite* createMenuItemSprite(engine::MenuCallback callback,
                                                        engine::Sprite* picture, engine::Node* icon);
    // The grey close button at the top right, under the coins button.
    static void addCloseButton(engine::Node* node, engine::MenuCallback callback);
    // The grey back button at the top left, level with the close button.
    static void addBackButton(engine::Node* node, engine::MenuCallback callback);
    // The coins button at the top right corner, with the balance of the moment it is made; a screen
    // that wants a later balance rewrites the label tagged COINS_LABEL_TAG.
    static void addCoinsPlusButton(engine::Node* node, engine::MenuCallback callback);

    // Back one screen: the top of the navigation stack, popped.
    static void onBackButtonClick(engine::Node* sender);
    // Out of the shop: the stack is popped down to and including the room it was opened from (the
    // living room when it holds no room), and that room is shown.
    static void onCloseButtonClick(engine::Node* sender);
};

}  // namespace utility

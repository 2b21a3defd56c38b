#pragma once

#include <algorithm>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "game/logic/Coins.h"
#include "game/shop/ShopFrame.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {

// The frame every shop screen shares: the background, the top bar with the back, coins and close
// buttons, and for the lists a table under the bar. T is the screen; its own onBackButton,
// onCloseButton and onCoinsPlusButton handle the buttons, or the shared back and close where it has
// none (a screen without onCoinsPlusButton is the coin shop itself, whose button does nothing). The handlers
// run on the screen, so the screen is the one that asks for the next screen.
template <typename T>
class ShopUI {
public:
    using Handler = void (T::*)(engine::MenuItem*);

    static constexpr int TOP_BAR_TAG = frame::TOP_BAR_TAG;
    static constexpr int TABLE_TAG = frame::TABLE_TAG;
    static constexpr const char* TOP_BAR_PICTURE = "shop/shared/BackShopTopNarrow.png";
    static constexpr const char* COINS_BUTTON_PICTURE = "shop/shared/ButGreenForCoins.png";
    static constexpr const char* NEW_ITEM_MARKER_PICTURE = "shop/shopMain/StarNewItems.png";
    static constexpr const char* CATEGORY_FONT = "fonts/FoodCategories.fnt";
    static constexpr float CAPTION_SCALE = 0.6f;
    static constexpr float CAPTION_HEIGHT = 14;
    static constexpr int CAPTION_TAG = 50022;
    static constexpr float BAR_BUTTON_MARGIN = 10;
    static constexpr float BAR_BUTTON_LIFT = 5;

    static void createBasicShopUI(T* screen) {
        const engine::Director& director = engine::Director::shared();
        const engine::Size window = director.winSize();
        const engine::Vec2 origin = director.visibleOrigin();
        const engine::Size visible = director.visibleSize();
        if (engine::Sprite* background = picture(utility::UI::SHOP_BACKGROUND_PICTURE)) {
            background->setPosition(window.width / 2, window.height / 2);
            screen->addChild(background);
        }
        engine::Sprite* bar = picture(TOP_BAR_PICTURE);
        const engine::Size barSize = bar ? bar->contentSize() : engine::Size{visible.width, 0};
        const engine::Vec2 barCorner{origin.x, origin.y + visible.height - barSize.height};
        if (bar) {
            bar->setAnchorPoint({0, 0});
            bar->setPosition(barCorner);
            screen->addChild(bar, 0, TOP_BAR_TAG);
        }
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(barCorner);
        const float y = BAR_BUTTON_LIFT + barSize.height / 2;
        // The buttons keep to the visible width where the screen is narrower than the bar.
        const float barWidth = std::min(barSize.width, visible.width);
        if (engine::MenuItemSprite* back = createMenuItemSpriteBackButton(screen)) {
            back->setPosition(BAR_BUTTON_MARGIN + back->contentSize().width / 2, y);
            menu->addChild(back);
        }
        if (engine::MenuItemSprite* coins = createMenuItemSpriteCoinsPlus(screen)) {
            coins->setPosition(barWidth / 2, y);
            menu->addChild(coins);
        }
        if (engine::MenuItemSprite* close = createMenuItemSpriteCloseButton(screen)) {
            close->setPosition(barWidth - BAR_BUTTON_MARGIN - close->contentSize().width / 2, y);
            menu->addChild(close);
        }
        screen->addChild(menu);
    }

    // The frame and, `freeHeight` points below the visible top, a table down to the visible bottom
    // with the screen as its data source and delegate, its rows loaded.
    static engine::TableView* createShopListUI(T* screen, float freeHeight) {
        createBasicShopUI(screen);
        const engine::Director& director = engine::Director::shared();
        const engine::Size visible = director.visibleSize();
        engine::TableView* table =
            engine::TableView::create(screen, {visible.width, visible.height - freeHeight});
        table->setTableDelegate(screen);
        table->setPosition(director.visibleOrigin());
        screen->addChild(table, 0, TABLE_TAG);
        table->reloadData();
        return table;
    }

    // A big picture button with a caption (when both caption and font are given) and, with
    // `isNew`, the new-item marker on its top-right corner.
    static engine::MenuItemSprite* createCategoryButton(const std::string& picturePath, T* target,
                                                        Handler selector, const std::string& caption,
                                                        const std::string& fontPath, bool isNew) {
        engine::Sprite* states[3] = {picture(picturePath), picture(picturePath), picture(picturePath)};
        if (!states[0]) return nullptr;
        states[1]->setScale(utility::UI::SELECTED_SCALE);
        const engine::Size size = states[0]->contentSize();
        for (engine::Sprite* state : states) {
            if (!caption.empty() && !fontPath.empty()) {
                if (engine::Label* label =
                        engine::Label::create(caption, utility::fullPathForFilename(fontPath))) {
                    label->setScale(CAPTION_SCALE);
                    label->setPosition(size.width / 2, CAPTION_HEIGHT);
                    state->addChild(label, 0, CAPTION_TAG);
                }
            }
            if (!isNew) continue;
            if (engine::Sprite* marker = picture(NEW_ITEM_MARKER_PICTURE)) {
                marker->setPosition(size.width, size.height);
                state->addChild(marker, 1, utility::Util::NEW_ITEM_STAR_TAG);
            }
        }
        return engine::MenuItemSprite::create(
            states[0], states[1], states[2],
            [target, selector](engine::MenuItem* item) { (target->*selector)(item); });
    }

    static engine::MenuItemSprite* createMenuItemSpriteBackButton(T* screen) {
        engine::MenuItemSprite* item = utility::UI::createMenuItemSprite(
            [screen](engine::MenuItem* item) {
                if constexpr (requires { screen->onBackButton(item); }) {
                    screen->onBackButton(item);
                } else {
                    utility::UI::onBackButtonClick(screen);
                }
            },
            picture(utility::UI::GREY_BUTTON_PICTURE), picture(utility::UI::BACK_ICON_PICTURE));
        if (item) item->setTag(utility::UI::BACK_BUTTON_TAG);
        return item;
    }

    static engine::MenuItemSprite* createMenuItemSpriteCloseButton(T* screen) {
        engine::MenuItemSprite* item = utility::UI::createMenuItemSprite(
            [screen](engine::MenuItem* item) {
                if constexpr (requires { screen->onCloseButton(item); }) {
                    screen->onCloseButton(item);
                } else {
                    utility::UI::onCloseButtonClick(screen);
                }
            },
            picture(utility::UI::GREY_BUTTON_PICTURE), picture(utility::UI::CLOSE_ICON_PICTURE));
        if (item) item->setTag(utility::UI::CLOSE_BUTTON_TAG);
        return item;
    }

    // The green coins button with the balance of the moment it is made.
    static engine::MenuItemSprite* createMenuItemSpriteCoinsPlus(T* screen) {
        engine::MenuItemSprite* item = utility::UI::createMenuItemSprite(
            [screen](engine::MenuItem* item) {
                if constexpr (requires { screen->onCoinsPlusButton(item); }) screen->onCoinsPlusButton(item);
            },
            picture(COINS_BUTTON_PICTURE), picture(utility::UI::COINS_PLUS_PICTURE));
        if (!item) return nullptr;
        item->setTag(utility::UI::COINS_BUTTON_TAG);
        addBalanceLabel(item);
        return item;
    }

    // The balance, tagged for the screens that rewrite it after a purchase.
    static void addBalanceLabel(engine::Node* button) {
        const std::string balance = std::to_string(logic::Coins::shared()->getCoinAmount());
        engine::Label* label =
            engine::Label::create(balance, utility::fullPathForFilename(utility::UI::COINS_FONT));
        if (!label) return;
        label->setScale(utility::UI::COINS_LABEL_SCALE);
        label->setPosition(button->contentSize().width / 2, utility::UI::COINS_LABEL_HEIGHT);
        button->addChild(label, utility::UI::BUTTON_ICON_Z_ORDER, utility::UI::COINS_LABEL_TAG);
    }

private:
    static engine::Sprite* picture(const std::string& path) {
        return engine::Sprite::create(utility::fullPathForFilename(path));
    }
};

}  // namespace shop

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/app/LayerType.h"
#include "game/shop/ShopUI.h"

namespace shop::cards {

// A grid of category cards in columns of a third of the visible width (the design's on a 9:16
// screen), so that narrower screens keep every column whole; its rows `rowStep` of the window's
// height apart around the window's middle, `drop` points lower.
struct Grid {
    int columns = 2;
    float rowStep = 0;
    float drop = 0;

    engine::Vec2 centre(int column, int row) const;
    float columnWidth() const;
};

// The shop's entry screen and the furniture shop's rooms: two by two.
inline constexpr Grid TWO_BY_TWO{2, 2.0f / 9};

// One card: its picture, handler, caption (a localisation key), tag, place in the grid and whether
// it carries the new-item marker.
template <typename Screen>
struct Card {
    const char* picture;
    void (Screen::*handler)(engine::MenuItem*);
    const char* caption;
    int tag;
    int column;
    int row;
    bool isNew = false;
};

std::string caption(const char* key);
// Cards wider than their column (on screens narrower than the design) are drawn smaller.
void fitToColumn(engine::Node* card, float columnWidth);

// One caption size on a screen: the design's, or smaller where the longest caption would run off
// the plate its card draws for it.
void fitCaptions(const std::vector<engine::MenuItemSprite*>& cards);

// Adds the cards to `screen` in one menu at (0, 0).
template <typename Screen>
void addCards(Screen* screen, const Grid& grid, std::span<const Card<Screen>> cards) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    std::vector<engine::MenuItemSprite*> buttons;
    for (const Card<Screen>& card : cards) {
        engine::MenuItemSprite* button =
            ShopUI<Screen>::createCategoryButton(card.picture, screen, card.handler, caption(card.caption),
                                                 ShopUI<Screen>::CATEGORY_FONT, card.isNew);
        if (!button) continue;
        button->setTag(card.tag);
        button->setPosition(grid.centre(card.column, card.row));
        fitToColumn(button, grid.columnWidth());
        menu->addChild(button);
        buttons.push_back(button);
    }
    fitCaptions(buttons);
    screen->addChild(menu);
}

// The round coins button of the shop's entry screens, with the balance, in the visible top-right
// corner over everything else.
void addCornerCoinsButton(engine::Node* screen, engine::MenuCallback onTap);

// Opens `target` from `screen`, whose own type the back stack keeps, and sends the host the card's
// analytics event.
void open(engine::Layer* screen, layer::LayerType own, layer::LayerType target, const char* event);
// The coin packs, the same way.
void openCoinPacks(engine::Layer* screen, layer::LayerType own);

}  // namespace shop::cards

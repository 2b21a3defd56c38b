/*
 * Places the category cards of the shop's screens, sizes them and handles shared taps. As addCards
 * builds a menu, Grid::centre positions each card and fitToColumn shrinks it where needed.
 * fitCaptions has to run once all the cards exist, because one scale serves the whole set. Taps
 * that lead to another screen can go through open, which also reports them to the host.
 */
#include "game/shop/ShopCategoryCards.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopMainLayer.h"
#include "game/utility/UI.h"

namespace shop::cards {
namespace {

constexpr float kCategoryCardMargin = 10;
// The caption's plate runs 10 points in from the card's sides and ends in a half circle of 14;
// the caption keeps 6 more points clear of it.
constexpr float kCaptionInset = 10 + 14 + 6;

}  // namespace

// Columns spread about the middle of the visible width, rows about the middle of the window, with
// row 0 on top. On a 540 by 960 screen with its origin at 0, TWO_BY_TWO gives x 180 and 360, and y
// about 587 and 373.
engine::Vec2 Grid::centre(int column, int row) const {
    const engine::Director& director = engine::Director::shared();
    const float h = director.winSize().height;
    const float w = director.visibleSize().width;
    const float left = director.visibleOrigin().x;
    return {left + w / 2 + (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * w / 3,
            h / 2 - drop + (0.5f - static_cast<float>(row)) * rowStep * h};
}

float Grid::columnWidth() const { return engine::Director::shared().visibleSize().width / 3; }

std::string caption(const char* key) {
    return localization::LocalizationManager::shared()->getLocalizedString(key);
}

// Never enlarges a card: in a 180-point column, one 200 wide gets 170 / 200 = 0.85.
void fitToColumn(engine::Node* card, float columnWidth) {
    const float widest = columnWidth - kCategoryCardMargin;
    if (card->contentSize().width > widest) card->setScale(widest / card->contentSize().width);
}

// The first pass finds the tightest scale over all button states, the second applies it to every
// caption found. A picture 180 wide leaves 180 - 60 = 120 points, so a caption 150 wide brings
// them all to 0.8 or less.
void fitCaptions(const std::vector<engine::MenuItemSprite*>& cards) {
    using UI = ShopUI<engine::Node>;
    std::vector<engine::Node*> captions;
    float scale = UI::CAPTION_SCALE;
    for (engine::MenuItemSprite* card : cards) {
        for (engine::Node* state : {card->normalImage(), card->selectedImage(), card->disabledImage()}) {
            engine::Node* caption = state ? state->getChildByTag(UI::CAPTION_TAG) : nullptr;
            if (!caption) continue;
            captions.push_back(caption);
            const float width = caption->contentSize().width;
            const float room = state->contentSize().width - 2 * kCaptionInset;
            // An empty caption has no width to divide by and leaves the scale alone.
            if (width > 0) scale = std::min(scale, room / width);
        }
    }
    for (engine::Node* caption : captions) caption->setScale(scale);
}

void addCornerCoinsButton(engine::Node* screen, engine::MenuCallback onTap) {
    engine::MenuItemSprite* button = utility::UI::createMenuItemSprite(
        std::move(onTap),
        engine::Sprite::create(utility::fullPathForFilename(utility::UI::COINS_PLUS_PICTURE)), nullptr);
    if (!button) return;
    button->setTag(utility::UI::COINS_BUTTON_TAG);
    ShopUI<engine::Node>::addBalanceLabel(button);
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    // From the visible right edge, so that the button stays on screens narrower than the design.
    button->setPosition(visible.width - kCategoryCardMargin - ShopMainLayer::COINS_BUTTON_SIDE / 2,
                        kCategoryCardMargin + ShopMainLayer::COINS_BAR_HEIGHT / 2);
    engine::Menu* menu = engine::Menu::create({button});
    // The menu carries the visible origin, so the button's own position must not add it again.
    menu->setPosition(origin.x, origin.y + visible.height - ShopMainLayer::COINS_BAR_HEIGHT);
    screen->addChild(menu, ShopMainLayer::OVERLAY_Z_ORDER);
}

void open(engine::Layer* screen, layer::LayerType own, layer::LayerType target, const char* event) {
    frame::open(screen, own, target);
    sendFlurryEvent(event);
}

void openCoinPacks(engine::Layer* screen, layer::LayerType own) {
    open(screen, own, layer::LayerType::SHOP_COINS_LIST, "CoinsPlusButton");
}

}  // namespace shop::cards

/*
 * Offers two ways to earn coins, a row that opens the mini-games and a row that asks the host for
 * a rewarded video. Setup builds the list frame, adjusts it, notes the current balance and
 * schedules updates. The table then asks for its rows, which are a spacer, the mini-games and the
 * video, and each of the last two gets a button and a caption fitted into the room left beside it.
 * Coins credited from outside show up because update compares the balance with the one last shown.
 */
#include "game/shop/ShopFreeCoinsLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/CoinPack.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/location/LivingRoomLayer.h"
#include "game/logic/Coins.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;
using FreeCoinsUI = ShopUI<ShopFreeCoinsLayer>;

const layer::ScreenRegistration kShopFreeCoinsRegistration(LayerType::SHOP_FREE_COINS,
                                                           [] { return ShopFreeCoinsLayer::create(); });

// In points from the row's lower left corner. The buttons share this height, so caption and button
// stand on one line.
constexpr engine::Vec2 kCaptionCentre{220, 45};
// Applies to the video row's texts; its coin picture keeps its full size, and the mini-games
// caption is set at 1.
constexpr float kVideoCaptionScale = 0.65f;
constexpr float kFreeCoinsCoinGap = 3;
constexpr float kFreeCoinsMargin = 10;
constexpr float kButtonRightInset = 75;
constexpr int kButtonZOrder = 5;

}  // namespace

ShopFreeCoinsLayer* ShopFreeCoinsLayer::create() { return engine::createAutoreleased<ShopFreeCoinsLayer>(); }

bool ShopFreeCoinsLayer::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setKeypadEnabled(true);
    initShopListUI();
    return true;
}

void ShopFreeCoinsLayer::initShopListUI() {
    FreeCoinsUI::createShopListUI(this, FREE_HEIGHT);
    // The frame helpers look for parts by tag, so they come after createShopListUI has made them.
    frame::removeTopBarAndCoinsButton(this);
    frame::dropBarButtons(this, frame::BAR_BUTTONS_Z_ORDER);
    utility::UI::addCoinsPlusButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
    utility::UI::addIndicators(this);
    // The video's coins arrive while the screen is shown.
    shownBalance_ = logic::Coins::shared()->getCoinAmount();
    scheduleUpdate();
}

// Polls the balance, since the host's credit makes no call into this screen. The label is
// rewritten when the amount differs from shownBalance_, not on every frame.
void ShopFreeCoinsLayer::update(float) {
    const int balance = logic::Coins::shared()->getCoinAmount();
    if (balance == shownBalance_) return;
    shownBalance_ = balance;
    frame::showBalance(this);
}

void ShopFreeCoinsLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_FREE_COINS, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

int ShopFreeCoinsLayer::numberOfCellsInTableView(engine::TableView*) { return ROW_COUNT; }

engine::Size ShopFreeCoinsLayer::tableCellSizeForIndex(engine::TableView*, int index) {
    return index == 0 ? SPACER_ROW_SIZE : ROW_SIZE;
}

engine::TableViewCell* ShopFreeCoinsLayer::tableCellAtIndex(engine::TableView* table, int index) {
    // A recycled cell still holds the children of the row it showed before, perhaps another kind
    // of row, so it is emptied and filled anew.
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    const float width = engine::Director::shared().visibleSize().width;
    const engine::Size row = tableCellSizeForIndex(table, index);
    engine::Sprite* divider = utility::packagePicture(DIVIDER_PICTURE);
    if (divider) {
        // The spacer's line runs through its middle, at 5 of its 10 points; the other rows have
        // theirs on the bottom edge.
        divider->setPosition(width / 2, index == 0 ? row.height / 2 : 0);
        cell->addChild(divider);
    }
    if (index == 0) return cell;

    // Row 1 is the mini-games and row 2 the video. A new row would need its own case here, as
    // anything but 2 is treated as mini-games.
    const bool video = index == 2;
    const char* buttonPicture = video ? VIDEO_BUTTON_PICTURE : MINI_GAMES_BUTTON_PICTURE;
    engine::MenuItemSprite* button = utility::Util::createMenuItem(
        buttonPicture, buttonPicture,
        [this, video](engine::MenuItem* item) {
            if (video) {
                onVideoButtonClick(item);
            } else {
                onMinigamesButtonClick(item);
            }
        },
        false);
    // Right limit for the caption if the button could not be made: the row's width less the
    // margin.
    float room = width - kFreeCoinsMargin;
    if (button) {
        button->setPosition(width - kButtonRightInset, kCaptionCentre.y);
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        cell->addChild(menu, kButtonZOrder);
        // In a row 540 wide the button's centre is at 465; a button 120 wide then starts at 405
        // and leaves the caption up to 395.
        room = button->position().x - button->contentSize().width / 2 - kFreeCoinsMargin;
    }
    addCaption(cell, video, room);
    return cell;
}

void ShopFreeCoinsLayer::addCaption(engine::Node* cell, bool video, float right) {
    const std::string caption =
        localization::LocalizationManager::shared()->getLocalizedString(video ? "CoinShop_3" : "CoinShop_2");
    // The video row names its reward: the caption, the coin, the amount.
    std::vector<engine::Node*> parts;
    if (engine::Label* label = engine::Label::create(caption, utility::fullPathForFilename(CAPTION_FONT)))
        parts.push_back(label);
    if (video) {
        if (engine::Sprite* coin = utility::packagePicture(COIN_PICTURE)) parts.push_back(coin);
        if (engine::Label* amount = engine::Label::create(std::to_string(bridge::REWARDED_VIDEO_COINS),
                                                          utility::fullPathForFilename(CAPTION_FONT)))
            parts.push_back(amount);
    }
    const float textScale = video ? kVideoCaptionScale : 1;
    float width = 0;
    for (engine::Node* part : parts) {
        const bool text = dynamic_cast<engine::Label*>(part) != nullptr;
        // Adds up the width at full fit, with a gap before each part but the first. A label of
        // 300, a coin of 40 and an amount of 60 give 195 + 43 + 42 = 280.
        width += part->contentSize().width * (text ? textScale : 1) + (width > 0 ? kFreeCoinsCoinGap : 0);
    }
    if (width <= 0) return;
    // Centred where the layout puts it while that leaves the button clear, else moved left and,
    // where even the whole room is too narrow, set smaller.
    const float fit = std::min(1.0f, (right - kFreeCoinsMargin) / width);
    const float centre =
        std::clamp(kCaptionCentre.x, kFreeCoinsMargin + width * fit / 2, right - width * fit / 2);
    float x = centre - width * fit / 2;
    for (engine::Node* part : parts) {
        const bool text = dynamic_cast<engine::Label*>(part) != nullptr;
        part->setScale((text ? textScale : 1) * fit);
        const float partWidth = part->contentSize().width * part->scaleX();
        part->setPosition(x + partWidth / 2, kCaptionCentre.y);
        cell->addChild(part);
        // The gap shrinks with the parts, so the row of parts ends up exactly as wide as the
        // centring assumed.
        x += partWidth + kFreeCoinsCoinGap * fit;
    }
}

void ShopFreeCoinsLayer::onMinigamesButtonClick(engine::MenuItem*) {
    sendFlurryEvent("MiniGamesButton");
    // Pushed by hand because showMinigameLayer is called directly here, not through frame::open,
    // which would do it.
    layer::LayerNavigationController::sharedController()->pushLayer(LayerType::SHOP_FREE_COINS);
    LivingRoomLayer::showMinigameLayer(this);
}

// Asks the host to show the video and adds no coins itself; the amount in the caption is not
// passed along either.
void ShopFreeCoinsLayer::onVideoButtonClick(engine::MenuItem*) {
    sendFlurryEvent("ShowVideoButton");
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
}

void ShopFreeCoinsLayer::onBackButtonClick(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopFreeCoinsLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

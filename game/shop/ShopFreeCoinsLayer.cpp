/*
 * Builds a screen with a three-row table: a thin spacer, a row leading to the mini-games and a row
 * asking the host for a video. init() sets up the frame and the indicators, and the table gets its
 * rows from this layer through the data source methods, which tell the rows apart by index alone.
 * No coins are credited here; a tap on a row's button either opens another screen or calls the
 * host.
 */
#include "game/shop/ShopFreeCoinsLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/location/LivingRoomLayer.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;
using UI = ShopUI<ShopFreeCoinsLayer>;

const layer::ScreenRegistration kRegistration(LayerType::SHOP_FREE_COINS,
                                              [] { return ShopFreeCoinsLayer::create(); });

constexpr engine::Vec2 kCaptionCentre{220, 45};
constexpr float kVideoCaptionScale = 0.65f;
constexpr float kCoinGap = 3;
constexpr float kButtonRightInset = 75;
constexpr int kButtonZOrder = 5;

engine::Sprite* picture(const char* path) {
    return engine::Sprite::create(utility::fullPathForFilename(path));
}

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

// The frame has to exist before its top bar can be removed and its buttons lowered. `UI` here is
// the ShopUI alias above, so the helper class needs its full name, utility::UI.
void ShopFreeCoinsLayer::initShopListUI() {
    UI::createShopListUI(this, FREE_HEIGHT);
    frame::removeTopBarAndCoinsButton(this);
    frame::dropBarButtons(this, frame::BAR_BUTTONS_Z_ORDER);
    utility::UI::addIndicators(this);
}

int ShopFreeCoinsLayer::numberOfCellsInTableView(engine::TableView*) { return ROW_COUNT; }

engine::Size ShopFreeCoinsLayer::tableCellSizeForIndex(engine::TableView*, int index) {
    return index == 0 ? SPACER_ROW_SIZE : ROW_SIZE;
}

engine::TableViewCell* ShopFreeCoinsLayer::tableCellAtIndex(engine::TableView* table, int index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell still holds the children of the row it showed before, which may be of
        // another kind.
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    const float width = engine::Director::shared().visibleSize().width;
    const engine::Size row = tableCellSizeForIndex(table, index);
    engine::Sprite* divider = picture(DIVIDER_PICTURE);
    if (divider) {
        // In the spacer the line runs through the middle, at y 5 of 10; in the other rows it lies
        // on the bottom edge.
        divider->setPosition(width / 2, index == 0 ? row.height / 2 : 0);
        cell->addChild(divider);
    }
    if (index == 0) return cell;

    const bool video = index == 2;
    const std::string caption =
        localization::LocalizationManager::shared()->getLocalizedString(video ? "CoinShop_3" : "CoinShop_2");
    if (engine::Label* label = engine::Label::create(caption, utility::fullPathForFilename(CAPTION_FONT))) {
        label->setPosition(kCaptionCentre);
        cell->addChild(label);
        if (video) {
            label->setScale(kVideoCaptionScale);
            if (engine::Sprite* coin = picture(COIN_PICTURE)) {
                // The coin follows the caption's drawn width, which depends on the language: a
                // caption 200 wide ends at 220 + 200 * 0.65 / 2 = 285, and a coin 40 wide is then
                // centred at 285 + 3 + 20 = 308.
                const float right = kCaptionCentre.x + label->contentSize().width * kVideoCaptionScale / 2;
                coin->setPosition(right + kCoinGap + coin->contentSize().width / 2, kCaptionCentre.y);
                cell->addChild(coin);
            }
        }
    }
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
    if (button) {
        button->setPosition(width - kButtonRightInset, kCaptionCentre.y);
        engine::Menu* menu = engine::Menu::create({button});
        // At (0, 0) the menu's coordinates match the cell's, so the button's position counts from
        // the cell's corner.
        menu->setPosition(0, 0);
        cell->addChild(menu, kButtonZOrder);
    }
    return cell;
}

void ShopFreeCoinsLayer::onMinigamesButtonClick(engine::MenuItem*) {
    sendFlurryEvent("MiniGamesButton");
    // The target is shown by LivingRoomLayer and not through frame::open, so this screen has to
    // put its own type on the back stack itself.
    layer::LayerNavigationController::sharedController()->pushLayer(LayerType::SHOP_FREE_COINS);
    LivingRoomLayer::showMinigameLayer(this);
}

void ShopFreeCoinsLayer::onVideoButtonClick(engine::MenuItem*) {
    sendFlurryEvent("ShowVideoButton");
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showVideoAd");
}

void ShopFreeCoinsLayer::onBackButtonClick(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopFreeCoinsLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

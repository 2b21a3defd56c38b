/*
 * Builds the controls that several screens have in common and hangs them on the node the caller
 * passes in. The positions of buttons and meters are worked out from the director's visible origin
 * and size, so they hold on any screen shape. Buttons start in createMenuItemSprite, get a tag by
 * which they can be found later, and go through addButtonMenu, which wraps each in a menu of its
 * own. The two click handlers at the end add nothing: they pop LayerNavigationController's stack
 * and then start a transition to a layer taken from it.
 */
#include "game/utility/UI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/logic/Coins.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/utility/Util.h"

namespace utility {
namespace {

constexpr float kEdgeMargin = 10;
constexpr float kIndicatorFirstLeft = 92.4f;
// The widest gap between meters; addIndicators lets it shrink to 0 when the row is short of room.
constexpr float kIndicatorSpacing = 10;
constexpr float kGreyButtonTopMargin = 20;
constexpr float kGreyButtonExtraDrop = 2.5f;
// The width addIndicators keeps free for the coins button. addCoinsPlusButton places the button by
// its picture's own width, so this number has to follow the picture.
constexpr float kCoinsButtonSide = 79;

// The item alone in a menu whose origin is the item's bottom-left corner, at `bottomLeft`.
void addButtonMenu(engine::Node* node, engine::MenuItem* item, engine::Vec2 bottomLeft, int zOrder) {
    // With the item's corner on the menu's origin, callers can pass the button's lower left corner
    // without adding half its size.
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create({item});
    anchorToBottomLeft(menu);
    menu->setPosition(bottomLeft);
    node->addChild(menu, zOrder);
}

// A grey button with `icon`, 10 points in from the left or the right edge, two button heights and a
// little more under the top.
void addGreyButton(engine::Node* node, const char* icon, int tag, engine::MenuCallback callback,
                   bool atRight) {
    // Without the grey picture there is no item and nothing is added; without the icon the button
    // still appears, only bare.
    engine::MenuItemSprite* item = UI::createMenuItemSprite(
        std::move(callback), packagePicture(UI::GREY_BUTTON_PICTURE), packagePicture(icon));
    if (!node || !item) return;
    item->setTag(tag);
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const engine::Size button = item->contentSize();
    // This is the button's bottom edge. With a visible height of 960 from origin 0 and a button 79
    // high it is 960 - 20 - 158 - 2.5 = 779.5, so the button's top is at 858.5, below a coins
    // button of the same height, whose bottom is at 871.
    const float y =
        origin.y + visible.height - kGreyButtonTopMargin - 2 * button.height - kGreyButtonExtraDrop;
    const float x = atRight ? origin.x + visible.width - kEdgeMargin - button.width : origin.x + kEdgeMargin;
    addButtonMenu(node, item, {x, y}, 0);
}

}  // namespace

engine::Sprite* UI::addShopBackground(engine::Node* node) {
    engine::Sprite* background = packagePicture(SHOP_BACKGROUND_PICTURE);
    if (!node || !background) return nullptr;
    // The background is centred in the whole window, unlike the buttons and meters, which keep to
    // the visible area.
    const engine::Size window = engine::Director::shared().winSize();
    background->setPosition(window.width / 2, window.height / 2);
    node->addChild(background);
    return background;
}

void UI::addIndicators(engine::Node* node) {
    if (!node) return;
    using common::indicator::IndicatorType;
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    const float top = origin.y + visible.height - kEdgeMargin;
    std::vector<engine::Sprite*> meters;
    float metersWidth = 0;
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        engine::Sprite* meter =
            logic::indicator::IndicatorManager::shared()->getIndicatorForType(type)->getSprite();
        // A null sprite is stored too, so that an index in this list stays the index in
        // NEED_INDICATOR_TYPES, from which the tag is made.
        meters.push_back(meter);
        if (meter) metersWidth += meter->contentSize().width;
    }
    // On screens narrower than the design the row moves left and closes up, so that it stays clear
    // of the coins button at the top right; on the design's width it stands where it always did.
    const float gaps = static_cast<float>(meters.size() - 1);
    // The row must end here, one margin short of the coins button: 540 - 10 - 79 - 10 = 441 on a
    // visible width of 540 from origin 0. The spacing below is divided by the number of gaps, so
    // the type list needs at least two entries.
    const float rightLimit = origin.x + visible.width - kEdgeMargin - kCoinsButtonSide - kEdgeMargin;
    // Take four meters 320 wide in all. On a width of 480 the limit is 381, and the row starts at
    // 381 - 320 - 30 = 31 with full gaps. On 440 the limit is 341 and the start would be -9, so
    // the next line holds it at 10 and the gaps shrink to (341 - 10 - 320) / 3, about 3.7.
    float left = std::min(kIndicatorFirstLeft, rightLimit - metersWidth - gaps * kIndicatorSpacing);
    left = std::max(left, origin.x + kEdgeMargin);
    const float spacing = std::clamp((rightLimit - left - metersWidth) / gaps, 0.0f, kIndicatorSpacing);
    // Starting one gap too far left cancels the gap added in the loop, so the first meter's left
    // edge falls exactly on `left`.
    float previousRight = left - spacing;
    for (std::size_t index = 0; index < meters.size(); ++index) {
        engine::Sprite* meter = meters[index];
        if (!meter) continue;
        if (meter->parent()) {
            engine::logWarning("meter %zu was still on another screen", index);
            meter->removeFromParent(false);
        }
        // A room may have drawn the meters smaller to fit a long phone's screen.
        meter->setScale(1);
        // Content size leaves the scale out, so the row's sums are right only with the scale back
        // at 1.
        const engine::Size size = meter->contentSize();
        const float x = previousRight + spacing + size.width / 2;
        meter->setPosition(x, top - size.height / 2);
        previousRight = x + size.width / 2;
        // The tag comes from the place in the type list, 108 for the first and 111 for the fourth,
        // and does not shift when an earlier meter is null.
        node->addChild(meter, INDICATOR_Z_ORDER, FIRST_INDICATOR_TAG + static_cast<int>(index));
    }
}

engine::MenuItemSprite* UI::createMenuItemSprite(engine::MenuCallback callback, engine::Sprite* picture,
                                                 engine::Node* icon) {
    if (!picture) return nullptr;
    // Only the frame of `picture` is used. Each state gets a new sprite of it, because a node can
    // hang under one parent only.
    engine::SpriteFrame* frame = picture->displayFrame();
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrame(frame);
    selected->setScale(SELECTED_SCALE);
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(engine::Sprite::createWithSpriteFrame(frame), selected,
                                       engine::Sprite::createWithSpriteFrame(frame), std::move(callback));
    // The icon is a child of the item and not of a state's sprite, so it stays visible in every
    // state and does not shrink with the selected picture.
    if (item && icon) {
        const engine::Size size = item->contentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        item->addChild(icon, BUTTON_ICON_Z_ORDER);
    }
    return item;
}

void UI::addCloseButton(engine::Node* node, engine::MenuCallback callback) {
    addGreyButton(node, CLOSE_ICON_PICTURE, CLOSE_BUTTON_TAG, std::move(callback), true);
}

void UI::addBackButton(engine::Node* node, engine::MenuCallback callback) {
    addGreyButton(node, BACK_ICON_PICTURE, BACK_BUTTON_TAG, std::move(callback), false);
}

void UI::addCoinsPlusButton(engine::Node* node, engine::MenuCallback callback) {
    engine::MenuItemSprite* item =
        createMenuItemSprite(std::move(callback), packagePicture(COINS_PLUS_PICTURE), nullptr);
    if (!node || !item) return;
    item->setTag(COINS_BUTTON_TAG);
    const engine::Size button = item->contentSize();
    // The amount is read once, here; nothing in this method keeps the label up to date afterwards.
    const std::string balance = std::to_string(logic::Coins::shared()->getCoinAmount());
    if (engine::Label* label = engine::Label::create(balance, fullPathForFilename(COINS_FONT))) {
        label->setScale(COINS_LABEL_SCALE);
        label->setPosition(button.width / 2, COINS_LABEL_HEIGHT);
        item->addChild(label, BUTTON_ICON_Z_ORDER, COINS_LABEL_TAG);
    }
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    addButtonMenu(node, item,
                  {origin.x + visible.width - kEdgeMargin - button.width,
                   origin.y + visible.height - kEdgeMargin - button.height},
                  COINS_BUTTON_Z_ORDER);
}

void UI::onBackButtonClick(engine::Node* sender) {
    layer::LayerNavigationController* controller = layer::LayerNavigationController::sharedController();
    // The top must be read before the pop, which removes it. The stack holds the screen to return
    // to, so the popped entry is itself the target.
    const layer::LayerType top = controller->getTopLayer();
    if (controller->stackSize() > 0) controller->popLayer();
    layer::LayerNavigationController::doTransitionToLayer(sender, top, true);
}

void UI::onCloseButtonClick(engine::Node* sender) {
    layer::LayerNavigationController* controller = layer::LayerNavigationController::sharedController();
    layer::LayerType room = layer::LayerType::LIVING_ROOM;
    bool found = false;
    // With a room at the bottom and two shop screens above it, this pops three times: the shop
    // screens are dropped and the room ends the loop, itself popped. Testing the size first keeps
    // the loop from popping an empty stack.
    while (!found && controller->stackSize() > 0) {
        room = controller->getTopLayer();
        controller->popLayer();
        found = layer::isRoom(room);
    }
    // By now `room` may hold the last popped screen, which was no room, so it has to be set again.
    if (!found) {
        engine::logWarning("no room on the navigation stack: the shop closes to the living room");
        room = layer::LayerType::LIVING_ROOM;
    }
    layer::LayerNavigationController::doTransitionToLayer(sender, room, true);
}

}  // namespace utility

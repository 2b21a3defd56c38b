/*
 * Adjusts a shop screen's frame after it has been built, and gives the screens a common way to add
 * a title, open another screen and refresh the balance. The functions keep no state: they look
 * nodes up by tag under the screen they are given and pass over those that are missing, so the
 * frame has to exist before they run.
 */
#include "game/shop/ShopFrame.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/logic/Coins.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop::frame {
namespace {

// The top of the background's counter, in world points: the frame centres the background on the
// window at its own size.
float counterTop() {
    // The sprite serves to read the picture's size and is not added to the screen.
    const engine::Sprite* background =
        engine::Sprite::create(utility::fullPathForFilename(utility::UI::SHOP_BACKGROUND_PICTURE));
    const float height = background ? background->contentSize().height : 0;
    // With a window 960 high and a picture 1136 high, the picture's bottom is at 480 - 568 = -88
    // and the counter's top at 34.
    return engine::Director::shared().winSize().height / 2 - height / 2 + BACKGROUND_COUNTER_HEIGHT;
}

}  // namespace

void removeTopBarAndCoinsButton(engine::Node* screen) {
    for (int tag : {TOP_BAR_TAG, utility::UI::COINS_BUTTON_TAG}) {
        if (engine::Node* node = utility::Util::getChildByTag(tag, screen)) node->removeFromParent();
    }
}

void dropBarButtons(engine::Node* screen, int zOrder) {
    for (int tag : {utility::UI::BACK_BUTTON_TAG, utility::UI::CLOSE_BUTTON_TAG}) {
        engine::Node* button = utility::Util::getChildByTag(tag, screen);
        if (!button) continue;
        // The move is relative: a button at 900 goes to 821, and a second call would take it on to
        // 742. Call this once per built frame.
        button->setPosition(button->position().x, button->position().y - BAR_BUTTONS_DROP);
        button->setLocalZOrder(zOrder);
        // The buttons' menu carries them over the screen's other children.
        if (engine::Node* menu = button->parent(); menu && menu->parent()) {
            menu->parent()->reorderChild(menu, zOrder);
        }
    }
}

void addTitle(engine::Node* screen, const std::string& key) {
    const std::string text = localization::LocalizationManager::shared()->getLocalizedString(key);
    engine::Label* title = engine::Label::create(text, utility::fullPathForFilename(TITLE_FONT));
    if (!title) return;
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    title->setPosition(origin.x + visible.width / 2, origin.y + visible.height - TITLE_DROP);
    screen->addChild(title, 1);
}

void open(engine::Layer* screen, layer::LayerType own, layer::LayerType target) {
    // The back stack gets the type of the screen being left, not of the target.
    layer::LayerNavigationController::sharedController()->pushLayer(own);
    layer::LayerNavigationController::doTransitionToLayer(screen, target, true);
}

void showBalance(engine::Node* screen) {
    const std::string balance = std::to_string(logic::Coins::shared()->getCoinAmount());
    if (auto* label = dynamic_cast<engine::Label*>(
            utility::Util::getChildByTag(utility::UI::COINS_LABEL_TAG, screen))) {
        label->setString(balance);
    }
}

void keepAboveCounter(engine::TableView* table) {
    if (!table) return;
    const float lift = counterTop() - table->position().y;
    // Zero or less means the list already ends at or above the counter.
    if (lift <= 0) return;
    const engine::Size size = table->viewSize();
    // The height shrinks by as much as the bottom rises, so the top edge stays: from y 10 and
    // height 600, a lift of 24 gives y 34 and height 576, both ending at 610.
    table->setViewSize({size.width, size.height - lift});
    table->setPosition(table->position().x, table->position().y + lift);
    table->reloadData();
}

}  // namespace shop::frame

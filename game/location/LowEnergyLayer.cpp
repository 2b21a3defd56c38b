/*
 * Builds a screen with a text, a back button and two cure buttons, and sends the player on to the
 * room of the chosen cure. Everything is laid out once in init: the back button from the visible
 * area's top left corner, the cures from the box of the text. Choosing a cure empties the
 * navigation stack before the transition, while the back button and the back key both go through
 * the shared UI helper and leave the stack to it.
 */
#include "game/location/LowEnergyLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/location/BathroomLayer.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace {

using layer::LayerNavigationController;
using layer::LayerType;
using utility::UI;

// Constructed during static initialisation, it ties the screen type to its factory, so no other
// code here has to call create.
const layer::ScreenRegistration kLowEnergyRegistration(LayerType::LOW_ENERGY,
                                                       [] { return LowEnergyLayer::create(true); });

engine::Menu* menuWith(engine::MenuItem* item) {
    engine::Menu* menu = engine::Menu::create({item});
    // With the menu's corner at the parent's origin, an item's position reads as a position in the
    // parent.
    utility::anchorToBottomLeft(menu);
    menu->setPosition(0, 0);
    return menu;
}

void leaveForRoom(engine::Node* sender, LayerType room) {
    // The stack is emptied before the transition, so no earlier screen remains to go back to from
    // the room.
    LayerNavigationController* controller = LayerNavigationController::sharedController();
    while (controller->stackSize() > 0) controller->popLayer();
    LayerNavigationController::doTransitionToLayer(sender, room, true);
}

}  // namespace

LowEnergyLayer* LowEnergyLayer::create(bool openedByNavigation) {
    return engine::createAutoreleased<LowEnergyLayer>(openedByNavigation);
}

bool LowEnergyLayer::init(bool opened) {
    if (!Layer::init()) return false;
    openedByNavigation = opened;
    setKeypadEnabled(true);
    setLocalZOrder(Z_ORDER);
    initUI();
    return true;
}

void LowEnergyLayer::initUI() {
    UI::addShopBackground(this);
    addBackButton(this, [this](engine::MenuItem* sender) { onBackButtonClick(sender); });
    addCures();
}

void LowEnergyLayer::addBackButton(engine::Node* node, engine::MenuCallback callback) {
    engine::MenuItemSprite* item = UI::createMenuItemSprite(
        std::move(callback), engine::Sprite::create(utility::fullPathForFilename(UI::GREY_BUTTON_PICTURE)),
        engine::Sprite::create(utility::fullPathForFilename(UI::BACK_ICON_PICTURE)));
    // A button that could not be made is left out; the back key still works.
    if (!node || !item) return;
    item->setTag(UI::BACK_BUTTON_TAG);
    // With the item's bottom-left corner at the menu's origin, the menu's position below is that
    // corner. For a visible top at 640 and a button 60 high, it lies at 640 - 10 - 60 - 2.5 =
    // 567.5.
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    engine::Menu* menu = menuWith(item);
    menu->setPosition(origin.x + BACK_BUTTON_MARGIN, origin.y + visible.height - BACK_BUTTON_MARGIN -
                                                         item->contentSize().height - BACK_BUTTON_EXTRA_DROP);
    node->addChild(menu);
}

void LowEnergyLayer::addCures() {
    const engine::Director& director = engine::Director::shared();
    const std::string text = localization::LocalizationManager::shared()->getLocalizedString(TEXT);
    engine::Label* label = engine::Label::create(text, utility::fullPathForFilename(TEXT_FONT), 0,
                                                 engine::TextAlignment::Center);
    // Both buttons are placed from the text's box, so without the text neither is added.
    if (!label) return;
    label->setPosition(director.winSize().width / 2,
                       director.visibleOrigin().y + director.visibleSize().height - TEXT_DROP);
    addChild(label, Z_ORDER);
    // Taken after the label is positioned, since the box is in this layer's coordinates.
    const engine::Rect box = label->boundingBox();

    engine::MenuItemSprite* potion = utility::Util::createMenuItem(
        POTION_PICTURE, POTION_PICTURE, [this](engine::MenuItem* sender) { onPotionClick(sender); }, false);
    if (potion) {
        // Hangs from its top-left corner, and the pillow from its top-right. For a text box from x
        // 200 to 600 with its bottom at 300, the corners are at (230, 290) and (570, 290).
        potion->setAnchorPoint({0, 1});
        potion->setPosition(box.origin.x + BUTTONS_INSET, box.origin.y - BUTTONS_GAP);
        addChild(menuWith(potion), Z_ORDER);
    }
    engine::MenuItemSprite* pillow = utility::Util::createMenuItem(
        PILLOW_PICTURE, PILLOW_PICTURE, [this](engine::MenuItem* sender) { onPillowClick(sender); }, false);
    if (pillow) {
        pillow->setAnchorPoint({1, 1});
        pillow->setPosition(box.origin.x + box.size.width - BUTTONS_INSET, box.origin.y - BUTTONS_GAP);
        addChild(menuWith(pillow), Z_ORDER);
    }
}

void LowEnergyLayer::onPotionClick(engine::MenuItem* /*sender*/) {
    // The pet is sent for this potion: it waits in the bathroom, not in the bedroom its tiredness
    // would keep it in, and the bathroom offers that potion first (to buy, while none is in stock).
    LocationLayer::mustHideCharacter = false;
    BathroomLayer::sPotionAskedFor = POTION_PICTURE;
    leaveForRoom(this, LayerType::BATHROOM);
}

// Unlike the potion, this leaves the pet's hide flag as it stands.
void LowEnergyLayer::onPillowClick(engine::MenuItem* /*sender*/) { leaveForRoom(this, LayerType::BEDROOM); }

void LowEnergyLayer::onBackButtonClick(engine::MenuItem* sender) { UI::onBackButtonClick(sender); }

void LowEnergyLayer::keyBackClicked() { UI::onBackButtonClick(this); }

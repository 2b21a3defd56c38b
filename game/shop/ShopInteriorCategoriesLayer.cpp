/*
 * Builds the furniture shop's entry screen, a two-by-two grid of room cards, and passes each press
 * on to the navigation helpers. init() sets up the base layer first, then the shared shop UI with
 * its cards, then the indicators. Whether a card is marked as having new items is asked of the
 * shared item manager while the cards are being built. The handlers keep no state of their own:
 * they name this screen's layer type as the origin and another type as the target.
 */
#include "game/shop/ShopInteriorCategoriesLayer.h"

#include "engine/data/Dictionary.h"
#include "game/app/LayerNavigationController.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopBottomControls.h"
#include "game/shop/ShopCategoryCards.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopMainLayer.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"

namespace shop {
namespace {

using layer::LayerType;
using InteriorCategoriesUI = ShopUI<ShopInteriorCategoriesLayer>;
namespace catalogue = logic::shop;

// Constructed during static initialisation, which hands over the layer type together with the
// factory. Nothing else in this file refers to it.
const layer::ScreenRegistration kShopInteriorCategoriesRegistration(LayerType::SHOP_INTERIOR_CATEGORIES, [] {
    return ShopInteriorCategoriesLayer::create();
});

}  // namespace

ShopInteriorCategoriesLayer* ShopInteriorCategoriesLayer::create() {
    return engine::createAutoreleased<ShopInteriorCategoriesLayer>();
}

bool ShopInteriorCategoriesLayer::init() {
    if (!Layer::init()) return false;
    // With the anchor honoured and set to the bottom left at (0, 0), the children's coordinates
    // are also the parent's.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    initUI();
    initIndicators();
    setKeypadEnabled(true);
    return true;
}

// Asks type by type and stops at the first hit, so an empty list gives false.
bool ShopInteriorCategoriesLayer::hasNewItemsForTypes(const std::vector<std::string>& types) {
    for (const std::string& type : types) {
        if (catalogue::ShopItemManager::shared()->hasNewItemForType(type)) return true;
    }
    return false;
}

void ShopInteriorCategoriesLayer::initUI() {
    InteriorCategoriesUI::createBasicShopUI(this);
    // Has to follow createBasicShopUI, since it takes away parts already on the layer. The corner
    // button added next then stands in for the removed coins button.
    frame::removeTopBarAndCoinsButton(this);
    addCoinsPlusButton();
    frame::dropBarButtons(this, ShopMainLayer::OVERLAY_Z_ORDER);
    using Screen = ShopInteriorCategoriesLayer;
    // The two numbers after the tag are the card's cell in the grid, and each of the four pairs is
    // used once. The type lists repeat the choosers of the room tables in ShopInteriorLayer.cpp: a
    // type added there but not here would never mark its card. The marks are computed once, as
    // this array is filled.
    const cards::Card<Screen> rooms[] = {
        {"shop/interior/categories/InteriorCategoryLivingRoom.png", &Screen::onLivingRoomCategoryButton,
         "Shop_3", LIVING_ROOM_BUTTON_TAG, 0, 0,
         hasNewItemsForTypes({catalogue::INTERIOR_LR_GAME, catalogue::INTERIOR_LR_FLOOR,
                              catalogue::INTERIOR_LR_PAINTING, catalogue::INTERIOR_LR_COUCH,
                              catalogue::INTERIOR_LR_WALL})},
        {"shop/interior/categories/InteriorCategoryBathroom.png", &Screen::onBathroomCategoryButton, "Shop_4",
         BATHROOM_BUTTON_TAG, 1, 0,
         hasNewItemsForTypes({catalogue::INTERIOR_BA_AID, catalogue::INTERIOR_BA_SHOWER,
                              catalogue::INTERIOR_BA_SOAP, catalogue::INTERIOR_BA_TOILET,
                              catalogue::INTERIOR_BA_WALL})},
        {"shop/interior/categories/InteriorCategoryBedroom.png", &Screen::onBedroomCategoryButton, "Shop_5",
         BEDROOM_BUTTON_TAG, 0, 1,
         hasNewItemsForTypes({catalogue::INTERIOR_BR_BED, catalogue::INTERIOR_BR_BLANKET,
                              catalogue::INTERIOR_BR_CLOSET, catalogue::INTERIOR_BR_LAMP,
                              catalogue::INTERIOR_BR_BACKGROUND})},
        {"shop/interior/categories/InteriorCategoryKitchen.png", &Screen::onKitchenCategoryButton, "Shop_6",
         KITCHEN_BUTTON_TAG, 1, 1,
         hasNewItemsForTypes({catalogue::INTERIOR_KN_FRIDGE, catalogue::INTERIOR_KN_FLOWER,
                              catalogue::INTERIOR_KN_BACKGROUND})},
    };
    cards::addCards<Screen>(this, cards::TWO_BY_TWO, rooms);
}

void ShopInteriorCategoriesLayer::initIndicators() { utility::UI::addIndicators(this); }

void ShopInteriorCategoriesLayer::addCoinsPlusButton() {
    // The lambda holds a bare this, so the button must not outlive the layer.
    cards::addCornerCoinsButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
}

void ShopInteriorCategoriesLayer::onLivingRoomCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_LIVING_ROOM,
                "LivingRoomInteriorButton");
}

void ShopInteriorCategoriesLayer::onBathroomCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_BATHROOM,
                "BathroomInteriorButton");
}

void ShopInteriorCategoriesLayer::onBedroomCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_BEDROOM,
                "BedroomInteriorButton");
}

void ShopInteriorCategoriesLayer::onKitchenCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_KITCHEN,
                "KitchenInteriorButton");
}

void ShopInteriorCategoriesLayer::onCoinsPlusButton(engine::MenuItem*) {
    cards::openCoinPacks(this, LayerType::SHOP_INTERIOR_CATEGORIES);
}

void ShopInteriorCategoriesLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopInteriorCategoriesLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

// Makes the same call as onBackButton, so the key and the button leave the screen in the same way.
void ShopInteriorCategoriesLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

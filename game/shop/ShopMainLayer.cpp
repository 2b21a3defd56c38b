/*
 * Puts up the shop's first screen and sends the player on to the category screens. initUI takes
 * the frame that the shop screens share, removes its bar and coins button, adds a coins button in
 * the corner and then lays out four cards, two of which may carry a new-item mark. A card press
 * goes through a handler that passes this screen's type, the target's type and an event name to
 * one shared helper. Back, close and the back key end in the shared navigation helpers, so the
 * screen keeps no state of its own.
 */
#include "game/shop/ShopMainLayer.h"

#include "engine/data/Dictionary.h"
#include "game/app/LayerNavigationController.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopCategoryCards.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;
using MainUI = ShopUI<ShopMainLayer>;

// Static initialisation stores the factory here; the screen is made when the lambda runs.
const layer::ScreenRegistration kShopMainRegistration(LayerType::SHOP_MAIN,
                                                      [] { return ShopMainLayer::create(); });

constexpr const char* kFoodPicture = "shop/shopMain/ButShopCategoriesFood.png";
constexpr const char* kPotionsPicture = "shop/shopMain/ButShopCategoriesPotions.png";
constexpr const char* kClothPicture = "shop/shopMain/ButShopCategoriesCloth.png";
constexpr const char* kInteriorPicture = "shop/shopMain/ButShopCategoriesInterior.png";

}  // namespace

ShopMainLayer* ShopMainLayer::create() { return engine::createAutoreleased<ShopMainLayer>(); }

bool ShopMainLayer::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    initUI();
    initIndicators();
    // Needed for the device's back key to reach keyBackClicked.
    setKeypadEnabled(true);
    return true;
}

// Stops at the first catalogue type with a new item. It is asked while the cards are being built,
// so a mark does not change on a screen that is already up.
bool ShopMainLayer::hasNewWearable() {
    for (const auto& file : logic::shop::WEARABLE_CATALOGUE_FILES) {
        if (logic::shop::ShopItemManager::shared()->hasNewItemForType(file.type)) return true;
    }
    return false;
}

bool ShopMainLayer::hasNewInterior() {
    for (const auto& file : logic::shop::INTERIOR_CATALOGUE_FILES) {
        if (logic::shop::ShopItemManager::shared()->hasNewItemForType(file.type)) return true;
    }
    return false;
}

// The order matters: the shared frame has to exist before parts of it are removed, and the corner
// coins button comes after the removal so that it is not taken away with the frame's own.
void ShopMainLayer::initUI() {
    MainUI::createBasicShopUI(this);
    frame::removeTopBarAndCoinsButton(this);
    addCoinsPlusButton();
    frame::dropBarButtons(this, OVERLAY_Z_ORDER);

    using Screen = ShopMainLayer;
    // The two numbers after each tag pick the cell in the two-by-two layout, so the pairs must
    // differ. Food and potions leave out the last value and thus carry no new-item mark.
    const cards::Card<Screen> categories[] = {
        {kFoodPicture, &Screen::onFoodCategoryButton, "Shop_8", FOOD_BUTTON_TAG, 0, 0},
        {kPotionsPicture, &Screen::onPotionsCategoryButton, "Shop_9", POTIONS_BUTTON_TAG, 1, 0},
        {kClothPicture, &Screen::onClothCategoryButton, "Shop_1", CLOTH_BUTTON_TAG, 0, 1, hasNewWearable()},
        {kInteriorPicture, &Screen::onInteriorCategoryButton, "Shop_2", INTERIOR_BUTTON_TAG, 1, 1,
         hasNewInterior()},
    };
    cards::addCards<Screen>(this, cards::TWO_BY_TWO, categories);
}

void ShopMainLayer::initIndicators() { utility::UI::addIndicators(this); }

// The frame's coins button would have called the same onCoinsPlusButton, so the press behaves
// alike wherever the button stands.
void ShopMainLayer::addCoinsPlusButton() {
    cards::addCornerCoinsButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
}

void ShopMainLayer::onFoodCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_FOOD_CATEGORIES, "FoodCategoryButton");
}

void ShopMainLayer::onPotionsCategoryButton(engine::MenuItem*) {
    // Potions go straight to a list, while food and interior first open a screen of categories.
    cards::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_POTIONS_LIST, "PotionsCategoryButton");
}

void ShopMainLayer::onClothCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_WEARABLE, "ClothCategotyButton");
}

void ShopMainLayer::onInteriorCategoryButton(engine::MenuItem*) {
    cards::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_INTERIOR_CATEGORIES, "InteriorCategoryButton");
}

void ShopMainLayer::onCoinsPlusButton(engine::MenuItem*) { cards::openCoinPacks(this, LayerType::SHOP_MAIN); }

// ShopUI detects onBackButton and onCloseButton by their names at compile time. If one is renamed,
// ShopUI still compiles and silently uses its shared fallback, so any extra work added here would
// be skipped.
void ShopMainLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopMainLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

void ShopMainLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

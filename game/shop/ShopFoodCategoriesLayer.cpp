/*
 * Shows the food menu of the shop: six cards in two rows that lead to the drinks, sweets, fruits,
 * fast food, vegetables and specials lists. The shared frame is built first, then loses its top
 * bar and coins button, and gets the meters, a coins plus button, the title and the cards. A tap
 * on a card goes through its handler to openList, which passes on this screen's own type, the
 * target list and an event name.
 */
#include "game/shop/ShopFoodCategoriesLayer.h"

#include "game/app/LayerNavigationController.h"
#include "game/shop/ShopCategoryCards.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"

namespace shop {
namespace {

using layer::LayerType;
using FoodCategoriesUI = ShopUI<ShopFoodCategoriesLayer>;

// Built during static initialisation, it registers a factory under the screen's type; the layer
// itself is created when that factory is called.
const layer::ScreenRegistration kShopFoodCategoriesRegistration(LayerType::SHOP_FOOD_CATEGORIES, [] {
    return ShopFoodCategoriesLayer::create();
});

// Three by two, the buttons this much below the middle of their rows.
constexpr cards::Grid kGrid{3, 1.0f / 5, 40};

}  // namespace

ShopFoodCategoriesLayer* ShopFoodCategoriesLayer::create() {
    return engine::createAutoreleased<ShopFoodCategoriesLayer>();
}

bool ShopFoodCategoriesLayer::init() {
    if (!Layer::init()) return false;
    initUI();
    setKeypadEnabled(true);
    return true;
}

void ShopFoodCategoriesLayer::initUI() {
    // With the anchor at the lower left corner and no longer ignored, position 0,0 puts that
    // corner on the parent's origin.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    FoodCategoriesUI::createBasicShopUI(this);
    // Finds its nodes by tag, so it must follow the call that builds the frame; earlier it would
    // find nothing and the old bar would stay.
    frame::removeTopBarAndCoinsButton(this);
    utility::UI::addCoinsPlusButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
    utility::UI::addIndicators(this);
    shiftElements();
    addMainLabel();

    using Screen = ShopFoodCategoriesLayer;
    // The last two numbers are column and row: fast food at 0, 1 opens the second row. The text
    // keys match the titles of the lists behind the cards, so Shop_10 names both the drinks card
    // and the drinks list.
    const cards::Card<Screen> categories[] = {
        {"shop/foodMain/ButShopDrinks.png", &Screen::onDrinksCategoryButton, "Shop_10", DRINKS_BUTTON_TAG, 0,
         0},
        {"shop/foodMain/ButShopSweets.png", &Screen::onSweetsCategoryButton, "Shop_13", SWEETS_BUTTON_TAG, 1,
         0},
        {"shop/foodMain/ButShopFruits.png", &Screen::onFruitsCategoryButton, "Shop_12", FRUITS_BUTTON_TAG, 2,
         0},
        {"shop/foodMain/ButShopFastFood.png", &Screen::onFastFoodCategoryButton, "Shop_11",
         FAST_FOOD_BUTTON_TAG, 0, 1},
        {"shop/foodMain/ButShopVeges.png", &Screen::onVegetablesCategoryButton, "Shop_14",
         VEGETABLES_BUTTON_TAG, 1, 1},
        {"shop/foodMain/ButShopSpecial.png", &Screen::onSpecialCategoryButton, "Shop_15", SPECIALS_BUTTON_TAG,
         2, 1},
    };
    cards::addCards<Screen>(this, kGrid, categories);
}

void ShopFoodCategoriesLayer::shiftElements() { frame::dropBarButtons(this, frame::BAR_BUTTONS_Z_ORDER); }

void ShopFoodCategoriesLayer::addMainLabel() { frame::addTitle(this, "Shop_8"); }

void ShopFoodCategoriesLayer::openList(LayerType list, const char* event) {
    cards::open(this, LayerType::SHOP_FOOD_CATEGORIES, list, event);
}

void ShopFoodCategoriesLayer::onDrinksCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_DRINKS_LIST, "DrinksCategoryButton");
}
void ShopFoodCategoriesLayer::onFruitsCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_FRUITS_LIST, "FruitsCategoryButton");
}
void ShopFoodCategoriesLayer::onSweetsCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_SWEETS_LIST, "SweetsCategoryButton");
}
void ShopFoodCategoriesLayer::onVegetablesCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_VEGETABLES_LIST, "VegetablesCategoryButton");
}
void ShopFoodCategoriesLayer::onFastFoodCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_FAST_FOOD_LIST, "FastFoodCategoryButton");
}
// The event name has "Food" in it, unlike those of the other five handlers, so it does not follow
// from the method's name.
void ShopFoodCategoriesLayer::onSpecialCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_SPECIALS_LIST, "SpecialFoodCategoryButton");
}

void ShopFoodCategoriesLayer::onCoinsPlusButton(engine::MenuItem*) {
    cards::openCoinPacks(this, LayerType::SHOP_FOOD_CATEGORIES);
}

void ShopFoodCategoriesLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopFoodCategoriesLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

// The back key takes the same path as the back button on the screen.
void ShopFoodCategoriesLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

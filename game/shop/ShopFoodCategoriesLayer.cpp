#include "game/shop/ShopFoodCategoriesLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"

namespace shop {
namespace {

using layer::LayerType;
using UI = ShopUI<ShopFoodCategoriesLayer>;

const layer::ScreenRegistration kRegistration(LayerType::SHOP_FOOD_CATEGORIES,
                                              [] { return ShopFoodCategoriesLayer::create(); });

// The buttons sit this much below the middle of their rows.
constexpr float kRowsDrop = 40;
constexpr float kColumnGap = 10;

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
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    UI::createBasicShopUI(this);
    frame::removeTopBarAndCoinsButton(this);
    utility::UI::addCoinsPlusButton(this, [this](engine::MenuItem* item) { onCoinsPlusButton(item); });
    utility::UI::addIndicators(this);
    shiftElements();
    addMainLabel();

    // Across the visible width (the design's on a 9:16 screen), so that narrower screens keep the
    // three columns whole; heights follow the window.
    const engine::Director& director = engine::Director::shared();
    const float h = director.winSize().height;
    const float w = director.visibleSize().width;
    const float left = director.visibleOrigin().x;
    struct Category {
        const char* picture;
        void (ShopFoodCategoriesLayer::*handler)(engine::MenuItem*);
        const char* caption;
        int tag;
        engine::Vec2 centre;
    };
    const Category categories[] = {
        {"shop/foodMain/ButShopDrinks.png",
         &ShopFoodCategoriesLayer::onDrinksCategoryButton,
         "Shop_10",
         DRINKS_BUTTON_TAG,
         {left + w / 2 - w / 3, h / 2 + h / 10 - kRowsDrop}},
        {"shop/foodMain/ButShopSweets.png",
         &ShopFoodCategoriesLayer::onSweetsCategoryButton,
         "Shop_13",
         SWEETS_BUTTON_TAG,
         {left + w / 2, h / 2 + h / 10 - kRowsDrop}},
        {"shop/foodMain/ButShopFruits.png",
         &ShopFoodCategoriesLayer::onFruitsCategoryButton,
         "Shop_12",
         FRUITS_BUTTON_TAG,
         {left + w / 2 + w / 3, h / 2 + h / 10 - kRowsDrop}},
        {"shop/foodMain/ButShopFastFood.png",
         &ShopFoodCategoriesLayer::onFastFoodCategoryButton,
         "Shop_11",
         FAST_FOOD_BUTTON_TAG,
         {left + w / 2 - w / 3, h / 2 - h / 10 - kRowsDrop}},
        {"shop/foodMain/ButShopVeges.png",
         &ShopFoodCategoriesLayer::onVegetablesCategoryButton,
         "Shop_14",
         VEGETABLES_BUTTON_TAG,
         {left + w / 2, h / 2 - h / 10 - kRowsDrop}},
        {"shop/foodMain/ButShopSpecial.png",
         &ShopFoodCategoriesLayer::onSpecialCategoryButton,
         "Shop_15",
         SPECIALS_BUTTON_TAG,
         {left + w / 2 + w / 3, h / 2 - h / 10 - kRowsDrop}},
    };
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (const Category& category : categories) {
        const std::string caption =
            localization::LocalizationManager::shared()->getLocalizedString(category.caption);
        engine::MenuItemSprite* button = UI::createCategoryButton(category.picture, this, category.handler,
                                                                  caption, UI::CATEGORY_FONT, false);
        if (!button) continue;
        button->setTag(category.tag);
        button->setPosition(category.centre);
        // Buttons wider than their column are drawn smaller.
        const float widest = w / 3 - kColumnGap;
        if (button->contentSize().width > widest) button->setScale(widest / button->contentSize().width);
        menu->addChild(button);
    }
    addChild(menu);
}

void ShopFoodCategoriesLayer::shiftElements() { frame::dropBarButtons(this, frame::BAR_BUTTONS_Z_ORDER); }

void ShopFoodCategoriesLayer::addMainLabel() { frame::addTitle(this, "Shop_8"); }

void ShopFoodCategoriesLayer::openList(LayerType list, const char* event) {
    frame::open(this, LayerType::SHOP_FOOD_CATEGORIES, list);
    sendFlurryEvent(event);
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
void ShopFoodCategoriesLayer::onSpecialCategoryButton(engine::MenuItem*) {
    openList(LayerType::SHOP_SPECIALS_LIST, "SpecialFoodCategoryButton");
}

void ShopFoodCategoriesLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_FOOD_CATEGORIES, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopFoodCategoriesLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopFoodCategoriesLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

void ShopFoodCategoriesLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

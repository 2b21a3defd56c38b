#include "game/shop/ShopMainLayer.h"

#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/logic/shop/ShopCatalogue.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/shop/ShopFrame.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"
#include "game/utility/Util.h"

namespace shop {
namespace {

using layer::LayerType;
using UI = ShopUI<ShopMainLayer>;

const layer::ScreenRegistration kRegistration(LayerType::SHOP_MAIN, [] { return ShopMainLayer::create(); });

constexpr const char* kFoodPicture = "shop/shopMain/ButShopCategoriesFood.png";
constexpr const char* kPotionsPicture = "shop/shopMain/ButShopCategoriesPotions.png";
constexpr const char* kClothPicture = "shop/shopMain/ButShopCategoriesCloth.png";
constexpr const char* kInteriorPicture = "shop/shopMain/ButShopCategoriesInterior.png";
constexpr float kMargin = 10;

bool hasNewItem(engine::Dictionary* catalogue) {
    engine::Dictionary* items = catalogue ? catalogue->dictionaryForKey("ItemDictionary") : nullptr;
    if (!items) return false;
    for (const engine::Dictionary::Entry& item : *items) {
        engine::Dictionary* fields = item.value.asDictionary();
        if (fields && fields->stringForKey("IsNewItem") == "true") return true;
    }
    return false;
}

// Buttons wider than their column (on screens narrower than the design) are drawn smaller.
void fitToColumn(engine::Node* button, float column) {
    const float widest = column - kMargin;
    if (button->contentSize().width > widest) button->setScale(widest / button->contentSize().width);
}

std::string text(const char* key) {
    return localization::LocalizationManager::shared()->getLocalizedString(key);
}

}  // namespace

ShopMainLayer* ShopMainLayer::create() { return engine::createAutoreleased<ShopMainLayer>(); }

bool ShopMainLayer::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    initUI();
    initIndicators();
    setKeypadEnabled(true);
    return true;
}

bool ShopMainLayer::hasNewWearable() {
    for (const auto& file : logic::shop::WEARABLE_CATALOGUE_FILES) {
        if (hasNewItem(logic::shop::ShopItemManager::shared()->getWearableDictionaryForType(file.type)))
            return true;
    }
    return false;
}

bool ShopMainLayer::hasNewInterior() {
    for (const auto& file : logic::shop::INTERIOR_CATALOGUE_FILES) {
        if (hasNewItem(logic::shop::ShopItemManager::shared()->getInteriorDictionaryForType(file.type)))
            return true;
    }
    return false;
}

void ShopMainLayer::initUI() {
    UI::createBasicShopUI(this);
    frame::removeTopBarAndCoinsButton(this);
    addCoinsPlusButton();
    frame::dropBarButtons(this, OVERLAY_Z_ORDER);

    // Across the visible width (the design's on a 9:16 screen), so that narrower screens keep both
    // columns whole; heights follow the window.
    const engine::Director& director = engine::Director::shared();
    const float h = director.winSize().height;
    const float w = director.visibleSize().width;
    const float left = director.visibleOrigin().x;
    const char* font = UI::CATEGORY_FONT;
    struct Category {
        const char* picture;
        void (ShopMainLayer::*handler)(engine::MenuItem*);
        const char* caption;
        int tag;
        engine::Vec2 centre;
        bool isNew;
    };
    const Category categories[] = {
        {kFoodPicture,
         &ShopMainLayer::onFoodCategoryButton,
         "Shop_8",
         FOOD_BUTTON_TAG,
         {left + w / 2 - w / 6, h / 2 + h / 9},
         false},
        {kPotionsPicture,
         &ShopMainLayer::onPotionsCategoryButton,
         "Shop_9",
         POTIONS_BUTTON_TAG,
         {left + w / 2 + w / 6, h / 2 + h / 9},
         false},
        {kClothPicture,
         &ShopMainLayer::onClothCategoryButton,
         "Shop_1",
         CLOTH_BUTTON_TAG,
         {left + w / 2 - w / 6, h / 2 - h / 9},
         hasNewWearable()},
        {kInteriorPicture,
         &ShopMainLayer::onInteriorCategoryButton,
         "Shop_2",
         INTERIOR_BUTTON_TAG,
         {left + w / 2 + w / 6, h / 2 - h / 9},
         hasNewInterior()},
    };
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (const Category& category : categories) {
        engine::MenuItemSprite* button = UI::createCategoryButton(
            category.picture, this, category.handler, text(category.caption), font, category.isNew);
        if (!button) continue;
        button->setTag(category.tag);
        button->setPosition(category.centre);
        fitToColumn(button, w / 3);
        menu->addChild(button);
    }
    addChild(menu);
}

void ShopMainLayer::initIndicators() { utility::UI::addIndicators(this); }

void ShopMainLayer::addCoinsPlusButton() {
    engine::MenuItemSprite* button = utility::UI::createMenuItemSprite(
        [this](engine::MenuItem* item) { onCoinsPlusButton(item); },
        engine::Sprite::create(utility::fullPathForFilename(utility::UI::COINS_PLUS_PICTURE)), nullptr);
    if (!button) return;
    button->setTag(utility::UI::COINS_BUTTON_TAG);
    UI::addBalanceLabel(button);
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    // From the visible right edge, so that the button stays on screens narrower than the design.
    button->setPosition(visible.width - kMargin - COINS_BUTTON_SIDE / 2, kMargin + COINS_BAR_HEIGHT / 2);
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(origin.x, origin.y + visible.height - COINS_BAR_HEIGHT);
    addChild(menu, OVERLAY_Z_ORDER);
}

void ShopMainLayer::onFoodCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_FOOD_CATEGORIES);
    sendFlurryEvent("FoodCategoryButton");
}

void ShopMainLayer::onPotionsCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_POTIONS_LIST);
    sendFlurryEvent("PotionsCategoryButton");
}

void ShopMainLayer::onClothCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_WEARABLE);
    sendFlurryEvent("ClothCategotyButton");
}

void ShopMainLayer::onInteriorCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_INTERIOR_CATEGORIES);
    sendFlurryEvent("InteriorCategoryButton");
}

void ShopMainLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_MAIN, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopMainLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopMainLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

void ShopMainLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

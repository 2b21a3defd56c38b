#include "game/shop/ShopInteriorCategoriesLayer.h"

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
#include "game/shop/ShopMainLayer.h"
#include "game/shop/ShopUI.h"
#include "game/utility/UI.h"

namespace shop {
namespace {

using layer::LayerType;
using UI = ShopUI<ShopInteriorCategoriesLayer>;
namespace catalogue = logic::shop;

const layer::ScreenRegistration kRegistration(LayerType::SHOP_INTERIOR_CATEGORIES,
                                              [] { return ShopInteriorCategoriesLayer::create(); });

constexpr float kMargin = 10;

std::string text(const char* key) { return localization::LocalizationManager::shared()->getLocalizedString(key); }

}  // namespace

ShopInteriorCategoriesLayer* ShopInteriorCategoriesLayer::create() {
    return engine::createAutoreleased<ShopInteriorCategoriesLayer>();
}

bool ShopInteriorCategoriesLayer::init() {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    initUI();
    initIndicators();
    setKeypadEnabled(true);
    return true;
}

bool ShopInteriorCategoriesLayer::hasNewItemsForTypes(const std::vector<std::string>& types) {
    for (const std::string& type : types) {
        engine::Dictionary* root = catalogue::ShopItemManager::shared()->getInteriorDictionaryForType(type);
        engine::Dictionary* items = root ? root->dictionaryForKey(catalogue::KEY_ITEM_DICTIONARY) : nullptr;
        if (!items) continue;
        for (const engine::Dictionary::Entry& item : *items) {
            if (catalogue::isFlagSet(item.value.asDictionary(), catalogue::KEY_IS_NEW_ITEM)) return true;
        }
    }
    return false;
}

void ShopInteriorCategoriesLayer::initUI() {
    UI::createBasicShopUI(this);
    frame::removeTopBarAndCoinsButton(this);
    addCoinsPlusButton();
    frame::dropBarButtons(this, ShopMainLayer::OVERLAY_Z_ORDER);
    const engine::Director& director = engine::Director::shared();
    const float h = director.winSize().height;
    const float w = director.visibleSize().width;
    const float left = director.visibleOrigin().x;
    struct Category {
        const char* picture;
        void (ShopInteriorCategoriesLayer::*handler)(engine::MenuItem*);
        const char* caption;
        int tag;
        engine::Vec2 centre;
        std::vector<std::string> types;
    };
    const Category categories[] = {
        {"shop/interior/categories/InteriorCategoryLivingRoom.png",
         &ShopInteriorCategoriesLayer::onLivingRoomCategoryButton,
         "Shop_3",
         LIVING_ROOM_BUTTON_TAG,
         {left + w / 2 - w / 6, h / 2 + h / 9},
         {catalogue::INTERIOR_LR_GAME, catalogue::INTERIOR_LR_FLOOR, catalogue::INTERIOR_LR_PAINTING,
          catalogue::INTERIOR_LR_COUCH, catalogue::INTERIOR_LR_WALL}},
        {"shop/interior/categories/InteriorCategoryBathroom.png",
         &ShopInteriorCategoriesLayer::onBathroomCategoryButton,
         "Shop_4",
         BATHROOM_BUTTON_TAG,
         {left + w / 2 + w / 6, h / 2 + h / 9},
         {catalogue::INTERIOR_BA_AID, catalogue::INTERIOR_BA_SHOWER, catalogue::INTERIOR_BA_SOAP,
          catalogue::INTERIOR_BA_TOILET, catalogue::INTERIOR_BA_WALL}},
        {"shop/interior/categories/InteriorCategoryBedroom.png",
         &ShopInteriorCategoriesLayer::onBedroomCategoryButton,
         "Shop_5",
         BEDROOM_BUTTON_TAG,
         {left + w / 2 - w / 6, h / 2 - h / 9},
         {catalogue::INTERIOR_BR_BED, catalogue::INTERIOR_BR_BLANKET, catalogue::INTERIOR_BR_CLOSET,
          catalogue::INTERIOR_BR_LAMP, catalogue::INTERIOR_BR_BACKGROUND}},
        {"shop/interior/categories/InteriorCategoryKitchen.png",
         &ShopInteriorCategoriesLayer::onKitchenCategoryButton,
         "Shop_6",
         KITCHEN_BUTTON_TAG,
         {left + w / 2 + w / 6, h / 2 - h / 9},
         {catalogue::INTERIOR_KN_FRIDGE, catalogue::INTERIOR_KN_FLOWER, catalogue::INTERIOR_KN_BACKGROUND}},
    };
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (const Category& category : categories) {
        engine::MenuItemSprite* button =
            UI::createCategoryButton(category.picture, this, category.handler, text(category.caption),
                                     UI::CATEGORY_FONT, hasNewItemsForTypes(category.types));
        if (!button) continue;
        button->setTag(category.tag);
        button->setPosition(category.centre);
        const float widest = w / 3 - kMargin;
        if (button->contentSize().width > widest) button->setScale(widest / button->contentSize().width);
        menu->addChild(button);
    }
    addChild(menu);
}

void ShopInteriorCategoriesLayer::initIndicators() { utility::UI::addIndicators(this); }

void ShopInteriorCategoriesLayer::addCoinsPlusButton() {
    engine::MenuItemSprite* button = utility::UI::createMenuItemSprite(
        [this](engine::MenuItem* item) { onCoinsPlusButton(item); },
        engine::Sprite::create(utility::fullPathForFilename(utility::UI::COINS_PLUS_PICTURE)), nullptr);
    if (!button) return;
    button->setTag(utility::UI::COINS_BUTTON_TAG);
    UI::addBalanceLabel(button);
    const engine::Director& director = engine::Director::shared();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();
    button->setPosition(visible.width - kMargin - ShopMainLayer::COINS_BUTTON_SIDE / 2,
                        kMargin + ShopMainLayer::COINS_BAR_HEIGHT / 2);
    engine::Menu* menu = engine::Menu::create({button});
    menu->setPosition(origin.x, origin.y + visible.height - ShopMainLayer::COINS_BAR_HEIGHT);
    addChild(menu, ShopMainLayer::OVERLAY_Z_ORDER);
}

void ShopInteriorCategoriesLayer::onLivingRoomCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_LIVING_ROOM);
    sendFlurryEvent("LivingRoomInteriorButton");
}

void ShopInteriorCategoriesLayer::onBathroomCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_BATHROOM);
    sendFlurryEvent("BathroomInteriorButton");
}

void ShopInteriorCategoriesLayer::onBedroomCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_BEDROOM);
    sendFlurryEvent("BedroomInteriorButton");
}

void ShopInteriorCategoriesLayer::onKitchenCategoryButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_INTERIOR_KITCHEN);
    sendFlurryEvent("KitchenInteriorButton");
}

void ShopInteriorCategoriesLayer::onCoinsPlusButton(engine::MenuItem*) {
    frame::open(this, LayerType::SHOP_INTERIOR_CATEGORIES, LayerType::SHOP_COINS_LIST);
    sendFlurryEvent("CoinsPlusButton");
}

void ShopInteriorCategoriesLayer::onBackButton(engine::MenuItem*) { utility::UI::onBackButtonClick(this); }

void ShopInteriorCategoriesLayer::onCloseButton(engine::MenuItem*) { utility::UI::onCloseButtonClick(this); }

void ShopInteriorCategoriesLayer::keyBackClicked() { utility::UI::onBackButtonClick(this); }

}  // namespace shop

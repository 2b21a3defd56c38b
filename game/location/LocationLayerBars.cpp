// The room bars of LocationLayer: the meters, coins, level and the photo, coin-shop and shop
// buttons, and where tapping them leads.

#include <cstdio>

#include "engine/action/Action.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/data/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/location/InformationCloud.h"
#include "game/location/LocationLayer.h"
#include "game/location/TransitionController.h"
#include "game/logic/Coins.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/shop/ShopItemManager.h"
#include "game/photo/Screenshot.h"
#include "game/utility/Util.h"

using common::indicator::IndicatorType;
using layer::LayerNavigationController;
using layer::LayerType;

namespace {

constexpr float kMargin = 10;
// Extra room between the photo button and the first meter.
constexpr float kFirstMeterGap = 6.5f;
constexpr const char* kPhotoPicture = "hud/ButFoto.png";
constexpr const char* kCoinButtonPicture = "hud/PictCoinsPlus.png";
constexpr const char* kShopButtonPicture = "hud/ButShop.png";
constexpr const char* kMoneyFont = "fonts/Money.fnt";
constexpr const char* kPhotoSound = "sound/foto.mp3";
constexpr float kScreenshotDelay = 0.1f;

const char* const kWearableTypes[] = {"WEARABLE_BOOTS",     "WEARABLE_HAT",  "WEARABLE_SCARF",
                                      "WEARABLE_GLOVES",    "WEARABLE_BODY", "WEARABLE_EYES",
                                      "WEARABLE_EYEGLASSES"};
const char* const kInteriorTypes[] = {
    "INTERIOR_LR_GAME",       "INTERIOR_LR_FLOOR",   "INTERIOR_LR_PAINTING", "INTERIOR_LR_COUCH",
    "INTERIOR_LR_WALL",       "INTERIOR_KN_FLOWER",  "INTERIOR_KN_FRIDGE",   "INTERIOR_KN_BACKGROUND",
    "INTERIOR_BR_BED",        "INTERIOR_BR_BLANKET", "INTERIOR_BR_CLOSET",   "INTERIOR_BR_LAMP",
    "INTERIOR_BR_BACKGROUND", "INTERIOR_BA_AID",     "INTERIOR_BA_SHOWER",   "INTERIOR_BA_SOAP",
    "INTERIOR_BA_TOILET",     "INTERIOR_BA_WALL"};

engine::Sprite* meterSprite(IndicatorType type) {
    logic::indicator::Indicator* meter =
        logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
    return meter ? meter->getSprite() : nullptr;
}

// The meters are shared by every screen: the room takes them from the screen that had them.
void adoptMeter(engine::Node* room, engine::Sprite* sprite, engine::Vec2 position, int tag) {
    sprite->removeFromParent(false);
    sprite->setPosition(position);
    sprite->setVisible(true);
    room->addChild(sprite, LocationLayer::BARS_Z_ORDER, tag);
}

bool hasNewItem(engine::Dictionary* catalogue) {
    engine::Dictionary* items = catalogue ? catalogue->dictionaryForKey("ItemDictionary") : nullptr;
    if (!items) return false;
    for (const engine::Dictionary::Entry& item : *items) {
        engine::Dictionary* fields = item.value.asDictionary();
        if (fields && fields->stringForKey("IsNewItem") == "true") return true;
    }
    return false;
}

}  // namespace

void LocationLayer::initTopMenu() {
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float top = origin.y + visible.height - kMargin;
    const bool completed = isTutorialCompleted();

    // The meters line up after the photo button's place, also while the button is not shown.
    engine::Sprite* photo = engine::Sprite::create(utility::fullPathForFilename(kPhotoPicture));
    const engine::Size photoSize = photo ? photo->contentSize() : engine::Size{};
    const float photoX = origin.x + kMargin + photoSize.width / 2;
    if (photo && completed) {
        photo->setPosition(photoX, top - photoSize.height / 2);
        addChild(photo, BARS_Z_ORDER, TAG_PHOTO_BUTTON);
    }

    float rightEdge = photoX + photoSize.width / 2 + kFirstMeterGap;
    const std::pair<IndicatorType, int> meters[] = {{IndicatorType::FUN, TAG_FUN_INDICATOR},
                                                    {IndicatorType::SATIETY, TAG_SATIETY_INDICATOR},
                                                    {IndicatorType::HEALTH, TAG_HEALTH_INDICATOR},
                                                    {IndicatorType::ENERGY, TAG_ENERGY_INDICATOR}};
    for (const auto& [type, tag] : meters) {
        engine::Sprite* sprite = meterSprite(type);
        if (!sprite) continue;
        const engine::Size size = sprite->contentSize();
        const float x = rightEdge + kMargin + size.width / 2;
        adoptMeter(this, sprite, {x, top - size.height / 2}, tag);
        rightEdge = x + size.width / 2;
    }

    if (!completed) return;
    engine::Sprite* coins = engine::Sprite::create(utility::fullPathForFilename(kCoinButtonPicture));
    if (!coins) return;
    const engine::Size size = coins->contentSize();
    coins->setPosition(origin.x + visible.width - kMargin - size.width / 2, top - size.height / 2);
    char balance[16];
    std::snprintf(balance, sizeof balance, "%d", logic::Coins::shared()->getCoinAmount());
    if (engine::Label* label = engine::Label::create(balance, kMoneyFont)) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(size.width / 2, 20);
        label->setScale(0.6f);
        coins->addChild(label);
    }
    addChild(coins, BARS_Z_ORDER, TAG_COIN_BUTTON);
}

void LocationLayer::initBottomMenu() {
    if (!isTutorialCompleted()) return;
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (engine::Sprite* levelBar = meterSprite(IndicatorType::LEVEL)) {
        const engine::Size size = levelBar->contentSize();
        adoptMeter(this, levelBar,
                   {origin.x + kMargin + size.width / 2, origin.y + kMargin + size.height / 2},
                   TAG_LEVEL_BAR);
    }
    engine::Sprite* shop = engine::Sprite::create(utility::fullPathForFilename(kShopButtonPicture));
    if (!shop) return;
    const engine::Size size = shop->contentSize();
    shop->setPosition(origin.x + visible.width - kMargin - size.width / 2,
                      origin.y + kMargin + size.height / 2);
    if (hasNewItemsInShop()) {
        if (engine::Sprite* star =
                engine::Sprite::create(utility::fullPathForFilename(utility::Util::NEW_ITEM_STAR_PICTURE))) {
            star->setAnchorPoint({0.5f, 0.5f});
            star->setPosition(size.width - 7, size.height);
            shop->addChild(star);
        }
    }
    addChild(shop, BARS_Z_ORDER, TAG_SHOP_BUTTON);
}

bool LocationLayer::hasNewItemsInShop() {
    logic::shop::ShopItemManager* shop = logic::shop::ShopItemManager::shared();
    for (const char* type : kWearableTypes) {
        if (hasNewItem(shop->getWearableDictionaryForType(type))) return true;
    }
    for (const char* type : kInteriorTypes) {
        if (hasNewItem(shop->getInteriorDictionaryForType(type))) return true;
    }
    return false;
}

// --- where the bars lead

void LocationLayer::runRoomBarAction(int tag) {
    switch (tag) {
        case TAG_PHOTO_BUTTON:
            sendFlurryEvent("EnterInPhoto");
            photoButtonHandler();
            break;
        case TAG_FUN_INDICATOR: playfulnessIndicatorHandler(); break;
        case TAG_SATIETY_INDICATOR: satiationIndicatorHandler(); break;
        case TAG_HEALTH_INDICATOR: healthIndicatorHandler(); break;
        case TAG_ENERGY_INDICATOR: energyIndicatorHandler(); break;
        case TAG_COIN_BUTTON: coinShopButtonHandler(); break;
        case TAG_LEVEL_BAR: levelBarIndicatorTapHandler(); break;
        case TAG_SHOP_BUTTON: shopButtonHandler(); break;
        default: break;
    }
}

void LocationLayer::playfulnessIndicatorHandler() {
    if (isTutorialCompleted() || tutorialStage() == 7) goToRoom(LayerType::LIVING_ROOM);
}

void LocationLayer::satiationIndicatorHandler() {
    if (isTutorialCompleted() || tutorialStage() == 3) goToRoom(LayerType::KITCHEN);
}

void LocationLayer::healthIndicatorHandler() {
    if (isTutorialCompleted() || tutorialStage() == 1) goToRoom(LayerType::BATHROOM);
}

void LocationLayer::energyIndicatorHandler() {
    if (isTutorialCompleted() || tutorialStage() == 5) goToRoom(LayerType::BEDROOM);
}

void LocationLayer::goToRoom(LayerType room) {
    if (room == locationType) return;
    if (engine::Layer* next = LayerNavigationController::createScreen(room)) {
        TransitionController::doTransitionToLayer(this, next);
    }
}

void LocationLayer::leaveForScreen(LayerType screen) {
    engine::Layer* next = LayerNavigationController::createScreen(screen);
    if (!next) return;
    mustHideCharacter = true;
    location::InformationCloud::mustSetupVisibility = true;
    LayerNavigationController::sharedController()->pushLayer(locationType);
    TransitionController::doTransitionToLayer(this, next);
}

void LocationLayer::coinShopButtonHandler() { leaveForScreen(LayerType::SHOP_COINS_LIST); }

void LocationLayer::shopButtonHandler() { leaveForScreen(LayerType::SHOP_MAIN); }

void LocationLayer::levelBarIndicatorTapHandler() {
    mustHideCharacter = true;
    location::InformationCloud::mustSetupVisibility = true;
    LayerNavigationController::sharedController()->pushLayer(locationType);
    LayerNavigationController::doTransitionToLayer(this, LayerType::MENU, true);
}

// --- photo

void LocationLayer::photoButtonHandler() {
    isTakingPhoto = true;
    characterNode->setEyePositionDefault();
    characterNode->Pause();
    engine::AudioEngine::shared().playEffect(utility::fullPathForFilename(kPhotoSound));
    runAction(engine::Sequence::create({engine::DelayTime::create(kScreenshotDelay),
                                        engine::CallFunc::create([this] { createScreenshot(); })}));
    isTakingPhoto = false;
    characterNode->Resume();
}

void LocationLayer::createScreenshot() { photo::createScreenshot(locationType); }

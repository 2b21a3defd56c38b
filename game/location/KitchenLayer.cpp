#include "game/location/KitchenLayer.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/InformationCloud.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/Indicator.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/minigames/EggsGame.h"
#include "game/utility/Util.h"

using common::indicator::IndicatorType;
using logic::indicator::IndicatorManager;
using logic::indicator::IndicatorMonitor;

namespace {

const layer::ScreenRegistration registration(layer::LayerType::KITCHEN,
                                             [] { return KitchenLayer::create(); });

// The food and its arrows stand this far above the bottom of the visible area.
constexpr float kFoodHeight = 64;

double meterValue(IndicatorType type) {
    auto* meter = IndicatorManager::shared()->getIndicatorForType(type);
    return meter ? meter->getValue() : 0;
}

float placeX(engine::Node* places, int tag, float fallback) {
    engine::Node* place = places ? engine::SceneReader::nodeByTag(places, tag) : nullptr;
    if (!place) {
        engine::logWarning("%s: no node tagged %d", KitchenLayer::PLACES_FILE, tag);
        return fallback;
    }
    return place->position().x;
}

}  // namespace

KitchenLayer* KitchenLayer::create() { return engine::createAutoreleased<KitchenLayer>(); }

KitchenLayer::KitchenLayer() : LocationLayer(layer::LayerType::KITCHEN) {}

KitchenLayer::~KitchenLayer() = default;

bool KitchenLayer::init() {
    if (!LocationLayer::init()) return false;
    initElements(LAYOUT_FILE, {2003, 2002, 2001},
                 {"INTERIOR_KN_FRIDGE", "INTERIOR_KN_FLOWER", "INTERIOR_KN_BACKGROUND"});

    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    engine::Retained<engine::Node> places = engine::SceneReader::readFile(PLACES_FILE);
    location::ConsumablePager::Places at;
    at.item = {placeX(places, TAG_PLACE_FOOD, visible.width / 2), origin.y + kFoodHeight};
    at.itemZOrder = 255;
    at.leftArrow = {placeX(places, TAG_PLACE_LEFT_ARROW, at.item.x - 120), at.item.y};
    at.rightArrow = {placeX(places, TAG_PLACE_RIGHT_ARROW, at.item.x + 120), at.item.y};
    // The button stands level with the level bar, which only a finished tutorial shows.
    engine::Node* levelBar = getChildByTag(TAG_LEVEL_BAR);
    at.buyButton = {at.item.x, levelBar ? levelBar->position().y : at.item.y};
    at.buyButtonTag = TAG_BUTTON_BUY_FOOD;
    pager = std::make_unique<location::ConsumablePager>(this, Goods::CONSUMABLE_FOOD, at, [this] {
        return utility::Util::createMenuItem(
            BUY_FOOD_PICTURE, BUY_FOOD_PICTURE, [this](engine::MenuItem*) { onBuyFoodItemClick(); }, false);
    });

    const engine::Size window = engine::Director::shared().winSize();
    characterNode->setPosition(0.6f * window.width, 0.35f * window.height);
    if (!isTutorialCompleted()) initTutorialData();
    IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    animationPlayer->playIdleAnimation();
    pager->build();
    initInformationCloud({160, 545});
    return true;
}

void KitchenLayer::onRoomEntry() {
    LocationLayer::onRoomEntry();
    pager->clear();
    pager->build();
    // Until the tutorial is done the player feeds only its gift.
    if (!isTutorialCompleted()) pager->hideArrows();
    if (!mustHideCharacter) return;
    const int demand = IndicatorMonitor::shared()->getCharacterDemand();
    if (demand == IndicatorMonitor::DEMAND_NONE || demand == IndicatorMonitor::DEMAND_HUNGRY) {
        mustHideCharacter = false;
        location::InformationCloud::mustSetupVisibility = true;
    } else {
        characterNode->setVisible(false);
        location::InformationCloud::mustSetupVisibility = false;
    }
    if (location::InformationCloud* cloud = getInformationCloud()) cloud->setupVisibility();
}

void KitchenLayer::update(float dt) {
    LocationLayer::update(dt);
    if (!isFoodHeld) pager->returnItemHome();
}

void KitchenLayer::touchesBegan(const engine::TouchList& touches) {
    LocationLayer::touchesBegan(touches);
    for (const engine::Touch* touch : touches) {
        engine::Sprite* food = pager->item();
        if (!touchInside(food, touch)) continue;
        food->setPosition(touch->location());
        food->setLocalZOrder(HELD_Z_ORDER);
        isFoodHeld = true;
    }
}

void KitchenLayer::touchesMoved(const engine::TouchList& touches) {
    LocationLayer::touchesMoved(touches);
    if (!isFoodHeld) return;
    for (const engine::Touch* touch : touches) {
        engine::Sprite* food = pager->item();
        if (touchInside(food, touch)) food->setPosition(touch->location());
    }
}

void KitchenLayer::touchesCancelled(const engine::TouchList& touches) {
    pager->returnItemHome();
    isFoodHeld = false;
    LocationLayer::touchesCancelled(touches);
}

void KitchenLayer::touchesEnded(const engine::TouchList& touches) {
    if (!isFoodHeld) {
        LocationLayer::touchesEnded(touches);
        return;
    }
    for (const engine::Touch* touch : touches) {
        if (!isFoodHeld || !pager->item()) break;
        if (touchInside(pager->item(), touch)) {
            pager->returnItemHome();
            isFoodHeld = false;
        }
        if (characterRectContainsPoint(touch->location())) dropFoodOnCharacter();
    }
    characterNode->setEyePositionDefault();
    isStroking = false;
    isSoapHeld = isShowerHeld = isPotionHeld = isFoodHeld = false;
}

void KitchenLayer::dropFoodOnCharacter() {
    if (meterValue(IndicatorType::SATIETY) < FULL_SATIETY) {
        const int demand = IndicatorMonitor::shared()->getCharacterDemand();
        location::InformationCloud* cloud = getInformationCloud();
        if (demand >= IndicatorMonitor::DEMAND_HUNGRY && demand <= IndicatorMonitor::DEMAND_BORED && cloud &&
            cloud->isVisible()) {
            cloud->onInformationCloudClick(nullptr);
        }
        if (isStroking) {
            animationPlayer->setMustBlockInteractiveAnimation(false);
            increaseCharacterStatsByFoodItem();
        }
    } else if (isStroking) {
        animationPlayer->setMustBlockInteractiveAnimation(false);
        animationPlayer->playDontWantAnimation();
    }
    onFoodItemClickForTutorial();
}

void KitchenLayer::increaseCharacterStatsByFoodItem() {
    sendFlurryEvent("Eat");
    pager->useCurrent();
    animationPlayer->playEatAnimation();
}

void KitchenLayer::onBuyFoodItemClick() {
    layer::LayerNavigationController::sharedController()->pushLayer(layer::LayerType::KITCHEN);
    layer::LayerNavigationController::doTransitionToLayer(this, layer::LayerType::SHOP_FOOD_CATEGORIES, true);
}

void KitchenLayer::flowerTapHandler() {
    sendFlurryEvent("TapOnFlower");
    layer::LayerNavigationController::sharedController()->pushLayer(layer::LayerType::KITCHEN);
    EggsGame::show();
}

void KitchenLayer::initTutorialData() {
    const int stage = tutorialStage();
    pager->clear();
    pager->rotator().increaseConsumable(TUTORIAL_GIFT, TUTORIAL_FOOD_INDEX);
    pager->build();
    pager->hideArrows();
    if (stage != 3 && stage != 4) return;
    savedstate::set(savedstate::TUTORIAL_STAGE, 4);
    setMeter(IndicatorType::SATIETY, 0);
    showIndicators(false, true, true, false);
    if (engine::Sprite* food = pager->item()) {
        showTutorialArrow({food->position().x - 70, food->position().y + 35}, 0);
    }
    addTutorialCaption("Tutorial_5", 0.7f, TAG_TUTORIAL_CAPTION, 255);
}

void KitchenLayer::onFoodItemClickForTutorial() {
    if (isTutorialCompleted()) return;
    const int stage = tutorialStage();
    if (stage != 4 && stage != 5) return;
    savedstate::set(savedstate::TUTORIAL_STAGE, 5);
    setMeter(IndicatorType::SATIETY, 100);
    setMeter(IndicatorType::ENERGY, 0);
    showIndicators(false, true, true, true);
    showTutorialArrowUnderMeter(TAG_ENERGY_INDICATOR);
    removeChildByTag(TAG_TUTORIAL_CAPTION);
    addTutorialCaption("Tutorial_4", 0.6f, engine::kInvalidTag, 255);
}

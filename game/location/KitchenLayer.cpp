/*
 * Runs the kitchen: a ConsumablePager shows one food, and the touch handlers let the player drag
 * it onto the pet. isFoodHeld ties them together: touchesBegan() sets it, touchesMoved() drags
 * while it is set, and update() sends the food home whenever it is clear. On release over the pet,
 * dropFoodOnCharacter() compares satiety with the limit and either uses up one unit or plays the
 * refusal. The pager must exist before the tutorial starts, as the lesson works on it.
 */
#include "game/location/KitchenLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/ConsumableLesson.h"
#include "game/location/InformationCloud.h"
#include "game/location/RoomLayout.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/Indicator.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"

namespace {

using common::indicator::IndicatorType;
using logic::indicator::IndicatorManager;
using logic::indicator::IndicatorMonitor;

const layer::ScreenRegistration kKitchenRegistration(layer::LayerType::KITCHEN,
                                                     [] { return KitchenLayer::create(); });

// The food and its arrows stand this far above the bottom of the visible area.
constexpr float kFoodHeight = 64;

// A missing meter counts as 0, so without a satiety meter the pet is treated as hungry and accepts
// food.
double meterValueOrZero(IndicatorType type) {
    auto* meter = IndicatorManager::shared()->getIndicatorForType(type);
    return meter ? meter->getValue() : 0;
}

}  // namespace

KitchenLayer* KitchenLayer::create() { return engine::createAutoreleased<KitchenLayer>(); }

KitchenLayer::KitchenLayer() : LocationLayer(layer::LayerType::KITCHEN) {}

KitchenLayer::~KitchenLayer() = default;

bool KitchenLayer::init() {
    if (!LocationLayer::init()) return false;
    initElements(LAYOUT_FILE, {2003, 2002, 2001},
                 {"INTERIOR_KN_FRIDGE", "INTERIOR_KN_FLOWER", "INTERIOR_KN_BACKGROUND"});
    for (int tag : {2003, TAG_FLOWER}) keepOnScreen(tag);

    location::ConsumablePager::Places at = stockPlaces(
        PLACES_FILE, {TAG_PLACE_FOOD, TAG_PLACE_LEFT_ARROW, TAG_PLACE_RIGHT_ARROW}, kFoodHeight, 120);
    at.itemZOrder = 255;
    // The button stands level with the level bar, which only a finished tutorial shows.
    engine::Node* levelBar = getChildByTag(TAG_LEVEL_BAR);
    // On long phones the level bar is drawn smaller: the button's bottom stays on screen.
    const float lowest = location::visibleArea().minY() + MARGIN + BUY_FOOD_HALF_HEIGHT;
    // Takes the higher of the two heights. With a lowest allowed height of 58, a level bar at 40
    // gives 58 and one at 90 gives 90; without a bar the food's own height is used.
    at.buyButton = {at.item.x, std::max(lowest, levelBar ? levelBar->position().y : at.item.y)};
    at.buyButtonTag = TAG_BUTTON_BUY_FOOD;
    pager = std::make_unique<location::ConsumablePager>(this, Goods::CONSUMABLE_FOOD, at, [this] {
        return utility::Util::createMenuItem(
            BUY_FOOD_PICTURE, BUY_FOOD_PICTURE, [this](engine::MenuItem*) { onBuyFoodItemClick(); }, false);
    });

    const engine::Size window = engine::Director::shared().winSize();
    // The same lift goes into the heights of the pet and the cloud, so the two move up together
    // and keep their distance.
    const float lift = liftAboveStock(0.35f * window.height, at.item.y);
    placeCharacter({0.6f * window.width, lift + 0.35f * window.height});
    // The cloud first: the tutorial's caption keeps off it.
    initInformationCloud({160, lift + 545}, false, {getChildByTag(2003), getChildByTag(TAG_FLOWER)});
    // Comes after the pager is made, since the lesson takes a reference to it, and before build(),
    // so the first food shown reflects the stock as the lesson leaves it.
    if (!isTutorialCompleted()) initTutorialData();
    IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    animationPlayer->playIdleAnimation();
    pager->build();
    return true;
}

void KitchenLayer::onRoomEntry() {
    LocationLayer::onRoomEntry();
    // The stock may have changed since init() built the pager, for instance in the food shop, so
    // the food and arrows are taken down and chosen again.
    pager->clear();
    pager->build();
    // Until the tutorial is done the player feeds only its gift.
    if (!isTutorialCompleted()) pager->hideArrows();
    showOrHideCharacterOnEntry();
}

void KitchenLayer::update(float dt) {
    LocationLayer::update(dt);
    // Runs on every frame, so a food that is not held can't stay away from its place, whatever
    // moved it.
    if (!isFoodHeld) pager->returnItemHome();
}

void KitchenLayer::touchesBegan(const engine::TouchList& touches) {
    LocationLayer::touchesBegan(touches);
    for (const engine::Touch* touch : touches) {
        engine::Sprite* food = pager->item();
        if (!touchInside(food, touch)) continue;
        food->setPosition(touch->location());
        // The held order, 11, is lower than the 255 the food has at rest.
        food->setLocalZOrder(HELD_Z_ORDER);
        isFoodHeld = true;
    }
}

void KitchenLayer::touchesMoved(const engine::TouchList& touches) {
    LocationLayer::touchesMoved(touches);
    if (!isFoodHeld) return;
    for (const engine::Touch* touch : touches) {
        engine::Sprite* food = pager->item();
        // The food follows only a touch that is still inside its picture. If a finger jumps past
        // the edge between two events, the food stays where it was, still held.
        if (touchInside(food, touch)) food->setPosition(touch->location());
    }
}

void KitchenLayer::touchesCancelled(const engine::TouchList& touches) {
    // A cancelled touch never feeds the pet: the food goes home and no unit is used.
    pager->returnItemHome();
    isFoodHeld = false;
    LocationLayer::touchesCancelled(touches);
}

void KitchenLayer::touchesEnded(const engine::TouchList& touches) {
    // The base class handles the release only when no food is held. Otherwise this method does the
    // work alone, including the resets at its end.
    if (!isFoodHeld) {
        LocationLayer::touchesEnded(touches);
        return;
    }
    for (const engine::Touch* touch : touches) {
        // An earlier touch in the same event may have used up the last unit, which leaves the
        // pager without an item.
        if (!isFoodHeld || !pager->item()) break;
        if (touchInside(pager->item(), touch)) {
            pager->returnItemHome();
            isFoodHeld = false;
        }
        // What counts is the finger's position, not the food's, which may already be back home.
        if (characterRectContainsPoint(touch->location())) dropFoodOnCharacter();
    }
    if (characterNode) characterNode->setEyePositionDefault();
    // Cleared only after the loop, because dropFoodOnCharacter() reads isStroking to decide
    // whether the pet eats.
    isStroking = false;
    isSoapHeld = isShowerHeld = isPotionHeld = isFoodHeld = false;
}

// With satiety at 98.9 the pet can eat; at 99 it refuses. Either outcome needs isStroking, so a
// food let go over the pet without it uses no unit and plays no animation here.
void KitchenLayer::dropFoodOnCharacter() {
    if (meterValueOrZero(IndicatorType::SATIETY) < FULL_SATIETY) {
        const int demand = IndicatorMonitor::shared()->getCharacterDemand();
        location::InformationCloud* cloud = getInformationCloud();
        // A range test on the demand values: it relies on the numeric order of the constants from
        // DEMAND_HUNGRY to DEMAND_BORED. The cloud is dismissed even if the food is not eaten in
        // the end.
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
    // Reached on every path, so the lesson is told of the drop even when the pet refused the food.
    onFoodItemClickForTutorial();
}

void KitchenLayer::increaseCharacterStatsByFoodItem() {
    sendFlurryEvent("Eat");
    pager->useCurrent();
    animationPlayer->playEatAnimation();
}

void KitchenLayer::onBuyFoodItemClick() {
    // The kitchen goes on the navigation stack before the transition, so that going back from the
    // shop leads here.
    layer::LayerNavigationController::sharedController()->pushLayer(layer::LayerType::KITCHEN);
    layer::LayerNavigationController::doTransitionToLayer(this, layer::LayerType::SHOP_FOOD_CATEGORIES, true);
}

void KitchenLayer::flowerTapHandler() {
    sendFlurryEvent("TapOnFlower");
    layer::LayerNavigationController::sharedController()->pushLayer(layer::LayerType::KITCHEN);
    layer::LayerNavigationController::doTransitionToLayer(this, layer::LayerType::EGGS, false);
}

void KitchenLayer::initTutorialData() {
    // The lesson is looked up by this room's type, both here and in onFoodItemClickForTutorial(),
    // so start and finish refer to the same one.
    startConsumableLesson(location::consumableLessonOf(locationType), *pager);
}

void KitchenLayer::onFoodItemClickForTutorial() {
    finishConsumableLesson(location::consumableLessonOf(locationType));
}

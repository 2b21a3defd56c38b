/*
 * Runs the bathroom, where the player drags the soap, the shower head or a potion and taps the
 * toilet. The touch handlers move the pictures and keep the held flags; update() then acts on
 * those flags each frame, timing the spray, washing the pet and putting back what is no longer
 * held. The running water is itself state: its node exists only during a spray, and the timer
 * advances only while it is there. init() must have succeeded before the other handlers run, since
 * it creates the pager they use unchecked.
 */
#include "game/location/BathroomLayer.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/ParticleSystem.h"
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

bool BathroomLayer::sCharacterWasShowered = false;
std::string BathroomLayer::sPotionAskedFor;

namespace {

using common::indicator::IndicatorType;
using logic::animation::AnimationPlayer;
using logic::indicator::IndicatorMonitor;

// Built during static initialisation. The lambda puts off creating the layer until a bathroom is
// asked for.
const layer::ScreenRegistration kBathroomRegistration(layer::LayerType::BATHROOM,
                                                      [] { return BathroomLayer::create(); });

// Dismisses the wish cloud when it shows the wish the player has just served.
void dismissCloudFor(location::InformationCloud* cloud, int demand) {
    // The current demand is compared, so a cloud showing some other wish stays. Callers dismiss
    // the cloud before they clear the want, while the demand can still match.
    if (cloud && cloud->isVisible() && IndicatorMonitor::shared()->getCharacterDemand() == demand) {
        cloud->onInformationCloudClick(nullptr);
    }
}

}  // namespace

engine::MenuItem* BuyElixirButton::create(engine::MenuCallback callback) {
    return utility::Util::createMenuItem(buttonIconPath, buttonIconPath, std::move(callback), false);
}

BathroomLayer* BathroomLayer::create() { return engine::createAutoreleased<BathroomLayer>(); }

BathroomLayer::BathroomLayer() : LocationLayer(layer::LayerType::BATHROOM) {}

BathroomLayer::~BathroomLayer() = default;

bool BathroomLayer::init() {
    sCharacterWasShowered = false;
    if (!LocationLayer::init()) return false;
    initElements(LAYOUT_FILE, {4002, 4006, 4004, 4005, 4001, TAG_FLOOR},
                 {"INTERIOR_BA_AID", "INTERIOR_BA_SHOWER", "INTERIOR_BA_SOAP", "INTERIOR_BA_TOILET",
                  "INTERIOR_BA_WALL"});
    location::ConsumablePager::Places at = stockPlaces(
        PLACES_FILE, {TAG_SPRITE_POTION, TAG_BUTTON_POTION_PAGER_LEFT, TAG_BUTTON_POTION_PAGER_RIGHT},
        POTION_HEIGHT, 115);
    for (int tag : {4002, TAG_SHOWER, TAG_SOAP, TAG_TOILET}) keepOnScreen(tag);
    at.itemZOrder = POTION_Z_ORDER;
    // The buy button takes the potion's own place, as it stands in for the potion when the stock
    // is empty.
    at.buyButton = at.item;
    at.buyButtonTag = TAG_BUTTON_BUY_ELIXIR;
    // Both lambdas capture this layer. The layer owns the pager, so the pager does not outlive it.
    pager = std::make_unique<location::ConsumablePager>(this, Goods::CONSUMABLE_POTIONS, at, [this] {
        return BuyElixirButton::create([this](engine::MenuItem*) { onBuyElixirButtonClicked(); });
    });
    pager->build();

    const engine::Size window = engine::Director::shared().winSize();
    const float lift = liftAboveStock(0.3f * window.height, at.item.y);
    placeCharacter({0.5f * window.width, lift + 0.3f * window.height});
    // The floor and its bath mat rise with the pet, which stands on the mat.
    if (engine::Node* floor = getChildByTag(TAG_FLOOR))
        floor->setPosition(floor->position() + engine::Vec2{0, lift});
    // On the pet's left: the shower head hangs on its right, and the cloud must not cover it. The
    // cloud comes first: the tutorial's caption keeps off it.
    initInformationCloud({CLOUD_X, lift + CLOUD_Y}, false, {getChildByTag(TAG_TOILET), shower(), soap()});
    if (!isTutorialCompleted()) initTutorialData();
    IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    animationPlayer->playIdleAnimation();

    // The homes are recorded last, once the layout and keepOnScreen have settled the pictures;
    // taken earlier, they could send the soap or shower back to a wrong spot. If a picture is
    // missing, its home stays zero and returnHome skips the null node.
    if (engine::Sprite* item = soap()) soapHome = {item->position(), item->localZOrder(), item->rotation()};
    if (engine::Sprite* item = shower())
        showerHome = {item->position(), item->localZOrder(), item->rotation()};
    return true;
}

// Null when no child has the tag or the child is not a sprite.
engine::Sprite* BathroomLayer::soap() const { return dynamic_cast<engine::Sprite*>(getChildByTag(TAG_SOAP)); }

engine::Sprite* BathroomLayer::shower() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(TAG_SHOWER));
}

void BathroomLayer::onRoomEntry() {
    LocationLayer::onRoomEntry();
    // The pager is rebuilt on each entry, and only then turned to the potion asked for, because a
    // rebuild after the turn would discard it. The request is cleared even when the turn finds
    // nothing, so it serves one entry only.
    pager->clear();
    pager->build();
    if (!sPotionAskedFor.empty()) pager->turnTo(sPotionAskedFor);
    sPotionAskedFor.clear();
    // Until the tutorial is done the player gives only its gift.
    if (!isTutorialCompleted()) pager->hideArrows();
    showOrHideCharacterOnEntry();
}

// This shares the flag with the spray: the next update() without water plays the shake and clears
// it.
void BathroomLayer::onCharacterSoaped() { sCharacterWasShowered = true; }

void BathroomLayer::update(float dt) {
    LocationLayer::update(dt);
    if (getChildByTag(TAG_WATER)) {
        showerTimer += dt;
        // Both limits are strict and count from the last startWater(). A foamy pet sprayed for 1
        // second passes only the 0.8 limit: it keeps its foam and shakes once the water stops.
        // Past 3 seconds it is washed, and the timer restarts so that new foam needs a full spray
        // again.
        if (showerTimer > WASH_SECONDS && AnimationPlayer::sIsCharacterSoapy) {
            dismissCloudFor(getInformationCloud(), IndicatorMonitor::DEMAND_WASH);
            showerTimer = 0;
            AnimationPlayer::sIsCharacterSoapy = false;
            animationPlayer->playBathCleanAnimation();
            sCharacterWasShowered = true;
            // Saved only after the cloud was dismissed above, so that the wash demand could still
            // be matched.
            savedstate::set(savedstate::DIRTINESS_STATE, 0);
        } else if (showerTimer > DRYING_SECONDS) {
            sCharacterWasShowered = true;
        }
    } else if (sCharacterWasShowered) {
        sCharacterWasShowered = false;
        animationPlayer->playBathSpinAnimation();
    }
    // This runs every frame, so dropping a held flag is enough to send a picture home. It also
    // catches items whose finger had slipped off them before the touch ended.
    if (!isSoapHeld) returnHome(soap(), soapHome);
    if (!isShowerHeld) returnShowerHome();
    if (!isPotionHeld) pager->returnItemHome();
}

void BathroomLayer::returnHome(engine::Node* node, const Home& home) {
    if (!node) return;
    node->setPosition(home.position);
    node->setLocalZOrder(home.zOrder);
    node->setRotation(home.rotation);
}

// The water goes with the shower head. As update() calls this whenever the shower is not held, no
// spray outlasts the hold.
void BathroomLayer::returnShowerHome() {
    returnHome(shower(), showerHome);
    removeChildByTag(TAG_WATER);
}

void BathroomLayer::startWater() {
    // The old spray is removed first, so that at most one child carries TAG_WATER. If the particle
    // file cannot be loaded there is no water node, and update() counts no time.
    removeChildByTag(TAG_WATER);
    engine::ParticleSystem* water = engine::ParticleSystem::create(utility::fullPathForFilename(WATER_FILE));
    if (!water) return;
    // The shower is used unchecked: the caller has just hit-tested and moved it.
    water->setPosition(shower()->position() + WATER_OFFSET);
    addChild(water, WATER_Z_ORDER, TAG_WATER);
    showerTimer = 0;
}

void BathroomLayer::touchesBegan(const engine::TouchList& touches) {
    LocationLayer::touchesBegan(touches);
    for (const engine::Touch* touch : touches) {
        if (engine::Sprite* item = soap(); touchInside(item, touch)) {
            item->setPosition(touch->location());
            item->setLocalZOrder(HELD_Z_ORDER);
            // The flag is tested before it is set, so a second finger on soap already held sends
            // no second event.
            if (!isSoapHeld) sendFlurryEvent("Soap");
            isSoapHeld = true;
        }
        if (engine::Sprite* item = shower(); touchInside(item, touch)) {
            item->setPosition(touch->location());
            item->setLocalZOrder(HELD_Z_ORDER);
            item->setRotation(HELD_SHOWER_ROTATION);
            startWater();
            if (!isShowerHeld) sendFlurryEvent("Shower");
            isShowerHeld = true;
        }
        if (engine::Sprite* item = pager->item(); touchInside(item, touch)) {
            item->setPosition(touch->location());
            item->setLocalZOrder(HELD_Z_ORDER);
            isPotionHeld = true;
        }
    }
}

void BathroomLayer::touchesMoved(const engine::TouchList& touches) {
    LocationLayer::touchesMoved(touches);
    for (const engine::Touch* touch : touches) {
        // An item follows only a touch that lies inside its picture. A finger that moves too fast
        // leaves it behind, still flagged as held, until the touch ends.
        if (engine::Sprite* item = soap(); isSoapHeld && touchInside(item, touch))
            item->setPosition(touch->location());
        if (engine::Sprite* item = shower(); isShowerHeld && touchInside(item, touch)) {
            item->setPosition(touch->location());
            if (engine::Node* water = getChildByTag(TAG_WATER))
                water->setPosition(item->position() + WATER_OFFSET);
        }
        if (engine::Sprite* item = pager->item(); isPotionHeld && touchInside(item, touch)) {
            item->setPosition(touch->location());
        }
    }
}

// A cancelled touch puts everything back without giving the potion, even when it was over the pet.
void BathroomLayer::touchesCancelled(const engine::TouchList& touches) {
    returnHome(soap(), soapHome);
    returnShowerHome();
    pager->returnItemHome();
    isSoapHeld = isShowerHeld = isPotionHeld = false;
    LocationLayer::touchesCancelled(touches);
}

void BathroomLayer::touchesEnded(const engine::TouchList& touches) {
    // The base class handles the end of a touch only when nothing is held. Otherwise this method
    // does its own clean-up at the bottom, resetting the eyes, the stroking and the food flag.
    if (!isSoapHeld && !isShowerHeld && !isPotionHeld) {
        LocationLayer::touchesEnded(touches);
        return;
    }
    for (const engine::Touch* touch : touches) {
        // The hit test has to come before the return home, because it compares the touch with
        // where the item was let go.
        if (isSoapHeld && touchInside(soap(), touch)) {
            returnHome(soap(), soapHome);
            isSoapHeld = false;
        }
        if (isShowerHeld && touchInside(shower(), touch)) {
            returnShowerHome();
            isShowerHeld = false;
        }
        if (!isPotionHeld || !touchInside(pager->item(), touch)) continue;
        pager->returnItemHome();
        isPotionHeld = false;
        if (!characterRectContainsPoint(touch->location())) continue;
        dismissCloudFor(getInformationCloud(), IndicatorMonitor::DEMAND_SICK);
        // A potion is used up only when it is let go over the pet, the pet has no foam and
        // isStroking is set. In every other case it is already back home with the stock unchanged.
        // isStroking is therefore cleared only after this loop.
        if (!AnimationPlayer::sIsCharacterSoapy && isStroking) {
            animationPlayer->setMustBlockInteractiveAnimation(false);
            increaseCharacterStatsByPotion();
            onPotionItemClickForTutorial();
        }
    }
    if (characterNode) characterNode->setEyePositionDefault();
    isStroking = false;
    // The end of one finger's touch releases all items, including those under other fingers;
    // update() takes them home in the next frame.
    isSoapHeld = isShowerHeld = isPotionHeld = isFoodHeld = false;
}

void BathroomLayer::increaseCharacterStatsByPotion() {
    pager->useCurrent();
    sendFlurryEvent("DrinkPotion");
    animationPlayer->playDrinkAnimation();
}

void BathroomLayer::toiletNodeHandler() {
    dismissCloudFor(getInformationCloud(), IndicatorMonitor::DEMAND_TOILET);
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    // A tap on the toilet without the want plays nothing. Clearing the want afterwards keeps
    // further taps from repeating the animation.
    if (!monitor->isCharacterWantsRestroom()) return;
    animationPlayer->playToiletSatisfied();
    monitor->setIsCharacterWantsRestroom(false);
}

void BathroomLayer::onBuyElixirButtonClicked() {
    layer::LayerNavigationController::sharedController()->pushLayer(layer::LayerType::BATHROOM);
    layer::LayerNavigationController::doTransitionToLayer(this, layer::LayerType::SHOP_POTIONS_LIST, true);
}

// The lesson is looked up by room type here and again when it is finished, so both calls must use
// the same locationType.
void BathroomLayer::initTutorialData() {
    startConsumableLesson(location::consumableLessonOf(locationType), *pager);
}

void BathroomLayer::onPotionItemClickForTutorial() {
    finishConsumableLesson(location::consumableLessonOf(locationType));
}

/*
 * Ties the bedroom's light to the pet's sleep: one toggle flips the sleeping flag held by the
 * shared IndicatorMonitor, then brings the lamp pictures, the night shade, the animation and the
 * tutorial's stage into line with it. The build order in init matters, because the lamp's shift
 * needs both the furniture pictures and the button, and the tutorial's arrow needs the lamp's
 * final position. On entry the room replays the toggle with a null sender when the pet should be
 * asleep. Two static flags carry that sleep over a visit to the shop, since they outlive the
 * layer.
 */
#include "game/location/BedroomLayer.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/InformationCloud.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"

// init only reads this pair; onRoomEntry, which runs later, reads it again and clears it.
bool BedroomLayer::sHadShopOpened = false;
bool BedroomLayer::sWasCharacterSleepingAtShopOpening = false;

namespace {

using common::indicator::IndicatorType;
using layer::LayerType;
using logic::indicator::IndicatorMonitor;

const layer::ScreenRegistration kBedroomRegistration(LayerType::BEDROOM,
                                                     [] { return BedroomLayer::create(); });

// An alpha of 191 out of 255 covers the room at about 75%, so the furniture stays visible in the
// dark.
constexpr engine::Color4B kNightShadeColour{0, 15, 37, 191};
constexpr const char* kAfraidOfTheDarkSection = "BedroomAfraidOfDark";

}  // namespace

BedroomLayer* BedroomLayer::create() { return engine::createAutoreleased<BedroomLayer>(); }

bool BedroomLayer::init() {
    if (!LocationLayer::init()) return false;
    // A failed read is not fatal: the room is still built, and initLampItem leaves the lamp's menu
    // at its default position.
    bedroomScene = engine::SceneReader::readFile(SCENE_FILE);
    if (!bedroomScene) engine::logError("%s cannot be read: the lamp stands in the corner", SCENE_FILE);
    initElements();
    const engine::Size window = engine::Director::shared().winSize();
    placeCharacter({0.52f * window.width, 0.53f * window.height});
    initLampItem();
    // The lamp's touch area is kept on screen, and its pictures stand with it.
    if (lampMenu_) {
        const engine::Vec2 lampShift = keepOnScreen(lampMenu_, lampMenu_->getChildByTag(TAG_NODE_LAMP));
        for (engine::Node* part :
             {getChildByTag(TAG_LAMP_ON), getChildByTag(TAG_LAMP_OFF), getChildByTag(3008)}) {
            // The same shift goes to each picture that was found, so the invisible button stays
            // over the lamp the player sees.
            if (part) part->setPosition(part->position() + lampShift);
        }
    }
    // Lamp clicks and room entry use the shade without a null check, so it has to exist before
    // either can happen.
    initShadeOverlaySprite();
    initTutorial();
    // Puts the flag back before onRoomEntry looks at it.
    if (sHadShopOpened && sWasCharacterSleepingAtShopOpening)
        IndicatorMonitor::shared()->setIsCharacterSleeping(true);
    animationPlayer->playIdleAnimation();
    // On the pet's right: on its left the tutorial's arrow points down at the lamp.
    initInformationCloud({CLOUD_X, CLOUD_Y}, true, {lampMenu_});
    return true;
}

void BedroomLayer::initElements() {
    // Tags 3004 and 3005 are the lit and unlit lamp pictures that onLampItemClick later swaps, so
    // this runs before init moves them.
    LocationLayer::initElements(LAYOUT_FILE, {3001, 3002, 3003, 3008, 3004, 3005, 3007, 3006},
                                {"INTERIOR_BR_BED", "INTERIOR_BR_BLANKET", "INTERIOR_BR_CLOSET",
                                 "INTERIOR_BR_LAMP", "INTERIOR_BR_BACKGROUND"});
}

engine::MenuItemSprite* BedroomLayer::createLampItem() {
    // Makes a new sprite per call, because each button state needs its own node.
    auto picture = [] { return engine::Sprite::create(utility::fullPathForFilename(LAMP_PICTURE)); };
    engine::Sprite* normal = picture();
    // Without the picture there is no lamp button: lampMenu_ stays null, and init and the tutorial
    // both test for that.
    if (!normal) return nullptr;
    engine::MenuItemSprite* lamp = engine::MenuItemSprite::create(
        normal, picture(), picture(), [this](engine::MenuItem* sender) { onLampItemClick(sender); });
    lamp->setAnchorPoint({0.5f, 0.5f});
    lamp->setLocalZOrder(255);
    lamp->setTag(TAG_NODE_LAMP);
    // The lamp seen is the furniture's picture; the button is a touch area over it.
    lamp->setOpacity(0);
    return lamp;
}

void BedroomLayer::initLampItem() {
    engine::MenuItemSprite* lamp = createLampItem();
    if (!lamp) return;
    engine::Menu* menu = engine::Menu::create({lamp});
    menu->setAnchorPoint({0.5f, 0.5f});
    engine::Node* place =
        bedroomScene ? engine::SceneReader::nodeByTag(bedroomScene, TAG_NODE_LAMP) : nullptr;
    if (place) {
        // The node from the scene file only marks the spot: the menu takes over its position and
        // the node is dropped.
        menu->setPosition(place->position());
        place->removeFromParent();
    }
    addChild(menu, 255);
    lampMenu_ = menu;
}

void BedroomLayer::initShadeOverlaySprite() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Covers the visible area from its origin. At order 250 the shade lies under the lamp's menu
    // at 255.
    shadeOverlay = engine::LayerColor::create(kNightShadeColour, visible.width, visible.height);
    shadeOverlay->setPosition(engine::Director::shared().visibleOrigin());
    shadeOverlay->setVisible(false);
    addChild(shadeOverlay, SHADE_Z_ORDER);
}

bool BedroomLayer::isShadeShown() const { return shadeOverlay && shadeOverlay->isVisible(); }

// --- the lamp

void BedroomLayer::onLampItemClick(engine::MenuItem* sender) {
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    location::InformationCloud* cloud = getInformationCloud();
    // A visible cloud that asks for sleep gets its own click first, while the flag still has its
    // old value.
    if (cloud && cloud->isVisible() && monitor->getCharacterDemand() == IndicatorMonitor::DEMAND_TIRED) {
        cloud->onInformationCloudClick(nullptr);
    }
    // Everything below follows the flipped value: a tap with the pet awake makes it true and takes
    // the dark branch, the next tap takes the light one.
    monitor->setIsCharacterSleeping(!monitor->isCharacterSleeping());
    engine::Node* lampOn = getChildByTag(TAG_LAMP_ON);
    engine::Node* lampOff = getChildByTag(TAG_LAMP_OFF);
    if (monitor->isCharacterSleeping()) {
        onCharacterPutToSleepForTutorial();
        // The swap and its event need both pictures; the shade and the animation change even
        // without them.
        if (lampOn && lampOff) {
            lampOn->setVisible(false);
            lampOff->setVisible(true);
            sendFlurryEvent("LampOff");
            // Puts the unlit picture just above the lit one, and waking puts it just below: with
            // the lit one at 4, it goes to 5 and then to 3.
            reorderChild(lampOff, lampOn->localZOrder() + 1);
        }
        shadeOverlay->setVisible(true);
        animationPlayer->playIdleAnimation();
        // A null sender means the room replayed the toggle, so only a real tap after the tutorial
        // opens the offer wall.
        if (sender && isTutorialCompleted())
            bridge::callHostVoidMethod(bridge::kHostClassSlashed, "showOfferWall");
    } else {
        onCharacterAwokenForTutorial();
        if (lampOn && lampOff) {
            lampOn->setVisible(true);
            lampOff->setVisible(false);
            sendFlurryEvent("LampOn");
            reorderChild(lampOff, lampOn->localZOrder() - 1);
        }
        shadeOverlay->setVisible(false);
        // Read after the tutorial hook, which at stages 6 and 7 has already set energy to 100.
        if (meter(IndicatorType::ENERGY)->getValue() < IndicatorMonitor::SEVERE_POINT_VALUE) {
            animationPlayer->playTurnLightsOnAnimation();
        } else {
            animationPlayer->playSmileAnimation();
        }
    }
}

void BedroomLayer::shopButtonHandler() {
    // Leaves before the flags are set, so a shop that cannot open does not mark the next entry as
    // a return from it.
    if (!layer::LayerNavigationController::isScreenBuilt(LayerType::SHOP_MAIN)) {
        engine::logWarning("the shop is not part of the game yet");
        return;
    }
    sHadShopOpened = true;
    sWasCharacterSleepingAtShopOpening = IndicatorMonitor::shared()->isCharacterSleeping();
    LocationLayer::shopButtonHandler();
}

// --- entering

void BedroomLayer::onRoomEntry() {
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    // Taken before the base class's entry runs, so whatever that does to the flag does not count.
    const bool wasSleeping = monitor->isCharacterSleeping();
    LocationLayer::onRoomEntry();
    if ((sHadShopOpened && sWasCharacterSleepingAtShopOpening) || wasSleeping) {
        // onLampItemClick toggles, so the flag is forced to false first: the call then always ends
        // with the pet asleep and the shade shown.
        monitor->setIsCharacterSleeping(false);
        onLampItemClick(nullptr);
    } else {
        shadeOverlay->setVisible(false);
    }
    // Used up here, so a later entry that does not come from the shop starts afresh.
    sWasCharacterSleepingAtShopOpening = false;
    sHadShopOpened = false;
    // A pet put to sleep here was never away.
    if (isShadeShown()) {
        mustHideCharacter = false;
    } else {
        showOrHideCharacterOnEntry();
    }
}

void BedroomLayer::update(float dt) {
    LocationLayer::update(dt);
    if (isTutorialCompleted()) return;
    // The search by tag keeps the caption from being added again each frame. Above 99 is enough,
    // so an energy of 99.5 already counts as rested.
    if (meter(IndicatorType::ENERGY)->getValue() > 99 && !getChildByTag(TAG_CAPTION_RESTED) &&
        animationPlayer->getActiveSection() == kAfraidOfTheDarkSection) {
        addTutorialCaption("Tutorial_6", 0.15f, TAG_CAPTION_RESTED, 256);
    }
}

// --- tutorial

void BedroomLayer::initTutorial() {
    if (!isTutorialCompleted()) initTutorialData();
}

void BedroomLayer::initTutorialData() {
    const int stage = tutorialStage();
    // Stage 6 is accepted as well as 5, so a player who left in the middle of the lesson starts it
    // again.
    if (stage != 5 && stage != 6) return;
    savedstate::set(savedstate::TUTORIAL_STAGE, 6);
    meter(IndicatorType::ENERGY)->setValue(0);
    meter(IndicatorType::FUN)->setValue(0);
    // One meter stays hidden here; waking the pet shows all four.
    showIndicators(false, true, true, true);
    // Uses the position already corrected by init: a lamp at (300, 400) puts the arrow at (230,
    // 540).
    if (lampMenu_) showTutorialArrow({lampMenu_->position().x - 70, lampMenu_->position().y + 140}, 0);
    addTutorialCaption("Tutorial_8", 0.15f, TAG_CAPTION_LAMP, 256);
}

void BedroomLayer::onCharacterPutToSleepForTutorial() {
    if (isTutorialCompleted()) return;
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    monitor->setServiceUpdatePeriod(TUTORIAL_SERVICE_UPDATE_PERIOD);
    bridge::callHostVoidMethod(bridge::kHostClassSlashed, "startUpdaterService");
    // From the usual coefficient, so that putting the pet to sleep again does not speed it up more.
    monitor->setSleepCoefficient(IndicatorMonitor::DEFAULT_PARAM_SLEEP_COEFF * TUTORIAL_SLEEP_SPEED_UP);
    // Both captions can be up: the first from the lesson's start, the second from an earlier
    // waking.
    removeChildByTag(TAG_CAPTION_LAMP);
    removeChildByTag(TAG_CAPTION_BORED);
}

void BedroomLayer::onCharacterAwokenForTutorial() {
    if (isTutorialCompleted()) return;
    const int stage = tutorialStage();
    // Stage 7 passes too, so waking the pet again repeats the same steps without moving the
    // tutorial on.
    if (stage != 6 && stage != 7) return;
    savedstate::set(savedstate::TUTORIAL_STAGE, 7);
    // Waking fills energy at once, however short the nap was.
    meter(IndicatorType::ENERGY)->setValue(100);
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    // Takes back the sleep coefficient and the service period that falling asleep changed.
    monitor->setSleepCoefficient(IndicatorMonitor::DEFAULT_PARAM_SLEEP_COEFF);
    monitor->setServiceUpdatePeriod(IndicatorMonitor::DEFAULT_SERVICE_UPDATE_PERIOD);
    showIndicators(true, true, true, true);
    showTutorialArrowUnderMeter(TAG_FUN_INDICATOR);
    removeChildByTag(TAG_CAPTION_RESTED);
    addTutorialCaption("Tutorial_7", 0.15f, TAG_CAPTION_BORED, 256);
}

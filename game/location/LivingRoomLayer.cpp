/*
 * Sets up the living room, runs the first and last steps of the tutorial and turns a tap on the
 * television into a move to the mini-games or the low-energy screen. The saved tutorial stage
 * steers it: 0 shows the greeting, whose button leads to stage 1, while 7 and 8 point at the
 * television. A tap there at stage 8 completes the tutorial and goes on like any later tap. Energy
 * is read at the moment of the tap to choose the screen.
 */
#include "game/location/LivingRoomLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LayerNavigationController.h"
#include "game/app/LocalizationManager.h"
#include "game/app/SavedState.h"
#include "game/location/InformationCloud.h"
#include "game/logic/PetState.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"

namespace {

using common::indicator::IndicatorType;
using layer::LayerNavigationController;
using layer::LayerType;
using logic::indicator::IndicatorMonitor;

const layer::ScreenRegistration kLivingRoomRegistration(LayerType::LIVING_ROOM,
                                                        [] { return LivingRoomLayer::create(); });

constexpr engine::Color4B kGreetingShadeColour{0, 15, 37, 191};

// Called once for each state of the button, as each needs its own node. Without the label the
// picture is still returned; without the picture the result is null.
engine::Sprite* greetingButtonPicture() {
    engine::Sprite* picture =
        engine::Sprite::create(utility::fullPathForFilename(LivingRoomLayer::GREETING_BUTTON_PICTURE));
    if (!picture) return nullptr;
    if (engine::Label* ok = engine::Label::create("OK", LivingRoomLayer::GREETING_BUTTON_FONT)) {
        ok->setPosition(picture->contentSize().width / 2, picture->contentSize().height / 2);
        picture->addChild(ok);
    }
    return picture;
}

}  // namespace

LivingRoomLayer* LivingRoomLayer::create() { return engine::createAutoreleased<LivingRoomLayer>(); }

bool LivingRoomLayer::init() {
    if (!LocationLayer::init()) return false;
    initElements(LAYOUT_FILE, {1004, 1001, 1003, 1005, 1002},
                 {"INTERIOR_LR_GAME", "INTERIOR_LR_FLOOR", "INTERIOR_LR_PAINTING", "INTERIOR_LR_COUCH",
                  "INTERIOR_LR_WALL"});
    keepOnScreen(TAG_TV);
    const engine::Size window = engine::Director::shared().winSize();
    placeCharacter({0.5f * window.width, 0.3f * window.height});
    // Needs the indicators in place, since it changes which are shown and places its arrow by the
    // health indicator.
    initTutorial();
    IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    animationPlayer->playIdleAnimation();
    initInformationCloud({105, 485}, false, {getChildByTag(TAG_TV)});
    return true;
}

void LivingRoomLayer::onRoomEntry() {
    LocationLayer::onRoomEntry();
    showOrHideCharacterOnEntry();
}

// --- the television

void LivingRoomLayer::tvNodeHandler() {
    // During the tutorial the television ignores taps until stage 8; the tap at that stage is what
    // completes it.
    if (!isTutorialCompleted()) {
        if (tutorialStage() != 8) return;
        savedstate::set(savedstate::TUTORIAL_COMPLETED, true);
        // Happens before the demand and the energy are read below, so the first game starts from
        // these values and not from what the tutorial left.
        for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES)
            meter(type)->setValue(MINI_GAME_METER_START);
    }
    location::InformationCloud* cloud = getInformationCloud();
    // Playing answers boredom only. A cloud asking for anything else, such as food, is not
    // dismissed by this tap.
    if (cloud && cloud->isVisible() &&
        IndicatorMonitor::shared()->getCharacterDemand() == IndicatorMonitor::DEMAND_BORED) {
        cloud->onInformationCloudClick(nullptr);
    }
    // Pushed before the target is known to exist; for a screen that is not built, the transition
    // restores the stack and the method returns below with the room unchanged.
    LayerNavigationController::sharedController()->pushLayer(locationType);
    if (!showMinigameLayer(this)) return;
    if (engine::Node* scene = parent()) scene->cleanup();
    // Undoes the dismissal made above: the flag is static, so the next cloud to be set up looks
    // for a wish again.
    location::InformationCloud::mustSetupVisibility = true;
}

bool LivingRoomLayer::showMinigameLayer(engine::Layer* layer) {
    // Energy exactly at the critical value already counts as too tired.
    const bool tooTired = meter(IndicatorType::ENERGY)->getValue() <= IndicatorMonitor::CRITICAL_POINT_VALUE;
    const LayerType target = tooTired ? LayerType::LOW_ENERGY : LayerType::MINI_GAME;
    const bool built = LayerNavigationController::isScreenBuilt(target);
    // A screen that is not built is refused there, with a log line, and the back stack restored.
    LayerNavigationController::doTransitionToLayer(layer, target, tooTired);
    return built;
}

// The saver is held by the logic module and not by a room, so it can be set and called while no
// living room exists.
void LivingRoomLayer::saveMiniGameState() { logic::saveMiniGameState(); }

void LivingRoomLayer::setMiniGameStateSaver(std::function<void()> saver) {
    logic::setMiniGameStateSaver(std::move(saver));
}

// --- tutorial

void LivingRoomLayer::initTutorial() {
    if (isTutorialCompleted()) return;
    // Until the tutorial is done, one indicator of the four is switched on here;
    // initTutorialData() switches on all of them at the last stage.
    showIndicators(false, false, true, false);
    // Only stage 0 gets the greeting. A player who left during a later stage resumes at that step.
    if (tutorialStage() == 0) {
        showGreetingsLayer();
    } else {
        initTutorialData();
    }
}

void LivingRoomLayer::showGreetingsLayer() {
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    engine::LayerColor* panel =
        engine::LayerColor::create(kGreetingShadeColour, visible.width, visible.height);
    panel->setPosition(origin);
    // The caption and the button stand on the shade in their own colours.
    panel->setCascadeColorEnabled(false);
    panel->setCascadeOpacityEnabled(false);
    // The tag is how onTutorialOkButton() finds the panel again. Order 256 puts it above the
    // tutorial captions, which use 255.
    addChild(panel, 256, TAG_GREETING);

    if (engine::Node* caption = createCaption("Tutorial_1")) {
        // Positions inside the panel leave out the visible origin, since the panel itself stands
        // there. On a visible height of 800 the caption is at 560 and the button at 400.
        caption->setPosition(0.5f * visible.width, 0.7f * visible.height);
        panel->addChild(caption, 257);
    }
    engine::Sprite* normal = greetingButtonPicture();
    if (!normal) return;
    engine::MenuItemSprite* button =
        engine::MenuItemSprite::create(normal, greetingButtonPicture(), greetingButtonPicture(),
                                       [this](engine::MenuItem* sender) { onTutorialOkButton(sender); });
    engine::Menu* menu = engine::Menu::create({button});
    // Between the greeting and the pet's head, not on its face.
    menu->setPosition(0.5f * visible.width, GREETING_BUTTON_HEIGHT * visible.height);
    panel->addChild(menu, 257);
}

void LivingRoomLayer::onTutorialOkButton(engine::MenuItem* /*sender*/) {
    // The button's menu is still handling the touch: the panel lives until the frame ends.
    if (engine::Node* panel = getChildByTag(TAG_GREETING)) {
        // The added reference keeps the panel alive when its parent lets go of it, and
        // autorelease() gives that reference back later, so the count stays balanced.
        panel->retain();
        panel->autorelease();
        panel->removeFromParent(true);
    }
    initTutorialData();
}

// Each step accepts the stage before it as well as its own, so it can be entered for the first
// time or repeated after a restart. Stages 2 to 6 show nothing in this room.
void LivingRoomLayer::initTutorialData() {
    const int stage = tutorialStage();
    if (stage == 0 || stage == 1) {
        savedstate::set(savedstate::TUTORIAL_STAGE, 1);
        // Empties the health meter each time this step is shown, so that the pet needs the care
        // the step asks for.
        meter(IndicatorType::HEALTH)->setValue(0);
        if (engine::Node* health = getChildByTag(TAG_HEALTH_INDICATOR)) {
            const engine::Size size = health->contentSize();
            // For an indicator at (100, 700) sized 80 by 40, the arrow goes to x = 100 + 80 - 10 =
            // 170 and y = 700 - 20 - 3 = 677.
            showTutorialArrow(
                {health->position().x + size.width - 10, health->position().y - size.height / 2 - 3}, 180);
        }
        addTutorialCaption("Tutorial_2", 0.5f, engine::kInvalidTag, 255);
    } else if (stage == 7 || stage == 8) {
        // Saving 8 is what lets tvNodeHandler() accept the tap; at 7 it would still ignore it.
        savedstate::set(savedstate::TUTORIAL_STAGE, 8);
        showIndicators(true, true, true, true);
        if (engine::Node* tv = utility::Util::getChildByTag(TAG_TV, this)) {
            // For a television at (300, 400) the arrow stands at (230, 430), to its left and a
            // little higher.
            showTutorialArrow({tv->position().x - 70, tv->position().y + 30}, -90);
        }
        addTutorialCaption("Tutorial_3", 0.75f, engine::kInvalidTag, 255);
    }
}

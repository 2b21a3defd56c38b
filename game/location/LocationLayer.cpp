#include "game/location/LocationLayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/input/TapGestureRecognizer.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Sprite.h"
#include "game/animation/PuppetNode.h"
#include "game/app/LocalizationManager.h"
#include "game/app/PlatformBridge.h"
#include "game/app/SavedState.h"
#include "game/location/DailyRewardElement.h"
#include "game/location/InformationCloud.h"
#include "game/location/LevelUpElement.h"
#include "game/location/LivingRoomLayer.h"
#include "game/location/TransitionController.h"
#include "game/logic/CharacterData.h"
#include "game/logic/Coins.h"
#include "game/logic/LevelData.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"
#include "game/utility/Util.h"

using logic::indicator::IndicatorMonitor;

bool LocationLayer::isShowingDialog = false;
bool LocationLayer::mustHideCharacter = true;

namespace {

// Sprites of the pet's file that a room never shows.
const char* const kHiddenCharacterSprites[] = {
    "Character50%_157x85.png",    "Character50%_157x85_2.png", "Character50%_216x187.png",
    "Character50%_216x187_2.png", "Character50%_334x295.png",  "Character50%_334x295_2.png",
    "Character50%_62x86.png",     "Character50%_62x86_2.png",  "Character50%_63x91.png",
    "Character50%_63x91_2.png",   "Character50%_79x86.png",    "Character50%_79x86_2.png",
    "Character50%_75x80.png",     "Character50%_75x80_2.png",
};

// Sprites that carry the body colour.
const char* const kBodyColourSprites[] = {
    "Character50%_40x14.png",      "Character50%_46x51.png",      "Character50%_49x65.png",
    "Character50%_61x73.png",      "Character50%_62x84.png",      "Character50%_86x66.png",
    "Character50%_99x71.png",      "Character50%_240x239.png",    "Character50%_112x112.png",
    "Character50%_112x112_2.png",  "Character50%_112x112_3.png",  "Character50%_112x112_4.png",
    "Character50%_112x112_5.png",  "Character50%_112x112_6.png",  "Character50%_112x112_7.png",
    "Character50%_112x112_8.png",  "Character50%_112x112_9.png",  "Character50%_112x112_10.png",
    "Character50%_112x112_11.png", "Character50%_112x112_12.png",
};

// A pan report that moves less than this share of the screen sideways and more than it up or
// down is a fast drag; one that moves less than the slow share both ways is a stroke.
constexpr float kFastDragShare = 0.1f;
constexpr float kSlowMoveShare = 0.01f;
constexpr double kShakeThreshold = 1.0;

// The node's content box in its parent's space, ignoring scale and rotation.
engine::Rect contentBox(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 anchor = node->anchorPoint();
    return {node->position().x - size.width * anchor.x, node->position().y - size.height * anchor.y,
            size.width, size.height};
}

bool strictlyInside(float value, float low, float high) { return low < value && value < high; }

int roomTag(layer::LayerType type) { return 100 + static_cast<int>(type); }

}  // namespace

LocationLayer::LocationLayer(layer::LayerType type) : locationType(type) {}

LocationLayer::~LocationLayer() {
    // The player is the pet's listener and goes first; the pet must not call it any more.
    if (characterNode) characterNode->Pause();
}

bool LocationLayer::init() {
    if (!engine::Layer::init()) return false;
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setTag(roomTag(locationType));
    logic::animation::AnimationPlayer::sIsCharacterSoapy = false;
    animationPlayer = std::make_unique<logic::animation::AnimationPlayer>();
    initGestureRecognizer();
    if (!initCharacter()) return false;
    scheduleUpdate(UPKEEP_PRIORITY);
    initArrowForTutorial();
    initTopMenu();
    initBottomMenu();
    animationPlayer->setPuppetNode(characterNode);
    setKeypadEnabled(true);
    setAccelerometerEnabled(true);
    return true;
}

int LocationLayer::lastLocationValue() const {
    switch (locationType) {
        case layer::LayerType::BATHROOM: return 3;
        case layer::LayerType::BEDROOM: return 2;
        case layer::LayerType::KITCHEN: return 4;
        default: return 1;
    }
}

bool LocationLayer::isTutorialCompleted() { return savedstate::get(savedstate::TUTORIAL_COMPLETED); }

int LocationLayer::tutorialStage() { return savedstate::get(savedstate::TUTORIAL_STAGE); }

// --- building

void LocationLayer::initGestureRecognizer() {
    auto deliver = [this](const engine::Gesture& gesture) { didRecognizeGesture(gesture); };
    auto add = [&](engine::GestureRecognizer* recognizer, int tag) {
        recognizer->setCallback(deliver);
        recognizer->setCancelsTouches(false);
        addChild(recognizer, 0, tag);
    };
    engine::TouchDispatcher& touches = engine::Director::shared().touchDispatcher();
    engine::SwipeGestureRecognizer* swipe = engine::SwipeGestureRecognizer::create(touches);
    swipe->setDirectionMask(engine::kSwipeDirectionRight | engine::kSwipeDirectionLeft);
    add(swipe, TAG_SWIPE_RECOGNIZER);
    engine::TapGestureRecognizer* tap = engine::TapGestureRecognizer::create(touches);
    tap->setTapsRequired(1);
    add(tap, TAG_TAP_RECOGNIZER);
    add(engine::PanGestureRecognizer::create(touches), TAG_PAN_RECOGNIZER);
}

bool LocationLayer::initCharacter() {
    characterNode =
        Puppet::PuppetNode::create(utility::fullPathForFilename(CHARACTER_FILE), 0, animationPlayer.get());
    if (!characterNode) return false;
    addChild(characterNode);
    for (const char* name : kHiddenCharacterSprites) characterNode->setShowSprite(name, false);
    for (const char* name : kBodyColourSprites) {
        characterNode->setColorForSprite(name, Puppet::PuppetNode::DEFAULT_BODY_COLOR);
    }
    utility::Util::updateCharacterSprites(characterNode);
    utility::Util::updateCharacterColors(characterNode);
    utility::Util::updateDirtinessState(characterNode);
    const engine::Size visible = engine::Director::shared().visibleSize();
    characterNode->setPosition(visible.width / 2, visible.height / 4);
    characterNode->setLocalZOrder(CHARACTER_Z_ORDER);
    characterNode->setTag(TAG_CHARACTER);
    utility::Util::updateCharacterSize(characterNode);
    return true;
}

void LocationLayer::initArrowForTutorial() {
    tutorialArrow = Puppet::PuppetNode::create(utility::fullPathForFilename(TUTORIAL_ARROW_FILE), 0, this);
    if (!tutorialArrow) return;
    const engine::Size visible = engine::Director::shared().visibleSize();
    tutorialArrow->setPosition(visible.width / 2, visible.height / 4);
    tutorialArrow->PlaySection("Arrow", true);
    tutorialArrow->setVisible(false);
    addChild(tutorialArrow, 255, TAG_TUTORIAL_ARROW);
}

bool LocationLayer::initElements(const std::string& layoutFile, const std::vector<int>& tags,
                                 const std::vector<std::string>& interiorTypes) {
    engine::Retained<engine::Node> layout = engine::SceneReader::readFile(layoutFile);
    if (!layout) {
        engine::logError("%s: the room's furniture layout cannot be read", layoutFile.c_str());
        return false;
    }
    for (int tag : tags) {
        engine::Node* place = engine::SceneReader::nodeByTag(layout, tag);
        if (!place) {
            engine::logWarning("%s: no node tagged %d; its furniture stands at the corner",
                               layoutFile.c_str(), tag);
        }
        engine::Node* placeholder = engine::Node::create();
        if (place) {
            placeholder->setPosition(place->position());
            placeholder->setRotation(place->rotation());
        }
        addChild(placeholder, place ? place->localZOrder() : 0, tag);
    }
    utility::Util::updateLayerElements(this, interiorTypes);
    return true;
}

void LocationLayer::initInformationCloud(engine::Vec2 menuPosition, bool mirrored) {
    location::InformationCloud* cloud = location::InformationCloud::create(menuPosition, mirrored);
    if (cloud) addChild(cloud, CHARACTER_Z_ORDER, location::InformationCloud::TAG);
}

location::InformationCloud* LocationLayer::getInformationCloud() const {
    return dynamic_cast<location::InformationCloud*>(getChildByTag(location::InformationCloud::TAG));
}

engine::Node* LocationLayer::addTutorialCaption(const std::string& textKey, float heightFraction, int tag,
                                                int zOrder) {
    const std::string text = localization::LocalizationManager::shared()->getLocalizedString(textKey);
    engine::Label* caption = engine::Label::create(text, CAPTION_FONT, 0, engine::TextAlignment::Center);
    if (!caption) return nullptr;
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    caption->setPosition(origin.x + visible.width / 2, origin.y + heightFraction * visible.height);
    addChild(caption, zOrder, tag);
    return caption;
}

logic::indicator::Indicator* LocationLayer::meter(common::indicator::IndicatorType type) {
    return logic::indicator::IndicatorManager::shared()->getIndicatorForType(type);
}

void LocationLayer::setMeter(common::indicator::IndicatorType type, double value) {
    if (logic::indicator::Indicator* need = meter(type)) need->setValue(value);
}

bool LocationLayer::touchInside(const engine::Node* node, const engine::Touch* touch) {
    return node && node->boundingBox().containsPoint(touch->location());
}

void LocationLayer::showTutorialArrowUnderMeter(int meterTag) {
    if (engine::Node* meter = getChildByTag(meterTag)) {
        showTutorialArrow(
            {meter->position().x + 70, meter->position().y - meter->contentSize().height / 2 - 3}, 180);
    }
}

void LocationLayer::showTutorialArrow(engine::Vec2 position, float rotation) {
    if (!tutorialArrow) return;
    tutorialArrow->setAnchorPoint({0, 0});
    tutorialArrow->setVisible(true);
    tutorialArrow->setRotation(rotation);
    tutorialArrow->setPosition(position);
    // Objects near the screen's edge would push the arrow off it: it is moved in just enough.
    const engine::Vec2 origin = engine::Director::shared().visibleOrigin();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Rect box = tutorialArrow->boundingBox();
    engine::Vec2 shift;
    if (box.minX() < origin.x) shift.x = origin.x - box.minX();
    if (box.maxX() > origin.x + visible.width) shift.x = origin.x + visible.width - box.maxX();
    if (box.minY() < origin.y) shift.y = origin.y - box.minY();
    if (box.maxY() > origin.y + visible.height) shift.y = origin.y + visible.height - box.maxY();
    tutorialArrow->setPosition(position + shift);
}

void LocationLayer::showIndicators(bool fun, bool satiety, bool health, bool energy) {
    const std::pair<int, bool> shown[] = {{TAG_FUN_INDICATOR, fun},
                                          {TAG_SATIETY_INDICATOR, satiety},
                                          {TAG_HEALTH_INDICATOR, health},
                                          {TAG_ENERGY_INDICATOR, energy}};
    for (const auto& [tag, visible] : shown) {
        if (engine::Node* meter = getChildByTag(tag)) meter->setVisible(visible);
    }
}

// --- entering and leaving

void LocationLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    onRoomEntry();
}

void LocationLayer::onExit() {
    setTouchEnabled(false);
    engine::Layer::onExit();
}

void LocationLayer::onRoomEntry() {
    IndicatorMonitor::shared()->setIsCharacterSleeping(false);
    if (location::InformationCloud* cloud = getInformationCloud()) cloud->setupVisibility();
    savedstate::set(savedstate::LAST_LOCATION, lastLocationValue());
    if (!isTutorialCompleted()) return;
    logic::LevelData* levels = logic::LevelData::shared();
    levels->check();
    if (levels->isLevelChanged() && levels->isLevelUp()) return;
    if (logic::CharacterData::daysSinceLastReward() >= 1) showDailyRewardElement();
}

// --- upkeep

void LocationLayer::update(float dt) {
    updateAccumulator += dt;
    if (updateAccumulator <= UPKEEP_SECONDS && updateAccumulator >= 0.001f) return;
    updateAccumulator = 0;
    utility::Util::updateDirtinessState(characterNode);
    updateLevelState();
    utility::Util::updateCharacterSize(characterNode);
}

void LocationLayer::updateLevelState() {
    if (!getChildByTag(TAG_LEVEL_BAR)) return;
    logic::LevelData* levels = logic::LevelData::shared();
    levels->check();
    if (!levels->isLevelChanged()) return;
    if (levels->isLevelUp()) {
        utility::Util::showInterstitial(false);
        showLevelUpElement();
        logic::Coins::shared()->increase(levels->getCoinsForLevelUp());
    }
    levels->updateLevelHistoryData();
}

void LocationLayer::showLevelUpElement() {
    if (!getChildByTag(TAG_LEVEL_BAR)) return;
    location::LevelUpElement* element = location::LevelUpElement::create();
    if (!element) return;
    const engine::Size window = engine::Director::shared().winSize();
    element->setPosition(window.width / 2 - 200, window.height / 2 - 150);
    addChild(element, 255);
    isShowingDialog = true;
}

void LocationLayer::showDailyRewardElement() {
    location::DailyRewardElement* element = location::DailyRewardElement::create();
    if (!element) return;
    const engine::Size window = engine::Director::shared().winSize();
    element->setScale(0.65f);
    element->setPosition(window.width / 2 - 150, window.height / 2);
    addChild(element, 255);
    isShowingDialog = true;
}

// --- gestures

void LocationLayer::didRecognizeGesture(const engine::Gesture& gesture) {
    characterNode->setEyePositionDefault();
    if (isShowingDialog) return;
    if (const auto* swipe = std::get_if<engine::SwipeGesture>(&gesture)) {
        handleSwipe(*swipe);
    } else if (const auto* tap = std::get_if<engine::TapGesture>(&gesture)) {
        processTapForActions(tap->location);
    } else if (const auto* pan = std::get_if<engine::PanGesture>(&gesture)) {
        handlePan(*pan);
    }
}

void LocationLayer::handleSwipe(const engine::SwipeGesture& swipe) {
    if (!isTutorialCompleted()) return;
    const float h = characterNode->contentSize().height;
    const float y0 = characterNode->position().y;
    if (strictlyInside(swipe.startLocation.y, y0 - h / 4, y0 + h / 4)) {
        if (swipe.direction == engine::kSwipeDirectionRight) fastRightSwipeHandler();
        if (swipe.direction == engine::kSwipeDirectionLeft) fastLeftSwipeHandler();
        return;
    }
    if (isAnythingHeld()) return;
    TransitionController(this, swipe.direction).doTransition();
}

void LocationLayer::handlePan(const engine::PanGesture& pan) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float dx = std::abs(pan.delta.x / visible.width);
    const float dy = pan.delta.y / visible.height;
    if (dx < kFastDragShare && std::abs(dy) > kFastDragShare) {
        if (dy < -kFastDragShare) fastDownSwipeHandler();
        if (dy > kFastDragShare) fastUpSwipeHandler();
    } else if (dx < kSlowMoveShare && std::abs(dy) < kSlowMoveShare) {
        slowSwipeHandler(pan.location);
    }
}

void LocationLayer::fastDownSwipeHandler() { animationPlayer->playDragDownAnimation(); }

void LocationLayer::shakeHandler() { animationPlayer->playDizzyAnimation(); }

void LocationLayer::fastRightSwipeHandler() {
    if (locationType == layer::LayerType::BEDROOM) return;
    if (characterNode->isVisible()) animationPlayer->playLeftToRightAnimation();
}

bool LocationLayer::characterMiddleContains(engine::Vec2 point) const {
    const engine::Size size = characterNode->contentSize();
    const engine::Vec2 at = characterNode->position();
    return strictlyInside(point.x, at.x - size.width / 4, at.x + size.width / 4) &&
           strictlyInside(point.y, at.y - size.height / 4, at.y + size.height / 4);
}

bool LocationLayer::isCharacterAwakeAndShown() const {
    return !IndicatorMonitor::shared()->isCharacterSleeping() && characterNode->isVisible();
}

bool LocationLayer::characterRectContainsPoint(engine::Vec2 point) const {
    return characterMiddleContains(point) && isCharacterAwakeAndShown();
}

void LocationLayer::slowSwipeHandler(engine::Vec2 point) {
    if (!characterRectContainsPoint(point)) return;
    const bool soapy = logic::animation::AnimationPlayer::sIsCharacterSoapy;
    if (isSoapHeld) {
        animationPlayer->playSoapingAnimation();
        logic::animation::AnimationPlayer::sIsCharacterSoapy = true;
        onCharacterSoaped();
    } else if (!isAnythingHeld() && !soapy) {
        vibrate(STROKE_VIBRATION_MILLISECONDS);
        animationPlayer->playPurrAnimation();
    } else if (!soapy && (isPotionHeld || isFoodHeld)) {
        if (waitingForFoodState == 0) {
            animationPlayer->playWaitingForFoodStartAnimation();
            waitingForFoodState = 1;
        } else {
            animationPlayer->playWaitingForFoodAnimation();
        }
    }
    isStroking = true;
}

void LocationLayer::didAccelerate(const engine::Acceleration& acceleration) {
    if (acceleration.x > kShakeThreshold || acceleration.y > kShakeThreshold ||
        acceleration.z > kShakeThreshold) {
        shakeHandler();
    }
}

// --- the room's own touches

void LocationLayer::touchesBegan(const engine::TouchList& touches) {
    waitingForFoodState = 0;
    characterNode->setEyePositionForTouches(touches);
}

void LocationLayer::touchesMoved(const engine::TouchList& touches) {
    characterNode->setEyePositionForTouches(touches);
}

void LocationLayer::touchesEnded(const engine::TouchList& /*touches*/) {
    characterNode->setEyePositionDefault();
    if (isStroking) {
        isStroking = false;
        animationPlayer->playIdleAnimation();
    }
    clearHeldFlags();
}

void LocationLayer::touchesCancelled(const engine::TouchList& /*touches*/) {
    characterNode->setEyePositionDefault();
    clearHeldFlags();
}

// --- taps

void LocationLayer::processTapForActions(engine::Vec2 point) {
    // A handler may change the children (a pop-up, a room change); the tap goes to those it found.
    const std::vector<engine::Retained<engine::Node>> children(this->children().begin(),
                                                               this->children().end());
    for (engine::Node* child : children) processTapForNode(point, child);
    // The television may sit deeper in the room; as a direct child it was handled above.
    engine::Node* tv = utility::Util::getChildByTag(TAG_TV, this);
    if (tv && tv->parent() != this) processTapForNode(point, tv);
}

void LocationLayer::processTapForNode(engine::Vec2 point, engine::Node* node) {
    const int tag = node->tag();
    const engine::Rect box = contentBox(node);
    if (tag >= TAG_PHOTO_BUTTON && tag <= TAG_SHOP_BUTTON) {
        const bool isMeter = tag >= TAG_FUN_INDICATOR && tag <= TAG_ENERGY_INDICATOR;
        if (box.containsPoint(point) && (!isMeter || node->isVisible())) runRoomBarAction(tag);
    } else if (tag == TAG_CHARACTER) {
        const engine::Size size = node->contentSize();
        const engine::Vec2 anchor = node->anchorPoint();
        const engine::Rect hit{node->position().x - size.width * 0.7f * anchor.x,
                               node->position().y - size.height * 0.8f * anchor.y, size.width / 2,
                               size.height / 2};
        if (hit.containsPoint(point)) characterTapHandler();
    } else if (tag == TAG_TV) {
        engine::Retained<engine::Sprite> picture =
            engine::Sprite::create(utility::fullPathForFilename(TV_PICTURE));
        const engine::Size size = picture ? picture->contentSize() : engine::Size{};
        const engine::Rect hit{node->position().x - size.width / 2, node->position().y - size.height / 2,
                               size.width, size.height};
        if (hit.containsPoint(point)) tvNodeHandler();
    } else if (tag == TAG_FLOWER) {
        const bool inLowerHalf = point.x >= box.minX() && point.x <= box.maxX() && point.y >= box.minY() &&
                                 point.y <= box.minY() + box.size.height / 2;
        if (inLowerHalf) flowerTapHandler();
    } else if (tag == TAG_TOILET) {
        if (!dynamic_cast<engine::Sprite*>(node)) return;
        const engine::Size size = node->contentSize();
        const engine::Rect hit{node->position().x - size.width / 2, node->position().y - size.height / 2,
                               size.width, size.height};
        if (hit.containsPoint(point)) toiletNodeHandler();
    }
}

void LocationLayer::characterTapHandler() {
    if (!characterNode->isVisible()) return;
    sendFlurryEvent("TapOnCharacter");
    animationPlayer->playTapAnimation();
}

// --- back key

void LocationLayer::keyBackClicked() {
    LivingRoomLayer::saveMiniGameState();
    logic::Coins::shared()->saveData();
    logic::LevelData::shared()->saveData();
    logic::CharacterData().saveData();
    logic::indicator::IndicatorManager::shared()->saveData();
    engine::Director::shared().end();
}

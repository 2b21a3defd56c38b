#include "game/app/LayerNavigationController.h"

#include <array>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace layer {
namespace {

// Created on first use, so a registration in another source file finds it whatever the order of
// static initialisation. As it is never deleted, registrations destroyed at exit can still write
// to it.
std::array<ScreenBuilder, LAYER_TYPE_COUNT>& screenTable() {
    // Filled by file-scope registrations while the library loads; kept to the end of the process.
    static auto* table = new std::array<ScreenBuilder, LAYER_TYPE_COUNT>();
    return *table;
}

// Does no range check, so the type must have passed isValidLayerType before it gets here.
ScreenBuilder& builderFor(LayerType type) { return screenTable()[static_cast<std::size_t>(type)]; }

int tagOf(const engine::Node* node) { return node ? node->tag() : engine::kInvalidTag; }

// Removing the asking node may drop its last reference while its own callback is still running.
void removeKeepingAliveForThisFrame(engine::Node* node) {
    // The extra reference must be taken before the removal; autorelease then gives it back later
    // instead of at once.
    node->retain();
    node->autorelease();
    node->removeFromParent();
}

// Shows the hidden screen tagged `hiddenTag` beside `current` again and takes `current` away; false
// when there is no such screen.
bool restoreHiddenScreen(engine::Node* current, int hiddenTag) {
    engine::Node* parent = current->parent();
    engine::Node* hidden = parent ? parent->getChildByTag(hiddenTag) : nullptr;
    // Nothing has changed yet at this point, so after false the caller can still go on to a whole
    // new scene.
    if (!hidden) return false;
    hidden->setVisible(true);
    removeKeepingAliveForThisFrame(current);
    return true;
}

// Shows `screen` over `current`, which stays hidden in its place; false when `current` has no
// parent to share.
bool showOverlay(engine::Node* current, engine::Layer* screen, int overlayTag) {
    engine::Node* parent = current->parent();
    // Both conditions are tested before anything is touched, so a refusal leaves the current
    // screen visible.
    if (!parent || !screen) return false;
    // This tag is how the overlay rules recognise the screen when it later asks to go back.
    screen->setTag(overlayTag);
    current->setVisible(false);
    parent->addChild(screen);
    return true;
}

// The overlay rules: true when one of them handled the change.
bool applyOverlayRules(engine::Node* current, LayerType target, engine::Layer* screen) {
    using Controller = LayerNavigationController;
    if (!current) return false;
    const int tag = tagOf(current);
    // Opening coins from the wardrobe (50016) hides the wardrobe and tags the list 50017. When the
    // list then asks for SHOP_WEARABLE, the next rule finds 50016 among its siblings, shows it and
    // removes the list.
    if (target == LayerType::SHOP_COINS_LIST && tag == Controller::WARDROBE_TAG) {
        return showOverlay(current, screen, Controller::COINS_LIST_OVER_WARDROBE_TAG);
    }
    if (target == LayerType::SHOP_WEARABLE &&
        (tag == Controller::COINS_LIST_OVER_WARDROBE_TAG || tag == Controller::LOCKED_ITEM_OVERLAY_TAG)) {
        return restoreHiddenScreen(current, Controller::WARDROBE_TAG);
    }
    if (target == LayerType::SHOP_ITEM_LOCKED &&
        (tag == Controller::WARDROBE_TAG || tag == Controller::INTERIOR_ROOM_SHOP_TAG)) {
        return showOverlay(current, screen, Controller::LOCKED_ITEM_OVERLAY_TAG);
    }
    // The hidden shop is found by its tag alone; which of the four room shops the target names is
    // not compared.
    if (isInteriorRoomShop(target) && tag == Controller::LOCKED_ITEM_OVERLAY_TAG) {
        return restoreHiddenScreen(current, Controller::INTERIOR_ROOM_SHOP_TAG);
    }
    return false;
}

// The head-up display waits hidden and deaf until a game needs it; the mini-game layer takes over.
void wakeMiniGameLayer(engine::Layer* miniGameLayer, engine::Layer* headUpDisplay) {
    if (headUpDisplay) {
        headUpDisplay->setVisible(false);
        headUpDisplay->setTouchEnabled(false);
        headUpDisplay->setKeypadEnabled(false);
        headUpDisplay->unscheduleUpdate();
    } else {
        engine::logWarning("the mini-game screen has no head-up display");
    }
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    audio.pauseAllEffects();
    // The layer is reused between games, so its visibility, input and updates are all switched on
    // here and not left to the state it was last in.
    miniGameLayer->setVisible(true);
    miniGameLayer->setTouchEnabled(true);
    miniGameLayer->setKeypadEnabled(true);
    miniGameLayer->scheduleUpdate();
    audio.resumeAllEffects();
}

}  // namespace

const char* layerTypeName(LayerType type) {
    static constexpr const char* names[LAYER_TYPE_COUNT] = {
        "bathroom",
        "bedroom",
        "kitchen",
        "living room",
        "shop main menu",
        "food categories",
        "drinks list",
        "fruits list",
        "vegetables list",
        "sweets list",
        "fast food list",
        "specials list",
        "potions list",
        "coin packs list",
        "wardrobe",
        "interior categories",
        "living-room interior shop",
        "bedroom interior shop",
        "bathroom interior shop",
        "kitchen interior shop",
        "mini-game screen",
        "settings",
        "locked item",
        "free coins",
        "low-energy screen",
        "menu",
        "egg game",
    };
    const int value = static_cast<int>(type);
    return isValidLayerType(value) ? names[value] : "unknown screen";
}

LayerNavigationController* LayerNavigationController::sharedController() {
    static auto* controller = new LayerNavigationController();
    return controller;
}

void LayerNavigationController::pushLayer(LayerType type) {
    stack_.push_back(type);
    lastChange_ = Change::PUSHED;
}

void LayerNavigationController::popLayer() {
    if (stack_.empty()) {
        engine::logError("the navigation stack is empty: nothing to pop");
        return;
    }
    // Kept so that undoLastChange can put the entry back. A pop on an empty stack returns earlier
    // and leaves the recorded change as it was.
    lastPopped_ = stack_.back();
    stack_.pop_back();
    lastChange_ = Change::POPPED;
}

LayerType LayerNavigationController::getTopLayer() const {
    if (stack_.empty()) {
        engine::logError("the navigation stack is empty: the living room stands in for its top");
        return LayerType::LIVING_ROOM;
    }
    return stack_.back();
}

void LayerNavigationController::undoLastChange(LayerType refusedTarget) {
    // Takes back one step at most. With [LIVING_ROOM, KITCHEN] after a push, a refusal leaves
    // [LIVING_ROOM]. A popped entry returns only if it is the refused target: popping SHOP_MAIN
    // and failing to show SHOP_MAIN pushes it again, while failing to show another screen does
    // not. PUSHED implies a non-empty stack, so pop_back has an entry to remove.
    if (lastChange_ == Change::PUSHED) {
        stack_.pop_back();
    } else if (lastChange_ == Change::POPPED && lastPopped_ == refusedTarget) {
        stack_.push_back(lastPopped_);
    }
}

ScreenBuilder LayerNavigationController::registerScreen(LayerType type, ScreenBuilder builder) {
    if (!isValidLayerType(static_cast<int>(type))) {
        engine::logError("screen %d does not exist: not registered", static_cast<int>(type));
        return {};
    }
    // The old builder is moved out before its slot is overwritten, so that ScreenRegistration can
    // put it back later.
    ScreenBuilder previous = std::move(builderFor(type));
    builderFor(type) = std::move(builder);
    return previous;
}

bool LayerNavigationController::isScreenBuilt(LayerType type) {
    return isValidLayerType(static_cast<int>(type)) && static_cast<bool>(builderFor(type).create);
}

engine::Layer* LayerNavigationController::createScreen(LayerType type) {
    const int value = static_cast<int>(type);
    if (!isScreenBuilt(type)) {
        engine::logWarning("screen %d (%s) is not built yet", value, layerTypeName(type));
        return nullptr;
    }
    // Every way into a screen builds it here: its pictures decode on other threads meanwhile.
    const engine::TextureCache::DecodesLater decodesLater;
    engine::Layer* screen = builderFor(type).create();
    if (!screen) engine::logError("screen %d (%s) could not be set up", value, layerTypeName(type));
    return screen;
}

void LayerNavigationController::doTransitionToLayer(engine::Node* current, LayerType target, bool animated) {
    LayerNavigationController* controller = sharedController();
    engine::Director& director = engine::Director::shared();
    const bool miniGame = target == LayerType::MINI_GAME;
    // The mini-games lay themselves out in the device's pixels, also the first time they are built.
    const bool switchesResolution = miniGame && isScreenBuilt(target);
    const engine::Size design = director.designResolutionSize();
    const engine::ResolutionPolicy policy = director.resolutionPolicy();
    if (switchesResolution) {
        director.setDesignResolutionSize(director.frameSize(), engine::ResolutionPolicy::ShowAll);
        animated = false;
    }
    // The screen is built first, also when an overlay rule then restores a hidden one instead. What
    // the switch to it loads decodes on other threads too, until it is first drawn.
    const engine::TextureCache::DecodesLater decodesLater;
    engine::Retained<engine::Layer> screen = createScreen(target);
    if (switchesResolution && !screen) director.setDesignResolutionSize(design, policy);

    const bool handledByOverlay = applyOverlayRules(current, target, screen.get());
    if (!handledByOverlay && !screen) controller->undoLastChange(target);
    controller->lastChange_ = Change::NONE;
    if (handledByOverlay || !screen) return;

    engine::Scene* scene = engine::Scene::create();
    // The long-lived mini-game layer may still sit in the scene it was shown in last.
    if (miniGame) screen->removeFromParent(false);
    scene->addChild(screen.get());
    if (miniGame) {
        const HeadUpDisplayAttacher& attach = builderFor(target).attachHeadUpDisplay;
        controller->headUpDisplay_ = attach ? attach(scene, screen.get()) : nullptr;
        wakeMiniGameLayer(screen.get(), controller->headUpDisplay_.get());
    }
    if (animated) {
        director.replaceScene(engine::TransitionFade::create(FADE_SECONDS, scene));
    } else {
        director.replaceScene(scene);
    }
}

ScreenRegistration::ScreenRegistration(LayerType type, ScreenFactory create,
                                       HeadUpDisplayAttacher attachHeadUpDisplay)
    : type_(type),
      previous_(LayerNavigationController::registerScreen(
          type, {std::move(create), std::move(attachHeadUpDisplay)})) {}

// Registrations of one type must end in reverse order. If A and then B register, B holds A's
// builder and puts it back when it ends; were A to end first, B would bring A's builder back after
// A is gone.
ScreenRegistration::~ScreenRegistration() {
    LayerNavigationController::registerScreen(type_, std::move(previous_));
}

}  // namespace layer

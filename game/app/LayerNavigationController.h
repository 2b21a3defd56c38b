#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "game/app/LayerType.h"

namespace engine {
class Scene;
}

namespace layer {

// Builds a screen ready to show; null when its set-up failed. The mini-game screen's builder hands
// out the long-lived shared mini-game layer instead of a new one.
using ScreenFactory = std::function<engine::Layer*()>;
// The mini-game screen only: moves the mini-games' shared head-up display into `scene` (out of the
// scene it was in), tells it the mini-game layer it serves, and returns it (null when there is none).
using HeadUpDisplayAttacher =
    std::function<engine::Layer*(engine::Scene* scene, engine::Layer* miniGameLayer)>;

struct ScreenBuilder {
    ScreenFactory create;
    HeadUpDisplayAttacher attachHeadUpDisplay;
};

// Every change from one full screen to another goes through here. Screens are named by LayerType
// and built on demand from a table that each screen fills in for itself (ScreenRegistration); a
// back stack of LayerType values says where "back" leads. The shared instance lives for the whole
// run. Main thread only.
class LayerNavigationController {
public:
    static constexpr int WARDROBE_TAG = 50016;
    static constexpr int COINS_LIST_OVER_WARDROBE_TAG = 50017;
    static constexpr int LOCKED_ITEM_OVERLAY_TAG = 50019;
    static constexpr int INTERIOR_ROOM_SHOP_TAG = 50020;
    static constexpr float FADE_SECONDS = 0.5f;

    static LayerNavigationController* sharedController();

    void pushLayer(LayerType type);
    // An empty stack is left as it is, with an error.
    void popLayer();
    // The living room, with an error, when the stack is empty.
    LayerType getTopLayer() const;
    int stackSize() const { return static_cast<int>(stack_.size()); }
    // The back stack, bottom first.
    const std::vector<LayerType>& stack() const { return stack_; }

    // Shows `target` for the screen `current` (the asking screen or its button). Three shop screens
    // come and go as overlays beside a hidden wardrobe or interior room shop, so that going back
    // finds that very screen again; every other change replaces the running scene with a new scene
    // holding only the new screen, through a fade when `animated`. The mini-game screen runs at the
    // frame's own pixel size, never fades, and gets the head-up display. A screen that is not built
    // (not in the table yet, or its set-up failed) is refused with a log line and the running screen
    // stays; so that the stack still leads back from it, the asker's own last change is undone: the
    // entry it pushed to open a screen, or the entry of the screen it popped to go back to.
    static void doTransitionToLayer(engine::Node* current, LayerType target, bool animated);

    // Puts a screen's builder into the table and returns the one it replaces; an empty builder
    // takes the screen out.
    static ScreenBuilder registerScreen(LayerType type, ScreenBuilder builder);
    static bool isScreenBuilt(LayerType type);
    // The screen of `type`, or null (logged) when it is not built yet or its set-up failed.
    static engine::Layer* createScreen(LayerType type);

private:
    enum class Change { NONE, PUSHED, POPPED };

    void undoLastChange(LayerType refusedTarget);

    std::vector<LayerType> stack_;
    // The stack's last change since the last request to show a screen.
    Change lastChange_ = Change::NONE;
    LayerType lastPopped_ = LayerType::LIVING_ROOM;
    // The mini-games' head-up display, kept while it moves from scene to scene.
    engine::Retained<engine::Layer> headUpDisplay_;
};

// Adds a screen to the navigation table for as long as it lives, then brings back the builder it
// replaced. A screen's own .cpp holds one at file scope, which puts it in the table for the whole
// run; tests hold them for the length of a test:
//   const layer::ScreenRegistration registration(layer::LayerType::KITCHEN, [] { return
//   KitchenLayer::create(); });
class ScreenRegistration {
public:
    ScreenRegistration(LayerType type, ScreenFactory create, HeadUpDisplayAttacher attachHeadUpDisplay = {});
    ~ScreenRegistration();
    ScreenRegistration(const ScreenRegistration&) = delete;
    ScreenRegistration& operator=(const ScreenRegistration&) = delete;

private:
    LayerType type_;
    ScreenBuilder previous_;
};

}  // namespace layer

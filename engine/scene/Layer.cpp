/*
 * Connects a node to the director's input sources according to its touch, back-key and
 * accelerometer flags. The setters record the wish; actual registration happens only while the
 * layer is running, so onEnter registers what the flags ask for and onExit takes it back. Changing
 * mode, priority or swallowing while registered goes through a removal and a new registration.
 * LayerColor builds on this and paints its content rectangle with the colour and opacity handed
 * down in the display state.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::~Layer() {
    // At shutdown the director may be gone already, and its dispatcher and delegate lists with it.
    if (!Director::exists()) return;
    Director& director = Director::shared();
    // The layer has two touch delegate bases, so the casts say which role is being removed. Flags
    // are not consulted here, because a subclass may have registered in its own way.
    director.touchDispatcher().removeDelegate(static_cast<MultiTouchDelegate*>(this));
    director.touchDispatcher().removeDelegate(static_cast<SingleTouchDelegate*>(this));
    director.backKeyDelegates().remove(this);
    director.accelerometerDelegates().remove(this);
}

bool Layer::init() {
    // The position then names the bottom-left corner, while scaling and rotation still turn about
    // the centre anchor.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Outside the running scene only the flag changes; onEnter reads it later.
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::reregisterTouches() {
    // Without a live registration there is nothing to replace, and the new settings are picked up
    // by the next one.
    if (!touchEnabled_ || !isRunning()) return;
    unregisterFromTouchDispatcher();
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    if (touchMode_ == TouchMode::AllAtOnce) {
        dispatcher.addMultiTouchDelegate(this, touchPriority_);
    } else {
        dispatcher.addSingleTouchDelegate(this, touchPriority_, swallowsTouches_);
    }
}

// Removes both roles whatever the current mode, because reregisterTouches calls this after
// touchMode_ has already taken its new value.
void Layer::unregisterFromTouchDispatcher() {
    TouchDispatcher& dispatcher = Director::shared().touchDispatcher();
    dispatcher.removeDelegate(static_cast<MultiTouchDelegate*>(this));
    dispatcher.removeDelegate(static_cast<SingleTouchDelegate*>(this));
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        Director::shared().backKeyDelegates().add(this);
    } else {
        Director::shared().backKeyDelegates().remove(this);
    }
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (accelerometerEnabled_ == enabled) return;
    accelerometerEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        Director::shared().accelerometerDelegates().add(this);
    } else {
        Director::shared().accelerometerDelegates().remove(this);
    }
}

void Layer::onEnter() {
    // Registration comes before Node::onEnter, which marks the layer running and enters the
    // children. A child that switches touches off from its own onEnter therefore finds a
    // registration to remove.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::shared().backKeyDelegates().add(this);
    if (accelerometerEnabled_) Director::shared().accelerometerDelegates().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    if (keypadEnabled_) Director::shared().backKeyDelegates().remove(this);
    if (accelerometerEnabled_) Director::shared().accelerometerDelegates().remove(this);
    // Node::onExit clears the running flag before the children exit, so a setter called from their
    // callbacks changes just a flag and does not register the layer again.
    Node::onExit();
}

// --- LayerColor

LayerColor* LayerColor::create(Color4B color) { return createAutoreleased<LayerColor>(color); }

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color) {
    Size size = Director::shared().winSize();
    return init(color, size.width, size.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(color.rgb());
    setOpacity(color.a);
    // Replaces the window size that Layer::init has set.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const DisplayState& state) {
    if (state.opacity == 0) return;
    const Size size = contentSize();
    // The rectangle is in the layer's own space and nodeToWorld places it. Colour and opacity come
    // from the state, which already includes the ancestors' share.
    renderer.drawSolidRect({0, 0, size.width, size.height}, nodeToWorld,
                           premultiplied(state.color, state.opacity));
}

}  // namespace engine

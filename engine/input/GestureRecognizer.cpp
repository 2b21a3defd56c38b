/*
 * Follows a single finger for the concrete recognizers, passing them its landing, moves and lift,
 * and delivers their gestures to the callback. Registration with the touch dispatcher lasts while
 * the node is running and enabled, and unregistering also cancels the finger being followed.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/director/Director.h"

namespace engine {

void GestureRecognizer::setCancelsTouches(bool cancels) {
    if (cancelsTouches_ == cancels) return;
    cancelsTouches_ = cancels;
    // The dispatcher fixes swallowing at registration.
    if (isRunning() && enabled_) {
        unregisterTouches();
        registerTouches();
    }
}

void GestureRecognizer::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerTouches();
    } else {
        unregisterTouches();
    }
}

GestureRecognizer::~GestureRecognizer() {
    // The check keeps a late destruction from creating a director just to unregister.
    if (Director::exists()) {
        Director::shared().touchDispatcher().removeDelegate(static_cast<SingleTouchDelegate*>(this));
    }
}

void GestureRecognizer::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (enabled_) registerTouches();
}

void GestureRecognizer::onExit() {
    unregisterTouches();
    unscheduleUpdate();
    Node::onExit();
}

void GestureRecognizer::registerTouches() {
    Director::shared().touchDispatcher().addSingleTouchDelegate(this, 0, cancelsTouches_);
}

void GestureRecognizer::unregisterTouches() {
    Director::shared().touchDispatcher().removeDelegate(static_cast<SingleTouchDelegate*>(this));
    forgetFinger();
}

void GestureRecognizer::forgetFinger() {
    if (finger_) fingerCancelled();
    finger_.reset();
}

bool GestureRecognizer::touchBegan(Touch* touch) {
    // Refusing a second finger leaves the one already followed undisturbed.
    if (finger_ || !fingerDown(*touch)) return false;
    finger_ = touch;
    return true;
}

void GestureRecognizer::touchMoved(Touch* touch) {
    if (touch == finger_.get()) fingerMoved(*touch);
}

void GestureRecognizer::touchEnded(Touch* touch) {
    if (touch != finger_.get()) return;
    // The finger is let go before fingerUp, so a callback that disables or removes this recognizer
    // does not cause a cancel after the lift.
    Retained<Touch> finger = std::move(finger_);
    fingerUp(*finger);
}

void GestureRecognizer::touchCancelled(Touch* touch) {
    if (touch == finger_.get()) forgetFinger();
}

void GestureRecognizer::report(const Gesture& gesture) {
    if (!callback_) return;
    // The callback may take this recognizer off the screen.
    Retained<GestureRecognizer> keep(this);
    // Calling a copy lets the callback replace itself through setCallback without destroying the
    // function that is running.
    GestureCallback callback = callback_;
    callback(gesture);
}

}  // namespace engine

#pragma once

#include <functional>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// Swipe directions; a recognizer's direction mask is an or of these.
enum SwipeDirection : unsigned {
    kSwipeDirectionRight = 1,
    kSwipeDirectionLeft = 2,
    kSwipeDirectionUp = 4,
    kSwipeDirectionDown = 8,
};

// What a recognizer reports. Points are in design points with y upwards.
struct TapGesture {
    Vec2 location;
};
struct PanGesture {
    Vec2 location;
    // Movement since the previous report of the same finger (since it landed, for the first).
    Vec2 delta;
};
struct SwipeGesture {
    SwipeDirection direction;
    Vec2 startLocation;
};
using Gesture = std::variant<TapGesture, PanGesture, SwipeGesture>;
using GestureCallback = std::function<void(const Gesture&)>;

// A recognizer is added to a layer as a child and, while it is in the running scene, watches the
// touches itself, apart from the layer's own touch handlers; it follows one finger at a time and
// hands every gesture it recognises to its callback.
//
// With cancelling of touches on (the default) the finger it follows is kept from the layer's
// handlers and from every touch delegate served after it; switched off, they see the finger too.
class GestureRecognizer : public Node, public SingleTouchDelegate {
public:
    void setCallback(GestureCallback callback) { callback_ = std::move(callback); }

    bool cancelsTouches() const { return cancelsTouches_; }
    void setCancelsTouches(bool cancels);

    // A disabled recognizer receives no touches and forgets the finger it was following.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Even a recognizer freed without leaving the stage gets no more touches.
    ~GestureRecognizer() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override { seconds_ += dt; }

    bool touchBegan(Touch* touch) final;
    void touchMoved(Touch* touch) final;
    void touchEnded(Touch* touch) final;
    void touchCancelled(Touch* touch) final;

protected:
    // Seconds of running time (frame time, so paused directors and tests stay exact).
    double seconds() const { return seconds_; }
    void report(const Gesture& gesture);

    // The followed finger's events; a recognizer that returns false from fingerDown lets it go.
    virtual bool fingerDown(const Touch& touch) = 0;
    virtual void fingerMoved(const Touch& touch) = 0;
    virtual void fingerUp(const Touch& touch) = 0;
    virtual void fingerCancelled() {}

private:
    void registerTouches();
    void unregisterTouches();
    void forgetFinger();

    GestureCallback callback_;
    Retained<Touch> finger_;
    double seconds_ = 0;
    bool cancelsTouches_ = true;
    bool enabled_ = true;
};

}  // namespace engine

#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

// Reports a swipe once per finger when it travels at least kMinDistance points from where it
// landed within kMaxSeconds. The direction is the main axis of that travel; directions outside
// the mask report nothing.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    static constexpr float kMinDistance = 60;
    static constexpr double kMaxSeconds = 0.3;

    static SwipeGestureRecognizer* create(TouchDispatcher& touches);

    unsigned directionMask() const { return directionMask_; }
    void setDirectionMask(unsigned mask) { directionMask_ = mask; }

protected:
    bool fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override { follow(touch.location()); }
    void fingerUp(const Touch& touch) override { follow(touch.location()); }

private:
    void follow(Vec2 location);

    unsigned directionMask_ =
        kSwipeDirectionRight | kSwipeDirectionLeft | kSwipeDirectionUp | kSwipeDirectionDown;
    Vec2 start_;
    double startedAt_ = 0;
    bool decided_ = false;
};

}  // namespace engine

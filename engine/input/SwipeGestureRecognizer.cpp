/*
 * Decides once per finger whether its travel is a swipe. fingerDown() records the place and time,
 * then moves and the lift go through follow() until it reports or gives up.
 */
#include "engine/input/SwipeGestureRecognizer.h"

#include <cmath>

namespace engine {
namespace {
// Frame times add up in floats; a swipe of exactly the allowed time must still count.
constexpr double kSwipeTimeSlack = 1e-4;

SwipeDirection mainDirection(Vec2 travel) {
    // A tie counts as horizontal: travel (-50, 50) is a left swipe.
    if (std::abs(travel.x) >= std::abs(travel.y)) {
        return travel.x >= 0 ? kSwipeDirectionRight : kSwipeDirectionLeft;
    }
    return travel.y >= 0 ? kSwipeDirectionUp : kSwipeDirectionDown;
}
}  // namespace

SwipeGestureRecognizer* SwipeGestureRecognizer::create(TouchDispatcher& touches) {
    return createAutoreleased<SwipeGestureRecognizer>(touches);
}

bool SwipeGestureRecognizer::fingerDown(const Touch& touch) {
    start_ = touch.location();
    startedAt_ = seconds();
    decided_ = false;
    return true;
}

void SwipeGestureRecognizer::follow(Vec2 location) {
    if (decided_) return;
    // Time is tested before distance, so a late finger is ruled out however far it went.
    if (seconds() - startedAt_ > kMaxSeconds + kSwipeTimeSlack) {
        decided_ = true;
        return;
    }
    const Vec2 travel = location - start_;
    if (travel.length() < kMinDistance) return;
    // Set before the mask is tested, so a direction outside the mask also uses up this finger.
    decided_ = true;
    const SwipeDirection direction = mainDirection(travel);
    if (directionMask_ & direction) report(SwipeGesture{direction, start_});
}

}  // namespace engine

/*
 * Reports the followed finger's movement in steps, each measured from the last reported point.
 */
#include "engine/input/PanGestureRecognizer.h"

namespace engine {

PanGestureRecognizer* PanGestureRecognizer::create(TouchDispatcher& touches) {
    return createAutoreleased<PanGestureRecognizer>(touches);
}

bool PanGestureRecognizer::fingerDown(const Touch& touch) {
    lastReported_ = touch.location();
    return true;
}

void PanGestureRecognizer::fingerMoved(const Touch& touch) {
    const Vec2 delta = touch.location() - lastReported_;
    // A move that changes nothing is not reported, so a reported delta is not zero.
    if (delta == Vec2{}) return;
    lastReported_ = touch.location();
    report(PanGesture{touch.location(), delta});
}

}  // namespace engine

/*
 * Counts short presses that stay close together in time and place, and reports once the required
 * number is reached.
 */
#include "engine/input/TapGestureRecognizer.h"

namespace engine {

TapGestureRecognizer* TapGestureRecognizer::create(TouchDispatcher& touches) {
    return createAutoreleased<TapGestureRecognizer>(touches);
}

bool TapGestureRecognizer::fingerDown(const Touch& touch) {
    const bool continuesSeries = tapsSoFar_ > 0 && seconds() - liftedAt_ <= kMaxPauseSeconds &&
                                 touch.location().distance(seriesStart_) <= kMaxMovement;
    if (!continuesSeries) {
        tapsSoFar_ = 0;
        seriesStart_ = touch.location();
    }
    pressedAt_ = seconds();
    pressFailed_ = false;
    return true;
}

void TapGestureRecognizer::fingerMoved(const Touch& touch) {
    // Distance is measured from the first landing of the series, and a press that strays stays
    // failed even if the finger returns.
    if (touch.location().distance(seriesStart_) > kMaxMovement) pressFailed_ = true;
}

void TapGestureRecognizer::fingerUp(const Touch& touch) {
    fingerMoved(touch);
    if (pressFailed_ || seconds() - pressedAt_ > kMaxPressSeconds) {
        tapsSoFar_ = 0;
        return;
    }
    liftedAt_ = seconds();
    // With two taps required, the first lift stops here at 1 and the second goes on to report.
    if (++tapsSoFar_ < tapsRequired_) return;
    tapsSoFar_ = 0;
    report(TapGesture{touch.location()});
}

}  // namespace engine

/*
 * Measures a frame's time as the steady clock's advance since the previous call, or as the fixed
 * step, clamped to 0 to 0.25 seconds: a stall of 3 seconds counts as 0.25.
 */
#include "platform/embedded/FrameClock.h"

#include <algorithm>

namespace embedded {

FrameClock& FrameClock::shared() {
    static FrameClock clock;
    return clock;
}

float FrameClock::secondsSincePreviousFrame() {
    const Clock::time_point now = Clock::now();
    double seconds = 0;
    if (previous_) seconds = fixedStep_ ? *fixedStep_ : std::chrono::duration<double>(now - *previous_).count();
    previous_ = now;
    return static_cast<float>(std::clamp(seconds, 0.0, kLongestFrameSeconds));
}

void FrameClock::restart() { previous_.reset(); }

void FrameClock::fixStep(float seconds) { fixedStep_ = seconds; }

void FrameClock::useSteadyClock() { fixedStep_.reset(); }

}  // namespace embedded

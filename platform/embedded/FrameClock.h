#pragma once

#include <chrono>
#include <optional>

namespace embedded {

// The game time between the renderer's frames: the steady clock's, at most kLongestFrameSeconds
// so that a stalled thread does not throw timers and actions far ahead. The first frame after a
// start or a pause counts none: the time away is not game time. A test fixes the step instead,
// so that what the game shows after N frames does not depend on how busy the machine is.
class FrameClock {
public:
    static constexpr double kLongestFrameSeconds = 0.25;

    // The one the library's renderer entry reads.
    static FrameClock& shared();

    float secondsSincePreviousFrame();
    void restart();

    // Every frame but the first after a restart counts `seconds`, whatever the clock says.
    void fixStep(float seconds);
    void useSteadyClock();

private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> previous_;
    std::optional<float> fixedStep_;
};

}  // namespace embedded

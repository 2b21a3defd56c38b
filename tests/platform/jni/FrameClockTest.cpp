/*
 * Checks the frame clock's two modes, a fixed step and the steady clock, through the seconds it
 * returns from call to call.
 */
#include <gtest/gtest.h>

#include "platform/embedded/FrameClock.h"

namespace {

using embedded::FrameClock;

TEST(FrameClock, AFixedStepCountsEveryFrameButTheFirstAfterARestart) {
    FrameClock clock;
    clock.fixStep(1.0f / 30);
    EXPECT_EQ(clock.secondsSincePreviousFrame(), 0.0f) << "the start is no game time";
    EXPECT_EQ(clock.secondsSincePreviousFrame(), 1.0f / 30);
    EXPECT_EQ(clock.secondsSincePreviousFrame(), 1.0f / 30);
    clock.restart();
    EXPECT_EQ(clock.secondsSincePreviousFrame(), 0.0f) << "nor is the time away in a pause";
    EXPECT_EQ(clock.secondsSincePreviousFrame(), 1.0f / 30);

    // No restart comes before this call, so it returns a step rather than zero, and the 2 s are
    // cut to the limit.
    clock.fixStep(2);
    EXPECT_EQ(clock.secondsSincePreviousFrame(), static_cast<float>(FrameClock::kLongestFrameSeconds))
        << "a step is never longer than the longest frame";
}

TEST(FrameClock, TheSteadyClockCountsTheTimeBetweenFrames) {
    FrameClock clock;
    clock.fixStep(0.2f);
    // Uses up the first frame, whose zero would say nothing about the step.
    clock.secondsSincePreviousFrame();
    clock.useSteadyClock();
    const float seconds = clock.secondsSincePreviousFrame();
    // Real time varies from run to run, so only its bounds can be checked.
    EXPECT_NE(seconds, 0.2f) << "the time between two calls, not the step fixed before";
    EXPECT_GE(seconds, 0.0f);
    EXPECT_LE(seconds, static_cast<float>(FrameClock::kLongestFrameSeconds));
}

}  // namespace

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace logic::animation {

// Section names in play order; the player pops them from the front.
using AnimationSequence = std::deque<std::string>;
// Alternative sequences for one situation.
using AnimationTable = std::vector<AnimationSequence>;

// Chooses which sections the pet plays: from the pet's state and meters, its sleep, toilet and soap
// flags, a timer for idle variations, a swipe counter and random draws (engine::random::lrand48).
class AnimationSequenceProvider {
public:
    static const AnimationTable ANIMATION_SEQUENCES_SMILE;
    static const AnimationTable ANIMATION_SEQUENCES_THUMBS_UP;
    static const AnimationTable ANIMATION_SEQUENCES_TURN_LIGHTS_ON;
    static const AnimationTable ANIMATION_SEQUENCES_RESTROOM;
    static const AnimationTable ANIMATION_SEQUENCES_SLEEPING;
    static const AnimationTable ANIMATION_SEQUENCES_DONT_WANT;
    static const AnimationTable ANIMATION_SEQUENCES_TOILET_SATISFIED;
    static const AnimationTable ANIMATION_SEQUENCES_DRAG_DOWN;
    static const AnimationTable ANIMATION_SEQUENCES_PURR;
    static const AnimationTable ANIMATION_SEQUENCES_DIZZY;
    static const AnimationTable ANIMATION_SEQUENCES_LEFT_TO_RIGHT;
    static const AnimationTable ANIMATION_SEQUENCES_SOAPING;
    static const AnimationTable ANIMATION_SEQUENCES_BATH_CLEAN;
    static const AnimationTable ANIMATION_SEQUENCES_BATH_SPIN;
    static const AnimationTable ANIMATION_SEQUENCES_DRINK;
    static const AnimationTable ANIMATION_SEQUENCES_EAT;
    static const AnimationTable ANIMATION_SEQUENCES_WAITING_FOR_FOOD;
    static const AnimationTable ANIMATION_SEQUENCES_TAP;
    static const AnimationTable ANIMATION_SEQUENCES_IDLE_ADDITIONAL;
    static const AnimationTable ANIMATION_SEQUENCES_IDLE_INDICATION_FUN;
    static const AnimationTable ANIMATION_SEQUENCES_IDLE_INDICATION_SATIETY;
    static const AnimationTable ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH;
    static const AnimationTable ANIMATION_SEQUENCES_IDLE_INDICATION_ENERGY;

    static constexpr const char* DEFAULT_ANIMATION_NAME = "IdleBreathLoop";
    static constexpr const char* IDLE_CRITICAL_HEALTH_NAME = "SickBreath";
    static constexpr const char* IDLE_CRITICAL_FUN_NAME = "FunLowBreath";
    // Seconds between two idle variations or indications.
    static constexpr double PERIOD_SPECIAL_ANIMATION = 6.0;

    // Seeds the pet's random draws with the current time.
    AnimationSequenceProvider();

    AnimationSequence getIdleAnimationSequence();
    AnimationSequence getBasicIdleAnimationSequence();
    // None when no meter is low (or, in the critical state, none is critical any more).
    std::optional<AnimationSequence> getIdleIndicationAnimationSequence();
    AnimationSequence getIdleAdditionalAnimationSequence();

    AnimationSequence getTapAnimationSequence();
    AnimationSequence getDragDownAnimationSequence();
    AnimationSequence getLeftToRightAnimationSequence();

    AnimationSequence getDrinkAnimationSequence();
    AnimationSequence getEatAnimationSequence();
    AnimationSequence getDontWantAnimationSequence();
    AnimationSequence getToiletSatisfiedAnimationSequence();
    AnimationSequence getPurrAnimationSequence();
    AnimationSequence getWaitingForFoodStartAnimationSequence();
    AnimationSequence getWaitingForFoodAnimationSequence();
    AnimationSequence getDizzyAnimationSequence();
    AnimationSequence getSoapingAnimationSequence();
    AnimationSequence getBathCleanAnimationSequence();
    AnimationSequence getBathSpinAnimationSequence();
    AnimationSequence getSmileAnimationSequence();
    AnimationSequence getThumbsUpAnimationSequence();
    AnimationSequence getTurnLightsOnAnimationSequence();

    std::int64_t lastSpecialTime() const { return lastSpecialTime_; }

    // Answered left-to-right swipes since the program started, shared by every provider.
    static int leftToRightCount();

private:
    std::string basicIdle_;
    std::int64_t lastSpecialTime_;
};

}  // namespace logic::animation

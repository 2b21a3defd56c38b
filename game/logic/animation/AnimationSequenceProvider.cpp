/*
 * Answers each request for an animation with a copy of a row from fixed tables of section names.
 * Tap, drag and swipe requests first look at the pet's state, and the critical one replaces their
 * rows with a single section; requests such as eating, drinking or bathing skip that check. Idle
 * requests walk down a ladder of conditions, then a timer decides between a variation and the
 * plain breathing section. The timer and the last breathing section belong to each provider, while
 * the swipe counter is shared by the whole program.
 */
#include "game/logic/animation/AnimationSequenceProvider.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/logic/animation/AnimationPlayer.h"
#include "game/logic/indicator/IndicatorManager.h"
#include "game/logic/indicator/IndicatorMonitor.h"

namespace logic::animation {

using common::indicator::IndicatorType;
using indicator::IndicatorMonitor;

// Several getters take rows by fixed index, so the row order of the sleeping, soaping,
// left-to-right and waiting tables carries meaning. In the tap, additional and indication tables a
// row is drawn at random, so order is free there and a repeated row would become more likely.
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_SMILE{{"Smile"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_THUMBS_UP{{"ThumbsUp"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_TURN_LIGHTS_ON{{"BedroomTurnLightsON"}};
// A name repeated in a row is queued again each time: here NeedToilet follows the opening section
// four times before idle is chosen anew.
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_RESTROOM{
    {"NeedToiletAttention", "NeedToilet", "NeedToilet", "NeedToilet", "NeedToilet"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_SLEEPING{{"BedroomSleepLoop"},
                                                                             {"BedroomAfraidOfDark"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_DONT_WANT{
    {"KitchenDon'tWannaEat", "Don'tWanna01", "Don'tWanna02", "Don'tWanna03", "Don'tWanna_to_Idle"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_TOILET_SATISFIED{{"ToiletStatisfied01"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_DRAG_DOWN{{"DragDown", "LetGo"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_PURR{
    {"PurPur00", "PurPur01", "PurPur02", "PurPur02_to_01"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_DIZZY{{"Dizzy"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_LEFT_TO_RIGHT{
    {"Left-to-right_firstTime"}, {"Left-to-Right_ThirdTime"}, {"RollingAway"}};
// Row 0 answers a soaping request; row 1 is the idle animation while the pet is soapy.
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_SOAPING{{"BathSoaping"}, {"BathInFoam"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_BATH_CLEAN{{"BathWashAway"},
                                                                               {"BathClean"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_BATH_SPIN{{"BathSpin"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_DRINK{{"KitchenGetsADrink"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_EAT{{"KitchenGetsFood"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_WAITING_FOR_FOOD{
    {"KitchenWaitngForFood", "KitchenWaitingForFoodBlink"},
    {"KitchenWaitingForFoodBlink", "KitchenWaitingForFoodBlink"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_TAP{
    {"JumpToHands", "UpsideDown", "JumpToLegs"},
    {"JumpAndHitLegs"},
    {"ShowsTongue"},
    {"Boo"},
    {"Smile"},
    {"ThumbsUp"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_IDLE_ADDITIONAL{
    {"LookLeft", "LookLeft_to_right", "LookRight_to_Idle", "LookUp", "LookUpBlink", "LookUp_to_Idle"},
    {"WaveHand"},
    {"Claping"},
    {"Whistle"},
    {"IdleBlinking"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_IDLE_INDICATION_FUN{
    {"FunLowBlink", "FunLowBlink", "FunLowBreath"}, {"FunLowBreath", "FunLowBreath"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_IDLE_INDICATION_SATIETY{
    {"HungerWaveHand"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH{
    {"SickTermPlaying", "SickTermPlaying"},
    {"SickYawn", "SickTermPlaying"},
    {"SickBlink", "SickBlink", "SickTermPlaying"},
    {"SickBreath", "SickBreath"}};
const AnimationTable AnimationSequenceProvider::ANIMATION_SEQUENCES_IDLE_INDICATION_ENERGY{{"SleepyYawn"}};

namespace {

// Also a key in AnimationSoundPlayer's map, so a change of spelling here silences its sound.
constexpr const char* kPickHim = "PickHim";

int leftToRightSwipes = 0;

// Reads the store through Indicator::getValue on every call, so two checks within one decision may
// see different values. The manager must hold a meter for the type, because the pointer is used at
// once.
double meterValue(IndicatorType type) {
    return indicator::IndicatorManager::shared()->getIndicatorForType(type)->getValue();
}

// Both limits are exclusive: a meter standing exactly on the threshold does not count as below it.
bool isCritical(IndicatorType type) { return meterValue(type) < IndicatorMonitor::CRITICAL_POINT_VALUE; }
bool isLow(IndicatorType type) { return meterValue(type) < IndicatorMonitor::SEVERE_POINT_VALUE; }

int characterState() { return IndicatorMonitor::shared()->getCharacterState(); }

// lrand48() modulo `count`.
std::size_t draw(std::size_t count) { return static_cast<std::size_t>(engine::random::lrand48()) % count; }

// Returns a reference into a static table, which callers copy. The table needs at least one row,
// since draw takes a remainder by its size.
const AnimationSequence& randomAlternative(const AnimationTable& table) { return table[draw(table.size())]; }

// `inner` between a transformation into a look and the way back out of it.
AnimationSequence framed(const char* into, const AnimationSequence& inner, const char* outOf) {
    // Builds a new deque and leaves the table row untouched. With two FunLowBreath sections
    // inside, the fun frame gives FunLowLevelTransform, FunLowBreath, FunLowBreath,
    // FunLow_to_Normal.
    AnimationSequence sequence{into};
    sequence.insert(sequence.end(), inner.begin(), inner.end());
    sequence.push_back(outOf);
    return sequence;
}

}  // namespace

// Starting the timer at construction holds back the first variation until the period has passed.
AnimationSequenceProvider::AnimationSequenceProvider()
    : basicIdle_(DEFAULT_ANIMATION_NAME), lastSpecialTime_(engine::Clock::now()) {
    engine::random::srand48(static_cast<long>(engine::Clock::now()));
}

int AnimationSequenceProvider::leftToRightCount() { return leftToRightSwipes; }

// The order of the checks is the priority: sleep beats the restroom, which beats soap. These three
// return without touching the timer, so it keeps running and a variation may be due as soon as
// they end.
AnimationSequence AnimationSequenceProvider::getIdleAnimationSequence() {
    IndicatorMonitor* monitor = IndicatorMonitor::shared();
    if (monitor->isCharacterSleeping()) {
        // Energy must be strictly above 99 for the second row; at exactly 99 the sleep loop goes
        // on.
        const bool rested = meterValue(IndicatorType::ENERGY) > 99.0;
        return ANIMATION_SEQUENCES_SLEEPING[rested ? 1 : 0];
    }
    if (monitor->isCharacterWantsRestroom()) return ANIMATION_SEQUENCES_RESTROOM[0];
    if (AnimationPlayer::sIsCharacterSoapy) return ANIMATION_SEQUENCES_SOAPING[1];

    const std::int64_t now = engine::Clock::now();
    // The comparison is strict and the clock is whole, so a difference of 6 still gives plain
    // breathing and 7 lets a variation through.
    if (static_cast<double>(now - lastSpecialTime_) > PERIOD_SPECIAL_ANIMATION) {
        const int state = characterState();
        // A critical pet shows its need each time. A needy one does so for draws 0 to 50, which is
        // 51 of 100 outcomes, and otherwise gets an ordinary variation.
        const bool indicate = state == IndicatorMonitor::STATE_CRITICAL ||
                              (state == IndicatorMonitor::STATE_NEEDY && draw(100) <= 50);
        std::optional<AnimationSequence> special =
            indicate ? getIdleIndicationAnimationSequence() : getIdleAdditionalAnimationSequence();
        // The timer restarts only when something was found. With no indication to show, it stays
        // expired and the next idle request tries again, while this one falls back to breathing.
        if (special) {
            lastSpecialTime_ = now;
            return *special;
        }
    }
    return getBasicIdleAnimationSequence();
}

// Health is tested first and wins over the other needs, which share one look. If the state is
// critical but no meter reads below the limit, no branch applies and basicIdle_ keeps the look
// chosen last; that is why it is a member and not a local.
AnimationSequence AnimationSequenceProvider::getBasicIdleAnimationSequence() {
    if (characterState() != IndicatorMonitor::STATE_CRITICAL) {
        basicIdle_ = DEFAULT_ANIMATION_NAME;
    } else if (isCritical(IndicatorType::HEALTH)) {
        basicIdle_ = IDLE_CRITICAL_HEALTH_NAME;
    } else if (isCritical(IndicatorType::SATIETY) || isCritical(IndicatorType::ENERGY) ||
               isCritical(IndicatorType::FUN)) {
        basicIdle_ = IDLE_CRITICAL_FUN_NAME;
    }
    return {basicIdle_};
}

AnimationSequence AnimationSequenceProvider::getIdleAdditionalAnimationSequence() {
    return randomAlternative(ANIMATION_SEQUENCES_IDLE_ADDITIONAL);
}

// Works in two modes. In the critical state the first critical meter wins, in the order health,
// satiety, energy, fun; otherwise one of the meters below the severe limit is drawn, with no
// priority among them.
std::optional<AnimationSequence> AnimationSequenceProvider::getIdleIndicationAnimationSequence() {
    if (characterState() == IndicatorMonitor::STATE_CRITICAL) {
        // A pet in the critical state stays in its low look: no way back to normal.
        if (isCritical(IndicatorType::HEALTH))
            return randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH);
        if (isCritical(IndicatorType::SATIETY))
            return randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_SATIETY);
        if (isCritical(IndicatorType::ENERGY))
            return randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_ENERGY);
        if (isCritical(IndicatorType::FUN)) return randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_FUN);
        return std::nullopt;
    }

    std::vector<IndicatorType> low;
    for (IndicatorType type : common::indicator::NEED_INDICATOR_TYPES) {
        if (isLow(type)) low.push_back(type);
    }
    // Must come before the draw, which would divide by zero on an empty list. With two low meters,
    // each is picked about half the time.
    if (low.empty()) return std::nullopt;
    switch (low[draw(low.size())]) {
        case IndicatorType::FUN:
            return framed("FunLowLevelTransform", randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_FUN),
                          "FunLow_to_Normal");
        // Satiety and energy play their row unframed; only fun and health have sections that lead
        // into a low look and back.
        case IndicatorType::SATIETY: return randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_SATIETY);
        case IndicatorType::HEALTH:
            return framed("HealthLowTransformation",
                          randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_HEALTH),
                          "HealthLow_to_Normal");
        case IndicatorType::ENERGY: return randomAlternative(ANIMATION_SEQUENCES_IDLE_INDICATION_ENERGY);
        case IndicatorType::LEVEL: break;
    }
    return std::nullopt;
}

AnimationSequence AnimationSequenceProvider::getTapAnimationSequence() {
    if (characterState() == IndicatorMonitor::STATE_CRITICAL) return {kPickHim};
    return randomAlternative(ANIMATION_SEQUENCES_TAP);
}

AnimationSequence AnimationSequenceProvider::getDragDownAnimationSequence() {
    if (characterState() == IndicatorMonitor::STATE_CRITICAL) return {kPickHim};
    return ANIMATION_SEQUENCES_DRAG_DOWN[0];
}

// A swipe in the critical state returns before the counter moves, so the cycle later resumes where
// it stopped.
AnimationSequence AnimationSequenceProvider::getLeftToRightAnimationSequence() {
    if (characterState() == IndicatorMonitor::STATE_CRITICAL) return {kPickHim};
    // A cycle of six: roll away, then the first-time swipe twice, the third-time one, the first twice.
    std::size_t alternative = 1;
    // The test for six has to come first, because multiples of six are multiples of three too.
    // Counts 0 to 6 give rows 2, 0, 0, 1, 0, 0, 2; count 3 fails both tests and keeps the initial
    // 1.
    if (leftToRightSwipes % 6 == 0) {
        alternative = 2;
    } else if (leftToRightSwipes % 3 != 0) {
        alternative = 0;
    }
    ++leftToRightSwipes;
    return ANIMATION_SEQUENCES_LEFT_TO_RIGHT[alternative];
}

// From here on the getters return a fixed row whatever the pet's state. They return by value, so
// the player can pop sections without emptying the shared table.
AnimationSequence AnimationSequenceProvider::getDrinkAnimationSequence() {
    return ANIMATION_SEQUENCES_DRINK[0];
}
AnimationSequence AnimationSequenceProvider::getEatAnimationSequence() { return ANIMATION_SEQUENCES_EAT[0]; }
AnimationSequence AnimationSequenceProvider::getDontWantAnimationSequence() {
    return ANIMATION_SEQUENCES_DONT_WANT[0];
}
AnimationSequence AnimationSequenceProvider::getToiletSatisfiedAnimationSequence() {
    return ANIMATION_SEQUENCES_TOILET_SATISFIED[0];
}
AnimationSequence AnimationSequenceProvider::getPurrAnimationSequence() {
    return ANIMATION_SEQUENCES_PURR[0];
}
// Row 0 opens the wait with its own first section; row 1, used by the next getter, holds only the
// blink, twice.
AnimationSequence AnimationSequenceProvider::getWaitingForFoodStartAnimationSequence() {
    return ANIMATION_SEQUENCES_WAITING_FOR_FOOD[0];
}
AnimationSequence AnimationSequenceProvider::getWaitingForFoodAnimationSequence() {
    return ANIMATION_SEQUENCES_WAITING_FOR_FOOD[1];
}
AnimationSequence AnimationSequenceProvider::getDizzyAnimationSequence() {
    return ANIMATION_SEQUENCES_DIZZY[0];
}
AnimationSequence AnimationSequenceProvider::getSoapingAnimationSequence() {
    return ANIMATION_SEQUENCES_SOAPING[0];
}
AnimationSequence AnimationSequenceProvider::getBathCleanAnimationSequence() {
    return ANIMATION_SEQUENCES_BATH_CLEAN[0];
}
AnimationSequence AnimationSequenceProvider::getBathSpinAnimationSequence() {
    return ANIMATION_SEQUENCES_BATH_SPIN[0];
}
AnimationSequence AnimationSequenceProvider::getSmileAnimationSequence() {
    return ANIMATION_SEQUENCES_SMILE[0];
}
AnimationSequence AnimationSequenceProvider::getThumbsUpAnimationSequence() {
    return ANIMATION_SEQUENCES_THUMBS_UP[0];
}
AnimationSequence AnimationSequenceProvider::getTurnLightsOnAnimationSequence() {
    return ANIMATION_SEQUENCES_TURN_LIGHTS_ON[0];
}

}  // namespace logic::animation

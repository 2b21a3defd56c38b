/*
 * Bends the progress of an inner action without changing its duration. EaseAction starts and stops
 * the inner action along with itself, and its update() sends each progress through the ease() of
 * the subclass. The curves are pure functions of t, so they keep no state between frames.
 */
#include "engine/action/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

bool EaseAction::init(FiniteTimeAction* action) {
    if (!action) return false;
    action_ = action;
    setDuration(action->duration());
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    action_->startWithTarget(target);
}

void EaseAction::stop() {
    action_->stop();
    FiniteTimeAction::stop();
}

bool RateEaseAction::init(FiniteTimeAction* action, float rate) {
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones.
    if (!EaseAction::init(action) || !(rate > 0)) return false;
    rate_ = rate;
    return true;
}

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}
// Rate 2 turns progress 0.5 into 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate()); }

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}
// The inverse of EaseIn at the same rate: rate 2 turns 0.25 into 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate()); }

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}
// Two mirrored halves that meet at 0.5: with rate 2, progress 0.25 gives 0.125 and 0.75 gives
// 0.875.
float EaseInOut::ease(float t) const {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate()) : 1 - 0.5f * std::pow(2 - t, rate());
}

EaseSineIn* EaseSineIn::create(FiniteTimeAction* action) { return createAutoreleased<EaseSineIn>(action); }
float EaseSineIn::ease(float t) const { return 1 - std::cos(t * kPi / 2); }

EaseSineOut* EaseSineOut::create(FiniteTimeAction* action) { return createAutoreleased<EaseSineOut>(action); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }

EaseSineInOut* EaseSineInOut::create(FiniteTimeAction* action) {
    return createAutoreleased<EaseSineInOut>(action);
}
float EaseSineInOut::ease(float t) const { return 0.5f * (1 - std::cos(t * kPi)); }

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) { return createAutoreleased<EaseBackOut>(action); }
float EaseBackOut::ease(float t) const {
    // The usual overshoot constant: about 10% past the end.
    constexpr float kOvershoot = 1.70158f;
    // Shifted so that the end lies at 0, where the product vanishes and the result is 1; at the
    // start t is -1 and the terms cancel to 0.
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

EaseElasticOut* EaseElasticOut::create(FiniteTimeAction* action, float period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}

bool EaseElasticOut::init(FiniteTimeAction* action, float period) {
    if (!EaseAction::init(action) || !(period > 0)) return false;
    period_ = period;
    return true;
}

float EaseElasticOut::ease(float t) const {
    // The decaying sine has not quite died out at 1, so both ends are returned exactly.
    if (t <= 0 || t >= 1) return t;
    const float shift = period_ / 4;  // starts the sine on its way up through 1
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period_) + 1;
}

EaseBounceOut* EaseBounceOut::create(FiniteTimeAction* action) {
    return createAutoreleased<EaseBounceOut>(action);
}
// Each later branch shifts t to the middle of its bounce, where the curve dips to 0.75, 0.9375 and
// 0.984375 in turn; neighbouring pieces meet at 1.
float EaseBounceOut::ease(float t) const {
    // Four parabolas of falling height: the fall, then three bounces.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace engine

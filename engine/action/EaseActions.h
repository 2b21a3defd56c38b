#pragma once

#include "engine/action/Action.h"

namespace engine {

// Runs an action with its progress reshaped by a curve that goes from 0 at the start to 1 at the
// end. Back and elastic curves overshoot 1 on the way, so the inner action briefly passes its end.
class EaseAction : public FiniteTimeAction {
public:
    bool init(FiniteTimeAction* action);
    FiniteTimeAction* innerAction() const { return action_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    // The end is passed exactly, whatever rounding the curve has there.
    void update(float progress) override { action_->update(progress >= 1 ? 1 : ease(progress)); }
    virtual float ease(float progress) const = 0;

private:
    Retained<FiniteTimeAction> action_;
};

// Curves shaped by a power `rate` (above 1 for a stronger ease).
class RateEaseAction : public EaseAction {
public:
    bool init(FiniteTimeAction* action, float rate);
    float rate() const { return rate_; }

private:
    float rate_ = 2;
};

// Starts slowly.
class EaseIn : public RateEaseAction {
public:
    static EaseIn* create(FiniteTimeAction* action, float rate);
    float ease(float t) const override;
};

// Ends slowly.
class EaseOut : public RateEaseAction {
public:
    static EaseOut* create(FiniteTimeAction* action, float rate);
    float ease(float t) const override;
};

// Starts and ends slowly.
class EaseInOut : public RateEaseAction {
public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);
    float ease(float t) const override;
};

class EaseSineIn : public EaseAction {
public:
    static EaseSineIn* create(FiniteTimeAction* action);
    float ease(float t) const override;
};

class EaseSineOut : public EaseAction {
public:
    static EaseSineOut* create(FiniteTimeAction* action);
    float ease(float t) const override;
};

class EaseSineInOut : public EaseAction {
public:
    static EaseSineInOut* create(FiniteTimeAction* action);
    float ease(float t) const override;
};

// Goes a little past the end and settles back.
class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(FiniteTimeAction* action);
    float ease(float t) const override;
};

// Springs past the end and swings back a few times, fading out; `period` is the swing length
// as a fraction of the duration.
class EaseElasticOut : public EaseAction {
public:
    static EaseElasticOut* create(FiniteTimeAction* action, float period = 0.3f);
    bool init(FiniteTimeAction* action, float period);
    float ease(float t) const override;

private:
    float period_ = 0.3f;
};

// Hits the end and bounces back on it three times, each bounce smaller.
class EaseBounceOut : public EaseAction {
public:
    static EaseBounceOut* create(FiniteTimeAction* action);
    float ease(float t) const override;
};

}  // namespace engine

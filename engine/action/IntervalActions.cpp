/*
 * Sets a node's position, rotation, scale, opacity, colour or visibility as a function of
 * progress, 0 being the start and 1 the end. init stores the duration and the goal,
 * startWithTarget reads what the node has at that moment, and update computes the value afresh
 * from these stored numbers, so uneven frames add up no error. startWithTarget therefore has to
 * run before update.
 */
#include "engine/action/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Exact at both ends.
float lerp(float from, float to, float progress) { return from * (1 - progress) + to * progress; }

// Eased progress may overshoot; channels stay within a byte.
std::uint8_t toChannel(float value) {
    // Clamping happens on the long, before the narrowing cast: 280 becomes 255 and -3 becomes 0,
    // where the cast alone would wrap them to 24 and 253.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

// --- DelayTime

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }

bool DelayTime::init(float seconds) {
    setDuration(seconds);
    return true;
}

// --- MoveTo, MoveBy

MoveTo* MoveTo::create(float seconds, Vec2 position) { return createAutoreleased<MoveTo>(seconds, position); }

bool MoveTo::init(float seconds, Vec2 position) {
    setDuration(seconds);
    end_ = position;
    return true;
}

// The position is read here and not in init, because the node may move between the creation of the
// action and its start.
void MoveTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->position();
}

// Writes an absolute position, so a change made to the node by other code during the run is
// overwritten on the next step. From (0, 0) to (100, 40), progress 0.25 gives (25, 10).
void MoveTo::update(float progress) {
    target_->setPosition(lerp(start_.x, end_.x, progress), lerp(start_.y, end_.y, progress));
}

MoveBy* MoveBy::create(float seconds, Vec2 delta) { return createAutoreleased<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, Vec2 delta) {
    setDuration(seconds);
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->position();
}

// From (10, 5) with a delta of (20, 0), half way is (20, 5). A second start from the end at (30,
// 5) would lead on to (50, 5).
void MoveBy::update(float progress) { target_->setPosition(start_ + delta_ * progress); }

// --- RotateTo, RotateBy

RotateTo* RotateTo::create(float seconds, float degrees) {
    return createAutoreleased<RotateTo>(seconds, degrees);
}

bool RotateTo::init(float seconds, float degrees) {
    setDuration(seconds);
    end_ = degrees;
    return true;
}

// From 350 to 10 the plain difference is -340, which remainder() turns into 20.
void RotateTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // remainder() picks the representative of the difference within half a turn.
    turn_ = std::remainder(end_ - target->rotation(), 360.0f);
}

// Counts back from the goal, so the last term is zero at progress 1 and no rounding is left in the
// result. In the turn from 350 to 10 the first value is -10, the same direction as 350 written as
// another number.
void RotateTo::update(float progress) { target_->setRotation(end_ - turn_ * (1 - progress)); }

RotateBy* RotateBy::create(float seconds, float degrees) {
    return createAutoreleased<RotateBy>(seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees) {
    setDuration(seconds);
    delta_ = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->rotation();
}

// The angle is not reduced to a single turn: 720 degrees spins the node round twice.
void RotateBy::update(float progress) { target_->setRotation(start_ + delta_ * progress); }

// --- ScaleTo, ScaleBy

ScaleTo* ScaleTo::create(float seconds, float scale) { return create(seconds, scale, scale); }

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    setDuration(seconds);
    end_ = {scaleX, scaleY};
    return true;
}

// Both axes are captured separately, so a node that starts unevenly scaled reaches the goal on
// each axis at the same time.
void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(float progress) {
    target_->setScale(lerp(start_.x, end_.x, progress), lerp(start_.y, end_.y, progress));
}

ScaleBy* ScaleBy::create(float seconds, float factor) { return create(seconds, factor, factor); }

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(seconds, factorX, factorY);
}

bool ScaleBy::init(float seconds, float factorX, float factorY) {
    setDuration(seconds);
    factor_ = {factorX, factorY};
    return true;
}

void ScaleBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = {target->scaleX(), target->scaleY()};
}

// The goal is the start scale times the factor: from 2 with factor 1.5 the scale passes 2.5 half
// way and ends on 3. An axis that starts at 0 stays at 0.
void ScaleBy::update(float progress) {
    target_->setScale(lerp(start_.x, start_.x * factor_.x, progress),
                      lerp(start_.y, start_.y * factor_.y, progress));
}

// --- FadeTo, FadeIn, FadeOut

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity) {
    setDuration(seconds);
    end_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->opacity();
}

// Interpolates in floats and rounds only on output: from 0 to 255, half way is 127.5 and gives
// 128.
void FadeTo::update(float progress) { target_->setOpacity(toChannel(lerp(start_, end_, progress))); }

// The init in the header fixes the goal at 255, while the start value and the steps come from
// FadeTo, so a half-transparent node continues from where it is.
FadeIn* FadeIn::create(float seconds) { return createAutoreleased<FadeIn>(seconds); }

FadeOut* FadeOut::create(float seconds) { return createAutoreleased<FadeOut>(seconds); }

// --- TintTo, TintBy

TintTo* TintTo::create(float seconds, Color3B color) { return createAutoreleased<TintTo>(seconds, color); }

bool TintTo::init(float seconds, Color3B color) {
    setDuration(seconds);
    end_ = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float progress) {
    target_->setColor({toChannel(lerp(start_.r, end_.r, progress)),
                       toChannel(lerp(start_.g, end_.g, progress)),
                       toChannel(lerp(start_.b, end_.b, progress))});
}

TintBy* TintBy::create(float seconds, int deltaRed, int deltaGreen, int deltaBlue) {
    return createAutoreleased<TintBy>(seconds, deltaRed, deltaGreen, deltaBlue);
}

// The amounts are kept as ints because they may be negative, which a colour channel cannot hold.
bool TintBy::init(float seconds, int deltaRed, int deltaGreen, int deltaBlue) {
    setDuration(seconds);
    delta_[0] = deltaRed, delta_[1] = deltaGreen, delta_[2] = deltaBlue;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    start_ = target->color();
}

// The limit applies to each computed value and not to the delta: a channel at 200 with +100
// reaches 255 at progress 0.55 and stays there for the rest of the run.
void TintBy::update(float progress) {
    auto channel = [progress](std::uint8_t from, int delta) {
        return toChannel(static_cast<float>(from) + static_cast<float>(delta) * progress);
    };
    target_->setColor(
        {channel(start_.r, delta_[0]), channel(start_.g, delta_[1]), channel(start_.b, delta_[2])});
}

// --- Blink

Blink* Blink::create(float seconds, unsigned times) { return createAutoreleased<Blink>(seconds, times); }

bool Blink::init(float seconds, unsigned times) {
    // update divides by times_, so zero must not get that far.
    if (times == 0) return false;
    setDuration(seconds);
    times_ = times;
    return true;
}

void Blink::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

// target_ is tested because stop may come without a start. The visibility is restored before the
// base class stops, while target_ is still as this action used it.
void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    FiniteTimeAction::stop();
}

void Blink::update(float progress) {
    // The end needs its own case: fmod at progress 1 gives about 0 or about a whole slice
    // depending on rounding, so the formula below could leave the node hidden.
    if (progress >= 1) {
        target_->setVisible(wasVisible_);
        return;
    }
    // With two blinks a slice is 0.5: progress 0.1 is hidden, 0.3 is past 0.25 and visible, 0.6 is
    // hidden again and 0.8 visible.
    const float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(progress, slice) > slice / 2);
}

}  // namespace engine

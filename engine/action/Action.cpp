/*
 * Turns frame time into progress and drives nested actions with it. A plain step() adds up dt and
 * hands update() a progress from 0 to 1. Sequence, Spawn and Repeat convert that progress back
 * into seconds or rounds and call update() on their children directly, while RepeatForever and
 * Speed pass on step() instead. An action needs startWithTarget() first and stop() at the end,
 * which clears target_. A child may stop its own parent from inside update(), so the loops look at
 * target_ again before going on.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Starting again resets the clock, which lets RepeatForever reuse one action object for each
    // round.
    elapsed_ = 0;
}

void FiniteTimeAction::step(float dt) {
    elapsed_ += dt;
    float progress = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    // Keeps the final update at exactly 1 even when the summed frame times fall just short of the
    // duration, in agreement with isDone().
    if (elapsed_ + kActionTimeSlack >= duration_) progress = 1;
    update(std::clamp(progress, 0.0f, 1.0f));
}

// --- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        total += action->duration();
        // Running totals: durations 1, 0 and 2 give end times 1, 1 and 3, and the last total is
        // the sequence's duration.
        endTimes_.push_back(total);
    }
    setDuration(total);
    return !actions_.empty();
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // The current child may not have been started yet, because update() starts a child only when
    // its turn comes.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    FiniteTimeAction::stop();
}

// With durations 1, 0 and 2, progress 0.5 means now is 1.5: the first two actions get update(1)
// and stop(), then the third starts and gets (1.5 - 1) / 2 = 0.25. A long frame can thus finish
// several actions, and none is skipped.
void Sequence::update(float progress) {
    const float now = progress >= 1 ? duration() : progress * duration();
    // Finish every action whose end has been reached, instant ones included, in order.
    while (current_ < actions_.size() && (progress >= 1 || endTimes_[current_] <= now + kActionTimeSlack)) {
        FiniteTimeAction* action = actions_[current_];
        // An action that begins and ends within the same frame was never started by the code
        // below, so it is started here.
        if (!currentStarted_) action->startWithTarget(target_);
        action->update(1);
        action->stop();
        ++current_;
        currentStarted_ = false;
        if (!target_) return;  // an action stopped the sequence itself
    }
    if (current_ == actions_.size()) return;
    FiniteTimeAction* action = actions_[current_];
    float start = current_ == 0 ? 0 : endTimes_[current_ - 1];
    if (!currentStarted_) {
        action->startWithTarget(target_);
        currentStarted_ = true;
    }
    action->update(action->duration() > 0 ? (now - start) / action->duration() : 1);
}

// --- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        longest = std::max(longest, action->duration());
    }
    setDuration(longest);
    return !actions_.empty();
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Sized here to match actions_, since stop() and update() both index it; a restart also clears
    // the marks of the previous run.
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    FiniteTimeAction::stop();
}

void Spawn::update(float progress) {
    const float now = progress * duration();
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        // Each child ends at its own time: with durations 1 and 4, progress 0.25 finishes the
        // first and gives the second 0.25. An instant child always counts as ending, so the
        // division below never sees a zero duration.
        bool ends = progress >= 1 || action->duration() <= now + kActionTimeSlack;
        action->update(ends ? 1 : now / action->duration());
        if (ends) {
            // Marked before stop(), so that a stop of the whole spawn from in there passes this
            // child over.
            finished_[i] = true;
            action->stop();
        }
    }
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) return false;
    action_ = action;
    times_ = times;
    setDuration(action->duration() * static_cast<float>(times));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    completed_ = 0;
    action_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last round update() has already stopped the inner action, so only an unfinished
    // round needs it here.
    if (completed_ < times_) action_->stop();
    FiniteTimeAction::stop();
}

// With 3 times and progress 0.5, rounds is 1.5: one round is completed, the next started and given
// 0.5. The slack can complete a round slightly early, which would make the remainder negative
// without the clamp.
void Repeat::update(float progress) {
    const float rounds = progress * static_cast<float>(times_);
    const unsigned due =
        progress >= 1 ? times_ : std::min(times_, static_cast<unsigned>(rounds + kActionTimeSlack));
    while (completed_ < due && target_) {
        action_->update(1);
        action_->stop();
        ++completed_;
        if (completed_ < times_) action_->startWithTarget(target_);
    }
    if (completed_ < times_ && target_)
        action_->update(std::clamp(rounds - static_cast<float>(completed_), 0.0f, 1.0f));
}

// --- RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    action_ = action;
    return action != nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    action_->step(dt);
    // A null target means the inner action stopped this one during its step, so it must not be
    // started again.
    if (!action_->isDone() || !target_) return;
    // A round of zero length would spin here forever; start it again next frame instead.
    if (action_->duration() <= 0) {
        action_->stop();
        action_->startWithTarget(target_);
        return;
    }
    // An overrun of 1.3 s on a 1 s action leaves 0.3 s for the new round; whole rounds missed in a
    // long frame are dropped, not played.
    const float leftover = std::fmod(action_->elapsed() - action_->duration(), action_->duration());
    action_->stop();
    action_->startWithTarget(target_);
    if (leftover > kActionTimeSlack) action_->step(leftover);
}

// --- Speed

Speed* Speed::create(Action* action, float speed) { return createAutoreleased<Speed>(action, speed); }

bool Speed::init(Action* action, float speed) {
    action_ = action;
    speed_ = speed;
    return action != nullptr;
}

// The inner action keeps its own clock; step() only scales dt, so a 0.1 s frame at speed 2
// advances it by 0.2 s.
void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void Speed::stop() {
    action_->stop();
    Action::stop();
}

}  // namespace engine

#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

// Frame times are sums of floats; this much slack lets a 0.5 s action end on the 15th step at 30
// frames per second instead of the 16th.
inline constexpr float kActionTimeSlack = 1e-5f;

// Something a node does over time. The action manager starts it on its target, steps it once per
// frame and stops it when it is done. The manager keeps the target alive meanwhile.
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = -1;
};

// An action with a known duration (0 for instant ones). Steps add up the elapsed time and call
// update() with the progress from 0 to 1; an instant action gets update(1) on its first step.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return elapsed_ + kActionTimeSlack >= duration_; }
    virtual void update(float progress) = 0;
    float elapsed() const { return elapsed_; }

protected:
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }

private:
    float duration_ = 0;
    float elapsed_ = 0;
};

// Runs its actions one after another.
class Sequence : public FiniteTimeAction {
public:
    // Null entries are skipped; with no action at all the result is null.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<Retained<FiniteTimeAction>> actions_;
    std::vector<float> endTimes_;  // when each action ends, from the sequence's start
    std::size_t current_ = 0;      // first action not yet finished
    bool currentStarted_ = false;
};

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public FiniteTimeAction {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<Retained<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    Retained<FiniteTimeAction> action_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Restarts its action whenever it ends, carrying the time left over into the next round.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    Retained<FiniteTimeAction> action_;
};

// Plays an action faster (speed above 1) or slower.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    bool init(Action* action, float speed);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { action_->step(dt * speed_); }
    bool isDone() const override { return action_->isDone(); }

private:
    Retained<Action> action_;
    float speed_ = 1;
};

}  // namespace engine

#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

// Actions that take no time: each does its work once, on its first step (or when a sequence
// reaches it).

// Calls a function (an empty one is refused); the function may stop actions or change the tree,
// its target's included.
class CallFunc : public FiniteTimeAction {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float) override;

private:
    std::function<void()> function_;
};

class Show : public FiniteTimeAction {
public:
    static Show* create();
    bool init() { return true; }
    void update(float) override;
};

class Hide : public FiniteTimeAction {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float) override;
};

class ToggleVisibility : public FiniteTimeAction {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float) override;
};

// Removes the target from its parent with cleanup, which stops the target's actions, the one
// running this included; the action manager keeps the target alive until the step is over.
class RemoveSelf : public FiniteTimeAction {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float) override;
};

}  // namespace engine

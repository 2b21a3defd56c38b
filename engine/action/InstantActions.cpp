/*
 * Actions that leave their duration at 0, so the first step calls update(1) and they are done
 * straight after it.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    // An empty std::function is refused here because calling it in update() would throw.
    return static_cast<bool>(function_);
}

void CallFunc::update(float) { function_(); }

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::update(float) { target_->setVisible(true); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::update(float) { target_->setVisible(false); }

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }
// Every call flips the state, so the result depends on update() being called once per start.
void ToggleVisibility::update(float) { target_->setVisible(!target_->isVisible()); }

RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }
void RemoveSelf::update(float) { target_->removeFromParent(true); }

}  // namespace engine

#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Steps every running action once per frame, in the order the targets got their first action.
// Targets and actions are retained while they run, so an action may stop itself, remove its
// target from the tree or start other actions from inside its step.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` at once; its first step comes with the next update.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    std::size_t numberOfRunningActions(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Retained<Node> target;
        std::vector<Retained<Action>> actions;  // null where removed during an update
        bool paused = false;
        bool removed = false;
    };
    Entry* entryFor(Node* target) const;
    void removeEntryIfIdle(Node* target);
    void collectGarbage();

    std::list<Entry> entries_;
    std::unordered_map<Node*, std::list<Entry>::iterator> entryByTarget_;
    bool updating_ = false;
};

}  // namespace engine

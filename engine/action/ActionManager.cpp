/*
 * Keeps one entry per target with its running actions, and steps them while letting those same
 * actions add or remove others. Entries live in a list in order of arrival, and a map leads from a
 * target to its entry. Removal empties an action's slot at once and marks an idle entry as
 * removed, but what update() is walking stays in place until collectGarbage() runs at its end.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// The map can hold list iterators because adding or erasing other entries leaves them valid. An
// entry marked as removed is no longer in the map, so it is not found here.
ActionManager::Entry* ActionManager::entryFor(Node* target) const {
    auto found = entryByTarget_.find(target);
    return found == entryByTarget_.end() ? nullptr : &*found->second;
}

// `paused` counts only when this call creates the target's entry; a target that already has one
// keeps its present state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = entryFor(target);
    if (!entry) {
        entries_.push_back(Entry{Retained<Node>(target), {}, paused});
        entryByTarget_[target] = std::prev(entries_.end());
        entry = &entries_.back();
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->target()) return;
    Entry* entry = entryFor(action->target());
    if (!entry) return;
    for (auto& held : entry->actions) {
        if (held.get() == action) {
            Retained<Action> keep = held;
            // The slot is emptied before stop(), so calls made from there no longer find the
            // action, and `keep` holds it alive until stop() returns. The slot itself stays, since
            // erasing it would shift the indices update() is using.
            held.reset();
            action->stop();
            break;
        }
    }
    removeEntryIfIdle(entry->target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    for (auto& held : entry->actions) {
        if (held && held->tag() == tag) {
            Retained<Action> keep = held;
            held.reset();
            keep->stop();
            break;
        }
    }
    removeEntryIfIdle(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    // Keeps the target alive past the end of its entry, whose reference goes away when the entry
    // is erased below.
    Retained<Node> keepTarget = entry->target;
    for (auto& held : entry->actions) {
        if (!held) continue;
        Retained<Action> keep = held;
        held.reset();
        keep->stop();
    }
    removeEntryIfIdle(target);
}

void ActionManager::removeAllActions() {
    // Collected first because each removal can erase an entry from the list being walked.
    std::vector<Node*> targets;
    for (const Entry& entry : entries_) {
        if (!entry.removed) targets.push_back(entry.target.get());
    }
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return nullptr;
    for (const auto& held : entry->actions) {
        if (held && held->tag() == tag) return held.get();
    }
    return nullptr;
}

// Emptied slots are not counted, but the actions of a paused target are.
std::size_t ActionManager::numberOfRunningActions(Node* target) const {
    Entry* entry = entryFor(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [](const Retained<Action>& a) { return a.get() != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

void ActionManager::removeEntryIfIdle(Node* target) {
    auto found = entryByTarget_.find(target);
    if (found == entryByTarget_.end()) return;
    Entry& entry = *found->second;
    bool idle = std::none_of(entry.actions.begin(), entry.actions.end(),
                             [](const Retained<Action>& a) { return a.get() != nullptr; });
    if (!idle) return;
    entry.removed = true;
    auto position = found->second;
    // Leaving the map right away means an action added later in the same update gets a fresh entry
    // at the end of the list instead of reviving this one.
    entryByTarget_.erase(found);
    // During an update the loop still walks this entry; it is erased afterwards.
    if (!updating_) entries_.erase(position);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Targets and actions that arrive during this update get their first step next frame.
    const std::size_t targetCount = entries_.size();
    auto it = entries_.begin();
    // Counting up to the old size leaves out new entries; the iterator stays valid because the
    // list only grows while updating_ is set.
    for (std::size_t t = 0; t < targetCount; ++t, ++it) {
        Entry& entry = *it;
        if (entry.removed || entry.paused) continue;
        Retained<Node> keepTarget = entry.target;
        const std::size_t actionCount = entry.actions.size();
        for (std::size_t i = 0; i < actionCount && !entry.removed && !entry.paused; ++i) {
            // Fetched by index and held by a copy, because a step may add actions and reallocate
            // the vector, or remove this very action.
            Retained<Action> action = entry.actions[i];
            if (!action) continue;
            action->step(dt);
            // If the slot no longer holds this action, the step removed it and stop() has already
            // been called.
            if (action->isDone() && entry.actions[i].get() == action.get()) {
                entry.actions[i].reset();
                action->stop();
            }
        }
        removeEntryIfIdle(entry.target);
    }
    updating_ = false;
    collectGarbage();
}

void ActionManager::collectGarbage() {
    for (Entry& entry : entries_) {
        std::erase_if(entry.actions, [](const Retained<Action>& a) { return a.get() == nullptr; });
    }
    entries_.remove_if([](const Entry& entry) { return entry.removed; });
}

}  // namespace engine

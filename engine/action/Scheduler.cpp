/*
 * Drives two kinds of callback from update(): per-frame ones in ascending priority, then timers
 * that have come due. A target has at most one per-frame callback but any number of timers, told
 * apart by key, and a map for each kind leads from the target to its live entry. Callbacks may
 * schedule and unschedule while the lists are being walked, so during a pass removals only set
 * flags, and collectGarbage() erases the flagged entries once the pass is over.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Frame times are sums of floats: without a little slack a 0.5 s interval at 30 frames per second
// would fire one frame late.
constexpr double kTimerDueSlack = 1e-5;

// Keeps a callback's target alive while the callback may remove it from the tree.
class KeepAlive {
public:
    explicit KeepAlive(Ref* target) : target_(target) { target_->retain(); }
    ~KeepAlive() { target_->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* target_;
};

}  // namespace

// Replaces the callback the target already had. The new entry goes before the first one with a
// greater priority, so equal priorities run in the order they were scheduled: a new 0 among -1, 0,
// 5 lands between 0 and 5.
void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool paused) {
    unscheduleUpdate(target);
    auto position = std::find_if(updates_.begin(), updates_.end(),
                                 [&](const UpdateEntry& e) { return e.priority > priority; });
    auto entry = updates_.insert(position, UpdateEntry{target, priority, std::move(callback), paused});
    // An entry inserted behind the running one would otherwise be reached in this same pass; the
    // flag holds it back until collectGarbage() clears it.
    entry->scheduledThisFrame = updating_;
    updateByTarget_[target] = entry;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto found = updateByTarget_.find(target);
    if (found == updateByTarget_.end()) return;
    if (updating_) {
        // runUpdates() may be standing on this very entry, so erasing it here would break its
        // iterator.
        found->second->removed = true;
    } else {
        updates_.erase(found->second);
    }
    updateByTarget_.erase(found);
}

Scheduler::TimerTarget* Scheduler::timerTarget(Ref* target) const {
    auto found = timersByTarget_.find(target);
    return found == timersByTarget_.end() ? nullptr : found->second;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, int repeat,
                         float delay, bool paused) {
    TimerTarget* entry = timerTarget(target);
    if (!entry) {
        // The map holds plain pointers into these heap objects, which stay put when the vector
        // grows. `paused` counts only here, for a target without timers; otherwise the state of
        // the existing entry stands.
        timerTargets_.push_back(std::make_unique<TimerTarget>(TimerTarget{target, paused, {}}));
        entry = timerTargets_.back().get();
        timersByTarget_[target] = entry;
    }
    for (Timer& timer : entry->timers) {
        // A key unscheduled earlier in this pass still has its flagged timer in the vector; that
        // one is passed over and a fresh timer is added.
        if (!timer.removed && timer.key == key) {
            timer.callback = std::move(callback);
            timer.interval = interval;
            timer.repeatsLeft = repeat;
            timer.delay = delay;
            timer.started = delay <= 0;
            return;
        }
    }
    Timer timer{key, std::move(callback), interval, repeat, delay};
    timer.started = delay <= 0;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    TimerTarget* entry = timerTarget(target);
    if (!entry) return;
    for (Timer& timer : entry->timers) {
        if (timer.key == key) timer.removed = true;
    }
    if (!updating_) collectGarbage();
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const {
    TimerTarget* entry = timerTarget(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const Timer& t) { return !t.removed && t.key == key; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    unscheduleUpdate(target);
    auto found = timersByTarget_.find(target);
    if (found == timersByTarget_.end()) return;
    found->second->removed = true;
    for (Timer& timer : found->second->timers) timer.removed = true;
    timersByTarget_.erase(found);
    if (!updating_) collectGarbage();
}

void Scheduler::unscheduleAll() {
    // Unscheduling erases from both maps, so the targets are copied out first. One found in both
    // maps is listed twice, and its second turn finds nothing to do.
    std::vector<Ref*> targets;
    for (const auto& [target, entry] : updateByTarget_) targets.push_back(target);
    for (const auto& [target, entry] : timersByTarget_) targets.push_back(target);
    for (Ref* target : targets) unscheduleAllForTarget(target);
}

void Scheduler::pauseTarget(Ref* target) {
    if (auto found = updateByTarget_.find(target); found != updateByTarget_.end())
        found->second->paused = true;
    if (TimerTarget* entry = timerTarget(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (auto found = updateByTarget_.find(target); found != updateByTarget_.end())
        found->second->paused = false;
    if (TimerTarget* entry = timerTarget(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    if (auto found = updateByTarget_.find(target); found != updateByTarget_.end())
        return found->second->paused;
    if (TimerTarget* entry = timerTarget(target)) return entry->paused;
    return false;
}

void Scheduler::update(float dt) {
    updating_ = true;
    runUpdates(dt);
    runTimers(dt);
    updating_ = false;
    collectGarbage();
}

void Scheduler::runUpdates(float dt) {
    for (auto it = updates_.begin(); it != updates_.end(); ++it) {
        if (it->removed || it->paused || it->scheduledThisFrame) continue;
        KeepAlive keep(it->target);
        Callback callback = it->callback;  // the entry may be rescheduled from inside
        callback(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // Both counts are taken up front, so timers added by a timer callback wait for the next frame.
    // Those added by a per-frame callback are already counted and receive this frame's dt.
    const std::size_t targetCount = timerTargets_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        TimerTarget* entry = timerTargets_[t].get();
        const std::size_t timerCount = entry->timers.size();
        for (std::size_t i = 0; i < timerCount; ++i) {
            if (entry->removed || entry->paused) break;
            Timer& timer = entry->timers[i];
            if (timer.removed) continue;
            timer.elapsed += dt;
            // The first wait is the delay, if there is one, and later waits are the interval. With
            // delay 3, interval 1 and repeat 2 the timer fires at about 3, 4 and 5 seconds: repeat
            // counts the calls after the first, and a negative value never runs out.
            double due = timer.started ? timer.interval : timer.delay;
            if (timer.elapsed + kTimerDueSlack < due) continue;
            float elapsed = static_cast<float>(timer.elapsed);
            // All bookkeeping is done before the call, because the callback may grow the vector
            // and leave `timer` dangling. Time beyond the due moment is passed to the callback,
            // not carried into the next wait.
            timer.elapsed = 0;
            timer.started = true;
            if (timer.repeatsLeft == 0) {
                timer.removed = true;
            } else if (timer.repeatsLeft > 0) {
                --timer.repeatsLeft;
            }
            KeepAlive keep(entry->target);
            Callback callback = timer.callback;  // the vector may grow inside the call
            callback(elapsed);
        }
    }
}

void Scheduler::collectGarbage() {
    updates_.remove_if([](const UpdateEntry& e) { return e.removed; });
    for (UpdateEntry& entry : updates_) entry.scheduledThisFrame = false;
    for (auto& entry : timerTargets_) {
        std::erase_if(entry->timers, [](const Timer& t) { return t.removed; });
        // An entry already flagged has left the map, where the same target may by now have a new
        // entry; erasing by target again would lose that one.
        if (entry->timers.empty() && !entry->removed) {
            timersByTarget_.erase(entry->target);
            entry->removed = true;
        }
    }
    std::erase_if(timerTargets_, [](const std::unique_ptr<TimerTarget>& e) { return e->removed; });
}

}  // namespace engine

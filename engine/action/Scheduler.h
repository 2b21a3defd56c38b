#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// Runs the per-frame callbacks of the engine's single thread: first every per-frame update in priority
// order (lower first; equal priorities in the order scheduled), then the timers, target by target in
// the order they were first scheduled. Anything may be scheduled or unscheduled from inside a
// callback: an unscheduled callback is not called again, a new one starts on the next frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int kRepeatForever = -1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Ref* target, int priority, Callback callback, bool paused);
    void unscheduleUpdate(Ref* target);
    // `repeat` extra calls after the first (kRepeatForever: no end); the first after `delay` seconds,
    // then every `interval` seconds (0: every frame). Scheduling an existing key updates it.
    void schedule(Ref* target, const std::string& key, Callback callback, float interval, int repeat,
                  float delay, bool paused);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(Ref* target, const std::string& key) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    void update(float dt);

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        Callback callback;
        bool paused;
        bool removed = false;
        bool scheduledThisFrame = false;  // starts running on the next frame
    };
    struct Timer {
        std::string key;
        Callback callback;
        float interval;
        int repeatsLeft;  // kRepeatForever or the calls still due after the next one
        float delay;
        double elapsed = 0;
        bool started = false;  // the delay has passed
        bool removed = false;
    };
    struct TimerTarget {
        Ref* target;
        bool paused;
        std::vector<Timer> timers;
        bool removed = false;
    };

    void runUpdates(float dt);
    void runTimers(float dt);
    void collectGarbage();
    TimerTarget* timerTarget(Ref* target) const;

    std::list<UpdateEntry> updates_;
    std::unordered_map<Ref*, std::list<UpdateEntry>::iterator> updateByTarget_;
    std::vector<std::unique_ptr<TimerTarget>> timerTargets_;
    std::unordered_map<Ref*, TimerTarget*> timersByTarget_;
    bool updating_ = false;
};

}  // namespace engine

/*
 * Keeps a flat list of observers and calls the matching ones when a name is posted. Removal has
 * two stages: an entry is first marked, and marked entries are erased only while no post is
 * running, so indices stay valid during callbacks. Posts may nest; `posting_` counts them, and the
 * outermost one sweeps the list when it ends.
 */
#include "engine/core/NotificationCenter.h"

#include "engine/core/Ref.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Callback callback) {
    if (!observer || !callback) return;
    // Adding again therefore moves the observer to the end of the calling order.
    removeObserver(observer, name);
    observers_.push_back({observer, name, std::make_shared<Callback>(std::move(callback))});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    for (Observer& entry : observers_) {
        if (entry.observer == observer && entry.name == name) entry.removed = true;
    }
    collectGarbage();
}

void NotificationCenter::removeAllObservers(const void* observer) {
    for (Observer& entry : observers_) {
        if (entry.observer == observer) entry.removed = true;
    }
    collectGarbage();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    Retained<Ref> keep(object);
    ++posting_;
    // Indices, not iterators: callbacks may add observers, which land past `count`.
    const std::size_t count = observers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // A callback may grow the vector and move its entries, so the call goes through this copy.
        std::shared_ptr<Callback> callback = observers_[i].callback;
        (*callback)(object);
    }
    --posting_;
    collectGarbage();
}

void NotificationCenter::collectGarbage() {
    if (posting_ == 0) std::erase_if(observers_, [](const Observer& entry) { return entry.removed; });
}

}  // namespace engine

/*
 * Serves an event in two passes: the single-touch entries, which may take touches out of the list,
 * and then the multi-touch entries, which share what is left. Callbacks may add or remove
 * delegates in the middle of this, so removal only marks an entry and additions wait in the
 * pending lists. A depth counter tells when the outermost pass has ended, and only then are marked
 * entries erased and waiting ones merged in. Each single-touch entry keeps its own list of claimed
 * touches, which decides who hears the later phases of a touch.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Finds the first entry with a larger priority and inserts before it, so entries of equal priority
// are served in the order they were added. With priorities 0, 5, 9 in the list, a new 5 lands at
// index 2, after the old 5.
template <typename Entry>
void insertByPriority(std::vector<Entry>& entries, Entry entry) {
    auto position = std::upper_bound(entries.begin(), entries.end(), entry.priority,
                                     [](int priority, const Entry& e) { return priority < e.priority; });
    entries.insert(position, std::move(entry));
}

// Only sets the flag and leaves the entry in its slot, because a running dispatch walks these
// vectors by index.
template <typename Entry>
void markRemoved(std::vector<Entry>& entries, const void* delegate) {
    for (Entry& entry : entries) {
        if (entry.delegate == delegate) entry.removed = true;
    }
}

}  // namespace

void TouchDispatcher::addMultiTouchDelegate(MultiTouchDelegate* delegate, int priority) {
    // Adding a registered delegate again changes nothing, not even its priority. One removed
    // earlier in the same dispatch no longer counts and can be added anew.
    if (!delegate || has(delegate)) return;
    MultiEntry entry{delegate, priority};
    if (dispatching_) {
        pendingMulti_.push_back(entry);
    } else {
        insertByPriority(multi_, entry);
    }
}

void TouchDispatcher::addSingleTouchDelegate(SingleTouchDelegate* delegate, int priority,
                                             bool swallowsTouches) {
    if (!delegate || has(delegate)) return;
    SingleEntry entry{delegate, priority, swallowsTouches, {}, {}};
    // Inserting now could move the entries while dispatchSingle holds a reference to one of them,
    // or make its index serve an entry twice.
    if (dispatching_) {
        pendingSingle_.push_back(std::move(entry));
    } else {
        insertByPriority(single_, std::move(entry));
    }
}

void TouchDispatcher::remove(const void* delegate) {
    markRemoved(single_, delegate);
    markRemoved(multi_, delegate);
    // The waiting lists are searched too, so a delegate added and removed within one dispatch
    // never gets into service.
    markRemoved(pendingSingle_, delegate);
    markRemoved(pendingMulti_, delegate);
    if (!dispatching_) collectGarbage();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& e : single_) e.removed = true;
    for (auto& e : multi_) e.removed = true;
    // No callback runs while the waiting lists are walked, so these can be emptied at once even
    // during a dispatch.
    pendingSingle_.clear();
    pendingMulti_.clear();
    if (!dispatching_) collectGarbage();
}

bool TouchDispatcher::has(const void* delegate) const {
    auto live = [delegate](const auto& e) { return e.delegate == delegate && !e.removed; };
    return std::any_of(single_.begin(), single_.end(), live) ||
           std::any_of(multi_.begin(), multi_.end(), live) ||
           std::any_of(pendingSingle_.begin(), pendingSingle_.end(), live) ||
           std::any_of(pendingMulti_.begin(), pendingMulti_.end(), live);
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchList& touches) {
    if (touches.empty() || !enabled_) return;
    // The touches stay alive even if a callback drops the event's owner.
    std::vector<Retained<Touch>> keep(touches.begin(), touches.end());
    // A count rather than a flag, because a callback can start another dispatch or a takeover.
    // Only the level that brings it back to 0 may clean up.
    ++dispatching_;
    // A copy, since swallowed touches are erased from it while the caller's list stays as it was.
    TouchList remaining = touches;
    dispatchSingle(phase, remaining);
    if (!remaining.empty()) dispatchMulti(phase, remaining);
    --dispatching_;
    if (!dispatching_) collectGarbage();
}

void TouchDispatcher::dispatchSingle(TouchPhase phase, TouchList& remaining) {
    // Indices, not iterators: the vector cannot grow during a dispatch, entries are only marked.
    for (std::size_t i = 0; i < single_.size() && !remaining.empty(); ++i) {
        for (std::size_t t = 0; t < remaining.size();) {
            SingleEntry& entry = single_[i];
            // Tested again for each touch, because the callback for the previous one may have
            // removed this delegate.
            if (entry.removed) break;
            Touch* touch = remaining[t];
            bool swallowed = false;
            if (phase == TouchPhase::Began) {
                if (entry.delegate->touchBegan(touch)) {
                    SingleEntry& after = single_[i];  // same slot; the vector does not move
                    // A delegate that removes itself inside touchBegan records no claim, but its
                    // swallow setting still applies to the touch it accepted.
                    if (!after.removed) after.claimed.push_back(touch);
                    swallowed = after.swallows;
                }
            } else {
                auto claimed = std::find(entry.claimed.begin(), entry.claimed.end(), touch);
                if (claimed != entry.claimed.end()) {
                    auto taken = std::find(entry.takenOver.begin(), entry.takenOver.end(), touch);
                    swallowed = entry.swallows || taken != entry.takenOver.end();
                    // The claim is dropped before the callback runs, so the delegate no longer
                    // counts as following a touch that is over. It also means the iterators are
                    // not used after foreign code has run.
                    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                        entry.claimed.erase(claimed);
                        if (taken != entry.takenOver.end()) entry.takenOver.erase(taken);
                    }
                    switch (phase) {
                        case TouchPhase::Moved: entry.delegate->touchMoved(touch); break;
                        case TouchPhase::Ended: entry.delegate->touchEnded(touch); break;
                        case TouchPhase::Cancelled: entry.delegate->touchCancelled(touch); break;
                        case TouchPhase::Began: break;
                    }
                }
            }
            if (swallowed) {
                // Erasing moves the next touch into index t, so t advances only when nothing was
                // erased.
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(t));
            } else {
                ++t;
            }
        }
    }
}

void TouchDispatcher::dispatchMulti(TouchPhase phase, const TouchList& touches) {
    for (std::size_t i = 0; i < multi_.size(); ++i) {
        // Catches entries removed by a callback earlier in this same loop.
        if (multi_[i].removed) continue;
        MultiTouchDelegate* delegate = multi_[i].delegate;
        switch (phase) {
            case TouchPhase::Began: delegate->touchesBegan(touches); break;
            case TouchPhase::Moved: delegate->touchesMoved(touches); break;
            case TouchPhase::Ended: delegate->touchesEnded(touches); break;
            case TouchPhase::Cancelled: delegate->touchesCancelled(touches); break;
        }
    }
}

bool TouchDispatcher::isClaimedByAnother(const SingleTouchDelegate* delegate, const Touch* touch) const {
    // While a Began event is being served, this finds only claims made so far; delegates later in
    // the order have not been offered the touch yet.
    return std::any_of(single_.begin(), single_.end(), [delegate, touch](const SingleEntry& entry) {
        return entry.delegate != delegate && !entry.removed &&
               std::find(entry.claimed.begin(), entry.claimed.end(), touch) != entry.claimed.end();
    });
}

void TouchDispatcher::takeOverTouch(SingleTouchDelegate* keeper, Touch* touch) {
    SingleEntry* keeperEntry = nullptr;
    for (SingleEntry& entry : single_) {
        if (entry.delegate == keeper && !entry.removed &&
            std::find(entry.claimed.begin(), entry.claimed.end(), touch) != entry.claimed.end()) {
            keeperEntry = &entry;
        }
    }
    // A keeper without a live claim on the touch changes nothing and cancels nobody.
    if (!keeperEntry) return;
    if (std::find(keeperEntry->takenOver.begin(), keeperEntry->takenOver.end(), touch) ==
        keeperEntry->takenOver.end()) {
        keeperEntry->takenOver.push_back(touch);
    }
    Retained<Touch> keep(touch);
    // Keeps removals and additions made by the cancel callbacks from shifting the entries under
    // the loop, even when no dispatch is running.
    ++dispatching_;
    for (std::size_t i = 0; i < single_.size(); ++i) {
        SingleEntry& entry = single_[i];
        if (entry.delegate == keeper || entry.removed) continue;
        auto claimed = std::find(entry.claimed.begin(), entry.claimed.end(), touch);
        if (claimed == entry.claimed.end()) continue;
        // Removed before the callback, so later phases of the touch pass this delegate by.
        entry.claimed.erase(claimed);
        entry.delegate->touchCancelled(touch);
    }
    const TouchList cancelled{touch};
    // Multi-touch entries record no claims, so each live one is told of the cancellation.
    dispatchMulti(TouchPhase::Cancelled, cancelled);
    --dispatching_;
    if (!dispatching_) collectGarbage();
}

// Called only at depth 0, since it shifts entries. Waiting entries are merged in the order they
// were added, which keeps that order among equal priorities.
void TouchDispatcher::collectGarbage() {
    std::erase_if(single_, [](const SingleEntry& e) { return e.removed; });
    std::erase_if(multi_, [](const MultiEntry& e) { return e.removed; });
    for (auto& entry : pendingSingle_) {
        if (!entry.removed) insertByPriority(single_, std::move(entry));
    }
    for (auto& entry : pendingMulti_) {
        if (!entry.removed) insertByPriority(multi_, entry);
    }
    pendingSingle_.clear();
    pendingMulti_.clear();
}

}  // namespace engine

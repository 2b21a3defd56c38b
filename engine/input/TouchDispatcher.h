#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Hands the touches of each event to the delegates, lower priority values first. Single-touch
// delegates are served first; a touch one of them claims with swallowing reaches nobody else.
// Delegates may be added or removed while a dispatch runs: a removed one gets nothing more, an
// added one takes part from the next event on.
class TouchDispatcher {
public:
    void addMultiTouchDelegate(MultiTouchDelegate* delegate, int priority);
    void addSingleTouchDelegate(SingleTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(MultiTouchDelegate* delegate) { remove(delegate); }
    void removeDelegate(SingleTouchDelegate* delegate) { remove(delegate); }
    void removeAllDelegates();
    bool hasDelegate(const MultiTouchDelegate* delegate) const { return has(delegate); }
    bool hasDelegate(const SingleTouchDelegate* delegate) const { return has(delegate); }

    // While disabled (during scene transitions) events are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // `touches` are the fingers that changed in this event.
    void dispatch(TouchPhase phase, const TouchList& touches);

    // Gives a touch that `keeper` has claimed to it alone: every other delegate that follows the
    // touch is told it was cancelled, and from now on the keeper swallows it. A scroll view does
    // this once a finger starts to scroll, so a button pressed under the finger is not activated.
    void takeOverTouch(SingleTouchDelegate* keeper, Touch* touch);
    // True when a single-touch delegate other than `delegate` follows the touch.
    bool isClaimedByAnother(const SingleTouchDelegate* delegate, const Touch* touch) const;

private:
    struct SingleEntry {
        SingleTouchDelegate* delegate;
        int priority;
        bool swallows;
        std::vector<Touch*> claimed;
        std::vector<Touch*> takenOver;  // claimed touches swallowed whatever `swallows` says
        bool removed = false;
    };
    struct MultiEntry {
        MultiTouchDelegate* delegate;
        int priority;
        bool removed = false;
    };

    // Both kinds are matched by address; a class that is both kinds passes the right base.
    void remove(const void* delegate);
    bool has(const void* delegate) const;
    void dispatchSingle(TouchPhase phase, TouchList& remaining);
    void dispatchMulti(TouchPhase phase, const TouchList& touches);
    void collectGarbage();

    std::vector<SingleEntry> single_;
    std::vector<MultiEntry> multi_;
    std::vector<SingleEntry> pendingSingle_;
    std::vector<MultiEntry> pendingMulti_;
    int dispatching_ = 0;
    bool enabled_ = true;
};

}  // namespace engine

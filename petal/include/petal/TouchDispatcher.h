#pragma once

#include <vector>

#include "petal/Touch.h"
#include "petal/TouchDelegates.h"

namespace petal {

// Hands touches to the registered handlers.
//
// Targeted handlers run first, lowest priority value first (ties: first registered first), then
// all-at-once handlers in the same order with the touches no targeted handler swallowed. A
// targeted handler that returns true from touchBegan claims the touch: its later moves, end or
// cancel go to that handler; when it also swallows, no later handler sees the touch at all.
// Handlers may be added or removed (including themselves) while a touch is being dispatched;
// a removed handler gets nothing more, an added one starts with the next event. A handler that is
// a Ref is retained while it is being called. With dispatching off (the director turns it off
// during transitions) touches are dropped; claims made before are kept.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a handler that is already registered changes nothing.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void removeDelegate(TargetedTouchDelegate* delegate);
    void removeDelegate(StandardTouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(TargetedTouchDelegate* delegate, int priority);
    bool isRegistered(const TargetedTouchDelegate* delegate) const;
    bool isRegistered(const StandardTouchDelegate* delegate) const;
    std::size_t delegateCount() const;

    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void touchesBegan(const TouchSet& touches);
    void touchesMoved(const TouchSet& touches);
    void touchesEnded(const TouchSet& touches);
    void touchesCancelled(const TouchSet& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Targeted {
        TargetedTouchDelegate* delegate;
        int priority;
        bool swallows;
        bool removed;
        unsigned order;
        std::vector<Touch*> claimed;
    };
    struct Standard {
        StandardTouchDelegate* delegate;
        int priority;
        bool removed;
        unsigned order;
    };

    void dispatch(const TouchSet& touches, Phase phase);
    void dispatchTargeted(TouchSet& remaining, Phase phase);
    void dispatchStandard(const TouchSet& touches, Phase phase);
    void sortHandlers();
    void purgeRemoved();

    std::vector<Targeted> targeted_;
    std::vector<Standard> standard_;
    unsigned nextOrder_ = 0;
    int dispatching_ = 0;
    bool dispatchEvents_ = true;
};

}  // namespace petal

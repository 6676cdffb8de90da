/*
 * Routes touch events to registered delegates in priority order. An event goes first to targeted
 * delegates, one touch at a time, then to standard delegates, which get the touches left over as a
 * set. A targeted delegate claims a touch by returning true from touchBegan and then gets that
 * touch's moves and its end or cancel; a swallowing one also hides it from the handlers after it.
 * Delegates may register or unregister during a call: dispatching_ counts the events in progress,
 * and sorting and erasing wait until it is back at zero.
 */
#include "petal/TouchDispatcher.h"

#include <algorithm>

#include "petal/RefPtr.h"

namespace petal {

namespace {

// Retains a delegate that is also a Ref for the duration of its call.
class KeepAlive {
public:
    // A delegate that is not a Ref gives a null ref_ and is not retained, so its owner must keep
    // it valid while it is called.
    template <class Delegate>
    explicit KeepAlive(Delegate* delegate) : ref_(dynamic_cast<Ref*>(delegate)) {}

private:
    RefPtr<Ref> ref_;
};

template <class Entry>
bool byPriority(const Entry& a, const Entry& b) {
    // Lower numbers go first and equal priorities keep registration order: (-1, order 5) comes
    // before (0, order 2), which comes before (0, order 3).
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
}

}  // namespace

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    // Null and duplicates are ignored; a duplicate keeps its first priority and swallow setting.
    // An entry marked removed does not count, so a delegate can be removed and added again within
    // one event.
    if (!delegate || isRegistered(delegate))
        return;
    targeted_.push_back({delegate, priority, swallowsTouches, false, nextOrder_++, {}});
    sortHandlers();
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || isRegistered(delegate))
        return;
    standard_.push_back({delegate, priority, false, nextOrder_++});
    sortHandlers();
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    // The entry is only marked here, as dispatch may be walking the list by index; purgeRemoved
    // erases it at once when no event is in progress.
    for (Targeted& entry : targeted_) {
        if (entry.delegate == delegate)
            entry.removed = true;
    }
    purgeRemoved();
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    for (Standard& entry : standard_) {
        if (entry.delegate == delegate)
            entry.removed = true;
    }
    purgeRemoved();
}

void TouchDispatcher::removeAllDelegates() {
    for (Targeted& entry : targeted_)
        entry.removed = true;
    for (Standard& entry : standard_)
        entry.removed = true;
    purgeRemoved();
}

void TouchDispatcher::setPriority(TargetedTouchDelegate* delegate, int priority) {
    for (Targeted& entry : targeted_) {
        if (entry.delegate == delegate && !entry.removed)
            entry.priority = priority;
    }
    // During an event the new priority is stored but changes the order only once dispatch ends,
    // when purgeRemoved sorts again.
    sortHandlers();
}

bool TouchDispatcher::isRegistered(const TargetedTouchDelegate* delegate) const {
    return std::any_of(targeted_.begin(), targeted_.end(), [delegate](const Targeted& entry) {
        return entry.delegate == delegate && !entry.removed;
    });
}

bool TouchDispatcher::isRegistered(const StandardTouchDelegate* delegate) const {
    return std::any_of(standard_.begin(), standard_.end(), [delegate](const Standard& entry) {
        return entry.delegate == delegate && !entry.removed;
    });
}

std::size_t TouchDispatcher::delegateCount() const {
    auto live = [](const auto& entry) { return !entry.removed; };
    return static_cast<std::size_t>(std::count_if(targeted_.begin(), targeted_.end(), live) +
                                    std::count_if(standard_.begin(), standard_.end(), live));
}

void TouchDispatcher::touchesBegan(const TouchSet& touches) {
    dispatch(touches, Phase::Began);
}

void TouchDispatcher::touchesMoved(const TouchSet& touches) {
    dispatch(touches, Phase::Moved);
}

void TouchDispatcher::touchesEnded(const TouchSet& touches) {
    dispatch(touches, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(const TouchSet& touches) {
    dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const TouchSet& touches, Phase phase) {
    bool finishing = phase == Phase::Ended || phase == Phase::Cancelled;
    if (!dispatchEvents_ || touches.empty()) {
        // A touch that ends while dispatching is off leaves no stale claim behind.
        if (finishing) {
            for (Targeted& entry : targeted_) {
                for (Touch* touch : touches)
                    entry.claimed.erase(
                        std::remove(entry.claimed.begin(), entry.claimed.end(), touch),
                        entry.claimed.end());
            }
        }
        return;
    }
    // The touches stay alive while handlers run, whatever they do to the view's list.
    const std::vector<RefPtr<Touch>> keep(touches.begin(), touches.end());
    // A counter, because a handler may cause another dispatch; only the outermost one gets back to
    // zero and purges.
    ++dispatching_;
    TouchSet remaining = touches;
    dispatchTargeted(remaining, phase);
    if (!remaining.empty())
        dispatchStandard(remaining, phase);
    --dispatching_;
    purgeRemoved();
}

void TouchDispatcher::dispatchTargeted(TouchSet& remaining, Phase phase) {
    // Handlers added meanwhile start with the next event.
    std::size_t count = targeted_.size();
    for (std::size_t i = 0; i < count && !remaining.empty(); ++i) {
        for (std::size_t t = 0; t < remaining.size();) {
            // Checked before each touch because the delegate may have been removed while handling
            // the previous one.
            if (targeted_[i].removed)
                break;
            Touch* touch = remaining[t];
            TargetedTouchDelegate* delegate = targeted_[i].delegate;
            bool swallows = targeted_[i].swallows;
            auto& claimed = targeted_[i].claimed;
            auto claim = std::find(claimed.begin(), claimed.end(), touch);
            bool isClaimed = claim != claimed.end();
            bool taken = false;
            KeepAlive keep(delegate);
            if (phase == Phase::Began) {
                if (delegate->touchBegan(touch)) {
                    taken = true;
                    // touchBegan may add delegates and reallocate targeted_, so the entry is
                    // looked up again by index and the earlier claimed reference is not used.
                    if (!targeted_[i].removed)
                        targeted_[i].claimed.push_back(touch);
                }
            } else if (isClaimed) {
                taken = true;
                // The claim is erased before the callback for the same reason: the iterator may
                // not survive it.
                if (phase != Phase::Moved)
                    claimed.erase(claim);
                if (phase == Phase::Moved)
                    delegate->touchMoved(touch);
                else if (phase == Phase::Ended)
                    delegate->touchEnded(touch);
                else
                    delegate->touchCancelled(touch);
            }
            // Erasing shifts the next touch into slot t, so t stays put: with A and B left and A
            // swallowed, B becomes remaining[0] and is handled next.
            if (taken && swallows)
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(t));
            else
                ++t;
        }
    }
}

void TouchDispatcher::dispatchStandard(const TouchSet& touches, Phase phase) {
    std::size_t count = standard_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Standard delegates added during the loop lie beyond count, and removed ones are still in
        // the list but skipped.
        if (standard_[i].removed)
            continue;
        StandardTouchDelegate* delegate = standard_[i].delegate;
        KeepAlive keep(delegate);
        switch (phase) {
            case Phase::Began:
                delegate->touchesBegan(touches);
                break;
            case Phase::Moved:
                delegate->touchesMoved(touches);
                break;
            case Phase::Ended:
                delegate->touchesEnded(touches);
                break;
            case Phase::Cancelled:
                delegate->touchesCancelled(touches);
                break;
        }
    }
}

void TouchDispatcher::sortHandlers() {
    // Moving entries now would break the indices held by the running loops; dispatch sorts through
    // purgeRemoved when it ends.
    if (dispatching_ > 0)
        return;
    std::stable_sort(targeted_.begin(), targeted_.end(), byPriority<Targeted>);
    std::stable_sort(standard_.begin(), standard_.end(), byPriority<Standard>);
}

void TouchDispatcher::purgeRemoved() {
    if (dispatching_ > 0)
        return;
    targeted_.erase(std::remove_if(targeted_.begin(), targeted_.end(),
                                   [](const Targeted& entry) { return entry.removed; }),
                    targeted_.end());
    standard_.erase(std::remove_if(standard_.begin(), standard_.end(),
                                   [](const Standard& entry) { return entry.removed; }),
                    standard_.end());
    sortHandlers();
}

}  // namespace petal

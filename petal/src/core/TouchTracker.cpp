/*
 * Turns platform touch points into Touch objects that keep their identity from begin to end, and
 * passes them to the dispatcher. touches_ holds a touch while it is down, and collect updates its
 * position before deliver sends the event.
 */
#include "core/TouchTracker.h"

#include "petal/TouchDispatcher.h"

namespace petal {

TouchSet TouchTracker::collect(const PlatformEvent& event, float viewHeight) {
    TouchSet touches;
    for (const TouchPoint& point : event.touches) {
        auto found = touches_.find(point.id);
        if (event.kind == PlatformEvent::Kind::TouchesBegan) {
            // Entries are added as the loop runs, so an id repeated within one begin event is
            // dropped too.
            if (found != touches_.end())
                continue;  // already down
            auto* touch = new Touch();
            touch->init(point.id, point.locationInView, viewHeight);
            // adopt takes over the reference that new gave, so no release is needed here.
            touches_.emplace(point.id, RefPtr<Touch>::adopt(touch));
            touches.push_back(touch);
        } else if (found != touches_.end()) {
            found->second->moveTo(point.locationInView);
            touches.push_back(found->second);
        }
    }
    return touches;
}

void TouchTracker::deliver(const PlatformEvent& event, float viewHeight,
                           TouchDispatcher& dispatcher) {
    TouchSet touches = collect(event, viewHeight);
    if (touches.empty())
        return;
    switch (event.kind) {
        case PlatformEvent::Kind::TouchesBegan:
            dispatcher.touchesBegan(touches);
            break;
        case PlatformEvent::Kind::TouchesMoved:
            dispatcher.touchesMoved(touches);
            break;
        case PlatformEvent::Kind::TouchesEnded:
            dispatcher.touchesEnded(touches);
            break;
        case PlatformEvent::Kind::TouchesCancelled:
            dispatcher.touchesCancelled(touches);
            break;
        default:
            return;
    }
    // Forgotten only after the dispatch, so that delegates still get a touch that exists.
    if (event.kind == PlatformEvent::Kind::TouchesEnded ||
        event.kind == PlatformEvent::Kind::TouchesCancelled) {
        for (Touch* touch : touches)
            touches_.erase(touch->getID());
    }
}

}  // namespace petal

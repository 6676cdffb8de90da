#pragma once

#include <cstddef>
#include <map>

#include "petal/PlatformEvent.h"
#include "petal/RefPtr.h"
#include "petal/Touch.h"

namespace petal {

class TouchDispatcher;

// The touches down, made from the platform's touch points and handed to the dispatcher. A
// touch begins once (a second begin for an id down is dropped), moves and ends only when it is
// down, and is forgotten when it ends or is cancelled.
class TouchTracker {
public:
    // Delivers a touch event; `viewHeight` turns view pixels into world coordinates.
    void deliver(const PlatformEvent& event, float viewHeight, TouchDispatcher& dispatcher);
    std::size_t activeCount() const { return touches_.size(); }
    void clear() { touches_.clear(); }

private:
    TouchSet collect(const PlatformEvent& event, float viewHeight);

    std::map<int, RefPtr<Touch>> touches_;
};

}  // namespace petal

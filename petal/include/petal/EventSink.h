#pragma once

#include "petal/PlatformEvent.h"

namespace petal {

// Where a platform delivers its events. The core installs one (the director) on the view; the
// platform only calls it, and knows nothing of what is behind it. Rendering thread only.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void handleEvent(const PlatformEvent& event) = 0;
};

}  // namespace petal

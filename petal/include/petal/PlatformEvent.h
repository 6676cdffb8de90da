#pragma once

#include <vector>

#include "petal/Geometry.h"
#include "petal/KeypadKey.h"

namespace petal {

// One finger (or the mouse) in an input event: its id and where it is, in view pixels with the
// origin top-left.
struct TouchPoint {
    int id = 0;
    Point locationInView;
};

// What a platform hands up to the core, as plain data: touches beginning, moving, ending or
// cancelled (several at once), a key, or the touches down forgotten without telling anyone
// (between tests, or when the surface goes).
struct PlatformEvent {
    enum class Kind {
        TouchesBegan,
        TouchesMoved,
        TouchesEnded,
        TouchesCancelled,
        TouchesReset,
        Key
    };

    Kind kind = Kind::Key;
    std::vector<TouchPoint> touches;
    KeypadKey key = KeypadKey::Back;
};

}  // namespace petal

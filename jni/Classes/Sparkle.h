#pragma once

#include "petal/Geometry.h"

namespace petal {
class Node;
class RepeatForever;
class Sprite;
}  // namespace petal

// The twinkling star the menus and the end scene put on their buttons and backgrounds. It
// twinkles forever: three blinks in 1 s, shrinks away in 0.1 s, stays away for its hold time,
// and grows back to 0.7 in 0.1 s.
class Sparkle {
public:
    static constexpr const char* kPicture = "5_Endscreen/camera_splash_animation.png";
    static constexpr int kZOrder = 10;

    // Adds a twinkling sparkle to `parent` at `position` (in the parent's frame), z-order 10.
    static petal::Sprite* addTo(petal::Node* parent, const petal::Point& position,
                                float holdSeconds);
    // The endless twinkle of a sparkle standing at `position`.
    static petal::RepeatForever* twinkle(const petal::Point& position, float holdSeconds);
};

/*
 * Converts float colours to bytes, holding each component to the range 0 to 1 first; 0.5 becomes
 * 127.5 and rounds to 128.
 */
#include "petal/Color.h"

#include <algorithm>
#include <cmath>

namespace petal {

namespace {
std::uint8_t toByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.f, 1.f) * 255.f));
}
}  // namespace

Color4B Color4F::toColor4B() const {
    return Color4B(toByte(r), toByte(g), toByte(b), toByte(a));
}

}  // namespace petal

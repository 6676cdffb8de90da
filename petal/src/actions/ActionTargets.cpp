/*
 * Looks up a node's opacity interface at run time and converts floats to opacity bytes, clamping
 * before the cast so 260 gives 255.
 */
#include "actions/ActionTargets.h"

#include <algorithm>
#include <cmath>

#include "petal/Node.h"
#include "petal/RGBAProtocol.h"

namespace petal {

RGBAProtocol* rgbaOf(Node* node) {
    return dynamic_cast<RGBAProtocol*>(node);
}

std::uint8_t toOpacity(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

}  // namespace petal

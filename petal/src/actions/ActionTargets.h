#pragma once

#include <cstdint>

namespace petal {

class Node;
class RGBAProtocol;

// The node's opacity interface, or null when it has none.
RGBAProtocol* rgbaOf(Node* node);
// Rounds to the nearest opacity and keeps it in 0-255 (eased progress may overshoot).
std::uint8_t toOpacity(float value);

}  // namespace petal

#pragma once

#include <cstdint>

#include "petal/Color.h"

namespace petal {

// Implemented by nodes that have an opacity and a tint (sprites, coloured layers, labels, menu
// items, progress bars). Opacity 0 is invisible, 255 opaque; the colour multiplies the pixels.
class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual void setOpacity(std::uint8_t opacity) = 0;
    virtual std::uint8_t getOpacity() const = 0;
    virtual void setColor(const Color3B& color) = 0;
    virtual const Color3B& getColor() const = 0;
};

}  // namespace petal

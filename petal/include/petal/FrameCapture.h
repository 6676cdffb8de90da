#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "petal/Color.h"

namespace petal {

// A frame read back from the renderer: RGBA rows from the top of the window down.
struct FrameCapture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // The pixel at world coordinates (x right, y up from the bottom row); transparent black
    // outside the frame.
    Color4B pixelAtWorld(int x, int y) const;
    // The pixel at view coordinates (y down from the top row).
    Color4B pixelAtView(int x, int y) const;
    bool savePNG(const std::string& path) const;
};

}  // namespace petal

/*
 * Reads single pixels of a captured RGBA frame and saves it as a PNG, writing nothing when the
 * encoding fails.
 */
#include "petal/FrameCapture.h"

#include "petal/AtomicFile.h"
#include "petal/ImageCodec.h"

namespace petal {

Color4B FrameCapture::pixelAtView(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || rgba.empty())
        return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

// World y runs upwards: with height 100, y 0 reads row 99, and y 100 gives row -1, so transparent
// black.
Color4B FrameCapture::pixelAtWorld(int x, int y) const {
    return pixelAtView(x, height - 1 - y);
}

bool FrameCapture::savePNG(const std::string& path) const {
    if (rgba.empty())
        return false;
    std::vector<std::uint8_t> png;
    std::string error;
    return encodePNG(rgba.data(), width, height, true, png, error) &&
           AtomicFile::writeBytes(path, png.data(), png.size(), 0644);
}

}  // namespace petal

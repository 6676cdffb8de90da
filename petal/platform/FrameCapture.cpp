#include "petal/FrameCapture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace petal {

Color4B FrameCapture::pixelAtView(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || rgba.empty())
        return Color4B(0, 0, 0, 0);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

Color4B FrameCapture::pixelAtWorld(int x, int y) const {
    return pixelAtView(x, height - 1 - y);
}

bool FrameCapture::savePNG(const std::string& path) const {
    if (rgba.empty())
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace petal

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "petal/Image.h"

namespace petal {

// The picture codecs a platform provides to Image: libpng, and SDL_image with libtiff for JPEG and
// TIFF (a module loaded by the first such picture on the desktop).
namespace imagecodec {

struct Decoded {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<std::uint8_t> rgba;
};

// Decodes with the decoder of `format` only (never guessing another) a picture whose header
// declared `width` × `height`; on failure `error` says why.
bool decode(Image::Format format, const std::uint8_t* data, std::size_t size, int width, int height,
            Decoded& out, std::string& error);

}  // namespace imagecodec

// Encodes width × height RGBA pixels (rows from the top) as PNG bytes, RGB when `withAlpha` is
// false. On failure `error` says why.
bool encodePNG(const std::uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<std::uint8_t>& png, std::string& error);

}  // namespace petal

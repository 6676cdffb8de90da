#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "petal/Image.h"

namespace petal {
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
}  // namespace petal

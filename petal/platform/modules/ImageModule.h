#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "petal/Image.h"
#include "petal/ImageCodec.h"

namespace petal {

// The image module's one entry, "petalDecodeImage": decodes a JPEG or TIFF picture to 8-bit
// RGBA; false with the reason in `error`. The module links no Petal, so it loads alike beside
// libpetal and beside a library that holds Petal privately.
using DecodeImage = bool (*)(Image::Format format, const std::uint8_t* data, std::size_t size,
                             imagecodec::Decoded& out, std::string& error);

}  // namespace petal

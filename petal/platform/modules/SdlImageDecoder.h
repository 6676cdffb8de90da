#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "petal/Image.h"
#include "petal/ImageCodec.h"

namespace petal {

// Decodes a JPEG or TIFF picture to 8-bit RGBA with SDL_image (libjpeg, libtiff); any other
// format is refused. libtiff's warnings are dropped, so an odd file cannot fill the log. Safe on
// any thread. On failure `error` says why.
bool decodeWithSdlImage(Image::Format format, const std::uint8_t* data, std::size_t size,
                        imagecodec::Decoded& out, std::string& error);

}  // namespace petal

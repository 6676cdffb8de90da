#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "petal/Image.h"
#include "petal/ImageCodec.h"

namespace petal {

// Decodes a JPEG or TIFF picture with the platform's SDL_image decoder: on the desktop it is a
// module (libpetal-sdl-image.so) loaded by the first such picture, so that its libraries are not
// bound before a program's main; without the module every such decode fails, saying so in
// `error`. The web build has the decoder built in.
bool decodeJPEGOrTIFF(Image::Format format, const std::uint8_t* data, std::size_t size,
                      imagecodec::Decoded& out, std::string& error);

}  // namespace petal

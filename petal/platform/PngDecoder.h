#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "petal/ImageCodec.h"

namespace petal {

// Decodes a PNG to 8-bit RGBA with libpng, whose every error and warning this decoder handles:
// input cut short, a bad checksum of a critical chunk or more than a few warnings end the decode
// at once with the reason in `error`, so malformed input costs time and output in proportion to
// its size. The picture must be `width` × `height` (as its header was checked): any other size is
// refused before pixels are allocated.
bool decodePNG(const std::uint8_t* data, std::size_t size, int width, int height,
               imagecodec::Decoded& out, std::string& error);

}  // namespace petal

#pragma once

#include <cstddef>
#include <cstdint>

#include "petal/Image.h"

namespace petal {

// Reads the width and height that a PNG, JPEG or TIFF header declares, without decoding any
// pixel; false when the header is malformed or cut short.
bool readImageDimensions(Image::Format format, const std::uint8_t* data, std::size_t size,
                         int& width, int& height);

}  // namespace petal

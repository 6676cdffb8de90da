#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace petal {

// Encodes width × height RGBA pixels (rows from the top) as PNG bytes, RGB when `withAlpha` is
// false. On failure `error` says why.
bool encodePNG(const std::uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<std::uint8_t>& png, std::string& error);

}  // namespace petal

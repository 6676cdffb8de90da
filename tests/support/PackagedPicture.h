#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace petal::test {

// A picture of the game's Images/ folder decoded to RGBA, rows from the top; empty (width 0)
// when the file is missing or does not decode. The art tests measure the pictures through it.
struct PackagedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

PackagedPicture readPackagedPicture(const std::string& pathUnderImages);

}  // namespace petal::test

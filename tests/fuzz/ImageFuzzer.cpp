// Pictures as the game loads them: the checked entry with the game's limits, then the decoders.
#include <cstdint>
#include <cstdlib>

#include "petal/Image.h"
#include "petal/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    petal::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    petal::Image image;
    if (!image.initWithImageData(data, size)) {
        if (!image.getData().empty()) {
            std::abort();  // a refused picture keeps no pixels
        }
        return 0;
    }
    int width = 0, height = 0;
    if (!petal::Image::readDimensions(data, size, width, height) || width != image.getWidth() ||
        height != image.getHeight() ||
        image.getData().size() != static_cast<std::size_t>(width) * height * 4) {
        std::abort();  // decoded pixels are exactly what the checked header declared
    }
    return 0;
}

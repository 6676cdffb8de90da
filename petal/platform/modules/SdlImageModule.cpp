// The module of the desktop's JPEG and TIFF decoding: SDL_image, libjpeg and libtiff with its
// codecs load with it, when the first such picture is decoded.
#include "ImageModule.h"
#include "SdlImageDecoder.h"

extern "C" __attribute__((visibility("default"))) bool petalDecodeImage(
    petal::Image::Format format, const std::uint8_t* data, std::size_t size,
    petal::imagecodec::Decoded& out, std::string& error) {
    return petal::decodeWithSdlImage(format, data, size, out, error);
}

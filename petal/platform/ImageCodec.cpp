/*
 * Sends PNG pictures to the libpng decoder and other formats to the JPEG and TIFF one; only the
 * former receives the expected size.
 */
#include "petal/ImageCodec.h"

#include "JpegTiffDecoder.h"
#include "PngDecoder.h"

namespace petal {
namespace imagecodec {

bool decode(Image::Format format, const std::uint8_t* data, std::size_t size, int width, int height,
            Decoded& out, std::string& error) {
    if (format == Image::Format::PNG) {
        return decodePNG(data, size, width, height, out, error);
    }
    return decodeJPEGOrTIFF(format, data, size, out, error);
}

}  // namespace imagecodec
}  // namespace petal

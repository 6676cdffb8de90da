#include "FetchHttpTransport.h"
#include "JpegTiffDecoder.h"
#include "SdlAudioDevice.h"
#include "SdlImageDecoder.h"
#include "petal/Log.h"
#include "petal/Platform.h"
#include "petal/RegularFile.h"

namespace petal {

// The web platform: SDL_mixer's audio and SDL_image's JPEG and TIFF decoders, as on the desktop
// but built in, and the browser's fetch for HTTP.
std::unique_ptr<AudioDevice> createAudioDevice() {
    static const AudioModuleServices services{&logWarn, &RegularFile::read};
    return std::make_unique<SdlAudioDevice>(services);
}

std::unique_ptr<HttpTransport> createHttpTransport() {
    return std::make_unique<FetchHttpTransport>();
}

bool decodeJPEGOrTIFF(Image::Format format, const std::uint8_t* data, std::size_t size,
                      imagecodec::Decoded& out, std::string& error) {
    return decodeWithSdlImage(format, data, size, out, error);
}

}  // namespace petal

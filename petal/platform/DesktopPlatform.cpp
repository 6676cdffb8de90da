#include "petal/Platform.h"

#include "JpegTiffDecoder.h"
#include "PlatformModule.h"
#include "UnavailableHttpTransport.h"
#include "modules/AudioModule.h"
#include "modules/ImageModule.h"
#include "petal/AudioDevice.h"
#include "petal/Log.h"
#include "petal/RegularFile.h"

namespace petal {

namespace {

const char* const kAudioModule = "libpetal-sdl-audio.so";
const char* const kHttpModule = "libpetal-curl-http.so";
const char* const kImageModule = "libpetal-sdl-image.so";

}  // namespace

// The desktop platform: SDL_mixer's audio, libcurl's HTTP and SDL_image's JPEG and TIFF decoders,
// each a module loaded when it is first needed. Without its module there is no audio, HTTP fails
// every request and every JPEG or TIFF is refused.
std::unique_ptr<AudioDevice> createAudioDevice() {
    static const AudioModuleServices services{&logWarn, &RegularFile::read};
    auto create = reinterpret_cast<CreateAudioDevice>(
        PlatformModule::symbol(kAudioModule, "petalCreateAudioDevice"));
    return std::unique_ptr<AudioDevice>(create != nullptr ? create(&services) : nullptr);
}

std::unique_ptr<HttpTransport> createHttpTransport() {
    using Create = HttpTransport* (*)();
    auto create =
        reinterpret_cast<Create>(PlatformModule::symbol(kHttpModule, "petalCreateHttpTransport"));
    if (create == nullptr)
        return std::make_unique<UnavailableHttpTransport>(std::string("no HTTP: ") + kHttpModule +
                                                          " cannot be loaded");
    return std::unique_ptr<HttpTransport>(create());
}

bool decodeJPEGOrTIFF(Image::Format format, const std::uint8_t* data, std::size_t size,
                      imagecodec::Decoded& out, std::string& error) {
    static const auto decode =
        reinterpret_cast<DecodeImage>(PlatformModule::symbol(kImageModule, "petalDecodeImage"));
    if (decode == nullptr) {
        error = std::string("no decoder: ") + kImageModule + " cannot be loaded";
        return false;
    }
    return decode(format, data, size, out, error);
}

}  // namespace petal

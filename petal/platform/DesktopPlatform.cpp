#include "petal/Platform.h"

#include "CurlHttpTransport.h"
#include "SdlAudioDevice.h"

namespace petal {

// The desktop platform: SDL_mixer's audio and libcurl's HTTP.
std::unique_ptr<AudioDevice> createAudioDevice() {
    return std::make_unique<SdlAudioDevice>();
}

std::unique_ptr<HttpTransport> createHttpTransport() {
    return std::make_unique<CurlHttpTransport>();
}

}  // namespace petal

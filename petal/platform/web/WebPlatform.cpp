#include "FetchHttpTransport.h"
#include "SdlAudioDevice.h"
#include "petal/Platform.h"

namespace petal {

// The web platform: SDL_mixer's audio, as on the desktop, and the browser's fetch for HTTP.
std::unique_ptr<AudioDevice> createAudioDevice() {
    return std::make_unique<SdlAudioDevice>();
}

std::unique_ptr<HttpTransport> createHttpTransport() {
    return std::make_unique<FetchHttpTransport>();
}

}  // namespace petal

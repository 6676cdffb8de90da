#include "FetchHttpTransport.h"
#include "SdlAudioDevice.h"
#include "petal/Log.h"
#include "petal/Platform.h"
#include "petal/RegularFile.h"

namespace petal {

// The web platform: SDL_mixer's audio, as on the desktop but built in, and the browser's fetch
// for HTTP.
std::unique_ptr<AudioDevice> createAudioDevice() {
    static const AudioModuleServices services{&logWarn, &RegularFile::read};
    return std::make_unique<SdlAudioDevice>(services);
}

std::unique_ptr<HttpTransport> createHttpTransport() {
    return std::make_unique<FetchHttpTransport>();
}

}  // namespace petal

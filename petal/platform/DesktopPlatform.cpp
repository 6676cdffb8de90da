#include "petal/Platform.h"

#include "PlatformModule.h"
#include "UnavailableHttpTransport.h"
#include "modules/AudioModule.h"
#include "petal/AudioDevice.h"
#include "petal/Log.h"
#include "petal/RegularFile.h"

namespace petal {

namespace {

const char* const kAudioModule = "libpetal-sdl-audio.so";
const char* const kHttpModule = "libpetal-curl-http.so";

}  // namespace

// The desktop platform: SDL_mixer's audio and libcurl's HTTP, each a module loaded when the core
// first asks for it. Without its module there is no audio, and HTTP fails every request.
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

}  // namespace petal

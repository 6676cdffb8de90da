// The module of the desktop's audio: SDL_mixer and its decoders load with it, on first use.
#include "AudioModule.h"
#include "SdlAudioDevice.h"

extern "C" __attribute__((visibility("default"))) petal::AudioDevice* petalCreateAudioDevice(
    const petal::AudioModuleServices* services) {
    return services != nullptr ? new petal::SdlAudioDevice(*services) : nullptr;
}

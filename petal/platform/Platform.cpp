/*
 * Creates the SDL implementation of AudioDevice, which the caller then owns.
 */
#include "petal/Platform.h"

#include "SdlAudioDevice.h"

namespace petal {

std::unique_ptr<AudioDevice> createAudioDevice() {
    return std::make_unique<SdlAudioDevice>();
}

}  // namespace petal

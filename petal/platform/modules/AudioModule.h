#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "petal/RegularFile.h"

namespace petal {

class AudioDevice;

// What the audio module is handed by the Petal that loads it: the module links no Petal, so it
// loads alike beside libpetal and beside a library that holds Petal privately.
struct AudioModuleServices {
    void (*warn)(const char* format, ...);
    RegularFile::Result (*read)(const std::string& path, std::vector<std::uint8_t>& bytes,
                                std::string& why, std::size_t maxBytes);
};

// The module's one entry, "petalCreateAudioDevice": a new device (not yet open).
using CreateAudioDevice = AudioDevice* (*)(const AudioModuleServices* services);

}  // namespace petal

// Property lists as particle definitions: the reader, the definition it yields and a few frames
// of the emitter it drives, whose particle count must stay within the clamps.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "petal/Log.h"
#include "petal/ParticleDefinition.h"
#include "petal/ParticleEmitter.h"
#include "petal/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    petal::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    petal::PropertyList list;
    if (!list.loadFromString(std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    const petal::ParticleDefinition definition = petal::ParticleDefinition::fromPropertyList(list);
    petal::ParticleEmitter emitter(definition);
    for (float step : {1.f / 60, 1.f / 60, 1.f, 1000.f}) {
        emitter.update(step);
        if (emitter.getParticleCount() >
            static_cast<std::size_t>(petal::ParticleDefinition::kMaxParticles)) {
            std::abort();
        }
    }
    return 0;
}

#pragma once

// Runs the renderer's queue and waits until the GL work is done. Mesa frees deleted textures and
// its queued frames only once their work has finished, so a benchmark loop that draws (or makes
// and drops textures) without presenting must wait now and then or its memory grows without end.
#include <SDL.h>

#include "petal/Renderer.h"

namespace petal {
namespace bench {

inline void finishRendering(Renderer* renderer) {
    renderer->endFrame();
    using Finish = void (*)();
    static auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish != nullptr) {
        finish();
    }
}

}  // namespace bench
}  // namespace petal

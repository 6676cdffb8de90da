/*
 * Frees the calling thread's SDL thread-local storage, running its destructors.
 */
#include "petal/ThreadState.h"

#include <SDL.h>

namespace petal {

void releaseThreadState() {
    SDL_TLSCleanup();
}

}  // namespace petal

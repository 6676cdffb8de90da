/*
 * Keeps SDL drivers already set in the environment; loopback-only HTTP is unconditional.
 */
#include "TestProcess.h"

#include <cstdlib>

#include "petal/HttpClient.h"

void prepareTestProcess() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    petal::HttpClient::setLoopbackOnly(true);
}

#pragma once

#include <string>

namespace petal {

// A part of the platform built as a module beside libpetal and loaded on first use, so that its
// libraries (SDL_mixer's audio stack, libcurl's TLS and name services) are not bound before a
// program's main. `symbol` loads the module once and finds a function of it; null (logged once
// per module) when either is missing.
class PlatformModule {
public:
    static void* symbol(const std::string& module, const char* name);
};

}  // namespace petal

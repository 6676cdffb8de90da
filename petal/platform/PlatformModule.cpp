/*
 * Loads shared libraries from the folder of the library holding this code and looks up functions
 * in them, under one mutex.
 */
#include "PlatformModule.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "petal/Log.h"

namespace petal {

namespace {

// The folder of the library this code is part of: the modules are built and installed beside it.
std::string ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PlatformModule::symbol), &info) == 0 ||
        info.dli_fname == nullptr)
        return std::string();
    const std::string path = info.dli_fname;
    const std::string::size_type slash = path.rfind('/');
    // The slash is kept: "/opt/lib/libpetal.so" gives "/opt/lib/". Without a folder dlopen gets a
    // bare name and searches the system's library paths.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void* PlatformModule::symbol(const std::string& module, const char* name) {
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;  // null: tried and failed
    std::lock_guard<std::mutex> lock(mutex);
    auto found = loaded.find(module);
    if (found == loaded.end()) {
        const std::string path = ownFolder() + module;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            log("Petal: cannot load %s: %s", path.c_str(), dlerror());
        // A failed load is stored as null, so later calls neither retry nor log it. Handles are
        // not closed here, which keeps returned functions valid.
        found = loaded.emplace(module, handle).first;
    }
    if (found->second == nullptr)
        return nullptr;
    void* function = dlsym(found->second, name);
    if (function == nullptr)
        log("Petal: %s has no %s", module.c_str(), name);
    return function;
}

}  // namespace petal

/*
 * Notices cached pictures whose files have changed on disk and has their textures read again. Each
 * poll compares a file's modification time and size with the stamp kept in seen_.
 */
#include "petal/PictureWatcher.h"

#include <sys/stat.h>

#include "petal/Log.h"
#include "petal/Texture2D.h"
#include "petal/TextureCache.h"

namespace petal {

bool PictureWatcher::stampOf(const std::string& path, Stamp& stamp) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.modifiedNanoseconds =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.size = static_cast<std::int64_t>(info.st_size);
    return true;
}

int PictureWatcher::poll() {
    TextureCache* cache = TextureCache::sharedTextureCache();
    int reloaded = 0;
    for (const std::string& path : cache->cachedPaths()) {
        Stamp now;
        if (!stampOf(path, now))
            continue;
        auto known = seen_.find(path);
        // The first sighting just records a baseline, so a reload takes at least two polls.
        if (known == seen_.end()) {
            seen_.emplace(path, now);
            continue;
        }
        if (known->second.sameAs(now))
            continue;
        // Stored before the reload, so one change is tried once, whether or not the reload
        // succeeds.
        known->second = now;
        Texture2D* texture = cache->textureForKey(path);
        if (texture != nullptr && texture->reloadFromFile()) {
            log("PictureWatcher: %s read again", path.c_str());
            ++reloaded;
        }
    }
    return reloaded;
}

}  // namespace petal

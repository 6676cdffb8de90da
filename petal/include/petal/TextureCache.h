#pragma once

#include <map>
#include <set>
#include <string>

#include "petal/RefPtr.h"
#include "petal/Texture2D.h"

namespace petal {

// Loads each picture once. Paths are resolved through FileUtils (relative to the resource
// directory). A picture that cannot be read gives null and is logged once per path.
// The director calls removeUnusedTextures after a scene replacement so that pictures no node
// uses any more are freed.
class TextureCache {
public:
    static TextureCache* sharedTextureCache();

    Texture2D* addImage(const std::string& path);
    Texture2D* textureForKey(const std::string& path) const;  // null when not loaded
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    // Releases every texture held only by the cache.
    void removeUnusedTextures();
    void removeAllTextures();
    // Drops every uploaded copy (after the rendering context was lost); draws upload again.
    void reloadAllTextures();
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t memoryBytes() const;

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::set<std::string> reportedMissing_;
};

}  // namespace petal

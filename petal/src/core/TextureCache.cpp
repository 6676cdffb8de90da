#include "petal/TextureCache.h"

#include <vector>

#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace petal {

TextureCache* TextureCache::sharedTextureCache() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty())
        return nullptr;
    std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(path);
    auto found = textures_.find(fullPath);
    if (found != textures_.end())
        return found->second;
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithFile(fullPath)) {
        if (reportedMissing_.insert(fullPath).second)
            log("TextureCache: cannot read picture \"%s\"", path.c_str());
        return nullptr;
    }
    reportedMissing_.erase(fullPath);
    return textures_.emplace(fullPath, std::move(texture)).first->second;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto found = textures_.find(FileUtils::sharedFileUtils()->fullPathForFilename(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        if (entry->second == texture) {
            textures_.erase(entry);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto found = textures_.find(FileUtils::sharedFileUtils()->fullPathForFilename(path));
    if (found == textures_.end())
        return;
    textures_.erase(found);
}

void TextureCache::removeUnusedTextures() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        if (entry->second->referenceCount() == 1) {
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::removeAllTextures() {
    // Emptied before the textures go, so none of them finds itself still listed.
    std::map<std::string, RefPtr<Texture2D>> released;
    released.swap(textures_);
    released.clear();
    reportedMissing_.clear();
}

void TextureCache::reloadAllTextures() {
    for (auto& entry : textures_)
        entry.second->reload();
}

std::size_t TextureCache::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures_)
        bytes += entry.second->memoryBytes();
    return bytes;
}

}  // namespace petal

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "petal/RefPtr.h"
#include "petal/Texture2D.h"

namespace petal {

class Renderer;
class TextureLoader;

// Loads each picture once. Paths are resolved through FileUtils (relative to the resource
// directory). A picture that cannot be read gives null and is logged once per path.
// The director calls removeUnusedTextures after a scene replacement so that pictures no node
// uses any more are freed.
//
// Pictures can also be decoded ahead of need on worker threads (addImageAsync, prefetch). The
// rendering thread takes them in dispatchAsyncLoads, which the director calls every frame: it
// adds them to the cache (and uploads them to the renderer) up to a budget of pixel bytes per
// frame, at least one picture, and runs their callbacks there. A picture is decoded once however
// often it is asked for; addImage of a picture in flight waits for that decode.
class TextureCache {
public:
    // Gets the texture, or null when the picture cannot be read.
    using Callback = std::function<void(Texture2D* texture)>;

    static TextureCache* sharedTextureCache();

    Texture2D* addImage(const std::string& path);
    // The callback runs on the rendering thread at a later dispatch, also for a picture already
    // cached. With `owner`, it is dropped when the owner has been deleted by then.
    void addImageAsync(const std::string& path, Callback callback = Callback(),
                       Ref* owner = nullptr);
    // Decodes `paths` in the background and holds each until the second purge after the request
    // (the one ending the next scene replacement), so that a scene about to be created finds them.
    void prefetch(const std::vector<std::string>& paths);
    // Off: prefetch() asks for nothing (every picture is then decoded when first used), for
    // comparisons and hosts short of memory. On by default.
    void setPrefetchEnabled(bool enabled) { prefetchEnabled_ = enabled; }
    // Runs `work` on a decode thread and then `done` on the rendering thread at a later
    // dispatchAsyncLoads: for picture work too slow for a frame (decoding a downloaded picture,
    // scaling it, writing it to a file). `work` must touch no engine object; its log lines reach
    // the log just before `done` runs. With `owner`, `done` is dropped when the owner has been
    // deleted by then. Pictures asked for by path are decoded first. Counted by
    // pendingAsyncLoads, waited for by waitForAsyncLoads; settleAsyncLoads runs the completions.
    void runInBackground(std::function<void()> work, std::function<void()> done,
                         Ref* owner = nullptr);
    // `renderer` may be null (no rendering surface): the upload then waits for the first draw.
    void dispatchAsyncLoads(Renderer* renderer);
    // Blocks until every decode in flight has finished (their callbacks still wait for a dispatch).
    void waitForAsyncLoads();
    // Waits for every decode in flight, adds the pictures to the cache and drops every callback
    // not yet run (a test or host starting over).
    void settleAsyncLoads();
    std::size_t pendingAsyncLoads() const;
    void setUploadBudgetBytes(std::size_t bytes) { uploadBudgetBytes_ = bytes; }
    std::size_t getUploadBudgetBytes() const { return uploadBudgetBytes_; }

    Texture2D* textureForKey(const std::string& path) const;  // null when not loaded
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    // Releases every texture held only by the cache (prefetched pictures survive one call).
    void removeUnusedTextures();
    // Also lets go of prefetched pictures; loads in flight still arrive and call back.
    void removeAllTextures();
    // Drops every uploaded copy (after the rendering context was lost); draws upload again.
    void reloadAllTextures();
    std::size_t textureCount() const { return textures_.size(); }
    // The full paths of the cached pictures, sorted.
    std::vector<std::string> cachedPaths() const;
    std::size_t memoryBytes() const;

private:
    struct Waiter {
        Callback callback;
        bool watched = false;
        std::weak_ptr<const void> owner;
    };
    struct Ready {
        RefPtr<Texture2D> texture;
        std::vector<Waiter> waiters;
    };

    TextureCache() = default;
    TextureLoader& loader();
    // Adds a decoded picture (or notes the failure, logged once) and returns the texture.
    Texture2D* admit(const std::string& fullPath, const std::string& name, Image* image);
    void notify(std::vector<Waiter>& waiters, Texture2D* texture);

    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::set<std::string> reportedMissing_;
    std::unique_ptr<TextureLoader> loader_;
    std::map<std::string, std::vector<Waiter>> waiting_;  // full path → callbacks in flight
    std::map<std::string, std::string> names_;            // full path → the name asked for
    std::vector<Ready> ready_;  // resolved without the loader, called back at the next dispatch
    std::vector<std::pair<RefPtr<Texture2D>, unsigned>>
        pinned_;  // prefetched, with the purge count
    unsigned purges_ = 0;
    bool prefetchEnabled_ = true;
    std::size_t uploadBudgetBytes_ = 8u << 20;
};

}  // namespace petal

/*
 * Keeps one texture per resolved full path and loads pictures either at once or through worker
 * threads. Asynchronous requests park their callbacks by path, and dispatchAsyncLoads, meant to be
 * called regularly, turns finished decodes into textures and runs the callbacks. Requests that can
 * be answered without a decode go through a ready list, so their callbacks also wait for that
 * dispatch. The cache's own maps and lists are used without a lock, so its methods belong on one
 * thread; only the loader is shared with the workers.
 */
#include "petal/TextureCache.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <thread>
#include <vector>

#include "TextureLoader.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"
#include "petal/Renderer.h"

namespace petal {

namespace {

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
// The processors this process may run on: the machine's count is more than a process confined
// to a few of them (a container's share, a pinned run) has.
unsigned usableProcessors() {
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
#endif
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}
#endif

// A few threads are enough to keep ahead of a scene's pictures; more would compete with the
// rendering thread on small devices. A WebAssembly build without shared memory has none.
unsigned decodeThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;
#else
    const unsigned cores = usableProcessors();
    // One core is left for rendering where there is more than one: 1 core gives 1 thread, 3 give
    // 2, and 8 give the limit of 4.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
#endif
}

}  // namespace

TextureCache* TextureCache::sharedTextureCache() {
    // Allocated once and never deleted, so no destructor runs at exit while other static objects
    // are being torn down.
    static TextureCache* cache = new TextureCache();
    return cache;
}

TextureLoader& TextureCache::loader() {
    // Created on first asynchronous use. Elsewhere a null loader_ means nothing was ever
    // requested, and those methods test it rather than create one.
    if (!loader_)
        loader_ = std::make_unique<TextureLoader>(decodeThreads());
    return *loader_;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty())
        return nullptr;
    std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(path);
    auto found = textures_.find(fullPath);
    if (found != textures_.end())
        return found->second;
    TextureLoader::Result inFlight;
    // A picture already requested asynchronously is taken over from the loader instead of being
    // read a second time.
    if (loader_ && loader_->waitFor(fullPath, inFlight)) {
        replayLog(inFlight.logLines);
        Texture2D* texture = admit(fullPath, path, inFlight.image.get());
        auto waiters = waiting_.find(fullPath);
        if (waiters != waiting_.end()) {
            // The callbacks are moved to the ready list, not called here, so the caller of
            // addImage is never re-entered. They must leave waiting_ now, as the loader will not
            // report this path again.
            ready_.push_back(Ready{texture, std::move(waiters->second)});
            waiting_.erase(waiters);
        }
        names_.erase(fullPath);
        return texture;
    }
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithFile(fullPath)) {
        // With a null image, admit only handles the warning, which is logged once per path until
        // the path loads or the cache is emptied.
        admit(fullPath, path, nullptr);
        return nullptr;
    }
    reportedMissing_.erase(fullPath);
    return textures_.emplace(fullPath, std::move(texture)).first->second;
}

Texture2D* TextureCache::admit(const std::string& fullPath, const std::string& name, Image* image) {
    // An entry already listed wins and the new image is dropped, so a path keeps a single texture.
    auto found = textures_.find(fullPath);
    if (found != textures_.end())
        return found->second;
    auto texture = RefPtr<Texture2D>::adopt(image ? new Texture2D() : nullptr);
    if (!texture || !texture->initWithImage(*image, fullPath)) {
        if (reportedMissing_.insert(fullPath).second)
            logWarn("TextureCache: cannot read picture \"%s\"", name.c_str());
        return nullptr;
    }
    reportedMissing_.erase(fullPath);
    return textures_.emplace(fullPath, std::move(texture)).first->second;
}

void TextureCache::addImageAsync(const std::string& path, Callback callback, Ref* owner) {
    // The flag tells "no owner" from "owner gone": an empty weak_ptr also reads as expired, and
    // without the flag callbacks that have no owner would never run.
    Waiter waiter{std::move(callback), owner != nullptr,
                  owner ? owner->watch() : std::weak_ptr<const void>()};
    if (path.empty()) {
        ready_.push_back(Ready{nullptr, {std::move(waiter)}});
        return;
    }
    std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(path);
    auto found = textures_.find(fullPath);
    if (found != textures_.end()) {
        ready_.push_back(Ready{found->second, {std::move(waiter)}});
        return;
    }
    // Several requests for one path share a decode: each adds a waiter, while the loader ignores a
    // path it already has pending. names_ keeps the first name asked for, for use in the warning.
    waiting_[fullPath].push_back(std::move(waiter));
    names_.emplace(fullPath, path);
    loader().request(fullPath);
}

void TextureCache::runInBackground(std::function<void()> work, std::function<void()> done,
                                   Ref* owner) {
    if (owner != nullptr) {
        // The work itself runs even if the owner has gone; only its completion is skipped. The
        // check happens when the completion is run by dispatchAsyncLoads, not when the work ends.
        done = [watched = owner->watch(), done = std::move(done)] {
            if (!watched.expired() && done)
                done();
        };
    }
    loader().post(TextureLoader::Task{std::move(work), std::move(done)});
}

void TextureCache::prefetch(const std::vector<std::string>& paths) {
    // Held from the request on, however late the picture arrives: through the next purge only.
    const unsigned requested = purges_;
    if (!prefetchEnabled_)
        return;
    for (const std::string& path : paths)
        addImageAsync(path, [this, requested](Texture2D* texture) {
            if (texture)
                pinned_.emplace_back(texture, requested);
        });
}

void TextureCache::notify(std::vector<Waiter>& waiters, Texture2D* texture) {
    for (Waiter& waiter : waiters) {
        // Tested just before each call, because an earlier callback in the list may have destroyed
        // a later one's owner.
        if (waiter.watched && waiter.owner.expired())
            continue;
        if (waiter.callback)
            waiter.callback(texture);
    }
}

void TextureCache::dispatchAsyncLoads(Renderer* renderer) {
    if (!ready_.empty()) {
        std::vector<Ready> resolved;
        // Swapped out first, since a callback may request more pictures and add to ready_ during
        // the loop. Those additions wait for the next dispatch.
        resolved.swap(ready_);
        for (Ready& each : resolved)
            notify(each.waiters, each.texture.get());
    }
    if (!loader_)
        return;
    // The budget spreads a burst of finished pictures over several calls; at least one result is
    // taken if one has finished, even when it exceeds the budget.
    for (TextureLoader::Result& result : loader_->takeFinished(uploadBudgetBytes_)) {
        replayLog(result.logLines);
        // Only tasks carry a completion; a picture's result leaves it empty.
        if (result.done) {
            result.done();
            continue;
        }
        auto name = names_.find(result.fullPath);
        Texture2D* texture =
            admit(result.fullPath, name != names_.end() ? name->second : result.fullPath,
                  result.image.get());
        if (name != names_.end())
            names_.erase(name);
        if (texture && renderer)
            renderer->upload(texture);
        // Held while the callbacks run, whatever they purge.
        RefPtr<Texture2D> held(texture);
        std::vector<Waiter> waiters;
        auto found = waiting_.find(result.fullPath);
        if (found != waiting_.end()) {
            // Taken out of the map before notifying, so a callback can ask for the same path again
            // without disturbing the list being walked.
            waiters.swap(found->second);
            waiting_.erase(found);
        }
        notify(waiters, texture);
    }
}

void TextureCache::waitForAsyncLoads() {
    if (loader_)
        loader_->waitForAll();
}

void TextureCache::settleAsyncLoads() {
    waitForAsyncLoads();
    // Drops the picture callbacks waiting so far, while the decoded pictures still enter the cache
    // below. Task completions do run and may start new work, so the loop goes on until nothing is
    // pending.
    ready_.clear();
    waiting_.clear();
    while (loader_ && loader_->pendingCount() > 0)
        dispatchAsyncLoads(nullptr);
}

std::size_t TextureCache::pendingAsyncLoads() const {
    return (loader_ ? loader_->pendingCount() : 0) + ready_.size();
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto found = textures_.find(FileUtils::sharedFileUtils()->fullPathForFilename(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The map is keyed by path, so finding a texture by pointer takes a walk. Only the cache's
    // reference is released.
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
    // Old pins go first, so their textures can be freed in this same pass. A prefetch made when
    // purges_ is 3 survives the next purge (3 is not below 3), which raises the counter to 4, and
    // its pin is dropped by the one after.
    pinned_.erase(std::remove_if(pinned_.begin(), pinned_.end(),
                                 [this](const auto& entry) { return entry.second < purges_; }),
                  pinned_.end());
    ++purges_;
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        // A count of 1 means the cache holds the last reference.
        if (entry->second->referenceCount() == 1) {
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::removeAllTextures() {
    pinned_.clear();
    // Emptied before the textures go, so none of them finds itself still listed.
    std::map<std::string, RefPtr<Texture2D>> released;
    released.swap(textures_);
    released.clear();
    // Forgetting the reported paths lets a picture that still cannot be read be warned about
    // again. Loads in flight are not cancelled and enter the emptied cache when dispatched.
    reportedMissing_.clear();
}

void TextureCache::reloadAllTextures() {
    // Reloads each texture object in place, so pointers held elsewhere stay valid.
    for (auto& entry : textures_)
        entry.second->reload();
}

std::vector<std::string> TextureCache::cachedPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : textures_)
        paths.push_back(entry.first);
    return paths;
}

std::size_t TextureCache::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : textures_)
        bytes += entry.second->memoryBytes();
    return bytes;
}

}  // namespace petal

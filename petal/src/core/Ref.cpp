#include "petal/Ref.h"

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "petal/AutoreleasePool.h"

namespace petal {

namespace {

std::atomic<std::size_t> live{0};

#ifndef NDEBUG
// Every live object with its serial, so that an observer can tell a destroyed object from a
// new one at the same address. Never destroyed: objects may outlive static destruction.
struct LiveObjects {
    std::mutex mutex;
    std::unordered_map<const Ref*, std::uint64_t> serials;
    std::uint64_t lastSerial = 0;
};

LiveObjects& liveObjects() {
    static auto* objects = new LiveObjects();
    return *objects;
}
#endif

}  // namespace

Ref::Ref() {
    live.fetch_add(1, std::memory_order_relaxed);
#ifndef NDEBUG
    LiveObjects& objects = liveObjects();
    std::lock_guard<std::mutex> lock(objects.mutex);
    objects.serials[this] = ++objects.lastSerial;
#endif
}

Ref::~Ref() {
    live.fetch_sub(1, std::memory_order_relaxed);
#ifndef NDEBUG
    LiveObjects& objects = liveObjects();
    std::lock_guard<std::mutex> lock(objects.mutex);
    objects.serials.erase(this);
#endif
}

std::uint64_t Ref::debugSerial(const Ref* object) {
#ifndef NDEBUG
    if (!object)
        return 0;
    LiveObjects& objects = liveObjects();
    std::lock_guard<std::mutex> lock(objects.mutex);
    auto found = objects.serials.find(object);
    return found == objects.serials.end() ? 0 : found->second;
#else
    (void)object;
    return 0;
#endif
}

void Ref::checkAlive(const Ref* object, std::uint64_t serial) {
#ifndef NDEBUG
    if (debugSerial(object) == serial && serial != 0)
        return;
    // Written straight to stderr, like a failed assertion: a batched log line would be lost.
    std::fprintf(stderr, "Ref: an observed object was used after it was destroyed\n");
    std::abort();
#else
    (void)object;
    (void)serial;
#endif
}

std::size_t Ref::liveCount() {
    return live.load(std::memory_order_relaxed);
}

void Ref::retain() {
    ++references_;
}

void Ref::release() {
    assert(references_ > 0);
    if (--references_ == 0)
        delete this;
}

std::weak_ptr<const void> Ref::watch() {
    if (!lifeToken_)
        lifeToken_ = std::make_shared<char>(0);
    return lifeToken_;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

}  // namespace petal

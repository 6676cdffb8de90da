#include "petal/Ref.h"

#include <atomic>
#include <cassert>

#include "petal/AutoreleasePool.h"

namespace petal {

namespace {
std::atomic<std::size_t> live{0};
}  // namespace

Ref::Ref() {
    live.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref() {
    live.fetch_sub(1, std::memory_order_relaxed);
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

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

}  // namespace petal

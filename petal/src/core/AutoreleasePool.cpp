/*
 * Holds objects whose release is put off until drain(). add() retains nothing, and an object added
 * twice is released twice.
 */
#include "petal/AutoreleasePool.h"

#include <algorithm>

#include "petal/Ref.h"

namespace petal {

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // Objects added during the releases wait for the next drain.
    draining.swap(objects_);
    for (Ref* object : draining)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace petal

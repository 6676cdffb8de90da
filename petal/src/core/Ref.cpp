#include "petal/Ref.h"

#include <cassert>

#include "petal/AutoreleasePool.h"

namespace petal {

Ref::~Ref() = default;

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

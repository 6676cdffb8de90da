/*
 * Takes the target out of its parent when updated, passing the cleanup choice on; clones keep that
 * choice.
 */
#include "petal/ActionInstant.h"
#include "petal/Node.h"

namespace petal {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

void RemoveSelf::update(float t) {
    if (target_)
        target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}

}  // namespace petal

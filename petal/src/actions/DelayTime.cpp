/*
 * Builds a plain wait; its copy and its reverse are both new delays of the same duration.
 */
#include "petal/ActionInterval.h"

namespace petal {

DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

DelayTime* DelayTime::reverse() const {
    return create(duration_);
}

}  // namespace petal

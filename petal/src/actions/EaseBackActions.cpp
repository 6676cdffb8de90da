/*
 * Wraps an interval action in a back ease, which overshoots its range on the way. Copies clone the
 * inner action too, so the two can run independently.
 */
#include "petal/ActionEase.h"

namespace petal {

namespace {

template <class Ease>
ActionInterval* easedReverse(const ActionInterval* inner) {
    ActionInterval* backwards = inner->reverse();
    // An inner action without a reverse leaves the eased one without a reverse as well.
    return backwards ? Ease::create(backwards) : nullptr;
}

}  // namespace

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBackIn>(action);
}

EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}

// Played backwards, the In curve is the Out curve: backIn(0.5) is about -0.088 and backOut(0.5)
// about 1.088.
ActionInterval* EaseBackIn::reverse() const {
    return easedReverse<EaseBackOut>(inner_.get());
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}

EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBackOut::reverse() const {
    return easedReverse<EaseBackIn>(inner_.get());
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackInOut>(action);
}

EaseBackInOut* EaseBackInOut::clone() const {
    return create(inner_->clone());
}

// The InOut curve is its own mirror, so only the inner action changes.
ActionInterval* EaseBackInOut::reverse() const {
    return easedReverse<EaseBackInOut>(inner_.get());
}

}  // namespace petal

/*
 * Wraps an interval action in a bounce ease, cloning the inner action for each copy.
 */
#include "petal/ActionEase.h"

namespace petal {

namespace {

template <class Ease>
ActionInterval* easedReverse(const ActionInterval* inner) {
    ActionInterval* backwards = inner->reverse();
    // Null from the inner reverse is passed on instead of wrapped.
    return backwards ? Ease::create(backwards) : nullptr;
}

}  // namespace

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceIn>(action);
}

EaseBounceIn* EaseBounceIn::clone() const {
    return create(inner_->clone());
}

// The two curves mirror each other, so reversing the motion swaps In for Out and the bounces move
// to the other end.
ActionInterval* EaseBounceIn::reverse() const {
    return easedReverse<EaseBounceOut>(inner_.get());
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceOut>(action);
}

EaseBounceOut* EaseBounceOut::clone() const {
    return create(inner_->clone());
}

ActionInterval* EaseBounceOut::reverse() const {
    return easedReverse<EaseBounceIn>(inner_.get());
}

}  // namespace petal

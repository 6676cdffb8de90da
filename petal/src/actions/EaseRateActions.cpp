/*
 * Wraps an interval action in an ease shaped by a rate. Clones copy the inner action and keep the
 * rate.
 */
#include "petal/ActionEase.h"

namespace petal {

namespace {

template <class Ease>
ActionInterval* easedReverse(const ActionInterval* inner, float rate) {
    ActionInterval* backwards = inner->reverse();
    // Without a reversed inner action there is nothing to ease, so the caller gets null and must
    // check for it.
    return backwards ? Ease::create(backwards, rate) : nullptr;
}

}  // namespace

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}

EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}

// A slow start becomes a slow end when played backwards, hence the swap to EaseOut at the same
// rate.
ActionInterval* EaseIn::reverse() const {
    return easedReverse<EaseOut>(inner_.get(), rate_);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}

EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

ActionInterval* EaseOut::reverse() const {
    return easedReverse<EaseIn>(inner_.get(), rate_);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}

EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}

// Easing at both ends stays so in reverse, so the type is kept.
ActionInterval* EaseInOut::reverse() const {
    return easedReverse<EaseInOut>(inner_.get(), rate_);
}

}  // namespace petal

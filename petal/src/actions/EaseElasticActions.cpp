/*
 * Wraps an interval action in an elastic ease, with a period that clones and reverses carry over.
 */
#include "petal/ActionEase.h"

namespace petal {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}

EaseElasticIn* EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}

// Reversing swaps In for Out, as the curves mirror each other; the same period keeps the swings
// equally long. The result is null if the inner action cannot be reversed.
ActionInterval* EaseElasticIn::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? EaseElasticOut::create(backwards, period_) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}

EaseElasticOut* EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}

ActionInterval* EaseElasticOut::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? EaseElasticIn::create(backwards, period_) : nullptr;
}

}  // namespace petal

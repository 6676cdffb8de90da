/*
 * Turns elapsed time into progress up to 1 and passes it to update().
 */
#include "petal/ActionInterval.h"

#include <algorithm>

namespace petal {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.f);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(dt, 0.f);
    // Testing isDone() first makes the final progress exactly 1 and keeps a zero duration out of
    // the division.
    update(isDone() ? 1.f : static_cast<float>(elapsed_ / duration_));
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeTolerance >= duration_;
}

}  // namespace petal

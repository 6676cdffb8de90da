/*
 * Moves the target by an offset from where it stands when the action starts.
 */
#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Point& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Works from start_ and not from the current position, so steps do not add up rounding errors,
    // and eased progress past 1 overshoots.
    if (target_)
        target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

}  // namespace petal

/*
 * Turns a node by a relative angle. The rotation found at start is kept, and each update sets it
 * plus t times the angle: from 30 by 90, t 0.5 gives 75, with no error building up.
 */
#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

RotateBy* RotateBy::create(float duration, float angle) {
    return createAutoreleased<RotateBy>(duration, angle);
}

bool RotateBy::init(float duration, float angle) {
    angle_ = angle;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(start_ + angle_ * t);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, angle_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -angle_);
}

}  // namespace petal

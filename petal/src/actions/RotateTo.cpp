/*
 * Turns a node to an absolute angle by the shorter way round, chosen when the action starts.
 */
#include <cmath>

#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

RotateTo* RotateTo::create(float duration, float angle) {
    return createAutoreleased<RotateTo>(duration, angle);
}

bool RotateTo::init(float duration, float angle) {
    end_ = angle;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // From 350 to 10, the remainder of -340 by 360 is 20, so the node turns 20 from a start
    // rewritten as -10.
    turn_ = std::remainder(end_ - target->getRotation(), 360.f);
    start_ = end_ - turn_;
}

void RotateTo::update(float t) {
    if (target_)
        target_->setRotation(t == 1 ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

}  // namespace petal

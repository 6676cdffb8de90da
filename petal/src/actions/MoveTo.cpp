/*
 * Moves the target in a straight line to a fixed position.
 */
#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

MoveTo* MoveTo::create(float duration, const Point& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so earlier moves count and a restart sets out from
    // the node's new place.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_)
        target_->setPosition(start_ + (end_ - start_) * t);
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

}  // namespace petal

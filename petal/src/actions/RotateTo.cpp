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
    start_ = std::fmod(target->getRotation(), 360.f);
    turn_ = std::remainder(end_ - start_, 360.f);
}

void RotateTo::update(float t) {
    if (target_)
        target_->setRotation(start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

}  // namespace petal

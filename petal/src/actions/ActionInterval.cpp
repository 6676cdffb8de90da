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
    double progress = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0) : 1.0;
    update(static_cast<float>(progress));
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_;
}

}  // namespace petal

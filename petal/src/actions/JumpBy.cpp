/*
 * Moves the target by an offset while it hops along the way, measured from its position at the
 * start.
 */
#include <cmath>

#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, unsigned jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Point& delta, float height, unsigned jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_)
        return;
    // The fraction of the current hop. With two jumps, t = 0.25 gives 0.5 and the full height; at
    // t = 1 it is 0, so the node lands exactly on the offset.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.f);
    float lift = height_ * 4 * hop * (1 - hop);
    target_->setPosition(start_ + Point(delta_.x * t, delta_.y * t + lift));
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    return create(duration_, -delta_, height_, jumps_);
}

}  // namespace petal

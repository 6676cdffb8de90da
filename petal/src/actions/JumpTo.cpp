/*
 * Reuses JumpBy's motion to reach a fixed position.
 */
#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

JumpTo* JumpTo::create(float duration, const Point& position, float height, unsigned jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Point& position, float height, unsigned jumps) {
    end_ = position;
    // The offset stays empty here because it depends on where the node is when the action starts.
    return JumpBy::init(duration, Point(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs start_, which the base call has just read.
    delta_ = end_ - start_;
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

}  // namespace petal

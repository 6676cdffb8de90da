/*
 * Restarts an inner action each time it finishes, until stopped. It steps the inner action
 * directly, so the repeat has no progress of its own.
 */
#include "petal/ActionInterval.h"

namespace petal {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    inner_ = action;
    return action != nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// A step may end several runs; an inner action of no duration runs once per step.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    while (target_ && inner_->isDone()) {
        // Read before the restart zeroes the elapsed time. For a run of 1 second, a step of 2.5
        // leaves 1.5, then 0.5, which goes into the third run.
        double leftover = inner_->getElapsed() - inner_->getDuration();
        restartInner();
        // Without this return an inner action of zero duration would loop here forever.
        if (inner_->getDuration() <= 0 || leftover <= ActionInterval::kTimeTolerance)
            return;
        inner_->step(static_cast<float>(leftover));
    }
}

void RepeatForever::restartInner() {
    inner_->stop();
    inner_->startWithTarget(target_);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::releaseKept(const Ref* object) {
    inner_->releaseKept(object);
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* backwards = inner_->reverse();
    return backwards ? create(backwards) : nullptr;
}

}  // namespace petal

#include "petal/ActionEase.h"

namespace petal {

bool ActionEase::init(ActionInterval* action) {
    if (!action)
        return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::releaseKept(const Ref* object) {
    inner_->releaseKept(object);
}

// The ends are passed through untouched so the inner action lands exactly on its end state.
void ActionEase::update(float t) {
    inner_->update(t == 0 || t == 1 ? t : ease(t));
}

}  // namespace petal

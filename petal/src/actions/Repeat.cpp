/*
 * Plays an inner action a set number of times within one interval. Progress is turned into a count
 * of runs, and completed_ tracks those finished, so one large step can end several.
 */
#include "petal/ActionInterval.h"

namespace petal {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    if (completed_ >= times_)
        return;
    // With three runs, t = 0.5 gives 1.5: the first run ends and the second is set to 0.5.
    double runs = t >= 1 ? times_ : static_cast<double>(t) * times_;
    double runLength = inner_->getDuration();
    auto runEnded = [&] {
        double end = completed_ + 1.0;
        // A run within the time tolerance of its end counts as ended, so rounding cannot delay it
        // by a step.
        return runs >= end || (runLength > 0 && (end - runs) * runLength <= kTimeTolerance);
    };
    while (target_ && completed_ < times_ && runEnded()) {
        inner_->update(1);
        // The inner action may have stopped this one, and stop() has then stopped the inner too.
        if (!target_)
            return;
        inner_->stop();
        if (++completed_ < times_)
            inner_->startWithTarget(target_);
    }
    if (target_ && completed_ < times_)
        inner_->update(static_cast<float>(runs - completed_));
}

void Repeat::stop() {
    // The inner action is running only while runs remain.
    if (completed_ < times_)
        inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

void Repeat::releaseKept(const Ref* object) {
    inner_->releaseKept(object);
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* backwards = inner_->reverse();
    return backwards ? create(backwards, times_) : nullptr;
}

}  // namespace petal

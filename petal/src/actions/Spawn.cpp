/*
 * Runs child actions side by side on one target, for as long as the longest of them. They all
 * start together, and update works out each child's own progress from the shared elapsed time.
 * finished_ runs parallel to actions_ and marks the children already stopped, so that none is
 * updated or stopped again before the next start. A child's callback may stop the whole spawn, so
 * the loop checks target_ and finished_ again as it goes.
 */
#include <algorithm>

#include "petal/ActionInterval.h"

namespace petal {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(first, second, nullptr);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    finished_.assign(actions_.size(), false);
    return !actions_.empty() && initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_)
        action->startWithTarget(target);
}

// The longest actions follow t as it is (eases may take it past 1); shorter ones end at 1.
void Spawn::update(float t) {
    double now = static_cast<double>(t) * duration_;
    for (std::size_t i = 0; target_ && i < actions_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* action = actions_[i].get();
        double length = action->getDuration();
        // The test for length above 0 matters when the whole spawn lasts 0: its children then fall
        // through to the single update(1) below.
        if (length >= duration_ && length > 0) {
            action->update(t);
            continue;
        }
        if (now + kTimeTolerance < length) {
            // A child of length 1 in a spawn of 4 is at 0.5 when t is 0.125, and ends at t 0.25.
            action->update(static_cast<float>(now / length));
            continue;
        }
        action->update(1);
        if (finished_[i])
            continue;  // stopped by a callback inside
        action->stop();
        finished_[i] = true;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i])
            actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::releaseKept(const Ref* object) {
    for (const auto& action : actions_)
        action->releaseKept(object);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_)
        copies.push_back(action->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        FiniteTimeAction* backwards = action->reverse();
        if (!backwards)
            return nullptr;
        // A child that ended early must start late when reversed: length 1 in a spawn of 3 becomes
        // a wait of 2 and then its reverse.
        float wait = duration_ - action->getDuration();
        if (wait > 0)
            backwards = Sequence::create(DelayTime::create(wait), backwards, nullptr);
        reversed.push_back(backwards);
    }
    return create(reversed);
}

}  // namespace petal

/*
 * Plays child actions one after another on one target, as a single interval as long as all of them
 * together. init records when each child begins; update turns t into seconds and walks on from
 * current_, finishing as many children as that time covers. A child is started only when its turn
 * comes, so it reads the state its predecessor left. current_ never moves back until
 * startWithTarget rewinds it.
 */
#include "petal/ActionInterval.h"

namespace petal {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(first, second, nullptr);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        actions_.emplace_back(action);
        // Durations 1, 2 and 0.5 give starts 0, 1 and 3 and a total of 3.5.
        starts_.push_back(total);
        total += action->getDuration();
    }
    // A list that is empty or holds only nulls makes init fail.
    return !actions_.empty() && initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// The last action is never finished here: it follows t past 1 (an overshooting ease) and back,
// and is stopped with the sequence. A callback inside may stop the sequence (its target goes):
// nothing after it runs.
void Sequence::update(float t) {
    double now = static_cast<double>(t) * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double length = action->getDuration();
        bool last = current_ + 1 == actions_.size();
        // An instant child has no length to divide by. It gets a single update(1) once its start
        // time is reached and is finished at once, even when it is the last.
        if (length <= 0) {
            if (now + kTimeTolerance < starts_[current_])
                return;
            action->update(1);
            // If a callback stopped the sequence, stop() has already moved current_ to the end,
            // and finishCurrent would index past actions_.
            if (target_)
                finishCurrent();
            continue;
        }
        double progress = (now - starts_[current_]) / length;
        if (now + kTimeTolerance < starts_[current_] + length || last) {
            action->update(static_cast<float>(progress));
            return;
        }
        action->update(1);
        if (target_)
            finishCurrent();
    }
}

void Sequence::finishCurrent() {
    actions_[current_]->stop();
    ++current_;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_)
        actions_[current_]->stop();
    // With current_ at the end, a later update or a second stop() touches no child.
    current_ = actions_.size();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::releaseKept(const Ref* object) {
    for (const auto& action : actions_)
        action->releaseKept(object);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_)
        copies.push_back(action->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto action = actions_.rbegin(); action != actions_.rend(); ++action) {
        FiniteTimeAction* backwards = (*action)->reverse();
        if (!backwards)
            return nullptr;
        reversed.push_back(backwards);
    }
    return create(reversed);
}

}  // namespace petal

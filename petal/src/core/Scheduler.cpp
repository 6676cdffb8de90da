/*
 * Runs per-frame updates and timers for their targets, updates first in ascending priority, then
 * timers in the order they were added. Both lists can change from within callbacks: removal only
 * marks an entry, additions go to the end, and purgeRemoved compacts and sorts once update has
 * finished. Entries do not hold a reference to their target, so a target has to be unscheduled
 * before it is destroyed, as Node's destructor does.
 */
#include "petal/Scheduler.h"

#include <algorithm>

#include "petal/Node.h"
#include "petal/RefPtr.h"

namespace petal {

namespace {}  // namespace

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    if (!target)
        return;
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target && !entry.removed) {
            // The same priority leaves the existing entry and its paused state alone. A different
            // one retires the entry and adds a new one.
            if (entry.priority == priority)
                return;
            entry.removed = true;
        }
    }
    // Equal priorities keep their order of registration: adding 0 to -1, 0, 5 gives index 2.
    auto position = std::upper_bound(
        updates_.begin(), updates_.end(), priority,
        [](int value, const UpdateEntry& entry) { return value < entry.priority; });
    // Inserting while iterating would shift entries under the loop; append then, sort after.
    if (iterating_ > 0)
        updates_.push_back({target, priority, paused, false});
    else
        updates_.insert(position, {target, priority, paused, false});
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target)
            entry.removed = true;
    }
    purgeRemoved();
}

Scheduler::Timer* Scheduler::findTimer(const Ref* target, SEL_SCHEDULE selector,
                                       const std::string& key) {
    for (Timer& timer : timers_) {
        // A timer is identified by target, selector and key together. Selector timers have an
        // empty key and callback timers a null selector, so the two kinds are looked up by the
        // same function.
        if (!timer.removed && timer.target == target && timer.selector == selector &&
            timer.key == key)
            return &timer;
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const Ref* target, SEL_SCHEDULE selector,
                                             const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, selector, key);
}

void Scheduler::addTimer(Timer timer) {
    // Scheduling a live timer again changes only its interval; its callback, delay, repeat count
    // and elapsed time stay as they were.
    if (Timer* existing = findTimer(timer.target, timer.selector, timer.key)) {
        existing->interval = timer.interval;
        return;
    }
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!selector || !target)
        return;
    addTimer({target, selector, std::string(), nullptr, interval, delay, 0, repeat, 0, paused,
              false, false});
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
    if (!callback || !target)
        return;
    addTimer({target, nullptr, key, std::move(callback), interval, delay, 0, repeat, 0, paused,
              false, false});
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    if (Timer* timer = findTimer(target, selector, std::string()))
        timer->removed = true;
    purgeRemoved();
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (Timer* timer = findTimer(target, nullptr, key))
        timer->removed = true;
    purgeRemoved();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, std::string()) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return findTimer(target, nullptr, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target)
            entry.removed = true;
    }
    for (Timer& timer : timers_) {
        if (timer.target == target)
            timer.removed = true;
    }
    purgeRemoved();
}

void Scheduler::unscheduleAll() {
    for (UpdateEntry& entry : updates_)
        entry.removed = true;
    for (Timer& timer : timers_)
        timer.removed = true;
    purgeRemoved();
}

void Scheduler::pauseTarget(Ref* target) {
    for (UpdateEntry& entry : updates_) {
        // Timers keep their elapsed time while paused, so they continue from where they stopped.
        if (entry.target == target)
            entry.paused = true;
    }
    for (Timer& timer : timers_) {
        if (timer.target == target)
            timer.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    for (UpdateEntry& entry : updates_) {
        if (entry.target == target)
            entry.paused = false;
    }
    for (Timer& timer : timers_) {
        if (timer.target == target)
            timer.paused = false;
    }
}

// The first live entry answers for the target, updates before timers; a target with no entries
// counts as not paused.
bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const UpdateEntry& entry : updates_) {
        if (entry.target == target && !entry.removed)
            return entry.paused;
    }
    for (const Timer& timer : timers_) {
        if (timer.target == target && !timer.removed)
            return timer.paused;
    }
    return false;
}

void Scheduler::update(float dt) {
    // The time scale applies to updates and timers alike, so delays and intervals are in scaled
    // time.
    dt *= timeScale_;
    // A counter rather than a flag, so that a nested update does not allow purging while the outer
    // one is still looping.
    ++iterating_;
    runUpdates(dt);
    runTimers(dt);
    --iterating_;
    purgeRemoved();
}

void Scheduler::runUpdates(float dt) {
    // Entries added during the loop wait for the next frame.
    std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a callback that schedules something may reallocate updates_. The flags
        // are read at the entry's turn, so a removal or pause by an earlier callback takes effect
        // in the same frame.
        UpdateEntry entry = updates_[i];
        if (entry.removed || entry.paused)
            continue;
        // Kept alive while its callback runs (the callback may remove it from its parent).
        RefPtr<Node> keep = entry.target;
        entry.target->update(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // Timers added by callbacks lie beyond this count and start collecting time in the next frame.
    std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].removed || timers_[i].paused)
            continue;
        fire(timers_[i], dt);
    }
}

// `timers_` may grow while a callback runs, so the timer is found again by index afterwards.
void Scheduler::fire(Timer& timerRef, float dt) {
    // The index stays valid through the callbacks because nothing is erased while iterating_ is
    // above 0.
    std::size_t index = static_cast<std::size_t>(&timerRef - timers_.data());
    timers_[index].elapsed += dt;
    // Catches up when a frame spans several intervals: interval 0.5 without a delay and a step of
    // 1.2 runs the callback twice with 0.5 each, leaving 0.2 for the next frame.
    while (true) {
        Timer& timer = timers_[index];
        if (timer.removed || timer.paused)
            return;
        // The first run waits for the delay, later ones for the interval. Without a delay, the
        // first run of a timer with an interval waits one full interval instead of firing at once.
        double due = timer.started ? timer.interval : timer.delay;
        if (!timer.started && timer.delay <= 0 && timer.interval > 0 && timer.runs == 0)
            due = timer.interval;
        // The small tolerance keeps rounding errors in the summed time from pushing a run back by
        // a frame.
        if (timer.elapsed + 1e-9 < due)
            return;
        // An interval of 0 runs once a frame, with the frame's time.
        double passed = timer.interval <= 0 ? timer.elapsed : due;
        timer.elapsed = timer.interval <= 0 ? 0 : timer.elapsed - due;
        timer.started = true;
        // runs still excludes the current run, so repeat 2 gives three runs: runs is 0, 1 and then
        // 2, which is the last.
        bool last = timer.repeat != kRepeatForever && timer.runs >= timer.repeat;
        ++timer.runs;
        // Marked before the callback, so that the callback can schedule the same selector or key
        // again as a new timer.
        if (last)
            timer.removed = true;
        Ref* target = timer.target;
        SEL_SCHEDULE selector = timer.selector;
        // Copied out because the timer reference may dangle once the callback adds a timer and the
        // vector grows.
        std::function<void(float)> callback = timer.callback;
        {
            RefPtr<Ref> keep = target;
            if (selector)
                (target->*selector)(static_cast<float>(passed));
            else
                callback(static_cast<float>(passed));
        }
        // A timer with interval 0 must stop here: its elapsed time is now 0, which would count as
        // due again and loop forever.
        if (last || timers_[index].interval <= 0)
            return;
    }
}

void Scheduler::purgeRemoved() {
    if (iterating_ > 0)
        return;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const UpdateEntry& entry) { return entry.removed; }),
                   updates_.end());
    // Brings updates appended during iteration to their place by priority; the stable sort keeps
    // equal priorities in the order they were added.
    std::stable_sort(
        updates_.begin(), updates_.end(),
        [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const Timer& timer) { return timer.removed; }),
                  timers_.end());
}

}  // namespace petal

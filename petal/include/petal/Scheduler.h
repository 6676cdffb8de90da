#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "petal/Ref.h"

namespace petal {

class Node;

using SEL_SCHEDULE = void (Ref::*)(float);
constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Runs per-frame updates and timed callbacks on the director's virtual clock.
//
// Each frame, `update(dt)` first calls `Node::update(dt)` of every node scheduled for updates
// (lower priority values first, ties in scheduling order), then the timed callbacks in the order
// they were scheduled. A timed callback fires when its interval (0 = every frame) has passed after
// the delay; elapsed time is carried over, so a 1.5 s timer fires on the frame that reaches 1.5 s.
// It receives the time since its previous run. `repeat` is the number of runs after the first.
// Paused targets keep their entries but do not advance. Scheduling or unscheduling from inside a
// callback is safe; a target is retained while its callback runs. The scheduler does not otherwise
// own its targets: a node unschedules everything when it is cleaned up or destroyed.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // Scheduling the same selector or key for the same target again updates its interval.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key,
                  float interval, unsigned repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Multiplies every dt (1 = real speed).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct UpdateEntry {
        Node* target;
        int priority;
        bool paused;
        bool removed;
    };
    struct Timer {
        Ref* target;
        SEL_SCHEDULE selector;
        std::string key;
        std::function<void(float)> callback;
        double interval;
        double delay;
        double elapsed;
        unsigned repeat;
        unsigned runs;
        bool paused;
        bool removed;
        bool started;
    };

    Timer* findTimer(const Ref* target, SEL_SCHEDULE selector, const std::string& key);
    const Timer* findTimer(const Ref* target, SEL_SCHEDULE selector, const std::string& key) const;
    void addTimer(Timer timer);
    void runUpdates(float dt);
    void runTimers(float dt);
    void fire(Timer& timer, float dt);
    void purgeRemoved();

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    int iterating_ = 0;
    float timeScale_ = 1;
};

}  // namespace petal

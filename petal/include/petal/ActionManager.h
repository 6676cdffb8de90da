#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "petal/RefPtr.h"

namespace petal {

class Action;
class Node;

// Runs the actions of every node; the director calls `update(dt)` once per frame.
//
// Actions are kept per target, in the order they were added, and retained until they finish or
// are removed. A target whose actions are paused keeps them without advancing; `paused` in
// `addAction` applies when the target has no actions yet (nodes pass "not running", so the
// actions of a node off the stage wait until it enters). Targets are not retained, except while
// their own actions step: a node drops its actions when it is cleaned up or destroyed, and an
// action added to a node lets go of any reference it keeps to that node (a callback on the node
// itself), so a node off the stage that everyone else has released is destroyed, not kept by its
// own waiting actions.
//
// Actions added during an update first step in the next one. Removing actions, targets or the
// action that is stepping (an action that stops itself or removes its own node) is safe at any
// time. An action that finishes or is removed is stopped, then released.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. Null arguments, or an action that is already running (on
    // this or another target), are ignored.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // Removes the first action of `target` with the tag.
    void removeActionByTag(int tag, Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    // Actions still to run or running (paused ones included).
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;  // null once removed during an update
        unsigned addedInUpdate;
    };
    struct TargetActions {
        Node* target;
        std::vector<Entry> entries;
        bool paused;
        bool removed;
    };

    TargetActions* find(const Node* target) const;
    bool isRunning(const Action* action) const;
    void stepTarget(TargetActions& actions, float dt);
    void stepEntry(TargetActions& actions, std::size_t index, float dt);
    void removeEntry(TargetActions& actions, std::size_t index);
    void removeTarget(TargetActions& actions);
    void finish(RefPtr<Action> action);
    void purge();
    void releaseDiscarded();

    std::vector<std::unique_ptr<TargetActions>> targets_;
    std::unordered_map<const Node*, TargetActions*> byTarget_;
    std::vector<RefPtr<Action>> discarded_;
    unsigned updateSerial_ = 0;
    bool updating_ = false;
};

}  // namespace petal

/*
 * Keeps a list of running actions for each node and steps them once per update(). targets_ owns
 * the lists in stepping order, while byTarget_ finds the list of a node. During an update the
 * lists keep their shape: removed actions leave empty slots, removed targets are only flagged, and
 * stopped actions wait in discarded_. When the walk ends, update() first purges the lists and then
 * releases those actions. Outside an update the same removals take effect at once.
 */
#include "petal/ActionManager.h"

#include <algorithm>
#include <utility>

#include "petal/Action.h"
#include "petal/Log.h"
#include "petal/Node.h"

namespace petal {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target || isRunning(action))
        return;
    TargetActions* actions = find(target);
    if (!actions) {
        // The paused argument counts only when this call creates the list; an existing list keeps
        // its own state.
        targets_.push_back(
            std::make_unique<TargetActions>(TargetActions{target, {}, paused, false}));
        actions = targets_.back().get();
        byTarget_[target] = actions;
    }
    RefPtr<Action> held = action;
    {
        // A target that nothing else holds goes at the next drain, not under its caller.
        RefPtr<Node> keep = target;
        // Drops a reference the action itself keeps to its target, which would otherwise hold the
        // node alive for as long as the action is listed.
        action->releaseKept(target);
        if (target->referenceCount() == 1)
            keep.detach()->autorelease();
    }
    // An action added during update 7 is stamped 7 and waits for update 8; outside an update the
    // stamp is 0, which no update uses.
    actions->entries.push_back(Entry{std::move(held), updating_ ? updateSerial_ : 0u});
    action->startWithTarget(target);
}

// A running action knows its target; it can be in that target's list only.
bool ActionManager::isRunning(const Action* action) const {
    const TargetActions* actions = find(action->getTarget());
    if (!actions)
        return false;
    for (const Entry& entry : actions->entries) {
        if (entry.action == action) {
            log("ActionManager: the action is already running");
            return true;
        }
    }
    return false;
}

void ActionManager::removeAllActions() {
    // Stopping an action may change the map, so each pass takes the first entry afresh instead of
    // keeping an iterator.
    while (!byTarget_.empty())
        removeTarget(*byTarget_.begin()->second);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (TargetActions* actions = find(target))
        removeTarget(*actions);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    // The original target still leads to the list after stop() has cleared the action's current
    // one.
    TargetActions* actions = find(action->getOriginalTarget());
    if (!actions)
        return;
    for (std::size_t i = 0; i < actions->entries.size(); ++i) {
        if (actions->entries[i].action == action) {
            removeEntry(*actions, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetActions* actions = find(target);
    if (!actions)
        return;
    for (std::size_t i = 0; i < actions->entries.size(); ++i) {
        Action* action = actions->entries[i].action;
        if (action && action->getTag() == tag) {
            removeEntry(*actions, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetActions* actions = find(target)) {
        for (const Entry& entry : actions->entries) {
            if (entry.action && entry.action->getTag() == tag)
                return entry.action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* actions = find(target);
    if (!actions)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(actions->entries.begin(), actions->entries.end(),
                      [](const Entry& entry) { return static_cast<bool>(entry.action); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* actions = find(target))
        actions->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* actions = find(target))
        actions->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetActions* actions = find(target);
    return actions && actions->paused;
}

void ActionManager::update(float dt) {
    // A nested call from an action's step would walk and purge lists that the outer call is still
    // using.
    if (updating_)
        return;
    // Zero marks entries added outside an update, so the counter skips it when it wraps.
    if (++updateSerial_ == 0)
        updateSerial_ = 1;
    updating_ = true;
    // The size is read again on each pass because a step may add targets. The lists sit behind
    // unique_ptr, so growth of targets_ leaves the reference valid.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        TargetActions& actions = *targets_[i];
        if (!actions.removed && !actions.paused)
            stepTarget(actions, dt);
    }
    updating_ = false;
    purge();
    releaseDiscarded();
}

// The target stays alive while its actions step, even if one of them removes it from the scene.
void ActionManager::stepTarget(TargetActions& actions, float dt) {
    const RefPtr<Node> keep = actions.target;
    for (std::size_t i = 0; i < actions.entries.size(); ++i) {
        // A step may pause or remove the whole target, so both flags are checked before each
        // entry.
        if (actions.removed || actions.paused)
            break;
        const Entry& entry = actions.entries[i];
        if (entry.action && entry.addedInUpdate != updateSerial_)
            stepEntry(actions, i, dt);
    }
}

void ActionManager::stepEntry(TargetActions& actions, std::size_t index, float dt) {
    // Holds the action through its own step. The slot is looked up by index again afterwards,
    // because the step may have grown entries or emptied this slot.
    const RefPtr<Action> action = actions.entries[index].action;
    action->step(dt);
    if (actions.entries[index].action.get() == action.get() && action->isDone())
        removeEntry(actions, index);
}

void ActionManager::removeEntry(TargetActions& actions, std::size_t index) {
    RefPtr<Action> action = std::move(actions.entries[index].action);
    // During an update the emptied slot stays, so the indexes of the walk stay right; purge()
    // closes the gap.
    if (!updating_) {
        actions.entries.erase(actions.entries.begin() + static_cast<std::ptrdiff_t>(index));
        // Outside an update removeTarget() destroys the list, so actions must not be touched after
        // it.
        if (actions.entries.empty())
            removeTarget(actions);
    }
    finish(std::move(action));
}

void ActionManager::removeTarget(TargetActions& actions) {
    // Unmapping first lets a stop() callback that adds an action to the same node start a new
    // list.
    byTarget_.erase(actions.target);
    // While an update runs the list stays in place (it may be being walked), emptied slot by slot.
    std::vector<RefPtr<Action>> taken;
    taken.reserve(actions.entries.size());
    for (Entry& entry : actions.entries)
        taken.push_back(std::move(entry.action));
    if (updating_) {
        actions.removed = true;
    } else {
        auto owner = std::find_if(targets_.begin(), targets_.end(), [&](const auto& candidate) {
            return candidate.get() == &actions;
        });
        if (owner != targets_.end())
            targets_.erase(owner);
    }
    for (RefPtr<Action>& action : taken) {
        if (action)
            finish(std::move(action));
    }
}

// Detached from the lists first: stopping or releasing may call back into the manager. While
// an update runs, the release waits until it ends.
void ActionManager::finish(RefPtr<Action> action) {
    action->stop();
    if (updating_)
        discarded_.push_back(std::move(action));
}

void ActionManager::purge() {
    for (auto& actions : targets_) {
        auto& entries = actions->entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const Entry& entry) { return !entry.action; }),
                      entries.end());
        // A list already flagged gave up its map entry earlier, and the node may have a newer list
        // there that must stay.
        if (!actions->removed && entries.empty()) {
            byTarget_.erase(actions->target);
            actions->removed = true;
        }
    }
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [](const auto& actions) { return actions->removed; }),
                   targets_.end());
}

// Releasing an action can destroy nodes and with them more actions; those go straight away.
void ActionManager::releaseDiscarded() {
    while (!discarded_.empty()) {
        std::vector<RefPtr<Action>> batch;
        batch.swap(discarded_);
        for (RefPtr<Action>& action : batch)
            action.reset();
    }
}

}  // namespace petal

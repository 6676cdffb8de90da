#pragma once

#include "petal/Ref.h"

namespace petal {

class Node;

// Something that changes a node over time. An action is started on a target (`startWithTarget`
// captures whatever start state it needs), then advanced with `step(dt)` until `isDone()`;
// `update(t)` applies the state at progress t (0 = start, 1 = end; eases may go beyond).
// `stop()` detaches it from its target. Actions are run through `Node::runAction`, which hands
// them to the director's action manager; an action object runs on one target at a time.
//
// `clone()` gives a fresh, not started copy (autoreleased). `reverse()` gives an autoreleased
// action that plays this one backwards, or null where that has no meaning.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    ~Action() override = default;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) {}
    virtual void update(float t) {}
    virtual bool isDone() const { return true; }
    // Lets go of any reference this action, or an action inside it, keeps to `object`. The
    // action manager calls it with the node the action is started on: that node's destruction
    // ends its actions, so a reference to it from inside them would only keep it alive for ever
    // once nothing else holds it (a node off the stage never steps them to the end).
    virtual void releaseKept(const Ref* object) {}

    Node* getTarget() const { return target_; }
    // The node the action was last started on; unlike the target it stays set after `stop()`.
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;

    float duration_ = 0;
};

}  // namespace petal

#pragma once

#include <functional>
#include <type_traits>

#include "petal/Action.h"
#include "petal/Geometry.h"
#include "petal/RefPtr.h"

namespace petal {

// An action that happens at once: its first step applies it and it is done. Inside a sequence
// it happens when the sequence reaches it. Unless said otherwise the reverse is a copy.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override { update(1); }
    bool isDone() const override { return true; }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return clone(); }
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;  // Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool init(const Point& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Point position_;
};

// Removes the node from its parent, with clean-up by default (which also ends this action).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup_ = true;
};

// Calls a function. The member-function form keeps one reference to its object for as long as
// the action exists, so the object outlives every call: `CallFunc::create(this,
// &MyLayer::done)` for any class deriving from Ref. Started on that object itself, it keeps no
// reference (the node's own destruction ends the action).
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    // `keepAlive` (may be null) is retained until the action is destroyed.
    static CallFunc* create(std::function<void()> function, Ref* keepAlive);
    template <class T, class Base>
    static CallFunc* create(T* object, void (Base::*method)()) {
        static_assert(std::is_base_of<Ref, T>::value && std::is_base_of<Base, T>::value,
                      "the object must be a Ref and have the method");
        if (!object || !method)
            return nullptr;
        return create([object, method] { (object->*method)(); }, object);
    }
    bool init(std::function<void()> function, Ref* keepAlive);

    void update(float t) override { execute(); }
    void execute();
    void releaseKept(const Ref* object) override;
    CallFunc* clone() const override;
    Ref* getKeptObject() const { return keepAlive_.get(); }

private:
    std::function<void()> function_;
    RefPtr<Ref> keepAlive_;
};

// Calls a function with the node the action runs on. The member-function form may take the
// node as `Node*` or as `Ref*` and retains its object like CallFunc.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    static CallFuncN* create(std::function<void(Node*)> function, Ref* keepAlive);
    template <class T, class Base, class Arg>
    static CallFuncN* create(T* object, void (Base::*method)(Arg*)) {
        static_assert(std::is_base_of<Ref, T>::value && std::is_base_of<Base, T>::value,
                      "the object must be a Ref and have the method");
        static_assert(std::is_same<Arg, Node>::value || std::is_same<Arg, Ref>::value,
                      "the method takes a Node* or a Ref*");
        if (!object || !method)
            return nullptr;
        return create([object, method](Node* node) { (object->*method)(toArg<Arg>(node)); },
                      object);
    }
    bool init(std::function<void(Node*)> function, Ref* keepAlive);

    void update(float t) override;
    void releaseKept(const Ref* object) override;
    CallFuncN* clone() const override;

private:
    static Ref* asRef(Node* node);
    template <class Arg>
    static Arg* toArg(Node* node) {
        if constexpr (std::is_same<Arg, Node>::value)
            return node;
        else
            return asRef(node);
    }

    std::function<void(Node*)> function_;
    RefPtr<Ref> keepAlive_;
};

}  // namespace petal

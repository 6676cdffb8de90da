/*
 * Calls a function with the target node, holding an optional object alive for it.
 */
#include "petal/ActionInstant.h"
#include "petal/Node.h"

namespace petal {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return create(std::move(function), nullptr);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function, Ref* keepAlive) {
    return createAutoreleased<CallFuncN>(std::move(function), keepAlive);
}

bool CallFuncN::init(std::function<void(Node*)> function, Ref* keepAlive) {
    function_ = std::move(function);
    keepAlive_ = keepAlive;
    // An empty function makes init fail, so update() can call it unchecked.
    return static_cast<bool>(function_);
}

void CallFuncN::update(float t) {
    // Local copies keep the function and the kept object alive even if the call destroys this
    // action.
    std::function<void(Node*)> function = function_;
    RefPtr<Ref> keepAlive = keepAlive_;
    function(target_);
}

void CallFuncN::releaseKept(const Ref* object) {
    // Gives up the kept object only if it is the one named.
    if (keepAlive_.get() == object)
        keepAlive_.reset();
}

CallFuncN* CallFuncN::clone() const {
    return create(function_, keepAlive_.get());
}

Ref* CallFuncN::asRef(Node* node) {
    return node;
}

}  // namespace petal

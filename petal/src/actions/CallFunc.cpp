#include "petal/ActionInstant.h"

namespace petal {

CallFunc* CallFunc::create(std::function<void()> function) {
    return create(std::move(function), nullptr);
}

CallFunc* CallFunc::create(std::function<void()> function, Ref* keepAlive) {
    return createAutoreleased<CallFunc>(std::move(function), keepAlive);
}

bool CallFunc::init(std::function<void()> function, Ref* keepAlive) {
    function_ = std::move(function);
    keepAlive_ = keepAlive;
    return static_cast<bool>(function_);
}

// A copy of the function is called, so the call may safely end this action's life.
void CallFunc::execute() {
    std::function<void()> function = function_;
    RefPtr<Ref> keepAlive = keepAlive_;
    function();
}

void CallFunc::releaseKept(const Ref* object) {
    if (keepAlive_.get() == object)
        keepAlive_.reset();
}

CallFunc* CallFunc::clone() const {
    return create(function_, keepAlive_.get());
}

}  // namespace petal

/*
 * Multiplies a node's scale by a factor on each axis, measured from the scale found when the
 * action starts.
 */
#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    if (!target_)
        return;
    // A start of 2 with factor 3 ends at 6; at t 0.5 this gives 2 + 4 * 0.5 = 4.
    target_->setScaleX(startX_ + (startX_ * factorX_ - startX_) * t);
    target_->setScaleY(startY_ + (startY_ * factorY_ - startY_) * t);
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
    // A zero factor cannot be undone by multiplying. The null also makes the reverse of a Sequence
    // or Spawn holding this action null.
    if (factorX_ == 0 || factorY_ == 0)
        return nullptr;
    return create(duration_, 1 / factorX_, 1 / factorY_);
}

}  // namespace petal

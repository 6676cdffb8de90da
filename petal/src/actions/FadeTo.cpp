/*
 * Fades from the opacity the target has at the start to a fixed one.
 */
#include "actions/ActionTargets.h"
#include "petal/ActionInterval.h"
#include "petal/RGBAProtocol.h"

namespace petal {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    RGBAProtocol* rgba = rgbaOf(target);
    // Without an opacity interface there is nothing to read, so start and end are made equal.
    start_ = rgba ? rgba->getOpacity() : end_;
}

void FadeTo::update(float t) {
    // From 200 to 100, t = 0.25 gives 175.
    if (RGBAProtocol* rgba = rgbaOf(target_))
        rgba->setOpacity(toOpacity(start_ + (float(end_) - float(start_)) * t));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, end_);
}

}  // namespace petal

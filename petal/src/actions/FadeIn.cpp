/*
 * Raises opacity from 0 to 255 whatever it was before, so halfway gives 128; a target without an
 * opacity interface is left alone.
 */
#include "actions/ActionTargets.h"
#include "petal/ActionInterval.h"
#include "petal/RGBAProtocol.h"

namespace petal {

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

void FadeIn::update(float t) {
    if (RGBAProtocol* rgba = rgbaOf(target_))
        rgba->setOpacity(toOpacity(255 * t));
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

}  // namespace petal

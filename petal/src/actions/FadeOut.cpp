/*
 * Lowers opacity from 255 to 0 whatever it was before, so a quarter of the way gives 191; its
 * reverse is a FadeIn of equal length.
 */
#include "actions/ActionTargets.h"
#include "petal/ActionInterval.h"
#include "petal/RGBAProtocol.h"

namespace petal {

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

void FadeOut::update(float t) {
    if (RGBAProtocol* rgba = rgbaOf(target_))
        rgba->setOpacity(toOpacity(255 * (1 - t)));
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace petal

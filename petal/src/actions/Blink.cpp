/*
 * Toggles the target's visibility as progress runs, and puts back the visibility found at the
 * start when it ends or is stopped.
 */
#include <cmath>

#include "petal/ActionInterval.h"
#include "petal/Node.h"

namespace petal {

Blink* Blink::create(float duration, unsigned times) {
    return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned times) {
    times_ = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Each blink spends its first half hidden and its second half shown.
void Blink::update(float t) {
    if (!target_)
        return;
    // Leaving here for zero blinks also avoids the division below.
    if (t >= 1 || times_ == 0) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.f / static_cast<float>(times_);
    // With two blinks a slice is 0.5, so t = 0.6 is 0.1 into the second one and hidden, while 0.8
    // is shown.
    target_->setVisible(std::fmod(t, slice) >= slice / 2);
}

void Blink::stop() {
    // Must come before the base stop(), which clears target_.
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return create(duration_, times_);
}

Blink* Blink::reverse() const {
    return clone();
}

}  // namespace petal

/*
 * Flips the target's visibility at every update, so the result depends on how many times update
 * runs, not on t.
 */
#include "petal/ActionInstant.h"
#include "petal/Node.h"

namespace petal {

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::update(float t) {
    if (target_)
        target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}

}  // namespace petal

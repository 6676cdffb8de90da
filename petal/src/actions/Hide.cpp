/*
 * Hides the target when updated, if it still has one; the reverse is a Show.
 */
#include "petal/ActionInstant.h"
#include "petal/Node.h"

namespace petal {

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}

void Hide::update(float t) {
    if (target_)
        target_->setVisible(false);
}

Hide* Hide::clone() const {
    return create();
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

}  // namespace petal

/*
 * Makes its target visible at every update, whatever t is; with no settings to copy, a clone is
 * just a new Show.
 */
#include "petal/ActionInstant.h"
#include "petal/Node.h"

namespace petal {

Show* Show::create() {
    return createAutoreleased<Show>();
}

void Show::update(float t) {
    if (target_)
        target_->setVisible(true);
}

Show* Show::clone() const {
    return create();
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

}  // namespace petal

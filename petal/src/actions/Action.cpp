/*
 * Ties an action to its node; stopping clears target_ but keeps originalTarget_.
 */
#include "petal/Action.h"

namespace petal {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

}  // namespace petal

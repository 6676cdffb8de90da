/*
 * Puts the target at a fixed position in a single update, and does nothing once target_ has been
 * cleared.
 */
#include "petal/ActionInstant.h"
#include "petal/Node.h"

namespace petal {

Place* Place::create(const Point& position) {
    return createAutoreleased<Place>(position);
}

bool Place::init(const Point& position) {
    position_ = position;
    return true;
}

void Place::update(float t) {
    if (target_)
        target_->setPosition(position_);
}

Place* Place::clone() const {
    return create(position_);
}

}  // namespace petal

/*
 * Holds one touch's current, previous and start positions in view coordinates.
 */
#include "petal/Touch.h"

namespace petal {

Touch* Touch::create(int id, const Point& locationInView, float viewHeight) {
    return createAutoreleased<Touch>(id, locationInView, viewHeight);
}

bool Touch::init(int id, const Point& locationInView, float viewHeight) {
    id_ = id;
    viewHeight_ = viewHeight;
    locationInView_ = previousInView_ = startInView_ = locationInView;
    return true;
}

void Touch::moveTo(const Point& locationInView) {
    // The old position is saved before it is overwritten, so previousInView_ trails by one move.
    previousInView_ = locationInView_;
    locationInView_ = locationInView;
}

}  // namespace petal

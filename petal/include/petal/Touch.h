#pragma once

#include <vector>

#include "petal/Geometry.h"
#include "petal/Ref.h"

namespace petal {

// One finger (or the mouse) on the surface. Locations are in world coordinates (window units,
// origin bottom-left) unless named "InView" (window pixels, origin top-left).
class Touch : public Ref {
public:
    static Touch* create(int id, const Point& locationInView, float viewHeight);
    bool init(int id, const Point& locationInView, float viewHeight);

    int getID() const { return id_; }
    Point getLocation() const { return toWorld(locationInView_); }
    Point getPreviousLocation() const { return toWorld(previousInView_); }
    Point getStartLocation() const { return toWorld(startInView_); }
    Point getDelta() const { return getLocation() - getPreviousLocation(); }
    const Point& getLocationInView() const { return locationInView_; }
    const Point& getPreviousLocationInView() const { return previousInView_; }
    const Point& getStartLocationInView() const { return startInView_; }

    // A new position; the current one becomes the previous one.
    void moveTo(const Point& locationInView);

private:
    Point toWorld(const Point& inView) const { return {inView.x, viewHeight_ - inView.y}; }

    int id_ = 0;
    float viewHeight_ = 0;
    Point locationInView_;
    Point previousInView_;
    Point startInView_;
};

using TouchSet = std::vector<Touch*>;

}  // namespace petal

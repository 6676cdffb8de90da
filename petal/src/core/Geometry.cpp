/*
 * Does the arithmetic for points, rectangles and 2D affine transforms. Rectangles are worked
 * through their minimum and maximum edges, which count as part of them. A transform takes (x, y)
 * to (a * x + c * y + tx, b * x + d * y + ty); rotation, inversion and the mapping of sizes and
 * rectangles all rely on that layout.
 */
#include "petal/Geometry.h"

#include <algorithm>
#include <cmath>

namespace petal {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;

// The move along one axis that brings [low, high] into [boundLow, boundHigh].
float offsetAlong(float low, float high, float boundLow, float boundHigh) {
    // A span too long to fit is centred: [0, 10] in [0, 4] moves by 2 - 5 = -3 and sticks out by 3
    // at both ends.
    if (high - low > boundHigh - boundLow)
        return (boundLow + boundHigh) / 2 - (low + high) / 2;
    if (low < boundLow)
        return boundLow - low;
    if (high > boundHigh)
        return boundHigh - high;
    return 0;
}

}  // namespace

float Point::length() const {
    return std::sqrt(x * x + y * y);
}

float Point::distance(const Point& other) const {
    return (*this - other).length();
}

bool Point::fuzzyEquals(const Point& other, float tolerance) const {
    // Tested axis by axis, so the accepted area is a square: tolerance 1 accepts a difference of
    // (1, 1), though its length is about 1.41.
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

bool Rect::containsPoint(const Point& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
           point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    // Rectangles that merely touch count as intersecting.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
             getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
}

Rect Rect::intersection(const Rect& other) const {
    float left = std::max(getMinX(), other.getMinX());
    float bottom = std::max(getMinY(), other.getMinY());
    float right = std::min(getMaxX(), other.getMaxX());
    float top = std::min(getMaxY(), other.getMaxY());
    // Touching rectangles pass this test and give a strip without area: x ranges [0, 2] and [2, 5]
    // yield left 2 and width 0.
    if (right < left || top < bottom)
        return Rect();
    return Rect(left, bottom, right - left, top - bottom);
}

Rect Rect::unionWithRect(const Rect& other) const {
    // Empty rectangles are not skipped: one of zero size at (0, 0) still stretches the union to
    // the origin.
    float left = std::min(getMinX(), other.getMinX());
    float bottom = std::min(getMinY(), other.getMinY());
    float right = std::max(getMaxX(), other.getMaxX());
    float top = std::max(getMaxY(), other.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

Point Rect::offsetInto(const Rect& bounds) const {
    return Point(offsetAlong(getMinX(), getMaxX(), bounds.getMinX(), bounds.getMaxX()),
                 offsetAlong(getMinY(), getMaxY(), bounds.getMinY(), bounds.getMaxY()));
}

AffineTransform AffineTransform::translation(float tx, float ty) {
    return make(1, 0, 0, 1, tx, ty);
}

AffineTransform AffineTransform::scale(float sx, float sy) {
    return make(sx, 0, 0, sy, 0, 0);
}

AffineTransform AffineTransform::rotation(float degrees) {
    float radians = degrees * kDegreesToRadians;
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    // Positive angles turn clockwise where y points up: 90 degrees takes (1, 0) to (0, -1).
    return make(cosine, -sine, sine, cosine, 0, 0);
}

AffineTransform AffineTransform::translated(float dx, float dy) const {
    return concat(translation(dx, dy), *this);
}

AffineTransform AffineTransform::inverted() const {
    float determinant = a * d - b * c;
    // A transform that flattens an axis, such as a scale of 0, has no inverse. The caller gets the
    // identity and no other sign of it.
    if (determinant == 0)
        return identity();
    float inverse = 1 / determinant;
    return make(inverse * d, -inverse * b, -inverse * c, inverse * a, inverse * (c * ty - d * tx),
                inverse * (b * tx - a * ty));
}

bool AffineTransform::isIdentity() const {
    return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0;
}

Point AffineTransform::apply(const Point& p) const {
    return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
}

Size AffineTransform::applyToSize(const Size& s) const {
    // Translation does not apply to a size, and a side can turn negative: (10, 0) rotated by 90
    // degrees gives a height of -10.
    return Size(a * s.width + c * s.height, b * s.width + d * s.height);
}

Rect AffineTransform::apply(const Rect& rect) const {
    // Under rotation any corner may become the outermost, so all four are mapped. The result is
    // the upright box around them: a 2 by 2 square turned 45 degrees gives about 2.83 by 2.83.
    Point corners[4] = {
        apply(Point(rect.getMinX(), rect.getMinY())), apply(Point(rect.getMaxX(), rect.getMinY())),
        apply(Point(rect.getMinX(), rect.getMaxY())), apply(Point(rect.getMaxX(), rect.getMaxY()))};
    float left = corners[0].x, right = corners[0].x;
    float bottom = corners[0].y, top = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

}  // namespace petal

#pragma once

namespace petal {

// Coordinates: origin bottom-left, y up, angles in degrees with positive clockwise.

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Point& operator+=(const Point& other);
    Point& operator-=(const Point& other);
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }

    float length() const;
    float distance(const Point& other) const;
    static float distance(const Point& a, const Point& b) { return a.distance(b); }
    // Equal within `tolerance` on each axis.
    bool fuzzyEquals(const Point& other, float tolerance) const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float factor) const { return {width * factor, height * factor}; }
    Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

// An axis-aligned rectangle; `origin` is its lower-left corner. Edges count as inside.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    bool containsPoint(const Point& point) const;
    // True when the two overlap or touch.
    bool intersectsRect(const Rect& other) const;
    // The common part; a zero rectangle when they do not overlap.
    Rect intersection(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& other) const;
    // The shortest move that brings this rectangle inside `bounds`: none when it is inside;
    // along an axis on which it is longer than `bounds`, the move that centres it there.
    Point offsetInto(const Rect& bounds) const;
    bool equals(const Rect& other) const { return origin == other.origin && size == other.size; }
    bool operator==(const Rect& other) const { return equals(other); }
    bool operator!=(const Rect& other) const { return !equals(other); }
};

// x' = a·x + c·y + tx,  y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a;
        t.b = b;
        t.c = c;
        t.d = d;
        t.tx = tx;
        t.ty = ty;
        return t;
    }
    static AffineTransform translation(float tx, float ty);
    static AffineTransform scale(float sx, float sy);
    // Clockwise by `degrees` in a y-up frame.
    static AffineTransform rotation(float degrees);

    // The transform that applies `first`, then `then`.
    static AffineTransform concat(const AffineTransform& first, const AffineTransform& then) {
        return make(first.a * then.a + first.b * then.c, first.a * then.b + first.b * then.d,
                    first.c * then.a + first.d * then.c, first.c * then.b + first.d * then.d,
                    first.tx * then.a + first.ty * then.c + then.tx,
                    first.tx * then.b + first.ty * then.d + then.ty);
    }
    AffineTransform translated(float dx, float dy) const;  // translate, then this
    AffineTransform inverted() const;                      // identity when not invertible
    bool isIdentity() const;

    Point apply(const Point& point) const;
    Size applyToSize(const Size& size) const;  // linear part only
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
};

inline Point& Point::operator+=(const Point& other) {
    x += other.x;
    y += other.y;
    return *this;
}
inline Point& Point::operator-=(const Point& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

}  // namespace petal

/*
 * Sends one finger's touches to the code under test and generates paths for it to follow. Each
 * down or move records its point, and up and cancel reuse the last one, so a touch begins with
 * down. Only moves run a frame.
 */
#include "Finger.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "OffscreenTest.h"

namespace petal {
namespace test {

void Finger::down(const Point& point) {
    position_ = point;
    touchDown(frame_, point, id_);
}

void Finger::moveTo(const Point& point) {
    position_ = point;
    touchMove(frame_, point, id_);
    frame();
}

void Finger::moveAlong(const std::vector<Point>& path) {
    for (const Point& point : path)
        moveTo(point);
}

void Finger::up() {
    touchUp(frame_, position_, id_);
}

void Finger::cancel() {
    touchCancel(frame_, position_, id_);
}

// A single point makes a tap with no frame between down and up; three points make two moves and
// two frames.
void Finger::stroke(const std::vector<Point>& path) {
    if (path.empty())
        return;
    down(path.front());
    moveAlong(std::vector<Point>(path.begin() + 1, path.end()));
    up();
}

std::vector<Point> scribble(const Rect& area, int moves, unsigned seed) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const float left = area.getMinX();
    const float bottom = area.getMinY();
    const float width = area.size.width;
    const float height = area.size.height;

    std::vector<Point> path;
    path.reserve(static_cast<std::size_t>(std::max(moves, 0)));
    float x = 0.5f;  // fractions of the area
    float y = 0.5f;
    // The first stroke heads for the left or right edge at random.
    float target = unit(random) < 0.5f ? 0.f : 1.f;
    float drift = (unit(random) - 0.5f) * 0.08f;
    for (int i = 0; i < moves; ++i) {
        // A stroke covers its way in a few moves, then turns back at a new, uneven length.
        const float step = 0.12f + 0.1f * unit(random);
        // Within one step of the target, x lands on it exactly instead of overshooting. The next
        // target lies on the other side: 0.6 to 1 from the left half, otherwise 0 to 0.4.
        if (std::fabs(target - x) <= step) {
            x = target;
            target = x < 0.5f ? 0.6f + 0.4f * unit(random) : 0.4f * unit(random);
            drift = (unit(random) - 0.5f) * 0.08f;
        } else {
            x += target > x ? step : -step;
        }
        y += drift + (unit(random) - 0.5f) * 0.03f;
        // At the top or bottom edge the drift turns round, so the path doesn't stay pressed
        // against it.
        if (y < 0.f || y > 1.f) {
            drift = -drift;
            y = std::clamp(y, 0.f, 1.f);
        }
        path.emplace_back(left + x * width, bottom + y * height);
    }
    return path;
}

std::vector<Point> line(const Point& from, const Point& to, int steps) {
    std::vector<Point> path;
    steps = std::max(steps, 1);
    // Starting at 1 leaves out `from`, where the finger already is: 0 to 10 in 4 steps gives 2.5,
    // 5, 7.5 and 10.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back(from + (to - from) * t);
    }
    return path;
}

}  // namespace test
}  // namespace petal

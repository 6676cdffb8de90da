#pragma once

// One finger on the screen, in the coordinates of a node (usually a scene's background), on the
// director's virtual clock: every move is followed by one frame of 1/60 s.
//
//   petal::test::Finger finger(scene->getBackground());
//   finger.down(toolPosition);
//   finger.moveAlong(petal::test::scribble(faceBox, 120));   // 120 moves, 120 frames
//   finger.up();
//
// Points are converted when each touch is sent, so the frame node may move in between.

#include <vector>

#include "petal/Geometry.h"

namespace petal {
class Node;

namespace test {

class Finger {
public:
    // A null frame means world coordinates.
    explicit Finger(const Node* frame, int id = 1) : frame_(frame), id_(id) {}

    void down(const Point& point);
    // One move to `point`, then one frame.
    void moveTo(const Point& point);
    void moveAlong(const std::vector<Point>& path);
    // Lifts the finger where it is.
    void up();
    // The system takes the touch where it is (a call, a notification shade).
    void cancel();
    // Down at the path's first point, a move to each of the others, up at the last.
    void stroke(const std::vector<Point>& path);

    const Point& position() const { return position_; }

private:
    const Node* frame_;
    int id_;
    Point position_;
};

// `moves` points wandering over `area` the way a child scribbles: quick strokes back and forth
// across it, drifting up and down, each a little longer or shorter than the last. Always
// inside `area`; the same seed gives the same path.
std::vector<Point> scribble(const Rect& area, int moves, unsigned seed = 1);
// `steps` evenly spaced points from just after `from` to `to`.
std::vector<Point> line(const Point& from, const Point& to, int steps);

}  // namespace test
}  // namespace petal

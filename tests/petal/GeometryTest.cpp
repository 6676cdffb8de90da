/*
 * Fixes the conventions of the geometry types by worked numbers: rectangles include their edges,
 * positive rotation turns clockwise with y pointing up, and concat applies its first argument
 * first. Results that pass through rotation or division are compared with a small tolerance, the
 * others exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "petal/Color.h"
#include "petal/Geometry.h"

using petal::AffineTransform;
using petal::Point;
using petal::Rect;
using petal::Size;

namespace {

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Rect, EdgesCountForContainsAndIntersects) {
    // Spans x 10 to 40 and y 20 to 60, both ends included.
    Rect r(10, 20, 30, 40);
    struct Case {
        Point point;
        bool inside;
    } cases[] = {{{10, 20}, true},    {{40, 60}, true},     {{25, 40}, true},
                 {{9.9f, 30}, false}, {{25, 60.1f}, false}, {{41, 20}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(r.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));  // corners touch
    EXPECT_FALSE(r.intersectsRect(Rect(40.5f, 60, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(15, 25, 1, 1)));  // inside
    // The overlap runs from 30 to 40 and from 50 to 60, hence a size of 10 by 10. Without any
    // overlap the result is the default Rect.
    EXPECT_EQ(r.intersection(Rect(30, 50, 100, 100)), Rect(30, 50, 10, 10));
    EXPECT_EQ(r.intersection(Rect(100, 100, 1, 1)), Rect());
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
}

// A dragged thing is kept in its area by the shortest move: not at all inside it, back over the
// edge it crossed (two at a corner), and centred along an axis it is too long for.
TEST(Rect, OffsetIntoIsTheShortestMoveInside) {
    // The centred cases: a width of 140 in 100 must start at -20, so a box at -10 moves by -10; a
    // height of 70 in 50 must start at -10, so a box at 30 moves by -40.
    const Rect bounds(0, 0, 100, 50);
    struct Case {
        Rect box;
        Point offset;
    } cases[] = {
        {{10, 10, 20, 20}, {0, 0}},     {{0, 30, 100, 20}, {0, 0}},        // inside, edges touching
        {{-15, 10, 20, 20}, {15, 0}},   {{90, 10, 20, 20}, {-10, 0}},      // past the left, right
        {{10, -5, 20, 20}, {0, 5}},     {{10, 45, 20, 20}, {0, -15}},      // below, above
        {{-30, 60, 20, 20}, {30, -30}}, {{200, -90, 20, 20}, {-120, 90}},  // past two corners
        {{-10, 10, 140, 20}, {-10, 0}}, {{10, 30, 20, 70}, {0, -40}},      // longer: centred
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box.origin.x << ", " << c.box.origin.y);
        expectNear(c.box.offsetInto(bounds), c.offset);
    }
}

TEST(AffineTransform, RotationIsClockwiseInAYUpFrame) {
    expectNear(AffineTransform::rotation(90).apply(Point(1, 0)), Point(0, -1));
    expectNear(AffineTransform::rotation(-90).apply(Point(1, 0)), Point(0, 1));
}

TEST(AffineTransform, ConcatAppliesFirstThenSecondAndInverts) {
    AffineTransform scale = AffineTransform::scale(2, 3);
    AffineTransform move = AffineTransform::translation(10, 20);
    // Scaling first gives (2, 3) and then (12, 23); moving first gives (11, 21) and then (22, 63).
    expectNear(AffineTransform::concat(scale, move).apply(Point(1, 1)), Point(12, 23));
    expectNear(AffineTransform::concat(move, scale).apply(Point(1, 1)), Point(22, 63));

    AffineTransform t = AffineTransform::concat(AffineTransform::rotation(30), move);
    expectNear(t.inverted().apply(t.apply(Point(5, -7))), Point(5, -7));
    // A scale of zero has no inverse; the identity is returned in its place.
    EXPECT_TRUE(AffineTransform::scale(0, 0).inverted().isIdentity());
}

TEST(AffineTransform, RectGivesTheBoxAroundTheTurnedCorners) {
    // The corner (2, 2) lands on (2√2, 0), while (2, 0) and (0, 2) land √2 below and above the x
    // axis, so the box is centred on it.
    Rect box = AffineTransform::rotation(45).apply(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2 * std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(box.size.height, 2 * std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(box.getMinX(), 0, 1e-4f);
    EXPECT_NEAR(box.getMidY(), 0, 1e-4f);
}

TEST(Color, FloatColoursRoundAndClamp) {
    // 0.5 * 255 = 127.5 rounds up to 128; 1.2 and -1 are clamped to 255 and 0.
    EXPECT_EQ(petal::Color4F(0.5f, 1.2f, -1, 1).toColor4B(), petal::Color4B(128, 255, 0, 255));
}

}  // namespace

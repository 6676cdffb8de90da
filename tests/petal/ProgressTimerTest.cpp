/*
 * Checks a progress bar twice: first the rectangle it computes from percentage, midpoint and
 * change rate, then the pixels it really draws. Both tests set the same properties, but the second
 * runs a scene and samples captured frames on either side of the fill's edge.
 */
#include <gtest/gtest.h>

#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/ProgressTimer.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

using namespace petal;

namespace {

class ProgressTimerTest : public test::OffscreenTest {};

TEST_F(ProgressTimerTest, MidpointAndChangeRateDecideWhereTheBarGrowsFrom) {
    auto* timer = ProgressTimer::create(Sprite::create("Common/next_default.png"));
    timer->setContentSize(Size(100, 200));
    timer->setPercentage(25);
    struct Case {
        Point midpoint, rate;
        Rect shown;
    };
    // An axis with rate 1 shrinks to the percentage and one with rate 0 keeps its full size; the
    // midpoint then shares out the space left over. At 25 % of 100 x 200, rate (1, 0) and midpoint
    // 0.5 give a width of 25 and a left edge of (100 - 25) * 0.5 = 37.5. Midpoint y = 1 with rate
    // (0, 1) gives a bottom edge of (200 - 50) * 1 = 150.
    const Case cases[] = {
        {{0, 0}, {0, 1}, Rect(0, 0, 100, 50)},            // from the bottom
        {{0, 1}, {0, 1}, Rect(0, 150, 100, 50)},          // from the top
        {{0, 0}, {1, 0}, Rect(0, 0, 25, 200)},            // from the left
        {{0.5f, 0.5f}, {1, 0}, Rect(37.5f, 0, 25, 200)},  // from the middle
        {{0.5f, 0.5f}, {1, 1}, Rect(37.5f, 75, 25, 50)},  // both ways
    };
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        EXPECT_EQ(timer->visibleRect(), c.shown) << c.midpoint.x << "," << c.rate.x;
    }
    // Percentages outside 0 to 100 are clamped when set, not when read into a rectangle.
    timer->setPercentage(140);
    EXPECT_EQ(timer->getPercentage(), 100);
    timer->setPercentage(-3);
    EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, VerticalBarFillsFromTheBottomOnScreen) {
    TempDirectory dir;
    ASSERT_TRUE(test::writePNG(dir.file("bar.png"), 40, 200, Color4B(255, 255, 255, 255)));
    auto* scene = Scene::create();
    auto* timer = ProgressTimer::create(Sprite::create(dir.file("bar.png")));
    timer->setType(ProgressTimerType::Bar);
    timer->setMidpoint(Point(0, 0));
    timer->setBarChangeRate(Point(0, 1));
    timer->setPosition(Point(120, 300));  // spans x 100…140, y 200…400
    // The picture is white, so tinting it yields exactly this green and the samples can be
    // compared for equality.
    timer->setColor(Color3B(0, 255, 0));
    scene->addChild(timer);
    test::run(scene);
    ASSERT_EQ(timer->getContentSize(), Size(40, 200));

    const Color4B green(0, 255, 0, 255);
    timer->setPercentage(0);
    FrameCapture empty = test::capture();
    EXPECT_NE(empty.pixelAtWorld(120, 202), green);

    timer->setPercentage(30);  // the lowest 60 points
    FrameCapture frame = test::capture();
    // The fill ends at y = 200 + 60 = 260; the nearest samples, 257 and 263, keep three points
    // away from that edge.
    for (int y : {202, 230, 257}) {
        EXPECT_EQ(frame.pixelAtWorld(120, y), green) << y;
    }
    EXPECT_EQ(frame.pixelAtWorld(102, 230), green);
    EXPECT_EQ(frame.pixelAtWorld(138, 230), green);
    for (int y : {263, 300, 398}) {
        EXPECT_NE(frame.pixelAtWorld(120, y), green) << y;
    }
    EXPECT_NE(frame.pixelAtWorld(143, 230), green);

    // The percentage is still 30, so this point was green in the last capture and only the opacity
    // can hide it.
    timer->setOpacity(0);
    EXPECT_NE(test::capture().pixelAtWorld(120, 230), green);
}

}  // namespace

/*
 * Checks the actions ActionHandler builds by stepping each one by hand and sampling the sprite's
 * scale, rotation, position or opacity. A test sets the sprite's starting state, hands the built
 * action to start, then calls runUntil with rising times, because the clock cannot go back. Time
 * comes from the fixture's own steps alone, so the expected values follow from the durations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionHandler.h"
#include "petal/AutoreleasePool.h"
#include "petal/RefPtr.h"
#include "petal/Sprite.h"

namespace {

using petal::Point;

// Drives one action on a sprite by hand, in steps of 50 ms, and tells where it stands.
class ActionHandlerTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    void TearDown() override {
        // The action was started on the sprite, so it is let go first; the drain then empties the
        // shared pool before the next test.
        action.reset();
        sprite.reset();
        petal::AutoreleasePool::shared().drain();
    }

    void start(petal::Action* built) {
        action = built;
        action->startWithTarget(sprite.get());
        elapsed = 0;
    }
    // Advances to `seconds` after the start.
    void runUntil(double seconds) {
        // Half a step of slack keeps float rounding in the sum from adding or dropping a step: for
        // 0.5 the loop stops after ten steps, as 0.525 is past the target. A time already reached
        // steps nothing.
        while (elapsed + kStep / 2 < seconds) {
            action->step(kStep);
            elapsed += kStep;
        }
    }

    petal::RefPtr<petal::Sprite> sprite = petal::Sprite::create();
    petal::RefPtr<petal::Action> action;
    double elapsed = 0;
};

struct Sample {
    double seconds;
    float value;
};

TEST_F(ActionHandlerTest, ScalePulseFirstGoesToTheTargetScaleThenBack) {
    sprite->setScale(1.0f);
    start(ActionHandler::getRepeatingScaleAction(0.5f, 0.9f, 1.0f));
    // Already at 1.0: the first half second changes nothing, then it shrinks and grows again.
    for (Sample sample : std::vector<Sample>{
             {0.25, 1.0f}, {0.5, 1.0f}, {0.75, 0.95f}, {1.0, 0.9f}, {1.25, 0.95f}, {1.5, 1.0f}}) {
        runUntil(sample.seconds);
        EXPECT_NEAR(sprite->getScale(), sample.value, 1e-4) << "at " << sample.seconds << " s";
    }
}

TEST_F(ActionHandlerTest, WobbleReturnsEveryTwoDurationsAndCyclesEveryFour) {
    sprite->setRotation(3);
    // The swing is relative to the starting 3 degrees: 13 at 0.7 s, 3 at 1.4 s, -7 at 2.1 s, 3 at
    // 2.8 s.
    start(ActionHandler::getRepeatingRotateAction(0.7f, 10));
    for (Sample sample : std::vector<Sample>{
             {0.35, 8}, {0.7, 13}, {1.4, 3}, {2.1, -7}, {2.8, 3}, {3.5, 13}, {4.2, 3}, {5.6, 3}}) {
        runUntil(sample.seconds);
        EXPECT_NEAR(sprite->getRotation(), sample.value, 1e-3) << "at " << sample.seconds << " s";
    }
    EXPECT_FALSE(action->isDone());
}

TEST_F(ActionHandlerTest, RepeatedToFroSwingsTenTimesThenEnds) {
    sprite->setPosition(100, 50);
    // One swing is 0.5 s out and 0.5 s back, so 9.5 s is the far end of the tenth.
    start(ActionHandler::getRepeatedToFroAction(100, 200, 50));
    runUntil(0.5);
    EXPECT_NEAR(sprite->getPositionX(), 200, 1e-3);
    runUntil(1.0);
    EXPECT_NEAR(sprite->getPositionX(), 100, 1e-3);
    runUntil(9.5);
    EXPECT_NEAR(sprite->getPositionX(), 200, 1e-3);
    EXPECT_FALSE(action->isDone());
    runUntil(10.0);
    EXPECT_TRUE(action->isDone());
    EXPECT_EQ(sprite->getPosition(), Point(100, 50));
}

TEST_F(ActionHandlerTest, RepeatingToFroNeverEnds) {
    sprite->setPosition(100, 50);
    start(ActionHandler::getRepeatingToFroAction(100, 200, 50));
    // 60 whole swings, then half of a 0.5 s move from 100 to 200: 150.
    runUntil(60.25);
    EXPECT_FALSE(action->isDone());
    EXPECT_NEAR(sprite->getPositionX(), 150, 1e-2);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 50);
}

// The moves take 0.5 s each whatever the distance, and start from wherever the node is.
TEST_F(ActionHandlerTest, UpDownMovesToTheSecondHeightFirst) {
    sprite->setPosition(0, 0);
    // The sprite starts off the line x = 5, so the first move also brings it there.
    start(ActionHandler::getRepeatingUpDownAction(10, 300, 5));
    runUntil(0.5);
    EXPECT_EQ(sprite->getPosition(), Point(5, 300));
    runUntil(1.0);
    EXPECT_EQ(sprite->getPosition(), Point(5, 10));
    runUntil(1.25);
    EXPECT_NEAR(sprite->getPositionY(), 155, 1e-2);
}

TEST_F(ActionHandlerTest, JumpHopsOnceToThePointThenHopsOnTheSpot) {
    sprite->setPosition(0, 0);
    // Halfway through a hop the sprite is at its full height of 40; the second hop keeps x at 100.
    start(ActionHandler::getRepeatingJumpAction(1.0f, 100, 0, 40));
    runUntil(0.5);
    EXPECT_NEAR(sprite->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 40, 1e-3);
    runUntil(1.0);
    EXPECT_EQ(sprite->getPosition(), Point(100, 0));
    runUntil(1.5);
    EXPECT_NEAR(sprite->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 40, 1e-3);
}

TEST_F(ActionHandlerTest, FadeUsesTheLowEightBitsOfEachOpacity) {
    sprite->setOpacity(255);
    // 300 does not fit in a byte: 300 - 256 = 44, and that second opacity is reached first.
    start(ActionHandler::getRepeatingFadeEaseAction(1.0f, 100, 300));
    runUntil(1.0);
    EXPECT_EQ(sprite->getOpacity(), 44);
    runUntil(2.0);
    EXPECT_EQ(sprite->getOpacity(), 100);
    runUntil(3.0);
    EXPECT_EQ(sprite->getOpacity(), 44);

    struct Conversion {
        float opacity;
        int byte;
    };
    // The fraction is cut off, not rounded, before the value wraps at 256.
    for (Conversion c :
         std::vector<Conversion>{{0, 0}, {44.9f, 44}, {255, 255}, {256, 0}, {511, 255}}) {
        EXPECT_EQ(ActionHandler::opacityByte(c.opacity), c.byte) << c.opacity;
    }
}

}  // namespace

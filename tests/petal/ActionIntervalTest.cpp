/*
 * Tests the basic timed actions: moves, jumps, scales, turns, fades, delays and blinks. Tables
 * pair a factory for an action with the values expected at its start, middle and end, and run it
 * on a fresh node with known, uneven starting values. Further tests compare whole node states to
 * show that a reverse retraces its action, and cover actions without a reverse, nodes without
 * opacity and durations of zero or less.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ActionTesting.h"
#include "petal/ActionInterval.h"
#include "petal/RefPtr.h"

using namespace petal;

namespace {

class ActionIntervalTest : public test::ActionTest {
protected:
    // A fresh node at (100, 200), scale (2, 4), the given rotation and opacity 200.
    test::TintedNode* makeNode(float rotation = 30) {
        // The two scale axes differ on purpose, so an action that mixed them up or treated them as
        // one would give wrong numbers. A new node for each case keeps one case's end state out of
        // the next.
        test::TintedNode* fresh = test::TintedNode::create();
        fresh->setPosition(100, 200);
        fresh->setScaleX(2);
        fresh->setScaleY(4);
        fresh->setRotation(rotation);
        fresh->setOpacity(200);
        scene->addChild(fresh);
        return fresh;
    }
};

enum class Quantity { Position, Scale, Rotation, Opacity };

// Returns two values for position and scale and one for rotation and opacity; a table row must
// list as many, or the size check fails.
std::vector<float> read(Quantity quantity, test::TintedNode* node) {
    switch (quantity) {
        case Quantity::Position:
            return {node->getPositionX(), node->getPositionY()};
        case Quantity::Scale:
            return {node->getScaleX(), node->getScaleY()};
        case Quantity::Rotation:
            return {node->getRotation()};
        case Quantity::Opacity:
            return {static_cast<float>(node->getOpacity())};
    }
    // The switch returns for all four enumerators; this covers the path the language still allows,
    // an enum value outside them.
    return {};
}

// Everything an action may change, to compare whole states.
std::vector<float> state(test::TintedNode* node) {
    // Visibility becomes 0 or 1 so that it can go through the same numeric comparison as the rest.
    return {node->getPositionX(),    node->getPositionY(), node->getScaleX(),
            node->getScaleY(),       node->getRotation(),  float(node->getOpacity()),
            float(node->isVisible())};
}

// The size check comes first so that the loop cannot read past the end of the expected values.
void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "value " << i;
}

// In the one-arc jump, halfway is the peak: y is the midpoint 250 plus the height 50, so 300. With
// three arcs, halfway is the top of the second one, so 200 + 50 = 250. The fades in and out meet
// at 127.5, which is stored as 128. They also ignore the node's opacity of 200 and start from 0
// and 255.
TEST_F(ActionIntervalTest, EachActionAtStartMiddleAndEnd) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        Quantity quantity;
        std::vector<float> start, middle, end;
        // The node's angle before the action, 30 unless a row sets it. RotateTo takes the shorter
        // way and may first rewrite the angle as an equal one a full turn away. From 30 to 300 it
        // starts at 390 and goes down 90 degrees instead of up 270; from 350 to 10 it starts at
        // -10 and passes 0.
        float rotation = 30;
    } cases[] = {
        {"move to",
         [] { return MoveTo::create(2, Point(160, 100)); },
         Quantity::Position,
         {100, 200},
         {130, 150},
         {160, 100}},
        {"move by",
         [] { return MoveBy::create(2, Point(60, -100)); },
         Quantity::Position,
         {100, 200},
         {130, 150},
         {160, 100}},
        {"jump to, one arc peaking midway",
         [] { return JumpTo::create(2, Point(160, 300), 50, 1); },
         Quantity::Position,
         {100, 200},
         {130, 300},
         {160, 300}},
        {"jump by, three arcs",
         [] { return JumpBy::create(2, Point(60, 0), 50, 3); },
         Quantity::Position,
         {100, 200},
         {130, 250},
         {160, 200}},
        {"delay",
         [] { return DelayTime::create(2); },
         Quantity::Position,
         {100, 200},
         {100, 200},
         {100, 200}},
        {"scale to",
         [] { return ScaleTo::create(2, 3); },
         Quantity::Scale,
         {2, 4},
         {2.5f, 3.5f},
         {3, 3}},
        {"scale to x and y",
         [] { return ScaleTo::create(2, 1, 0.5f); },
         Quantity::Scale,
         {2, 4},
         {1.5f, 2.25f},
         {1, 0.5f}},
        {"scale by",
         [] { return ScaleBy::create(2, 1.5f); },
         Quantity::Scale,
         {2, 4},
         {2.5f, 5},
         {3, 6}},
        {"scale by x and y",
         [] { return ScaleBy::create(2, 0.5f, 2); },
         Quantity::Scale,
         {2, 4},
         {1.5f, 6},
         {1, 8}},
        {"rotate to", [] { return RotateTo::create(2, 90); }, Quantity::Rotation, {30}, {60}, {90}},
        {"rotate to, backwards is shorter",
         [] { return RotateTo::create(2, -60); },
         Quantity::Rotation,
         {30},
         {-15},
         {-60}},
        {"rotate to, shorter across 0",
         [] { return RotateTo::create(2, 300); },
         Quantity::Rotation,
         {390},
         {345},
         {300}},
        {"rotate to, from beyond a turn",
         [] { return RotateTo::create(2, 10); },
         Quantity::Rotation,
         {-10},
         {0},
         {10},
         350},
        {"rotate by, no shortcut",
         [] { return RotateBy::create(2, 400); },
         Quantity::Rotation,
         {30},
         {230},
         {430}},
        {"fade to", [] { return FadeTo::create(2, 44); }, Quantity::Opacity, {200}, {122}, {44}},
        {"fade in starts from 0",
         [] { return FadeIn::create(2); },
         Quantity::Opacity,
         {0},
         {128},
         {255}},
        {"fade out starts from 255",
         [] { return FadeOut::create(2); },
         Quantity::Opacity,
         {255},
         {128},
         {0}},
    };
    for (const Case& c : cases) {
        // Runs each row a second time through a clone, so a copy that lost a parameter would fail
        // the same checks.
        for (bool cloned : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (cloned ? " (clone)" : ""));
            test::TintedNode* target = makeNode(c.rotation);
            ActionInterval* action = c.make();
            target->runAction(cloned ? action->clone() : action);
            // A frame of zero length starts the action without moving it on, which makes its start
            // values visible, such as the 0 that a fade in sets.
            test::frame(0);
            expectNear(read(c.quantity, target), c.start);
            test::frame(1);
            expectNear(read(c.quantity, target), c.middle);
            test::frame(1);
            expectNear(read(c.quantity, target), c.end);
            EXPECT_EQ(target->numberOfRunningActions(), 0u);
            // One frame more after the end: a finished action must not go on changing the node.
            test::frame(1);
            expectNear(read(c.quantity, target), c.end);
        }
    }
}

// The forward run is sampled at its start and at 0.5 of 2 s. Since a reverse plays the same path
// backwards, it must pass the second state after 1.5 s and the first after 2 s. The jump shows why
// a state on the way is compared too: the end points alone would not reveal a missing arc.
TEST_F(ActionIntervalTest, ReverseRetracesTheActionBackToTheStart) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
    } cases[] = {
        {"move by", [] { return MoveBy::create(2, Point(60, -100)); }},
        {"jump by", [] { return JumpBy::create(2, Point(60, 10), 50, 2); }},
        {"scale by", [] { return ScaleBy::create(2, 0.5f, 3); }},
        {"rotate by", [] { return RotateBy::create(2, -75); }},
        {"fade in", [] { return FadeIn::create(2); }},
        {"fade out", [] { return FadeOut::create(2); }},
        {"delay", [] { return DelayTime::create(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TintedNode* target = makeNode();
        RefPtr<ActionInterval> forward(c.make());
        RefPtr<ActionInterval> backward(forward->reverse());
        ASSERT_TRUE(backward);
        EXPECT_FLOAT_EQ(backward->getDuration(), forward->getDuration());
        target->runAction(forward);
        test::frame(0);
        // Taken after the zero-length frame, not before the run: fade in and fade out replace the
        // opacity of 200 as they start, and the reverse leads back to that replaced value.
        std::vector<float> start = state(target);
        test::frame(0.5f);
        std::vector<float> quarter = state(target);
        test::frame(1.5f);
        target->runAction(backward);
        test::frame(1.5f);
        expectNear(state(target), quarter);
        test::frame(0.5f);
        expectNear(state(target), start);
    }
}

// These actions know their target but not where they started, so there is nothing to reverse to
// and the result is null.
TEST_F(ActionIntervalTest, AbsoluteActionsHaveNoReverse) {
    EXPECT_EQ(MoveTo::create(1, Point(1, 1))->reverse(), nullptr);
    EXPECT_EQ(JumpTo::create(1, Point(1, 1), 5, 1)->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1, 2)->reverse(), nullptr);
    EXPECT_EQ(RotateTo::create(1, 2)->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(1, 2)->reverse(), nullptr);
    // A relative scale is undone by one over its factor, which does not exist for 0.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

// The fades have nothing to act on, yet they must still last their full second, so that steps
// placed after a fade in a sequence would keep their timing.
TEST_F(ActionIntervalTest, FadeOnANodeWithoutOpacityChangesNothingButTakesItsTime) {
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(FadeTo::create(1, 44));
    plain->runAction(FadeIn::create(1));
    test::frame(0.5f);
    EXPECT_EQ(plain->numberOfRunningActions(), 2u);
    test::frame(0.5f);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

// The first sample comes after 0.1 s and the others 0.2 s apart, at 0.1, 0.3, 0.5, 0.7, 0.9 and
// 1.1 s. Each falls in the middle of a hidden or shown phase, clear of the moments where rounding
// could tip the result.
TEST_F(ActionIntervalTest, BlinkStartsHiddenAndRestoresTheVisibilityItFound) {
    for (bool visibleBefore : {true, false}) {
        SCOPED_TRACE(visibleBefore ? "visible before" : "hidden before");
        test::TintedNode* target = makeNode();
        target->setVisible(visibleBefore);
        target->runAction(Blink::create(1.2f, 3));  // each blink: 0.2 s hidden, 0.2 s shown
        std::vector<bool> seen;
        for (int i = 0; i < 6; ++i) {
            test::frame(i == 0 ? 0.1f : 0.2f);
            seen.push_back(target->isVisible());
        }
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true}));
        // Reaches the full 1.2 s. The node that was hidden before shows the restoring: it is
        // visible at 1.1 s and must be hidden again here.
        test::frame(0.1f);
        EXPECT_EQ(target->isVisible(), visibleBefore);
        EXPECT_EQ(target->numberOfRunningActions(), 0u);
    }
}

// With no time to spread the change over, the first frame applies it whole, including the turn
// from 30 to 75 degrees. A zero duration must not lead to a division by zero in the progress.
TEST_F(ActionIntervalTest, ZeroDurationFinishesOnTheFirstFrame) {
    test::TintedNode* target = makeNode();
    target->runAction(MoveTo::create(0, Point(7, 8)));
    target->runAction(RotateBy::create(-1, 45));  // a negative duration counts as none
    test::frame();
    EXPECT_EQ(target->getPosition(), Point(7, 8));
    EXPECT_FLOAT_EQ(target->getRotation(), 75);
    EXPECT_EQ(target->numberOfRunningActions(), 0u);
}

}  // namespace

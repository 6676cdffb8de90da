/*
 * Checks the actions that combine others (sequence, spawn, repeat and endless repeat) by running
 * them on a node with frames of chosen length. Callbacks placed between the timed steps append
 * their name and the clock to one shared log, so a test can compare both the order of events and
 * the node's position, rotation, scale, opacity or visibility. Tests that run several scenarios on
 * the same node must reset the log and the node in between. The later tests rebuild animation
 * shapes such as pulses, wobbles and blinks, where a step's start value depends on what the
 * previous step left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActionTesting.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/RefPtr.h"

using namespace petal;

namespace {

// The node, the scene and the clock come from the base fixture; this class adds the call log and
// the helpers that fill and read it.
class ActionCompositionTest : public test::ActionTest {
protected:
    struct Call {
        std::string name;
        double time;
    };

    // A callback that records its name and the clock.
    CallFunc* note(const char* name) {
        // The lambda keeps the pointer, not the text, so the name must outlive the action; the
        // string literals passed in these tests do. The text is copied into the log when the
        // callback runs. It also captures the fixture, which holds the log.
        return CallFunc::create([this, name] { calls.push_back({name, now()}); });
    }
    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }
    // Advances first and reads afterwards, so the first sample is the value after one step, not
    // the starting value. Samples are appended, so a vector that is used again has to be cleared
    // by the caller.
    void sample(int count, float every, std::vector<float>& out, float (Node::*read)() const) {
        for (int i = 0; i < count; ++i) {
            test::frame(every);
            out.push_back((node->*read)());
        }
    }

    // Grows over the whole test; a test that counts calls for a later part clears it first.
    std::vector<Call> calls;
};

// A size mismatch ends this helper before the loop can read past the shorter vector. The ASSERT
// returns from the helper alone, so the calling test carries on.
void expectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "sample " << i;
}

// The steps last 1 + 0.5 = 1.5 s, which is 90 frames of 1/60 s: after 89 the action must still
// run, and the 90th must end it. The first callback is due at time zero but is logged at 1/60,
// because nothing runs before the first frame.
TEST_F(ActionCompositionTest, SequenceCallbacksFireOnTheFrameTheClockReachesThem) {
    node->runAction(Sequence::create(note("start"), MoveBy::create(1, Point(10, 0)), note("moved"),
                                     DelayTime::create(0.5f), note("end"), nullptr));
    test::frames(89);  // 1/60 s each
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    test::frame();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    ASSERT_EQ(callNames(), (std::vector<std::string>{"start", "moved", "end"}));
    EXPECT_NEAR(calls[0].time, 1 / 60.0, 1e-4);
    EXPECT_NEAR(calls[1].time, 1.0, 1e-4);
    EXPECT_NEAR(calls[2].time, 1.5, 1e-4);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionCompositionTest, OneLongFramePassesEverythingInOrder) {
    node->runAction(Sequence::create(note("a"), DelayTime::create(1), note("b"), note("c"),
                                     MoveBy::create(1, Point(30, 0)), note("d"),
                                     MoveBy::create(1, Point(0, 30)), nullptr));
    // The steps need 1 + 1 + 1 = 3 s, so this single frame overshoots the end by 2 s. Both moves
    // must still arrive in full, at (30, 30), and the callbacks between them must not be skipped
    // or swapped.
    test::frame(5);
    EXPECT_EQ(callNames(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(node->getPosition(), Point(30, 30));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Variadic lists skip nulls, as a menu's does: a failed action drops out and the rest still run.
TEST_F(ActionCompositionTest, SequenceAndSpawnListsSkipNulls) {
    // These lambdas build a new action for every row, so no two composites share a child. A
    // sequence's duration is the sum, 1 + 0.5 = 1.5; a spawn's is the longest member, 1.
    auto move = [] { return MoveBy::create(1, Point(10, 0)); };
    auto turn = [] { return RotateBy::create(0.5f, 90); };
    struct Case {
        const char* name;
        ActionInterval* action;
        float duration;
    } cases[] = {
        {"sequence list", Sequence::create(move(), turn(), nullptr), 1.5f},
        {"sequence of two", Sequence::createWithTwoActions(move(), turn()), 1.5f},
        {"sequence from a vector", Sequence::create(std::vector<FiniteTimeAction*>{move(), turn()}),
         1.5f},
        {"sequence skipping a null", Sequence::create(move(), nullptr, turn(), nullptr), 1.5f},
        {"spawn list", Spawn::create(move(), turn(), nullptr), 1},
        {"spawn of two", Spawn::createWithTwoActions(move(), turn()), 1},
        {"spawn skipping a null", Spawn::create(turn(), nullptr, move(), nullptr), 1},
    };
    for (const Case& c : cases) {
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(c.action, nullptr) << c.name;
        EXPECT_FLOAT_EQ(c.action->getDuration(), c.duration) << c.name;
    }
    // With no action left in the list there is nothing to run, so the result is null rather than
    // an empty action.
    EXPECT_EQ(Sequence::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Spawn::create(nullptr), nullptr);
}

TEST_F(ActionCompositionTest, SequenceReverseRunsTheReversedStepsBackwards) {
    // Held by the test because it is reversed after its own run has finished.
    RefPtr<Sequence> forward(Sequence::create(MoveBy::create(1, Point(10, 0)), note("middle"),
                                              MoveBy::create(1, Point(0, 10)), nullptr));
    node->runAction(forward);
    test::frame(2);
    node->runAction(forward->reverse());
    // The forward run ended at (10, 10). The reverse undoes the last step first, so one second in
    // only the vertical move is undone, giving (10, 0).
    test::frame(1);
    EXPECT_EQ(node->getPosition(), Point(10, 0));
    test::frame(1);
    EXPECT_EQ(node->getPosition(), Point(0, 0));
    // The callback fires once in each direction: reversing a sequence keeps its callbacks.
    EXPECT_EQ(calls.size(), 2u);
    // One step without a reverse, here the MoveTo, makes the reverse of the whole sequence null.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Point()), MoveTo::create(1, Point()), nullptr)
                  ->reverse(),
              nullptr);
}

// The 1 s turn finishes halfway through the 2 s move and then holds at 90. In the reverse the wait
// has to come first: the rotation stays at 90 for one second and then unwinds, so the samples are
// the forward ones mirrored in time. If both members started back at once, the rotation would
// reach 0 a second too early.
TEST_F(ActionCompositionTest, SpawnRunsTogetherAndItsReverseEndsTogether) {
    RefPtr<Spawn> spawn(Spawn::create(MoveBy::create(2, Point(100, 0)), RotateBy::create(1, 90),
                                      note("once"), nullptr));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
    node->runAction(spawn);
    std::vector<float> x, rotation;
    for (int i = 0; i < 4; ++i) {
        test::frame(0.5f);
        x.push_back(node->getPositionX());
        rotation.push_back(node->getRotation());
    }
    expectNear(x, {25, 50, 75, 100});
    expectNear(rotation, {45, 90, 90, 90});
    EXPECT_EQ(calls.size(), 1u);

    node->runAction(spawn->reverse());
    x.clear();
    rotation.clear();
    for (int i = 0; i < 4; ++i) {
        test::frame(0.5f);
        x.push_back(node->getPositionX());
        rotation.push_back(node->getRotation());
    }
    expectNear(x, {75, 50, 25, 0});
    expectNear(rotation, {90, 90, 45, 0});
}

// In the first row a run lasts 0.5 s and moves 10, so 0.4 s frames reach 0.4, 0.8, 1.2 and 1.6 s.
// That gives x = 8, 16, 24 and then 30, the end of the third run at 1.5 s. The callbacks counted
// by then are 0, 1, 2 and 3. The fifth frame shows that nothing moves after the end.
TEST_F(ActionCompositionTest, RepeatRunsExactlyNTimesRestartingEachRun) {
    struct Case {
        const char* name;
        float frame;
        std::vector<float> x;
        std::vector<std::size_t> calls;
    } cases[] = {
        {"time left at the end of a run goes into the next",
         0.4f,
         {8, 16, 24, 30, 30},
         {0, 1, 2, 3, 3}},
        {"one frame spanning every run", 10, {30}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the node and the log, so both go back to zero before the next row.
        calls.clear();
        node->setPosition(0, 0);
        auto* repeat = Repeat::create(
            Sequence::create(MoveBy::create(0.5f, Point(10, 0)), note("run"), nullptr), 3);
        EXPECT_FLOAT_EQ(repeat->getDuration(), 1.5f);
        node->runAction(repeat);
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            test::frame(c.frame);
            EXPECT_NEAR(node->getPositionX(), c.x[i], 1e-3f) << "frame " << i;
            EXPECT_EQ(calls.size(), c.calls[i]) << "frame " << i;
        }
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }

    // These three run side by side. Four instant runs fit in one frame; the scale doubles three
    // times, 1 to 2 to 4 to 8, within 1.5 s; and a repeat count of zero ends without moving the
    // node from x = 30, where the last row left it.
    node->runAction(Repeat::create(note("instant"), 4));
    node->runAction(Repeat::create(ScaleBy::create(0.5f, 2), 3));  // from the scale each run finds
    node->runAction(Repeat::create(MoveBy::create(1, Point(5, 0)), 0));
    calls.clear();
    test::frame(2);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_FLOAT_EQ(node->getScale(), 8);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Three moves of 10 go to 30 and the reverse brings x back to 0. The endless turn reverses to -90
// degrees a second, so 2.5 s give -225: the angle is not wrapped into one turn. An inner action
// without a reverse gives null here too.
TEST_F(ActionCompositionTest, RepeatReverseAndRepeatForeverReverse) {
    node->runAction(Repeat::create(MoveBy::create(0.5f, Point(10, 0)), 3));
    test::frame(1.5f);
    node->runAction(Repeat::create(MoveBy::create(0.5f, Point(10, 0)), 3)->reverse());
    test::frame(1.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    node->runAction(RepeatForever::create(RotateBy::create(1, 90))->reverse());
    test::frame(2.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), -225);
    EXPECT_EQ(RepeatForever::create(MoveTo::create(1, Point()))->reverse(), nullptr);
}

// 42 frames of 0.25 s make 10.5 s: ten finished laps and half of the next, so x = 105. The 3.5 s
// frame then crosses the lap ends at 11, 12, 13 and 14 s, which adds four calls and leaves x at
// 140. A lap that ends exactly on the frame still logs its call in that frame.
TEST_F(ActionCompositionTest, RepeatForeverCarriesLeftoverTimeAndNeverEnds) {
    RefPtr<RepeatForever> forever(RepeatForever::create(
        Sequence::create(MoveBy::create(1, Point(10, 0)), note("lap"), nullptr)));
    node->runAction(forever);
    for (int i = 0; i < 42; ++i)
        test::frame(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 105);
    EXPECT_EQ(calls.size(), 10u);
    test::frame(3.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 140);
    EXPECT_EQ(calls.size(), 14u);
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    // An inner action of no duration runs once a frame instead of looping within one.
    node->stopAllActions();
    calls.clear();
    node->runAction(RepeatForever::create(Sequence::create(note("tick"), nullptr)));
    test::frames(3);
    EXPECT_EQ(calls.size(), 3u);
}

// The shapes of the game's idle animations.

TEST_F(ActionCompositionTest, PulseToTheCurrentScaleFirstHoldsThenShrinks) {
    node->setScale(1);
    node->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.0f), ScaleTo::create(0.5f, 0.9f), nullptr)));
    std::vector<float> scales;
    sample(8, 0.25f, scales, &Node::getScale);
    expectNear(scales, {1, 1, 0.95f, 0.9f, 0.95f, 1, 0.95f, 0.9f});
}

// The list names the same two action objects twice, so each occurrence must start from the angle
// it finds and not from a start remembered by the object. From 5 the turns end at 15, 5, -5 and 5,
// which is one cycle of 4 x 0.7 = 2.8 s.
TEST_F(ActionCompositionTest, WobbleReturnsToItsStartEveryTwoStepsAndCyclesInFour) {
    node->setRotation(5);
    auto* out = RotateBy::create(0.7f, 10);
    auto* back = out->reverse();
    node->runAction(RepeatForever::create(Sequence::create(out, back, back, out, nullptr)));
    std::vector<float> angles;
    sample(16, 0.35f, angles, &Node::getRotation);  // two cycles of 2.8 s
    expectNear(angles, {10, 15, 10, 5, 0, -5, 0, 5, 10, 15, 10, 5, 0, -5, 0, 5});
}

// Ten pairs of 0.5 + 0.5 s take 600 frames. The first 30 reach the far point, 569 more make 599
// with the action still running, and the last one ends it back at the start.
TEST_F(ActionCompositionTest, TenToAndFroPairsEndAfterTenSeconds) {
    node->setPosition(100, 50);
    node->runAction(Repeat::create(Sequence::create(MoveTo::create(0.5f, Point(300, 50)),
                                                    MoveTo::create(0.5f, Point(100, 50)), nullptr),
                                   10));
    test::frames(30);
    EXPECT_NEAR(node->getPositionX(), 300, 1e-3f);
    test::frames(569);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    test::frame();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Point(100, 50));

    node->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.5f, Point(300, 50)), MoveTo::create(0.5f, Point(100, 50)), nullptr)));
    // A hundred one-second laps inside one frame must neither end the action nor hang the loop
    // that works through them.
    test::frame(100);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionCompositionTest, FadeBetweenTwoOpacities) {
    // Converting 300 straight from float to an 8-bit type is undefined in C++, as the value does
    // not fit. Going through unsigned makes it a well-defined wrap: 300 - 256 = 44, the opacity
    // the fade then aims at.
    auto opacity = [](float value) {
        return static_cast<std::uint8_t>(static_cast<unsigned>(value));
    };
    node->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(1, opacity(300)), FadeTo::create(1, opacity(255)), nullptr)));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        test::frame(1);
        seen.push_back(node->getOpacity());
    }
    expectNear(seen, {44, 255, 44, 255});
}

TEST_F(ActionCompositionTest, TwinkleBlinksShrinksHoldsAndComesBack) {
    node->setScale(0.7f);
    node->setPosition(40, 60);
    // The MoveTo aims at the node's own position and so acts as a 0.8 s pause. That position is
    // read while the list is being built, which is why it is set beforehand.
    node->runAction(RepeatForever::create(Sequence::create(
        Blink::create(1, 3), ScaleTo::create(0.1f, 0), MoveTo::create(0.8f, node->getPosition()),
        ScaleTo::create(0.1f, 0.7f), nullptr)));
    struct Sample {
        // Seconds since the previous sample, not since the start. A blink lasts 1/3 s and hides
        // the node for its first half, about 0.167 s, so 0.1 s finds it hidden and 0.25 s finds it
        // shown. The last sample, at 2.1 s, is hidden again because the next cycle has begun.
        float after;
        bool visible;
        float scale;
    } samples[] = {
        {0.1f, false, 0.7f}, {0.15f, true, 0.7f}, {0.75f, true, 0.7f},  // 1.0: blinks done
        {0.1f, true, 0},     {0.8f, true, 0},     {0.1f, true, 0.7f},   // 2.0: cycle done
        {0.1f, false, 0.7f},
    };
    for (const Sample& s : samples) {
        test::frame(s.after);
        SCOPED_TRACE(now());
        EXPECT_EQ(node->isVisible(), s.visible);
        EXPECT_NEAR(node->getScale(), s.scale, 1e-4f);
        EXPECT_EQ(node->getPosition(), Point(40, 60));
    }
}

}  // namespace

/*
 * Tests the easing curves twice over: first as plain functions from progress to eased progress,
 * then inside the actions that wrap another action. The function tests pin single values, the end
 * points and the symmetry between in and out curves. The action tests then take those functions as
 * their reference: a wrapped move of 100 units must stand at 100 times the curve's value at
 * sampled moments, forwards, reversed and cloned. The last tests cover curves that pass beyond 1,
 * and inner actions that are null or cannot be reversed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ActionTesting.h"
#include "petal/ActionEase.h"
#include "petal/RefPtr.h"

using namespace petal;

namespace {

using Curve = std::function<float(float)>;

// Pairs a curve with the label printed when a check on it fails.
struct NamedCurve {
    const char* name;
    Curve curve;
};

// The order matters: the mirror test picks its pairs by index, from 0 for "power in" to 9 for
// "elastic out". A row inserted in the middle would pair the wrong curves. The lambdas fix the
// exponent or the period, so that every entry takes progress alone.
const NamedCurve kCurves[] = {
    {"power in", [](float t) { return easing::powerIn(t, 2.5f); }},
    {"power out", [](float t) { return easing::powerOut(t, 2.5f); }},
    {"power in-out", [](float t) { return easing::powerInOut(t, 2.5f); }},
    {"back in", easing::backIn},
    {"back out", easing::backOut},
    {"back in-out", easing::backInOut},
    {"bounce in", easing::bounceIn},
    {"bounce out", easing::bounceOut},
    {"elastic in", [](float t) { return easing::elasticIn(t, 0.3f); }},
    {"elastic out", [](float t) { return easing::elasticOut(t, 0.3f); }},
};

// The simple rows can be worked by hand: power in with exponent 2 gives 0.5 x 0.5 = 0.25, and
// power out gives 1 - 0.25 = 0.75. Bounce in at 0.5 is 1 - 0.765625 = 0.234375, the bounce out
// value turned round. The two elastic out rows at 0.5 differ only in period, yet one lies above 1
// and the other below, so a period that was ignored would show up.
TEST(EasingTest, CurvesAtKnownPoints) {
    struct Case {
        const char* name;
        float value, expected;
    } cases[] = {
        {"power in", easing::powerIn(0.5f, 2), 0.25f},
        {"power out", easing::powerOut(0.5f, 2), 0.75f},
        {"power in-out, first half", easing::powerInOut(0.25f, 2), 0.125f},
        {"power in-out, second half", easing::powerInOut(0.75f, 2), 0.875f},
        {"back in pulls back", easing::backIn(0.5f), -0.0876975f},
        {"back out overshoots", easing::backOut(0.5f), 1.0876975f},
        {"back in-out pulls back", easing::backInOut(0.25f), -0.0996818f},
        {"back in-out midpoint", easing::backInOut(0.5f), 0.5f},
        {"bounce out, first fall", easing::bounceOut(0.2f), 0.3025f},
        {"bounce out, second bounce", easing::bounceOut(0.5f), 0.765625f},
        {"bounce out, last bounce", easing::bounceOut(0.95f), 0.9845312f},
        {"bounce in", easing::bounceIn(0.5f), 0.234375f},
        {"elastic out, period 0.3", easing::elasticOut(0.5f, 0.3f), 1.015625f},
        {"elastic out, period 0.5", easing::elasticOut(0.5f, 0.5f), 0.96875f},
        {"elastic in, period 0.3", easing::elasticIn(0.5f, 0.3f), -0.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-5f) << c.name;
}

TEST(EasingTest, CurvesRunFromZeroToOneAndMirrorTheirCounterparts) {
    for (const NamedCurve& named : kCurves) {
        // An eased action begins and ends where its inner action does only if the curve is 0 at 0
        // and 1 at 1.
        EXPECT_NEAR(named.curve(0), 0, 1e-6f) << named.name;
        EXPECT_NEAR(named.curve(1), 1, 1e-6f) << named.name;
    }
    // in(t) = 1 - out(1 - t): an in curve retraces its out curve backwards; in-outs mirror
    // themselves.
    const std::pair<int, int> mirrors[] = {{0, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 7}, {8, 9}};
    // The numbers are positions in the curve table; an in-out curve is paired with itself.
    for (auto [in, out] : mirrors) {
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(kCurves[in].curve(t), 1 - kCurves[out].curve(1 - t), 1e-5f)
                << kCurves[in].name << " / " << kCurves[out].name << " at " << t;
        }
    }
}

class ActionEaseTest : public test::ActionTest {};

TEST_F(ActionEaseTest, EasedMovesFollowTheirCurveAndReverseRetracesThem) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> make;
        // The reference the positions are compared with. For the elastic row that passes no period
        // it uses 0.3, which pins the default.
        Curve curve;
    } cases[] = {
        {"ease in", [](ActionInterval* a) { return EaseIn::create(a, 2); },
         [](float t) { return easing::powerIn(t, 2); }},
        {"ease out", [](ActionInterval* a) { return EaseOut::create(a, 2); },
         [](float t) { return easing::powerOut(t, 2); }},
        {"ease in-out", [](ActionInterval* a) { return EaseInOut::create(a, 3); },
         [](float t) { return easing::powerInOut(t, 3); }},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, easing::backIn},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, easing::backOut},
        {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); },
         easing::backInOut},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, easing::bounceIn},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); },
         easing::bounceOut},
        {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.4f); },
         [](float t) { return easing::elasticIn(t, 0.4f); }},
        {"elastic out, default period", [](ActionInterval* a) { return EaseElasticOut::create(a); },
         [](float t) { return easing::elasticOut(t, 0.3f); }},
        {"elastic out, period 0.5",
         [](ActionInterval* a) { return EaseElasticOut::create(a, 0.5f); },
         [](float t) { return easing::elasticOut(t, 0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* target = Node::create();
        scene->addChild(target);
        RefPtr<ActionInterval> forward(c.make(MoveBy::create(2, Point(100, 0))));
        RefPtr<ActionInterval> backward(forward->reverse());
        ASSERT_TRUE(backward);
        // Cloned before the first run and started only after the other two are done, when x is
        // back near 0. The RefPtr holds it until then.
        RefPtr<ActionInterval> copy(forward->clone());

        target->runAction(forward);
        test::frame(0.5f);
        EXPECT_NEAR(target->getPositionX(), 100 * c.curve(0.25f), 1e-3f);
        test::frame(0.5f);
        EXPECT_NEAR(target->getPositionX(), 100 * c.curve(0.5f), 1e-3f);
        test::frame(1);
        // Compared exactly, not within a tolerance: the finished action must land on the target
        // itself.
        EXPECT_EQ(target->getPositionX(), 100);
        EXPECT_EQ(target->numberOfRunningActions(), 0u);

        target->runAction(backward);
        test::frame(0.5f);
        EXPECT_NEAR(target->getPositionX(), 100 * c.curve(0.75f), 1e-3f);
        test::frame(1);
        EXPECT_NEAR(target->getPositionX(), 100 * c.curve(0.25f), 1e-3f);
        test::frame(0.5f);
        EXPECT_NEAR(target->getPositionX(), 0, 1e-4f);

        target->runAction(copy);
        test::frame(1);
        EXPECT_NEAR(target->getPositionX(), 100 * c.curve(0.5f), 1e-3f);
    }
}

// The back-out curve passes 1 before it settles, and a composite has to hand that excess to its
// children. In the sequence, progress 1.1 of 2 s is 2.2 s, so the second move runs to 1.2 of its
// length and x = 50 + 60 = 110. Limiting progress to 1 at any level would stop x at 100.
TEST_F(ActionEaseTest, OvershootCarriesThroughSequencesAndSpawns) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
    } cases[] = {
        {"sequence",
         [] {
             return Sequence::create(MoveBy::create(1, Point(50, 0)),
                                     MoveBy::create(1, Point(50, 0)), nullptr);
         }},
        {"spawn",
         [] {
             return Spawn::create(MoveBy::create(2, Point(100, 0)), RotateBy::create(1, 90),
                                  nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* target = Node::create();
        scene->addChild(target);
        target->runAction(EaseBackOut::create(c.make()));
        float farthest = 0, expected = 0;
        for (int i = 1; i <= 20; ++i) {
            test::frame(0.1f);
            farthest = std::max(farthest, target->getPositionX());
            expected = std::max(expected, 100 * easing::backOut(i / 20.f));
        }
        // Makes sure the 20 samples really catch the overshoot, with a peak just under 110;
        // otherwise the comparison below could pass at 100 without proving anything.
        EXPECT_GT(expected, 109);
        EXPECT_NEAR(farthest, expected, 1e-3f);
        EXPECT_FLOAT_EQ(target->getPositionX(), 100);
    }
}

// A null inner action gives a null ease, and an ease can be reversed only if its inner action can;
// MoveTo and FadeTo cannot.
TEST_F(ActionEaseTest, EasesNeedAnActionAndReverseOnlyWhatReverses) {
    EXPECT_EQ(EaseOut::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseBackOut::create(MoveTo::create(1, Point(1, 1)))->reverse(), nullptr);
    EXPECT_EQ(EaseBounceIn::create(FadeTo::create(1, 3))->reverse(), nullptr);
}

}  // namespace

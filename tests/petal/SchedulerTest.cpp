/*
 * Schedules timers, member callbacks and per-frame updates on nodes and counts how often they run.
 * The fixture puts one running scene on stage; a test schedules something on a node, steps time
 * with frame, frames or advance, and then compares a counter or log that the callback filled. The
 * expected counts assume 60 frames per second of virtual time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenTest.h"
#include "petal/Director.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Scheduler.h"

using namespace petal;

namespace {

class SchedulerTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        scene = Scene::create();
        test::run(scene);
    }
    Node* runningNode() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
    Scene* scene = nullptr;
};

TEST_F(SchedulerTest, TimersFireOnTheFrameThatReachesThemOnTheVirtualClock) {
    // `repeat` counts the runs after the first, so 2 gives three runs in all. With a delay, the
    // first run comes when the delay ends and not one interval later: delay 1 and interval 0.5
    // fire at 1.0, 1.5 and 2.0, three runs in 2 s.
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        double seconds;
        int expectedRuns;
    } cases[] = {
        {"every frame", 0, kRepeatForever, 0, 0.5, 30},
        {"1.5 s once, at frame 90", 0, 0, 1.5f, 1.5, 1},
        {"1.5 s once, not at frame 89", 0, 0, 1.5f, 89 / 60.0, 0},
        {"every 0.25 s", 0.25f, kRepeatForever, 0, 1.0, 4},
        {"three runs then done", 0.1f, 2, 0, 2.0, 3},
        {"delay then every 0.5 s", 0.5f, kRepeatForever, 1, 2.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        int runs = 0;
        node->schedule([&runs](float) { ++runs; }, "timer", c.interval, c.repeat, c.delay);
        test::advance(c.seconds);
        EXPECT_EQ(runs, c.expectedRuns);
        // The callback writes to this iteration's `runs`, so the node must leave before the next
        // case moves the clock.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsLastRun) {
    Node* node = runningNode();
    std::vector<float> passed;
    node->schedule([&passed](float dt) { passed.push_back(dt); }, "t", 0.5f);
    test::advance(1.0);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_FLOAT_EQ(passed[0], 0.5f);
    // A frame far longer than the interval catches up.
    test::frame(1.2f);
    // Runs were due at 1.5 and 2.0 and the frame ends at 2.2, so it adds two to the two before.
    EXPECT_EQ(passed.size(), 4u);
}

struct Member : Node {
    int runs = 0;
    void tick(float) {
        ++runs;
        if (runs == 2)
            unschedule(&Member::tick);
    }
};

TEST_F(SchedulerTest, MemberCallbackCanUnscheduleItself) {
    auto* node = new Member();
    node->autorelease();
    scene->addChild(node);
    node->schedule(&Member::tick);
    test::frames(5);
    EXPECT_EQ(node->runs, 2);
}

struct Updater : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { log->push_back(name); }
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrderAndStopWhilePaused) {
    std::vector<std::string> log;
    auto add = [&](const char* name, int priority) {
        auto* node = new Updater();
        node->autorelease();
        node->log = &log;
        node->name = name;
        scene->addChild(node);
        node->scheduleUpdateWithPriority(priority);
        return node;
    };
    add("a", 0);
    add("late", 5);
    add("b", 0);
    Updater* first = add("first", -1);
    test::frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "a", "b", "late"}));

    log.clear();
    first->pauseSchedulerAndActions();
    Director::sharedDirector()->pause();
    test::frame();
    EXPECT_TRUE(log.empty());
    Director::sharedDirector()->resume();
    test::frame();
    // Resuming the director does not undo the node's own pause, so `first` stays out of this log.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(SchedulerTest, SchedulesAddedDuringAFrameStartOnTheNext) {
    Node* node = runningNode();
    int inner = 0;
    node->scheduleOnce([&](float) { node->schedule([&inner](float) { ++inner; }, "inner"); }, 0,
                       "outer");
    // This frame runs outer, which only registers inner; the next frame is inner's first.
    test::frame();
    EXPECT_EQ(inner, 0);
    test::frame();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, NodeThatIsNotRunningWaitsUntilItEnters) {
    // The node has no parent until addChild, so the RefPtr keeps it alive through the idle frames.
    RefPtr<Node> node(Node::create());
    int runs = 0;
    node->schedule([&runs](float) { ++runs; }, "t");
    test::frames(3);
    EXPECT_EQ(runs, 0);
    scene->addChild(node);
    test::frames(3);
    // Only the three frames after entering count; the three before are not made up.
    EXPECT_EQ(runs, 3);
}

}  // namespace

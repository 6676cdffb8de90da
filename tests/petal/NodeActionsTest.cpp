/*
 * Checks how actions follow the life of the node they run on: waiting, pausing, stopping, and
 * letting go of nodes removed in the middle of a step. Stepper counts its frames and lets a hook
 * change the tree from inside a step, while Counted shows through a static counter whether nodes
 * were freed. The fixture puts a fresh scene on stage for each test, and frames are driven by
 * hand, one step a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OffscreenTest.h"
#include "petal/Action.h"
#include "petal/Director.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"

using namespace petal;

namespace {

// Counts its steps and runs a hook on each; lasts `steps` frames.
class Stepper : public Action {
public:
    // The hook runs after both counters have moved, so on the first step it sees steps == 1.
    static Stepper* create(int steps, std::function<void(Stepper*)> hook = nullptr) {
        auto* action = new Stepper();
        action->remaining_ = steps;
        action->hook_ = std::move(hook);
        action->autorelease();
        return action;
    }
    // A copy gets the frames still left, not the original length: cloned after 3 of 10 steps, it
    // lasts 7.
    Action* clone() const override { return create(remaining_, hook_); }
    void step(float) override {
        ++steps;
        --remaining_;
        if (hook_)
            hook_(this);
    }
    bool isDone() const override { return remaining_ <= 0; }

    int steps = 0;

private:
    int remaining_ = 0;
    std::function<void(Stepper*)> hook_;
};

// Counts live instances.
class Counted : public Node {
public:
    static int alive;
    static Counted* create() {
        auto* node = new Counted();
        node->autorelease();
        return node;
    }
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

class NodeActionsTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // The counter is static and outlives a test, so it starts again from zero here.
        Counted::alive = 0;
        scene = Scene::create();
        test::run(scene);
    }
    Scene* scene = nullptr;
};

TEST_F(NodeActionsTest, ActionsWaitUntilTheNodeEntersAndStopWithCleanup) {
    RefPtr<Node> node(Node::create());
    // Held here so that steps can still be read after cleanup has made the node drop the action.
    RefPtr<Stepper> action(Stepper::create(100));
    node->runAction(action);
    test::frames(3);
    EXPECT_EQ(action->steps, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    scene->addChild(node);
    test::frames(3);
    EXPECT_EQ(action->steps, 3);

    node->removeFromParentAndCleanup(false);  // paused, kept
    test::frames(3);
    EXPECT_EQ(action->steps, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    scene->addChild(node);
    test::frame();
    EXPECT_EQ(action->steps, 4);

    node->removeFromParent();  // with cleanup
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    scene->addChild(node);
    test::frame();
    EXPECT_EQ(action->steps, 4);
}

TEST_F(NodeActionsTest, NodeMayRemoveItselfFromItsOwnAction) {
    Counted* node = Counted::create();
    scene->addChild(node);
    // The second step removes the node while its action is still running, and with it the last
    // reference to the node.
    node->runAction(Stepper::create(10, [](Stepper* self) {
        if (self->steps == 2)
            self->getTarget()->removeFromParent();
    }));
    test::frame();  // the pool lets go of the node: only the scene holds it
    test::frames(5);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(NodeActionsTest, ParentRemovedDuringAChildsActionTakesTheChildAlong) {
    Counted* parent = Counted::create();
    Counted* child = Counted::create();
    parent->addChild(child);
    scene->addChild(parent);
    RefPtr<Stepper> sibling(Stepper::create(10));
    child->runAction(Stepper::create(10, [parent](Stepper* self) {
        if (self->steps == 1)
            parent->removeFromParent();
    }));
    child->runAction(sibling);
    test::frames(3);
    EXPECT_EQ(Counted::alive, 0);
    // Either order of the two actions is accepted: the sibling may have had its step before the
    // parent went, but gets none afterwards.
    EXPECT_LE(sibling->steps, 1);
    EXPECT_EQ(sibling->referenceCount(), 1u);  // the manager let go of it
}

TEST_F(NodeActionsTest, ActionsByTag) {
    Node* node = Node::create();
    scene->addChild(node);
    Stepper* tagged = Stepper::create(10);
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(Stepper::create(10));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    // The untagged action is still there: stopping by tag took one of the two.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

TEST_F(NodeActionsTest, SceneRoundTripsLeaveNothingBehind) {
    for (int trip = 0; trip < 20; ++trip) {
        Scene* next = Scene::create();
        for (int i = 0; i < 5; ++i) {
            Counted* node = Counted::create();
            // 1000 steps far outlast the two frames of a trip, so each scene is replaced with its
            // actions unfinished.
            node->runAction(Stepper::create(1000));
            node->schedule([](float) {}, "idle");
            next->addChild(node);
        }
        test::run(next);
        test::frames(2);
    }
    // Of the 100 nodes made in 20 trips, the 5 in the running scene remain.
    EXPECT_EQ(Counted::alive, 5);
    test::resetOffscreen();
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace

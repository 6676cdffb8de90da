/*
 * Steps actions by hand and checks what they did to nodes as well as who still owns what. Tests
 * hand actions to nodes, advance the clock with test::frame, then read position, rotation,
 * running-action counts and reference counts. The action manager is reached through the shared
 * director, so it is state common to the tests. Ownership checks rely on a frame having passed
 * first, because the autorelease pool holds new objects until then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionTesting.h"
#include "petal/ActionEase.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/ActionManager.h"
#include "petal/Director.h"
#include "petal/RefPtr.h"

using namespace petal;

namespace {

class ActionManagerTest : public test::ActionTest {
protected:
    void SetUp() override {
        test::ActionTest::SetUp();
        // Assigned after the base call, which creates the node and so bumps the counter; the
        // assignment also discards whatever the static counter carried over from an earlier test.
        test::TintedNode::alive = 1;  // the fixture's node
    }
    static ActionManager* manager() { return Director::sharedDirector()->getActionManager(); }
};

TEST_F(ActionManagerTest, PausedTargetsKeepTheirActionsWithoutAdvancing) {
    node->runAction(MoveBy::create(1, Point(10, 0)));
    manager()->pauseTarget(node);
    EXPECT_TRUE(manager()->isTargetPaused(node));
    test::frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    // Added while the target is already paused: the new action must take on the target's state
    // instead of starting to run.
    node->runAction(RotateBy::create(1, 90));  // joins the paused list
    test::frame(0.5f);
    EXPECT_EQ(node->getRotation(), 0);
    manager()->resumeTarget(node);
    test::frame(0.5f);
    // Only the half second after the resume counts: 10 * 0.5 = 5 and 90 * 0.5 = 45. Had the paused
    // frames counted, the move would already have reached 10.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);

    // A node that is off the stage gets paused actions until it enters.
    RefPtr<Node> waiting(Node::create());
    waiting->runAction(MoveBy::create(1, Point(10, 0)));
    EXPECT_TRUE(manager()->isTargetPaused(waiting));
    // Time that passes before the node enters must not reach the move, otherwise the frame after
    // addChild would end at 10 and not at 5.
    test::frame(0.5f);
    scene->addChild(waiting);
    test::frame(0.5f);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 5);
}

TEST_F(ActionManagerTest, ActionsStepInTheOrderAddedAndNewOnesStartNextFrame) {
    std::vector<std::string> order;
    node->runAction(CallFunc::create([&] { order.push_back("first"); }));
    // The delay ends exactly at the 0.5 s frame, so the callback fires in that same frame, between
    // its two neighbours.
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                         order.push_back("second");
                                         // Adds to the list of the very target being stepped, so
                                         // the manager has to cope with a list that grows during
                                         // its own loop.
                                         node->runAction(MoveBy::create(1, Point(60, 0)));
                                     }),
                                     nullptr));
    node->runAction(CallFunc::create([&] { order.push_back("third"); }));
    test::frame(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(node->getPositionX(), 0);  // the 0.5 s of this frame were before it started
    test::frame(0.5f);
    // The first half second the move receives is this one: 60 * 0.5 = 30.
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionManagerTest, AnActionMayStopItselfOrEverythingWhileItRuns) {
    // Declared before it is assigned because the lambda captures it by reference and needs the
    // handle to stop the sequence. It also keeps the sequence alive, so its count can be read at
    // the end.
    RefPtr<Sequence> stopsItself;
    stopsItself = Sequence::create(DelayTime::create(0.5f),
                                   CallFunc::create([&] { node->stopAction(stopsItself); }),
                                   MoveBy::create(1, Point(10, 0)), nullptr);
    node->runAction(stopsItself);
    test::frame(0.5f);
    // Long enough to finish the one-second move; a sequence that went on after being stopped would
    // leave the node at 10.
    test::frame(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // One reference means this test's own: the manager and the pool have both let go.
    EXPECT_EQ(stopsItself->referenceCount(), 1u);

    Node* other = Node::create();
    scene->addChild(other);
    RefPtr<MoveBy> otherMove(MoveBy::create(1, Point(10, 0)));
    other->runAction(otherMove);
    // Clears every target from inside a step. The rotation queued behind it on the same node must
    // not get its turn in this frame, and the other node's move goes as well.
    node->runAction(CallFunc::create([] { manager()->removeAllActions(); }));
    node->runAction(RotateBy::create(1, 90));
    test::frame(0.5f);
    test::frame(0.5f);
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    EXPECT_EQ(otherMove->referenceCount(), 1u);
}

TEST_F(ActionManagerTest, NodeRemovedAndReleasedByItsOwnSequenceGoesSafely) {
    auto* doomed = test::TintedNode::create();
    scene->addChild(doomed);
    // Lasts five seconds, so it is still running when the node goes; its count then shows whether
    // the node's remaining actions were dropped too.
    RefPtr<MoveBy> sibling(MoveBy::create(5, Point(10, 0)));
    doomed->runAction(sibling);
    // The callback removes the node that the sequence is acting on. The move after it would touch
    // that node if the sequence carried on.
    doomed->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFuncN::create([](Node* self) { self->removeFromParent(); }),
        MoveBy::create(1, Point(10, 0)), nullptr));
    test::frame(0.25f);  // the pool lets go: only the scene holds the node
    test::frame(0.25f);
    // One more step after the node has gone: the manager must have no entry left that points at
    // it.
    test::frame(1);
    // The one left is the fixture's node.
    EXPECT_EQ(test::TintedNode::alive, 1);
    EXPECT_EQ(sibling->referenceCount(), 1u);
}

TEST_F(ActionManagerTest, DestroyedNodesDropTheirActions) {
    RefPtr<MoveBy> move(MoveBy::create(5, Point(10, 0)));
    {
        RefPtr<Node> held(Node::create());
        scene->addChild(held);
        held->runAction(move);
        // Passing false skips the cleanup, so the action stays registered although the node has
        // left the stage.
        held->removeFromParentAndCleanup(false);  // actions kept (paused)
        test::frame();
        // One reference is this test's and the other comes from the action still being registered;
        // the frame before has drained the pool.
        EXPECT_EQ(move->referenceCount(), 2u);
    }
    // The closing brace released the last reference to the node. The action is dropped right then,
    // with no frame needed.
    EXPECT_EQ(move->referenceCount(), 1u);
    test::frame();
}

// A panel that has left the scene is asked to slide away again: the slide waits for a stage the
// panel will never join, and its callback calls the panel itself. Once its owner lets go, the
// panel goes, wherever in the action the callback sits.
TEST_F(ActionManagerTest, WaitingActionsDoNotKeepTheirOwnNodeAlive) {
    struct Case {
        const char* name;
        // A builder and not a ready action, because each case needs callbacks bound to its own new
        // panel.
        std::function<Action*(Node*)> slide;
    };
    const Case cases[] = {
        {"a call after a move",
         [](Node* self) {
             // The callback names the node that runs it. A counted reference here would close a
             // ring of node, action, callback and node that never frees itself.
             return Sequence::create(MoveBy::create(0.5f, Point(0, 10)),
                                     CallFunc::create(self, &Node::removeFromParent), nullptr);
         }},
        {"a call with the node, eased and repeated",
         [](Node* self) {
             // The same ring with the callback buried deeper: inside a spawn, inside an ease,
             // inside a repeat.
             return RepeatForever::create(
                 EaseIn::create(Spawn::create(DelayTime::create(1),
                                              CallFuncN::create([](Node*) {}, self), nullptr),
                                2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the case creates anything, so the comparison at the end also catches
        // actions left behind, not just the panel.
        const std::size_t before = Ref::liveCount();
        {
            RefPtr<Node> panel(test::TintedNode::create());
            scene->addChild(panel);
            // Entering and leaving at once gives a node that is off the stage, so the action added
            // next waits.
            panel->removeFromParent();
            panel->runAction(c.slide(panel));
            test::frame();
            // The fixture's node and the panel, which its owner still holds.
            EXPECT_EQ(test::TintedNode::alive, 2);
        }
        test::frame();
        EXPECT_EQ(test::TintedNode::alive, 1);
        EXPECT_EQ(Ref::liveCount(), before);
    }
}

// A callback on another object still keeps that object for as long as the action waits.
TEST_F(ActionManagerTest, WaitingCallbacksKeepOtherObjectsAlive) {
    // Never added to a scene, so its action stays paused and the callback never fires.
    RefPtr<Node> waiting(Node::create());
    {
        RefPtr<Node> callee(test::TintedNode::create());
        waiting->runAction(CallFunc::create(callee.get(), &Node::removeFromParent));
    }
    test::frame();
    // The callee's own handle and the pool's reference are gone by now; the waiting callback is
    // what keeps it alive.
    EXPECT_EQ(test::TintedNode::alive, 2);
    // Dropping the action releases the callback and with it the callee, at once and without
    // another frame.
    waiting->stopAllActions();
    EXPECT_EQ(test::TintedNode::alive, 1);
}

TEST_F(ActionManagerTest, FinishedActionsAreReleasedAndDuplicatesIgnored) {
    RefPtr<MoveBy> move(MoveBy::create(1, Point(10, 0)));
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(move);
    // Neither a second run on the same node nor one on another node takes effect while the action
    // is already running; the position of 10, not 20, confirms it.
    node->runAction(move);
    other->runAction(move);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(other->numberOfRunningActions(), 0u);
    test::frame(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(move->referenceCount(), 1u);
    // A target without any actions left counts as not paused.
    EXPECT_EQ(manager()->isTargetPaused(node), false);

    manager()->removeAction(move);  // no longer there: nothing happens
    // A null action or a null target is ignored.
    manager()->addAction(nullptr, node, false);
    manager()->addAction(move, nullptr, false);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace

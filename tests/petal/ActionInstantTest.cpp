/*
 * Tests actions that take no time: showing, hiding, placing, calling back and removing the node.
 * They are started with runAction but take effect on the next frame, so a test checks the state
 * before and after it advances one. A small reference-counted listener records what callbacks
 * deliver, and its count of live objects shows how long a callback action holds on to the object
 * it calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ActionTesting.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/RefPtr.h"

using namespace petal;

namespace {

class Listener : public Ref {
public:
    // Counts live listeners, derived ones included, so a test can see a release without touching
    // an object that may be gone.
    static inline int alive = 0;
    Listener() { ++alive; }
    ~Listener() override { --alive; }
    void hit() { ++hits; }
    // The two handlers differ in parameter type, Node or its base Ref, so that CallFuncN is tried
    // with both; the common Ref pointer lets either result be compared with the node.
    void hitNode(Node* node) { seen = node; }
    void hitSender(Ref* sender) { seen = sender; }

    int hits = 0;
    Ref* seen = nullptr;
};

// Adds nothing of its own; it serves to pass a derived object together with a method pointer that
// belongs to its base.
class DerivedListener : public Listener {};

class ActionInstantTest : public test::ActionTest {};

// A toggle needs a row for each starting state, as one alone could not tell it from a plain show
// or hide. The reverse of a place puts the node at the same point, since the action does not know
// where the node was before.
TEST_F(ActionInstantTest, EachActsOnceOnTheFirstFrameAndIsDone) {
    struct Case {
        const char* name;
        std::function<ActionInstant*()> make;
        bool visibleBefore;
        bool visibleAfter;
        Point positionAfter;
    } cases[] = {
        {"show", [] { return Show::create(); }, false, true, {1, 2}},
        {"hide", [] { return Hide::create(); }, true, false, {1, 2}},
        {"toggle a shown node", [] { return ToggleVisibility::create(); }, true, false, {1, 2}},
        {"toggle a hidden node", [] { return ToggleVisibility::create(); }, false, true, {1, 2}},
        {"place", [] { return Place::create(Point(5, 6)); }, true, true, {5, 6}},
        {"reverse of show", [] { return Show::create()->reverse(); }, true, false, {1, 2}},
        {"reverse of hide", [] { return Hide::create()->reverse(); }, false, true, {1, 2}},
        {"reverse of place",
         [] { return Place::create(Point(5, 6))->reverse(); },
         true,
         true,
         {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->setVisible(c.visibleBefore);
        node->setPosition(1, 2);
        // Held so that the duration can still be read after the node has dropped the finished
        // action.
        RefPtr<ActionInstant> action(c.make());
        node->runAction(action);
        EXPECT_EQ(node->isVisible(), c.visibleBefore);  // nothing before the frame
        test::frame();
        EXPECT_EQ(node->isVisible(), c.visibleAfter);
        EXPECT_EQ(node->getPosition(), c.positionAfter);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(action->getDuration(), 0);
    }
}

TEST_F(ActionInstantTest, CallFuncCallsMembersFunctionsAndKeepsItsObjectAlive) {
    auto* listener = new DerivedListener();
    // Takes over the reference that new created without adding one. Once it is reset, the action's
    // own reference is the one that keeps the listener alive.
    auto created = RefPtr<DerivedListener>::adopt(listener);
    RefPtr<CallFunc> member(CallFunc::create(listener, &Listener::hit));
    ASSERT_TRUE(member);
    EXPECT_EQ(member->getKeptObject(), listener);
    created.reset();  // only the action holds it now
    EXPECT_EQ(Listener::alive, 1);

    int plainCalls = 0;
    node->runAction(member);
    node->runAction(CallFunc::create([&plainCalls] { ++plainCalls; }));
    test::frame();
    EXPECT_EQ(listener->hits, 1);
    EXPECT_EQ(plainCalls, 1);
    // Calls the listener directly, with no node or frame involved, so the hits go from 1 to 2.
    member->execute();
    EXPECT_EQ(listener->hits, 2);

    // The node let go of the action when it finished in the frame above, so this drops the last
    // reference, and the listener goes with it.
    member = nullptr;
    EXPECT_EQ(Listener::alive, 0);
    // Without something to call, an empty function or a null object, no action is made.
    EXPECT_EQ(CallFunc::create(std::function<void()>()), nullptr);
    EXPECT_EQ(CallFunc::create(static_cast<Listener*>(nullptr), &Listener::hit), nullptr);
}

TEST_F(ActionInstantTest, CallFuncNPassesTheNodeItRunsOn) {
    auto byNode = RefPtr<Listener>::adopt(new Listener());
    auto byRef = RefPtr<Listener>::adopt(new Listener());
    Node* passed = nullptr;
    node->runAction(CallFuncN::create(byNode.get(), &Listener::hitNode));
    node->runAction(CallFuncN::create(byRef.get(), &Listener::hitSender));
    node->runAction(CallFuncN::create([&passed](Node* target) { passed = target; }));
    test::frame();
    EXPECT_EQ(byNode->seen, node);
    EXPECT_EQ(byRef->seen, node);
    EXPECT_EQ(passed, node);
}

TEST_F(ActionInstantTest, RemoveSelfTakesTheNodeOutWithOrWithoutCleanup) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "with cleanup" : "without cleanup");
        // The test's own reference keeps the node usable once the scene has let it go.
        RefPtr<Node> target(Node::create());
        scene->addChild(target);
        target->runAction(MoveBy::create(10, Point(10, 0)));
        target->runAction(
            Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(cleanup), nullptr));
        test::frame(0.5f);
        EXPECT_EQ(target->getParent(), nullptr);
        // The sequence ends in this frame either way. What may remain is the 10 s move: cleanup
        // stops it, while removal without cleanup leaves it attached to the detached node, hence 0
        // or 1.
        EXPECT_EQ(target->numberOfRunningActions(), cleanup ? 0u : 1u);
    }
}

}  // namespace

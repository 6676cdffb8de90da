/*
 * Checks the node tree: geometry, drawing order, lookup by tag and name, and the life cycle from
 * entering to destruction. Recorder and Tracked append to the lists drawn and events, which all
 * tests share, so a test clears its list before it relies on the contents. Drawing tests visit a
 * tree directly, while life-cycle tests run a scene and step frames. Those frames also drain the
 * autorelease pool, which decides when a removed node is really destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenTest.h"
#include "petal/ActionInstant.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/Layer.h"
#include "petal/Node.h"
#include "petal/Renderer.h"
#include "petal/Scene.h"

using namespace petal;

namespace {

class NodeTest : public test::OffscreenTest {};

// Compares with a tolerance, since rotation goes through floating-point sines and cosines and
// seldom lands on whole numbers.
void expectBox(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// The boxes are in the parent's space, for a 40 by 20 node at (100, 200). Scaled 2 by 3 about its
// centre it measures 80 by 60, so its corner is at (100 - 40, 200 - 30) = (60, 170). A clockwise
// quarter turn about the corner sends the right end (40, 0) to (0, -40), so the box spans y 160 to
// 200. With the anchor ignored, the position places the unscaled corner, yet scaling still works
// about the anchor at (120, 210), which gives (80, 190).
TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* name;
        Point anchor;
        float scaleX, scaleY, rotation;
        bool ignoreAnchor;
        Rect box;
    } cases[] = {
        {"plain", {0, 0}, 1, 1, 0, false, {100, 200, 40, 20}},
        {"centred", {0.5f, 0.5f}, 1, 1, 0, false, {80, 190, 40, 20}},
        {"scaled about anchor", {0.5f, 0.5f}, 2, 3, 0, false, {60, 170, 80, 60}},
        {"mirrored", {0, 0}, -1, 1, 0, false, {60, 200, 40, 20}},
        {"quarter turn clockwise", {0, 0}, 1, 1, 90, false, {100, 160, 20, 40}},
        {"centred quarter turn", {0.5f, 0.5f}, 1, 1, 90, false, {90, 180, 20, 40}},
        {"anchor ignored", {0.5f, 0.5f}, 1, 1, 0, true, {100, 200, 40, 20}},
        {"anchor ignored, scale on anchor", {0.5f, 0.5f}, 2, 2, 0, true, {80, 190, 80, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setPosition(100, 200);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        expectBox(node->boundingBox(), c.box);
    }
}

TEST_F(NodeTest, SpacesConvertThroughTheWholeChain) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 0);
    child->setRotation(90);
    parent->addChild(child);

    // The child's lower-left corner, turned a quarter clockwise about its centre, scaled by 2.
    Point world = child->convertToWorldSpace(Point(0, 0));
    // The corner lies (-5, -5) from the centre and the turn makes that (-5, 5). Added to the
    // child's position (10, 0) it is (5, 5) in the parent, then 2 * 5 + 100 = 110 and 2 * 5 + 50 =
    // 60.
    EXPECT_NEAR(world.x, 110, 1e-3f);
    EXPECT_NEAR(world.y, 60, 1e-3f);
    Point back = child->convertToNodeSpace(Point(123, 45));
    Point again = child->convertToWorldSpace(back);
    EXPECT_NEAR(again.x, 123, 1e-3f);
    EXPECT_NEAR(again.y, 45, 1e-3f);
    // The AR variant measures from the anchor instead of the corner, so the origin maps to the
    // child's position: 2 * 10 + 100 = 120 and 50.
    Point centre = child->convertToWorldSpaceAR(Point());
    EXPECT_NEAR(centre.x, 120, 1e-3f);
    EXPECT_NEAR(centre.y, 50, 1e-3f);

    // Touches count y downwards from the top of a view 1024 high, so 1024 - 50 is world y 50,
    // exactly on the child's anchor.
    Touch* touch = Touch::create(1, Point(120, 1024 - 50), 1024);
    Point inChild = child->convertTouchToNodeSpaceAR(touch);
    EXPECT_NEAR(inChild.x, 0, 1e-3f);
    EXPECT_NEAR(inChild.y, 0, 1e-3f);
}

// Records the order in which nodes draw.
std::vector<std::string> drawn;

// Draws nothing and only notes its name, so the list shows the order of the visit.
class Recorder : public Node {
public:
    static Recorder* create(const std::string& name) {
        auto* node = new Recorder();
        node->name_ = name;
        node->autorelease();
        return node;
    }
    void draw(Renderer&, const AffineTransform&) override { drawn.push_back(name_); }

private:
    std::string name_;
};

// Starts from an identity transform and needs no running scene. The list is cleared first, so the
// result covers this one visit.
std::vector<std::string> drawOrder(Node* root) {
    drawn.clear();
    root->visit(*GLView::sharedOpenGLView()->getRenderer(), AffineTransform());
    return drawn;
}

TEST_F(NodeTest, ChildrenDrawByZOrderWithTiesInInsertionOrder) {
    Recorder* parent = Recorder::create("parent");
    parent->addChild(Recorder::create("a"), 1);
    parent->addChild(Recorder::create("below"), -1);
    parent->addChild(Recorder::create("b"), 1);
    parent->addChild(Recorder::create("c"), 0);
    Node* moved = Recorder::create("moved");
    parent->addChild(moved, 1);
    // Children below zero draw before their parent, the rest after it. The visit also leaves the
    // child list sorted as below, c, a, b, moved, and the index 2 used next depends on that.
    EXPECT_EQ(drawOrder(parent),
              (std::vector<std::string>{"below", "parent", "c", "a", "b", "moved"}));

    // Reordering to an equal z-order puts the node last among its equals.
    parent->reorderChild(parent->getChildren()[2], 1);  // "a"
    // Setting the z-order on the child itself must reorder the parent's list too: -5 goes ahead of
    // below at -1.
    moved->setZOrder(-5);
    EXPECT_EQ(drawOrder(parent),
              (std::vector<std::string>{"moved", "below", "parent", "c", "b", "a"}));
}

TEST_F(NodeTest, InvisibleNodeHidesItsChildren) {
    Recorder* root = Recorder::create("root");
    Recorder* hidden = Recorder::create("hidden");
    Node* child = Recorder::create("child");
    hidden->addChild(child);
    root->addChild(hidden);
    hidden->setVisible(false);
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"root"}));
    // The child's own flag was not touched; the answer comes from its hidden ancestor.
    EXPECT_FALSE(child->isVisibleInTree());
    hidden->setVisible(true);
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"root", "hidden", "child"}));
}

TEST_F(NodeTest, TagsAndRejectedChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 7);
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(child->getZOrder(), 3);
    parent->addChild(child);  // already has a parent
    parent->addChild(nullptr);
    parent->addChild(parent);
    // A second parenting, a null and the node itself are all turned away without changing the
    // count.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    // The child can still be read after its removal because no frame has run, so the pool still
    // holds it.
    EXPECT_EQ(child->getParent(), nullptr);
}

// Names are for tools: found anywhere below, depth first, the nearest first on each level.
TEST_F(NodeTest, NamesAreFoundAnywhereBelow) {
    Node* root = Node::create();
    Node* branch = Node::create();
    Node* leaf = Node::create();
    Node* twin = Node::create();
    branch->setName("branch");
    leaf->setName("soap");
    twin->setName("soap");
    root->addChild(branch);
    branch->addChild(leaf);
    root->addChild(twin);
    // An unnamed node in the tree gives the search for an empty name something it could wrongly
    // match.
    root->addChild(Node::create());
    EXPECT_EQ(root->findDescendantByName("branch"), branch);
    // The twin is closer to the root, but the whole branch before it is searched first, so the
    // leaf wins.
    EXPECT_EQ(root->findDescendantByName("soap"), leaf);
    EXPECT_EQ(root->findDescendantByName("towel"), nullptr);
    EXPECT_EQ(root->findDescendantByName(""), nullptr) << "unnamed nodes are not found by name";
    EXPECT_EQ(root->getName(), "");
}

// Logs its life-cycle calls.
std::vector<std::string> events;

// Where each override logs decides the order in events. Entering logs after the base call, which
// has already entered the children, so children come first. Exit and cleanup log before the base
// call, so the parent comes first.
class Tracked : public Node {
public:
    static Tracked* create(const std::string& name) {
        auto* node = new Tracked();
        node->name_ = name;
        node->autorelease();
        return node;
    }
    // Logged before the base destructor releases the children, so a parent's entry precedes
    // theirs.
    ~Tracked() override { events.push_back("~" + name_); }
    void onEnter() override {
        Node::onEnter();
        events.push_back("enter " + name_);
    }
    void onExit() override {
        events.push_back("exit " + name_);
        Node::onExit();
    }
    void cleanup() override {
        events.push_back("cleanup " + name_);
        Node::cleanup();
    }

private:
    std::string name_;
};

TEST_F(NodeTest, LifeCycleReachesDescendantsAndRemovalFreesThem) {
    events.clear();
    Scene* scene = Scene::create();
    Tracked* parent = Tracked::create("parent");
    parent->addChild(Tracked::create("child"));
    scene->addChild(parent);
    test::run(scene);
    EXPECT_EQ(events, (std::vector<std::string>{"enter child", "enter parent"}));
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());

    events.clear();
    Tracked* late = Tracked::create("late");
    parent->addChild(late);
    // Joining a running parent enters the child at once, without waiting for a frame.
    EXPECT_TRUE(late->isRunning());
    test::frame();  // drains the pool: only the parents hold the nodes now
    parent->removeFromParent();
    // Each phase covers the whole subtree before the next begins: all exits, then all cleanups,
    // then the destructors.
    EXPECT_EQ(events, (std::vector<std::string>{"enter late", "exit parent", "exit child",
                                                "exit late", "cleanup parent", "cleanup child",
                                                "cleanup late", "~parent", "~child", "~late"}));
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsSchedulesForLater) {
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    test::run(scene);
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, "tick");
    test::frame();
    EXPECT_EQ(ticks, 1);

    // The frame has drained the pool, so without this reference the removal would destroy the node
    // before it can be added again.
    RefPtr<Node> keep = node;
    node->removeFromParentAndCleanup(false);
    test::frame();  // not running: paused, not gone
    EXPECT_EQ(ticks, 1);
    scene->addChild(node);
    test::frame();
    EXPECT_EQ(ticks, 2);

    node->removeFromParent();  // with cleanup
    scene->addChild(node);
    test::frame();
    // Entering again revives nothing: cleanup dropped the schedule, whereas the earlier removal
    // without cleanup had just paused it.
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeTest, NodeCanRemoveItselfFromItsOwnSchedule) {
    events.clear();
    Scene* scene = Scene::create();
    Tracked* node = Tracked::create("self");
    scene->addChild(node);
    test::run(scene);
    // Drains the pool, so the scene holds the last reference and the removal below destroys the
    // node inside its own callback.
    test::frame();
    node->scheduleOnce([node](float) { node->removeFromParent(); }, 0.1f, "leave");
    test::advance(0.2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The destructor comes last, after exit and cleanup.
    EXPECT_EQ(events.back(), "~self");
}

TEST_F(NodeTest, RemovingSiblingsDuringExitIsSafe) {
    Scene* scene = Scene::create();
    Node* keeper = Node::create();
    scene->addChild(keeper);
    // Changes the parent's child list from within its own exit, while the parent is still going
    // through that list.
    struct Greedy : Node {
        Node* victim = nullptr;
        void onExit() override {
            Node::onExit();
            if (victim && victim->getParent())
                victim->removeFromParent();
        }
    };
    auto* greedy = new Greedy();
    greedy->autorelease();
    Node* victim = Node::create();
    greedy->victim = victim;
    // Greedy is added ahead of the victim so that its exit can find the victim still attached.
    keeper->addChild(greedy);
    keeper->addChild(victim);
    test::run(scene);
    keeper->removeAllChildren();
    EXPECT_EQ(keeper->getChildrenCount(), 0u);
}

// Both removal methods are overridden without calling the base, so the node stays where it is and
// merely records who asked.
TEST_F(NodeTest, RemovalFromTheParentCanBeOverridden) {
    struct Sticky : Node {
        std::vector<std::string> calls;
        void removeFromParent() override { calls.push_back("removeFromParent"); }
        void removeFromParentAndCleanup(bool cleanup) override {
            calls.push_back(cleanup ? "withCleanup" : "withoutCleanup");
        }
    };
    Scene* scene = Scene::create();
    auto* sticky = new Sticky();
    sticky->autorelease();
    scene->addChild(sticky);
    test::run(scene);

    // Calling through the base type shows that the calls are dispatched virtually.
    Node* asNode = sticky;
    asNode->removeFromParent();
    asNode->removeFromParentAndCleanup(false);
    // The action must also go through the virtual method, and by default it asks for cleanup,
    // hence the third entry withCleanup.
    sticky->runAction(RemoveSelf::create());
    test::frame();
    EXPECT_EQ(sticky->calls,
              (std::vector<std::string>{"removeFromParent", "withoutCleanup", "withCleanup"}));
    EXPECT_EQ(sticky->getParent(), scene);
}

}  // namespace

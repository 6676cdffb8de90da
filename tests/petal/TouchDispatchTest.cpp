/*
 * Checks how touches and the back and menu keys are handed out to layers, using probe layers that
 * write whatever they hear into one shared list. The fixture empties that list and runs a fresh
 * scene. A test then adds probes with their own touch mode, priority and answer, injects touches
 * or key presses, and compares the whole list, so the order of delivery is checked along with the
 * delivery itself. The last test stands apart: it checks the coordinates of a single touch without
 * any scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenTest.h"
#include "petal/Director.h"
#include "petal/Layer.h"
#include "petal/Scene.h"
#include "petal/TouchDispatcher.h"

using namespace petal;

namespace {

// One list for all probes, so entries from different layers keep their order relative to each
// other. It outlives a single test, which is why SetUp clears it.
std::vector<std::string> heard;

class Probe : public Layer {
public:
    // The layer comes back autoreleased and outside any scene, so the caller has to add it to a
    // parent to keep it. Touches are already enabled here, yet nothing is heard until the layer
    // runs.
    static Probe* create(const std::string& name, TouchMode mode, int priority, bool swallows,
                         bool claims) {
        auto* layer = new Probe();
        layer->init();
        layer->name = name;
        layer->claims = claims;
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    // `claims` is read after the hook has run, so a hook can change the answer for this very
    // touch. It also means the object is still used after a hook that took it out of its parent,
    // so it has to stay alive until the call returns.
    bool touchBegan(Touch*) override {
        heard.push_back(name + " began");
        if (onBegan)
            onBegan(this);
        return claims;
    }
    void touchMoved(Touch*) override { heard.push_back(name + " moved"); }
    void touchEnded(Touch*) override { heard.push_back(name + " ended"); }
    void touchesBegan(const TouchSet& touches) override {
        // The size goes into the entry so that a test can tell one touch per call from several
        // delivered together.
        heard.push_back(name + " all began " + std::to_string(touches.size()));
    }
    void touchesEnded(const TouchSet&) override { heard.push_back(name + " all ended"); }
    void keyBackClicked() override { heard.push_back(name + " back"); }
    void keyMenuClicked() override { heard.push_back(name + " menu"); }

    std::string name;
    bool claims = false;
    std::function<void(Probe*)> onBegan;
};

class TouchDispatchTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        heard.clear();
        scene = Scene::create();
        test::run(scene);
    }
    // By default a probe claims its touches and swallows none, so it follows a touch without
    // hiding it from the others.
    Probe* add(const std::string& name, TouchMode mode, int priority, bool swallows = false,
               bool claims = true) {
        Probe* probe = Probe::create(name, mode, priority, swallows, claims);
        scene->addChild(probe);
        return probe;
    }
    Scene* scene = nullptr;
};

// A lower priority number is served first and equal numbers keep the order of adding: -10, 0, 10
// ("late"), 10 ("tie"). The all-at-once layer comes last although its -500 is the lowest number of
// all.
TEST_F(TouchDispatchTest, TargetedByPriorityThenAllAtOnceAndClaimsFollowTheTouch) {
    add("all", TouchMode::AllAtOnce, -500);  // all-at-once always after targeted
    add("late", TouchMode::OneByOne, 10);
    add("first", TouchMode::OneByOne, -10);
    add("refuses", TouchMode::OneByOne, 0, false, false);
    add("tie", TouchMode::OneByOne, 10);
    test::touchDown(nullptr, Point(5, 5));
    EXPECT_EQ(heard, (std::vector<std::string>{"first began", "refuses began", "late began",
                                               "tie began", "all all began 1"}));
    heard.clear();
    // "refuses" drops out from here on because it did not claim the touch. "all" leaves no entry
    // for the move, as the probe does not record all-at-once moves, but it does hear the end
    // without having claimed anything.
    test::touchMove(nullptr, Point(6, 6));
    test::touchUp(nullptr, Point(6, 6));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first moved", "late moved", "tie moved", "first ended",
                                        "late ended", "tie ended", "all all ended"}));
}

TEST_F(TouchDispatchTest, SwallowedTouchReachesNoLaterHandler) {
    add("swallower", TouchMode::OneByOne, -128, true);
    add("below", TouchMode::OneByOne, 0);
    add("all", TouchMode::AllAtOnce, 0);
    test::tap(nullptr, Point(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"swallower began", "swallower ended"}));

    // Swallowing needs a claim: a refused touch goes on.
    heard.clear();
    // The first swallower has to go, or it would claim the second tap at the same priority of -128
    // before the new probe was asked.
    scene->removeAllChildren();
    add("refusing swallower", TouchMode::OneByOne, -128, true, false);
    add("below", TouchMode::OneByOne, 0);
    test::tap(nullptr, Point(1, 1));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"refusing swallower began", "below began", "below ended"}));
}

TEST_F(TouchDispatchTest, TwoFingersAreSeparateTouches) {
    add("one", TouchMode::OneByOne, 0, true);
    add("all", TouchMode::AllAtOnce, 0);
    scene->getChildren()[0]->setUserObject(nullptr);
    // Replaces the claim given by add() with a refusal at the moment of the touch. The layer
    // swallows, but without a claim both fingers go on to "all".
    static_cast<Probe*>(scene->getChildren()[0])->onBegan = [](Probe* p) { p->claims = false; };
    test::touchDown(nullptr, Point(1, 1), 1);
    test::touchDown(nullptr, Point(2, 2), 2);
    // Each finger is offered to "one" separately and reaches "all" as a set of one, so the second
    // set does not contain the first finger, which is still down.
    EXPECT_EQ(heard, (std::vector<std::string>{"one began", "all all began 1", "one began",
                                               "all all began 1"}));
}

TEST_F(TouchDispatchTest, HandlerMayRemoveItsLayerDuringTheTouch) {
    Probe* leaving = add("leaving", TouchMode::OneByOne, 0);
    add("next", TouchMode::OneByOne, 1);
    // The layer leaves its scene and then still returns true from touchBegan. It must get no
    // "ended" for that claim, and "next" must not be skipped because the list of handlers changed
    // during the dispatch.
    leaving->onBegan = [](Probe* p) { p->removeFromParent(); };
    test::frame();  // only the scene holds the layers now
    test::tap(nullptr, Point(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"leaving began", "next began", "next ended"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(TouchDispatchTest, LayersListenOnlyWhileRunningAndDispatchCanBeOff) {
    // Three reasons for silence are tried in turn: not in a running scene, dispatch switched off,
    // touches disabled on the layer. The final list holds a single began and ended pair, so the
    // earlier taps were dropped and not kept for later.
    Probe* probe = Probe::create("detached", TouchMode::OneByOne, 0, false, true);
    test::tap(nullptr, Point(1, 1));
    EXPECT_TRUE(heard.empty());
    scene->addChild(probe);
    TouchDispatcher* dispatcher = Director::sharedDirector()->getTouchDispatcher();
    dispatcher->setDispatchEvents(false);
    test::tap(nullptr, Point(1, 1));
    EXPECT_TRUE(heard.empty());
    dispatcher->setDispatchEvents(true);
    probe->setTouchEnabled(false);
    test::tap(nullptr, Point(1, 1));
    EXPECT_TRUE(heard.empty());
    probe->setTouchEnabled(true);
    test::tap(nullptr, Point(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"detached began", "detached ended"}));
    probe->removeFromParent();
    // The probe was the only layer in the scene, so a count of zero shows that leaving the scene
    // also ended its registration.
    EXPECT_EQ(dispatcher->delegateCount(), 0u);
}

TEST_F(TouchDispatchTest, KeysReachEveryRunningLayerWithTheKeypadOn) {
    Probe* a = add("a", TouchMode::AllAtOnce, 0);
    Probe* b = add("b", TouchMode::AllAtOnce, 0);
    // "deaf" never has its keypad enabled, so it must be absent from both key presses while its
    // neighbours are called in the order they were added.
    add("deaf", TouchMode::AllAtOnce, 0);
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    test::pressBack();
    test::pressMenu();
    EXPECT_EQ(heard, (std::vector<std::string>{"a back", "b back", "a menu", "b menu"}));
    heard.clear();
    a->removeFromParent();
    test::pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"b back"}));
}

// A modal layer takes the keys alone; one put up over it takes them from it until it leaves, and
// with every swallowing layer gone the keys reach everyone again.
TEST_F(TouchDispatchTest, ASwallowingLayerTakesTheKeysAloneTheLatestFirst) {
    add("scene", TouchMode::AllAtOnce, 0)->setKeypadEnabled(true);
    Probe* panel = add("panel", TouchMode::AllAtOnce, 0);
    panel->setKeypadEnabled(true);
    panel->setSwallowsKeys(true);
    // Enabled after the panel and still silent: swallowing beats the order of registration for
    // layers that do not swallow.
    add("later", TouchMode::AllAtOnce, 0)->setKeypadEnabled(true);
    test::pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"panel back"}));
    heard.clear();
    Probe* gate = add("gate", TouchMode::AllAtOnce, 0);
    // Swallowing is set before the keypad is enabled here, and after it for the panel, so both
    // orders of the two calls are covered.
    gate->setSwallowsKeys(true);
    gate->setKeypadEnabled(true);
    test::pressMenu();
    EXPECT_EQ(heard, (std::vector<std::string>{"gate menu"}));
    heard.clear();
    gate->removeFromParent();
    test::pressBack();
    EXPECT_EQ(heard, (std::vector<std::string>{"panel back"}));
    heard.clear();
    panel->setSwallowsKeys(false);
    test::pressBack();
    // "panel" was enabled before "later" but now comes after it: giving up swallowing puts a layer
    // at the end of the ordinary order.
    EXPECT_EQ(heard, (std::vector<std::string>{"scene back", "later back", "panel back"}));
}

// View y runs down and world y runs up, mirrored in the 1024 passed to create(): 1024 - 90 = 934
// now and 1024 - 100 = 924 before. The finger moved 10 up the view, so the delta's y is +10. After
// a single move the previous and the start location are the same point.
TEST(TouchLocation, ViewAndWorldCoordinatesMirrorVertically) {
    Touch* touch = Touch::create(3, Point(10, 100), 1024);
    touch->moveTo(Point(15, 90));
    EXPECT_EQ(touch->getLocation(), Point(15, 934));
    EXPECT_EQ(touch->getPreviousLocation(), Point(10, 924));
    EXPECT_EQ(touch->getStartLocation(), Point(10, 924));
    EXPECT_EQ(touch->getDelta(), Point(5, 10));
    EXPECT_EQ(touch->getLocationInView(), Point(15, 90));
    EXPECT_EQ(touch->getID(), 3);
}

}  // namespace

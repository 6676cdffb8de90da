/*
 * Checks scene transitions by stepping frames and looking at which scenes run, where they stand,
 * what they draw and what input they receive. Each scene carries a full-window coloured layer and
 * reports to a Probe struct owned by the test: a scheduled callback counts its frames and the
 * layer counts touches and back keys. The frame counts rest on a step of 1/60 s, so a transition
 * of 0.5 s takes 30 frames. Probes are referred to by address and therefore have to outlive the
 * updates and input of their scenes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "OffscreenTest.h"
#include "petal/Director.h"
#include "petal/Layer.h"
#include "petal/LayerColor.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Transition.h"

using namespace petal;

namespace {

// A scene with a full-window colour layer that counts its frames, touches and keys. Scenes
// are autoreleased: each is made just before a transition or the director takes it.
struct Probe {
    Scene* scene = nullptr;
    int frames = 0;
    int touches = 0;
    int keys = 0;
};

class Catcher : public LayerColor {
public:
    Probe* probe = nullptr;
    void touchesBegan(const TouchSet&) override { ++probe->touches; }
    void keyBackClicked() override { ++probe->keys; }
};

// Returns the probe's address so that a call can be chained with ->scene. Both the layer and the
// scheduled callback keep a reference to the probe, so it must not be moved or destroyed while the
// scene can still be updated or touched.
Probe* makeScene(Probe& probe, const Color4B& color) {
    probe.scene = Scene::create();
    auto* layer = new Catcher();
    layer->initWithColor(color);
    layer->autorelease();
    layer->probe = &probe;
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    probe.scene->addChild(layer);
    probe.scene->schedule([&probe](float) { ++probe.frames; }, "count");
    return &probe;
}

using Factory = std::function<Scene*(float, Scene*)>;

// Wraps the differing create() signatures in one form, so that a single test body can run over
// every kind; the fade's extra colour is fixed in its lambda.
struct Kind {
    const char* name;
    Factory make;
};

const Kind kinds[] = {
    {"move in from the left", [](float d, Scene* s) { return TransitionMoveInL::create(d, s); }},
    {"move in from the right", [](float d, Scene* s) { return TransitionMoveInR::create(d, s); }},
    {"fade",
     [](float d, Scene* s) { return TransitionFade::create(d, s, Color3B(255, 255, 255)); }},
};

class TransitionTest : public test::OffscreenTest {};

TEST_F(TransitionTest, IncomingRunsFromTheStartOutgoingLeavesAtTheEndInputIsOff) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Probe a, b;
        test::run(makeScene(a, Color4B(255, 0, 0, 255))->scene);
        test::frame();
        makeScene(b, Color4B(0, 255, 0, 255));

        Director::sharedDirector()->replaceScene(kind.make(0.5f, b.scene));
        test::frame();  // the transition starts
        EXPECT_TRUE(b.scene->isRunning());
        // The incoming scene is already updated in the frame that starts the transition, so its
        // count is one ahead from here: 1 + 28 = 29 frames, just short of 0.5 s, and the next
        // makes 30.
        EXPECT_EQ(b.frames, 1);
        test::tapCentre(b.scene);
        test::pressBack();
        test::frames(28);
        EXPECT_TRUE(a.scene->isRunning()) << "the outgoing scene lasts to the end";
        EXPECT_EQ(b.frames, 29);
        test::frame();  // 0.5 s reached
        EXPECT_FALSE(a.scene->isRunning());
        EXPECT_EQ(b.frames, 30);
        // Summed over both scenes and checked only after the transition's time is up, so input
        // that was merely delayed would show as well.
        EXPECT_EQ(a.touches + b.touches + a.keys + b.keys, 0);

        test::frame();
        EXPECT_EQ(Director::sharedDirector()->getRunningScene(), b.scene);
        EXPECT_EQ(b.scene->getPosition(), Point());
        test::tapCentre(b.scene);
        test::pressBack();
        EXPECT_EQ(b.touches, 1);
        EXPECT_EQ(b.keys, 1);
        // The scenes still point at a and b, which end with this iteration, so the reset comes
        // while both exist.
        test::resetOffscreen();
    }
}

TEST_F(TransitionTest, MoveInEasesOutFromTheSide) {
    float width = Director::sharedDirector()->getWinSize().width;
    struct Case {
        bool fromLeft;
        float side;
    } cases[] = {{true, -1}, {false, 1}};
    for (const Case& c : cases) {
        Probe a, b;
        test::run(makeScene(a, Color4B(255, 0, 0, 255))->scene);
        makeScene(b, Color4B(0, 255, 0, 255));
        // The cast gives both branches of the conditional a common type, as the two transition
        // classes are distinct.
        Scene* transition = c.fromLeft
                                ? static_cast<Scene*>(TransitionMoveInL::create(0.5f, b.scene))
                                : TransitionMoveInR::create(0.5f, b.scene);
        test::run(transition);  // entered, no time passed
        EXPECT_FLOAT_EQ(b.scene->getPositionX(), c.side * width);
        test::frames(15);  // half way: t^(1/2) of the way in
        // 15 of 30 frames give t = 0.5, and its square root 0.707 is the share of the way covered,
        // so about 29.3 % of the width is left. Linear movement would leave 50 %.
        EXPECT_NEAR(b.scene->getPositionX(), c.side * width * (1 - std::sqrt(0.5f)), 0.5f);
        // Drawn over the outgoing scene: the left (right) edge shows the incoming colour.
        FrameCapture frame = test::capture();
        // The incoming scene covers about 71 % of the window from its own side, so a point near
        // that edge shows green and the mirrored point near the other edge still shows red.
        int x = c.fromLeft ? 10 : static_cast<int>(width) - 10;
        EXPECT_EQ(frame.pixelAtWorld(x, 500), Color4B(0, 255, 0, 255));
        EXPECT_EQ(frame.pixelAtWorld(static_cast<int>(width) - 1 - x, 500),
                  Color4B(255, 0, 0, 255));
        test::resetOffscreen();
    }
}

TEST_F(TransitionTest, FadeGoesThroughItsColour) {
    Probe a, b;
    test::run(makeScene(a, Color4B(255, 0, 0, 255))->scene);
    makeScene(b, Color4B(0, 0, 255, 255));
    test::run(TransitionFade::create(0.5f, b.scene, Color3B(255, 255, 255)));
    // The fade spends 15 frames going to white and 15 coming from it. After 6 of 15 the green
    // channel is 0.4 * 255 = 102, while red is 255 in both colours and stays full.
    test::frames(6);  // 40 % of the way to white over red
    Color4B early = test::capture().pixelAtWorld(100, 100);
    EXPECT_EQ(early.r, 255);
    EXPECT_NEAR(early.g, 102, 2);
    test::frames(9);  // half time: all white
    EXPECT_EQ(test::capture().pixelAtWorld(100, 100), Color4B(255, 255, 255, 255));
    // 9 of the 15 frames of the second half leave 40 % white over blue, so red is 102 again. The
    // counts add up only because a capture takes no transition time.
    test::frames(9);  // blue coming through
    Color4B late = test::capture().pixelAtWorld(100, 100);
    EXPECT_EQ(late.b, 255);
    EXPECT_NEAR(late.r, 102, 2);
    // 31 frames in all, one past the end, so the new scene is drawn without any white over it.
    test::frames(7);
    EXPECT_EQ(test::capture().pixelAtWorld(100, 100), Color4B(0, 0, 255, 255));
}

TEST_F(TransitionTest, ReplacingDuringATransitionEndsItCleanly) {
    Probe a, b, c;
    // The test keeps its own references to the first two scenes because it asks them whether they
    // run after they have been replaced.
    RefPtr<Scene> first(makeScene(a, Color4B(255, 0, 0, 255))->scene);
    test::run(first);
    RefPtr<Scene> second(makeScene(b, Color4B(0, 255, 0, 255))->scene);
    test::run(TransitionMoveInR::create(0.5f, b.scene));
    test::frames(10);
    makeScene(c, Color4B(0, 0, 255, 255));
    test::run(TransitionMoveInL::create(0.5f, c.scene));
    EXPECT_FALSE(a.scene->isRunning());
    EXPECT_TRUE(b.scene->isRunning());  // now the outgoing scene of the second transition
    // The interrupted move had b part of the way in after 10 of 30 frames. Cutting it short must
    // put b at its final place, not leave it where it was.
    EXPECT_EQ(b.scene->getPosition(), Point());
    test::advance(0.6);
    EXPECT_FALSE(b.scene->isRunning());
    EXPECT_EQ(Director::sharedDirector()->getRunningScene(), c.scene);
    // Input is off during a transition, and this one was started inside another; the touch shows
    // that it was switched on again at the end.
    test::tapCentre(c.scene);
    EXPECT_EQ(c.touches, 1);
}

}  // namespace

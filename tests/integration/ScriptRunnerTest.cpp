#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifeCycle.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/KeypadDispatcher.h"
#include "petal/Scene.h"
#include "petal/TouchDispatcher.h"

namespace {

// What the game saw: each touch event with its world location and the frame it came in.
class InputRecorder : public petal::StandardTouchDelegate, public petal::KeypadDelegate {
public:
    struct Event {
        std::string phase;
        petal::Point location;
        int frame;
    };
    void touchesBegan(const petal::TouchSet& touches) override { record("began", touches); }
    void touchesMoved(const petal::TouchSet& touches) override { record("moved", touches); }
    void touchesEnded(const petal::TouchSet& touches) override { record("ended", touches); }
    void keyBackClicked() override { keys.push_back("back"); }
    void keyMenuClicked() override { keys.push_back("menu"); }

    std::vector<Event> events;
    std::vector<std::string> keys;
    int frames = 0;

private:
    void record(const char* phase, const petal::TouchSet& touches) {
        events.push_back({phase, touches[0]->getLocation(), frames});
    }
};

// A 200 × 100 window: script fractions (origin top-left) become world points (origin
// bottom-left).
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        petal::GLView::sharedOpenGLView()->setFrameSize(200, 100);
        director->setOpenGLView(petal::GLView::sharedOpenGLView());
        director->runWithScene(petal::Scene::create());
        director->getTouchDispatcher()->addStandardDelegate(&recorder, 0);
        director->getKeypadDispatcher()->addDelegate(&recorder);
    }
    void TearDown() override {
        director->reset();
        petal::GLView::sharedOpenGLView()->resetTouches();
    }

    void play(const std::string& source) {
        std::vector<ScriptCommand> commands;
        std::string error;
        ASSERT_TRUE(parseScript(source, commands, error)) << error;
        ScriptRunner runner(lifeCycle, "", [this] {
            director->mainLoop(1.0f / 60);
            ++recorder.frames;
        });
        ASSERT_TRUE(runner.run(commands, error)) << error;
    }

    petal::Director* director = petal::Director::sharedDirector();
    LifeCycle lifeCycle{[](const std::string&) {}};
    InputRecorder recorder;
};

TEST_F(ScriptRunnerTest, TapPressesForOneFrameAtTheFraction) {
    play("tap 0.25 0.1\n");
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].phase, "began");
    EXPECT_EQ(recorder.events[0].location, petal::Point(50, 90));
    EXPECT_EQ(recorder.events[1].phase, "ended");
    EXPECT_EQ(recorder.events[1].location, petal::Point(50, 90));
    EXPECT_EQ(recorder.events[1].frame, 1);
}

TEST_F(ScriptRunnerTest, DragSpreadsItsMovesOverItsSeconds) {
    play("drag 0 0 1 1 4 1\n");
    ASSERT_EQ(recorder.events.size(), 6u);
    EXPECT_EQ(recorder.events.front().location, petal::Point(0, 100));
    const int expectedFrames[] = {15, 30, 45, 60};
    for (int step = 0; step < 4; ++step) {
        const InputRecorder::Event& move = recorder.events[1 + step];
        EXPECT_EQ(move.phase, "moved");
        EXPECT_EQ(move.frame, expectedFrames[step]);
        EXPECT_EQ(move.location, petal::Point(50.0f * (step + 1), 100 - 25.0f * (step + 1)));
    }
    EXPECT_EQ(recorder.events.back().phase, "ended");
    EXPECT_EQ(recorder.events.back().location, petal::Point(200, 0));
    EXPECT_EQ(recorder.frames, 60);
}

// Waits run whole frames of 1/60 s; what is left over carries into the next wait.
TEST_F(ScriptRunnerTest, WaitsRunWholeFramesOnTheVirtualClock) {
    play("wait 0.01\nwait 0.01\n");
    EXPECT_EQ(recorder.frames, 1);
    play("wait 2\n");
    EXPECT_EQ(recorder.frames, 121);
    EXPECT_NEAR(director->getTotalTime(), 121.0 / 60, 1e-4);
}

TEST_F(ScriptRunnerTest, KeysReachTheGame) {
    play("key back\nkey menu\n");
    EXPECT_EQ(recorder.keys, (std::vector<std::string>{"back", "menu"}));
}

// The game quitting (the back key on a scene without a previous one) ends the script early
// and successfully.
TEST_F(ScriptRunnerTest, StopsWhenTheGameEnds) {
    director->end();
    play("wait 1\ntap 0.5 0.5\nwait 1\n");
    EXPECT_LE(recorder.frames, 1);
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace

// The frame loop a host drives: work posted from other threads runs at the next frame in order,
// the fixed step sets the clock, keys say whether a scene heard them, and the application hears
// each change of background and foreground once.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "OffscreenTest.h"
#include "petal/Application.h"
#include "petal/Director.h"
#include "petal/HostLoop.h"
#include "petal/KeypadDispatcher.h"
#include "petal/Scene.h"

namespace {

using petal::Director;
using petal::HostLoop;

// Puts a running scene and a fixed step of 0.25 under each test. The loop is shared by the whole
// process, so TearDown sets the step back to 0 to keep it out of later tests.
class HostLoopTest : public petal::test::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        petal::test::run(petal::Scene::create());
        loop->setFixedStep(0.25f);
    }
    void TearDown() override {
        loop->setFixedStep(0);
        OffscreenTest::TearDown();
    }
    HostLoop* loop = HostLoop::shared();
};

TEST_F(HostLoopTest, WorkPostedFromOtherThreadsRunsAtTheNextFrameInOrder) {
    std::vector<std::string> ran;
    std::thread worker([&] {
        loop->post([&] { ran.push_back("first"); });
        loop->post([&] {
            ran.push_back("second");
            loop->post([&] { ran.push_back("posted while running"); });
        });
    });
    // Once the worker has ended both items are surely queued, so the empty list below shows that
    // posting alone runs nothing.
    worker.join();
    EXPECT_TRUE(ran.empty());
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id ranOn;
    loop->post([&] { ranOn = std::this_thread::get_id(); });
    loop->drawFrame();
    // Work posted by running work waits for the following frame, so an item that posts itself
    // again cannot keep one frame going forever.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ranOn, self);
    loop->drawFrame();
    EXPECT_EQ(ran.back(), "posted while running");
}

TEST_F(HostLoopTest, AFixedStepAdvancesTheClockByItEveryFrame) {
    // The clock belongs to the shared director and may already have advanced, so only the
    // difference counts: 2 * 0.25 = 0.5.
    const double before = Director::sharedDirector()->getTotalTime();
    loop->drawFrame();
    loop->drawFrame();
    EXPECT_DOUBLE_EQ(Director::sharedDirector()->getTotalTime() - before, 0.5);
}

TEST_F(HostLoopTest, ASurfaceOfANewSizeResizesTheWindowAndNoSizeIsIgnored) {
    loop->surfaceChanged(600, 800);
    EXPECT_EQ(Director::sharedDirector()->getWinSize().width, 600);
    EXPECT_EQ(Director::sharedDirector()->getWinSize().height, 800);
    // One side of zero or less is enough to drop the whole call; the valid side is not taken over
    // either.
    loop->surfaceChanged(0, 800);
    loop->surfaceChanged(600, -1);
    EXPECT_EQ(Director::sharedDirector()->getWinSize().width, 600);
    EXPECT_EQ(Director::sharedDirector()->getWinSize().height, 800);
}

class Listener : public petal::KeypadDelegate {
public:
    int backs = 0;
    void keyBackClicked() override { ++backs; }
};

TEST_F(HostLoopTest, AKeyIsUsedOnlyWhenAScreenHearsIt) {
    // With no delegate registered the key is reported as unused.
    EXPECT_FALSE(loop->key(petal::KeypadKey::Back));
    Listener listener;
    Director::sharedDirector()->getKeypadDispatcher()->addDelegate(&listener);
    EXPECT_TRUE(loop->key(petal::KeypadKey::Back));
    EXPECT_EQ(listener.backs, 1);
    // The dispatcher was given the address of a local object, so it must be taken out before the
    // test returns.
    Director::sharedDirector()->getKeypadDispatcher()->removeDelegate(&listener);
}

class RecordingApplication : public petal::Application {
public:
    std::vector<std::string> heard;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { heard.push_back("background"); }
    void applicationWillEnterForeground() override { heard.push_back("foreground"); }
};

TEST_F(HostLoopTest, TheApplicationHearsEachChangeOfBackgroundOnce) {
    // Nothing hands this object to the loop; constructing it is enough for it to hear the changes.
    RecordingApplication application;
    // Resuming a loop that is not paused is not a change, so the list below starts with
    // "background".
    loop->resume();
    loop->pause();
    loop->pause();
    EXPECT_TRUE(loop->isPaused());
    loop->resume();
    loop->resume();
    EXPECT_EQ(application.heard, (std::vector<std::string>{"background", "foreground"}));
}

}  // namespace

/*
 * Follows the shared director through scene changes, pausing, ending, overlays, pool draining,
 * texture release and frame captures. Requests such as replaceScene and end only take effect at
 * the next frame, so the tests check the state both before and after stepping one. Scene lifetimes
 * are read from a log that named scenes write as they enter, leave and are destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/GLView.h"
#include "petal/LayerColor.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/StatsOverlay.h"
#include "petal/TextureCache.h"
#include "petal/Transition.h"

using namespace petal;

namespace {

// Shared by the scenes and the tests. It lives at file scope because destructors write to it after
// a test has given up its pointers.
std::vector<std::string> events;

// The destructor entry proves that a scene was freed and not merely taken off the stage.
class NamedScene : public Scene {
public:
    static NamedScene* create(const std::string& name) {
        auto* scene = new NamedScene();
        scene->init();
        scene->name_ = name;
        // Leaves the scene to the pool, so it survives past the next drain only if something else
        // holds it.
        scene->autorelease();
        return scene;
    }
    ~NamedScene() override { events.push_back("~" + name_); }
    void onEnter() override {
        Scene::onEnter();
        events.push_back("enter " + name_);
    }
    void onExit() override {
        events.push_back("exit " + name_);
        Scene::onExit();
    }

private:
    std::string name_;
};

class DirectorTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // Done after the base set-up, so entries written up to that point do not mix with the
        // test's own.
        events.clear();
    }
    Director* director = Director::sharedDirector();
};

TEST_F(DirectorTest, ReplacementSwapsAtTheNextFrameAndFreesTheOldScene) {
    director->runWithScene(NamedScene::create("a"));
    // The first scene enters straight away, without waiting for a frame.
    EXPECT_EQ(events, (std::vector<std::string>{"enter a"}));
    test::frame();

    NamedScene* b = NamedScene::create("b");
    int ticks = 0;
    // Scheduled before the scene runs, so the count shows whether the frame that swaps it in also
    // ticks it.
    b->schedule([&ticks](float) { ++ticks; }, "tick");
    director->replaceScene(b);
    EXPECT_EQ(director->getNextScene(), b);
    EXPECT_EQ(events.size(), 1u);  // nothing happens before the frame
    test::frame();
    EXPECT_EQ(director->getRunningScene(), b);
    EXPECT_EQ(ticks, 1);  // the new scene sees its first frame whole
    // The old scene leaves before the new one enters, and is freed last.
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter b", "~a"}));
}

// Replaced again before it was shown, a scene never runs: it is cleaned up and freed, although
// the action waiting for it to enter keeps it alive (a callback holds the object it calls).
TEST_F(DirectorTest, ASceneReplacedBeforeItIsShownIsCleanedUpAndFreed) {
    director->runWithScene(NamedScene::create("a"));
    test::frame();
    // Builds a ring: the scene owns the action, whose callback owns the scene. Dropping the
    // director's reference alone would not free it; the cleanup has to break the ring.
    auto waitingFor = [](Scene* scene) {
        scene->runAction(
            Sequence::create(DelayTime::create(1), CallFunc::create([] {}, scene), nullptr));
        return scene;
    };
    director->replaceScene(waitingFor(NamedScene::create("plain")));
    // Here the waiting scene sits inside a transition that is itself never shown, so the cleanup
    // has to reach through it.
    director->replaceScene(
        TransitionMoveInL::create(0.5f, waitingFor(NamedScene::create("in a transition"))));
    // The third request before any frame: only this one is carried out.
    director->replaceScene(NamedScene::create("b"));
    test::frame();
    // The skipped scenes have neither an enter nor an exit entry, only their destruction.
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter b", "~a", "~plain",
                                                "~in a transition"}));

    // Ending must also clean up a replacement that is still pending.
    director->replaceScene(waitingFor(NamedScene::create("left waiting")));
    director->end();
    test::frame();
    EXPECT_EQ(events.back(), "~left waiting");
}

TEST_F(DirectorTest, PauseStopsTheClockButNotInput) {
    Scene* scene = Scene::create();
    test::run(scene);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, "tick");
    test::frames(6);
    director->pause();
    test::frames(6);
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(ticks, 6);
    // Twelve frames have been stepped but only six count: 6 / 60 = 0.1 s.
    EXPECT_NEAR(director->getTotalTime(), 0.1, 1e-6);
    director->resume();
    test::frames(6);
    // Twelve, not eighteen: the paused frames are not made up for after the resume.
    EXPECT_EQ(ticks, 12);
}

TEST_F(DirectorTest, EndMakesTheSceneLeaveAtTheNextFrame) {
    director->runWithScene(NamedScene::create("only"));
    director->end();
    // So far the end is only requested; the scene leaves during the next frame.
    EXPECT_FALSE(director->isEnded());
    test::frame();
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"enter only", "exit only", "~only"}));
    director->replaceScene(Scene::create());  // ignored once ended
    test::frame();
    EXPECT_EQ(director->getRunningScene(), nullptr);
}

TEST_F(DirectorTest, NotificationNodeRunsAcrossScenesAndIsDrawnOnTop) {
    test::run(Scene::create());
    RefPtr<Node> banner(Node::create());
    int ticks = 0;
    banner->schedule([&ticks](float) { ++ticks; }, "tick");
    // The banner belongs to no scene, so replacing the scene below must neither stop it nor reset
    // its schedule.
    director->setNotificationNode(banner);
    test::run(Scene::create());
    test::frames(3);
    EXPECT_TRUE(banner->isRunning());
    EXPECT_EQ(ticks, 4);  // the swap frame and three more
    director->setNotificationNode(nullptr);
    // The handle keeps the banner alive after the director lets go, so its state can still be
    // asked.
    EXPECT_FALSE(banner->isRunning());
}

// While on, the statistics panel sits in the top-left corner over the scene and tells the
// frame's draw calls and the live objects; off, nothing of it is drawn.
TEST_F(DirectorTest, StatisticsPanelShowsInTheTopLeftCornerWhileOn) {
    Scene* scene = Scene::create();
    // A white background, so that the darker panel can be told from the scene by a single pixel.
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    test::run(scene);
    // The panel does not exist until statistics are first turned on.
    EXPECT_EQ(director->getStatsOverlay(), nullptr);
    director->setDisplayStats(true);
    test::frames(2);
    StatsOverlay* stats = director->getStatsOverlay();
    ASSERT_NE(stats, nullptr);
    EXPECT_NE(stats->text().find(" draws"), std::string::npos) << stats->text();
    EXPECT_NE(stats->text().find(" objects"), std::string::npos) << stats->text();
    const Size window = director->getWinSize();
    const Rect box = stats->boundingBox();
    // World y grows upwards, so the top-left corner means a left edge at 0 and an upper edge at
    // the window's height.
    EXPECT_FLOAT_EQ(box.getMinX(), 0);
    EXPECT_FLOAT_EQ(box.getMaxY(), window.height);
    EXPECT_GT(box.size.width, 20);
    EXPECT_EQ(director->captureFrame().pixelAtView(2, 2).r, 255)
        << "a picture taken never shows the developer's panel";
    // Draws the frame again after the capture, which left the panel out, so that reading the
    // pixels directly finds it.
    director->drawScene();
    EXPECT_LT(GLView::sharedOpenGLView()->readPixels().pixelAtView(2, 2).r, 200)
        << "the dark panel over the scene";
    // The director is shared, so the setting would carry over into later tests.
    director->setDisplayStats(false);
}

TEST_F(DirectorTest, PoolDrainsAfterEveryFrame) {
    test::run(Scene::create());
    RefPtr<Node> kept(Node::create());
    // Held by the pool alone, so the drain frees it; the node above survives through its handle.
    Node::create();
    // Shows that the pool had something to drain, without which the zero after the frame would
    // prove nothing.
    EXPECT_GT(AutoreleasePool::shared().size(), 0u);
    test::frame();
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
    EXPECT_EQ(kept->referenceCount(), 1u);
}

TEST_F(DirectorTest, TexturesNoNodeUsesAreReleasedAfterAReplacement) {
    TempDirectory pictures;
    std::string shared = pictures.file("shared.png");
    std::string only = pictures.file("only.png");
    ASSERT_TRUE(test::writePNG(shared, 4, 4, Color4B(1, 2, 3, 255)));
    ASSERT_TRUE(test::writePNG(only, 4, 4, Color4B(4, 5, 6, 255)));
    TextureCache* cache = TextureCache::sharedTextureCache();

    Scene* first = Scene::create();
    first->addChild(Sprite::create(shared));
    first->addChild(Sprite::create(only));
    test::run(first);
    test::frame();
    Scene* second = Scene::create();
    // The same picture is used by both scenes, so its texture must survive the change.
    second->addChild(Sprite::create(shared));
    test::run(second);
    test::frame();
    EXPECT_NE(cache->textureForKey(shared), nullptr);
    // The file is still on disk, so a null result also shows that a lookup by key does not load
    // it.
    EXPECT_EQ(cache->textureForKey(only), nullptr);
}

// A capture reads back the whole window, or only the capture area (rounded out to whole pixels,
// clipped to the window) while one is set.
TEST_F(DirectorTest, ACaptureReadsTheCaptureAreaAlone) {
    Scene* scene = Scene::create();
    // Two halves of 384 meet at x 384 and fill the 768 wide window, so a pixel's colour tells
    // which side it came from.
    LayerColor* left = LayerColor::create(Color4B(255, 0, 0, 255), 384, 1024);
    LayerColor* right = LayerColor::create(Color4B(0, 0, 255, 255), 384, 1024);
    right->setPosition(384, 0);
    scene->addChild(left);
    scene->addChild(right);
    test::run(scene);
    const FrameCapture whole = director->captureFrame();
    ASSERT_EQ(whole.width, 768);
    ASSERT_EQ(whole.height, 1024);

    struct Case {
        Rect area;
        int width, height;
        Color4B leftColumn, rightColumn;
    };
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255);
    // The first area runs from x 300 to 500 and crosses the seam at 384. The second runs from
    // 400.5 to 499.7 and is rounded out to 400 and 500, so 100 wide. The third is cut to x 0 to 50
    // and y 900 to 1024, so 50 by 124.
    const Case cases[] = {
        {Rect(300, 100, 200, 50), 200, 50, red, blue},
        {Rect(400.5f, 0, 99.2f, 1024), 100, 1024, blue, blue},
        {Rect(-50, 900, 100, 500), 50, 124, red, red},  // reaching past the window's corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.origin.x << ", " << c.area.origin.y);
        director->setCaptureArea(c.area);
        const FrameCapture part = director->captureFrame();
        ASSERT_EQ(part.width, c.width);
        ASSERT_EQ(part.height, c.height);
        // Four bytes per pixel, with no padding between rows.
        ASSERT_EQ(part.rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        // Positions count from the corner of the captured part, not of the window.
        EXPECT_EQ(part.pixelAtView(0, 0), c.leftColumn);
        EXPECT_EQ(part.pixelAtView(c.width - 1, c.height - 1), c.rightColumn);
    }
    // An empty rectangle turns the area off, and the capture is the whole window again, byte for
    // byte.
    director->setCaptureArea(Rect());
    EXPECT_EQ(director->captureFrame().rgba, whole.rgba);
}

}  // namespace

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/Log.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

class TextureCacheAsyncTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        for (const char* name : {"a.png", "b.png", "c.png"})
            ASSERT_TRUE(test::writePNG(pictures.file(name), 64, 32, Color4B(200, 10, 10, 255)));
        ASSERT_TRUE(pictures.write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "junk"));
        test::frame();  // past the director's first frame, which takes no arrivals
    }
    void TearDown() override {
        cache->setUploadBudgetBytes(budget);
        test::OffscreenTest::TearDown();
    }
    // Every decode finished, then one frame to take them.
    void arrive() {
        cache->waitForAsyncLoads();
        test::frame();
    }

    TempDirectory pictures;
    TextureCache* cache = TextureCache::sharedTextureCache();
    std::size_t budget = cache->getUploadBudgetBytes();
};

TEST_F(TextureCacheAsyncTest, CallsBackOnTheRenderingThreadWithTheCachedTexture) {
    std::vector<Texture2D*> got;
    std::thread::id thread;
    cache->addImageAsync(pictures.file("a.png"), [&](Texture2D* texture) {
        got.push_back(texture);
        thread = std::this_thread::get_id();
    });
    EXPECT_TRUE(got.empty());  // never from inside the request
    arrive();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(got[0], cache->textureForKey(pictures.file("a.png")));
    EXPECT_EQ(got[0]->getPixelsWide(), 64);

    // Already cached: still called back later, not at once.
    cache->addImageAsync(pictures.file("a.png"),
                         [&](Texture2D* texture) { got.push_back(texture); });
    EXPECT_EQ(got.size(), 1u);
    test::frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], got[0]);
}

// The first frame draws its scene alone: what is decoded meanwhile arrives from the second on.
TEST_F(TextureCacheAsyncTest, TheFirstFrameLeavesArrivalsToTheNext) {
    Director::sharedDirector()->reset();
    bool arrived = false;
    cache->addImageAsync(pictures.file("a.png"), [&](Texture2D*) { arrived = true; });
    arrive();
    EXPECT_FALSE(arrived);
    EXPECT_EQ(cache->textureForKey(pictures.file("a.png")), nullptr);
    test::frame();
    EXPECT_TRUE(arrived);
}

// The same picture asked for twice and once more synchronously while in flight is decoded once:
// the refused picture's decoder line shows how many decodes ran.
TEST_F(TextureCacheAsyncTest, APictureInFlightIsDecodedOnceForEveryRequest) {
    LogCapture log;
    std::vector<Texture2D*> good, bad;
    for (int twice = 0; twice < 2; ++twice) {
        cache->addImageAsync(pictures.file("b.png"),
                             [&](Texture2D* texture) { good.push_back(texture); });
        cache->addImageAsync(pictures.file("broken.png"),
                             [&](Texture2D* texture) { bad.push_back(texture); });
    }
    std::size_t before = cache->textureCount();
    Texture2D* now = cache->addImage(pictures.file("b.png"));
    EXPECT_EQ(cache->addImage(pictures.file("broken.png")), nullptr);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(cache->textureCount(), before + 1);
    arrive();
    EXPECT_EQ(good, std::vector<Texture2D*>(2, now));
    EXPECT_EQ(bad, std::vector<Texture2D*>(2, nullptr));
    EXPECT_EQ(log.count("Image refused"), 1);
    EXPECT_EQ(log.count("cannot read picture"), 1);

    // A sprite of the refused picture is the usual empty one, and nothing more is logged.
    Sprite* sprite = Sprite::create(pictures.file("broken.png"));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(log.count("cannot read picture"), 1);
}

TEST_F(TextureCacheAsyncTest, AMissingPictureCallsBackWithNullAndIsLoggedOnce) {
    LogCapture log;
    int calls = 0;
    for (int twice = 0; twice < 2; ++twice)
        cache->addImageAsync(pictures.file("missing.png"), [&](Texture2D* texture) {
            EXPECT_EQ(texture, nullptr);
            ++calls;
        });
    arrive();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.count("cannot read picture"), 1);
}

// A scene replaced (and so deleted) before its pictures arrived hears nothing of them; the
// pictures still reach the cache and nothing is left behind.
TEST_F(TextureCacheAsyncTest, ARequesterGoneBeforeThePicturesArriveIsNotCalled) {
    std::size_t live = Ref::liveCount();
    bool reachedGone = false, reachedAlive = false;
    Scene* first = Scene::create();
    test::run(first);
    AutoreleasePool::shared().drain();  // only the director holds the running scene
    for (const char* name : {"a.png", "b.png", "missing.png"})
        cache->addImageAsync(
            pictures.file(name), [&](Texture2D*) { reachedGone = true; }, first);
    RefPtr<Scene> second = Scene::create();
    cache->addImageAsync(
        pictures.file("c.png"), [&](Texture2D*) { reachedAlive = true; }, second.get());
    cache->waitForAsyncLoads();
    test::run(second.get());  // the frame that replaces (and deletes) the first scene
    test::frame();
    EXPECT_FALSE(reachedGone);
    EXPECT_TRUE(reachedAlive);
    second = nullptr;
    Director::sharedDirector()->reset();
    cache->removeUnusedTextures();
    EXPECT_EQ(Ref::liveCount(), live);
}

TEST_F(TextureCacheAsyncTest, PurgingTheCacheMidLoadStillDeliversAUsableTexture) {
    RefPtr<Sprite> sprite = Sprite::create();
    Texture2D* got = nullptr;
    cache->addImageAsync(pictures.file("a.png"), [&](Texture2D* texture) {
        got = texture;
        cache->removeUnusedTextures();  // a purge from inside the callback, too
        sprite->setTexture(texture);
        sprite->setTextureRect(Rect(Point(), texture->getContentSize()));
    });
    cache->removeUnusedTextures();
    cache->removeAllTextures();
    arrive();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(sprite->getTexture(), got);
    EXPECT_EQ(got->getPixelsWide(), 64);
    Scene* scene = Scene::create();
    scene->addChild(sprite.get());
    test::run(scene);
    test::capture();  // draws the texture that arrived across the purges
}

TEST_F(TextureCacheAsyncTest, UploadsStayWithinTheFrameBudgetButTakeAtLeastOnePicture) {
    cache->setUploadBudgetBytes(1);
    std::vector<std::string> arrived;
    for (const char* name : {"a.png", "b.png", "c.png"})
        cache->addImageAsync(pictures.file(name),
                             [&, name](Texture2D*) { arrived.push_back(name); });
    cache->waitForAsyncLoads();
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        test::frame();
        EXPECT_EQ(arrived.size(), frame);
    }
    EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
}

TEST_F(TextureCacheAsyncTest, PrefetchedPicturesOutliveOnePurgeOnly) {
    cache->prefetch({pictures.file("a.png"), pictures.file("missing.png")});
    arrive();
    ASSERT_NE(cache->textureForKey(pictures.file("a.png")), nullptr);
    cache->removeUnusedTextures();  // the purge ending the transition into the current scene
    EXPECT_NE(cache->textureForKey(pictures.file("a.png")), nullptr);
    cache->removeUnusedTextures();  // the next replacement's: nobody used it
    EXPECT_EQ(cache->textureForKey(pictures.file("a.png")), nullptr);
}

// Background work runs on a decode thread, under the idle policy, its lines and its completion
// reach the rendering thread at a later frame in that order; a completion whose owner is gone is
// dropped.
TEST_F(TextureCacheAsyncTest, BackgroundWorkRunsOffTheFrameAndCompletesOnTheRenderingThread) {
    std::thread::id worker;
    std::thread::id completed;
    int workerPolicy = -1;
    LogCapture log;
    cache->runInBackground(
        [&] {
            worker = std::this_thread::get_id();
#if defined(__linux__)
            workerPolicy = sched_getscheduler(0);
#endif
            petal::log("from the worker");
        },
        [&] {
            completed = std::this_thread::get_id();
            EXPECT_EQ(log.count("from the worker"), 1);  // replayed before the completion
        });
    RefPtr<Scene> owner = Scene::create();
    bool ownerless = false;
    cache->runInBackground([] {}, [&] { ownerless = true; }, owner.get());
    owner.reset();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(cache->pendingAsyncLoads(), 2u);
    EXPECT_EQ(completed, std::thread::id());  // never from inside the request
    arrive();
    EXPECT_NE(worker, std::this_thread::get_id());
#if defined(__linux__)
    EXPECT_EQ(workerPolicy, SCHED_IDLE);
#endif
    EXPECT_EQ(completed, std::this_thread::get_id());
    EXPECT_FALSE(ownerless);
    EXPECT_EQ(cache->pendingAsyncLoads(), 0u);
}

}  // namespace

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "core/TextureLoader.h"

using namespace petal;

namespace {

// A loader without threads (the web page's) decodes on the thread that takes the pictures,
// within the same budget as the workers' results.
class TextureLoaderWithoutThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png", "c.png"})
            ASSERT_TRUE(test::writePNG(pictures.file(name), 64, 32, Color4B(200, 10, 10, 255)));
        ASSERT_TRUE(pictures.write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "junk"));
    }

    TempDirectory pictures;
    TextureLoader loader{0};
};

TEST_F(TextureLoaderWithoutThreadsTest, TakesDecodeOnTheCallerWithinTheBudget) {
    ASSERT_TRUE(loader.request(pictures.file("a.png")));
    ASSERT_TRUE(loader.request(pictures.file("b.png")));
    EXPECT_FALSE(loader.request(pictures.file("a.png")));  // already pending
    // One picture's pixels fill a budget of one byte: one a call, in the order asked.
    std::vector<TextureLoader::Result> first = loader.takeFinished(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].fullPath, pictures.file("a.png"));
    ASSERT_NE(first[0].image, nullptr);
    EXPECT_EQ(first[0].image->getWidth(), 64);
    EXPECT_TRUE(loader.isPending(pictures.file("b.png")));
    std::vector<TextureLoader::Result> second = loader.takeFinished(1 << 20);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].fullPath, pictures.file("b.png"));
    EXPECT_EQ(loader.pendingCount(), 0u);
    EXPECT_TRUE(loader.takeFinished(1 << 20).empty());
}

TEST_F(TextureLoaderWithoutThreadsTest, WaitsForAllAndForOneWithoutWorkers) {
    for (const char* name : {"a.png", "b.png", "broken.png"})
        ASSERT_TRUE(loader.request(pictures.file(name)));
    TextureLoader::Result one;
    ASSERT_TRUE(loader.waitFor(pictures.file("b.png"), one));
    ASSERT_NE(one.image, nullptr);
    loader.waitForAll();  // returns: every picture is decoded now
    std::vector<TextureLoader::Result> rest = loader.takeFinished(SIZE_MAX);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_NE(rest[0].image, nullptr);
    EXPECT_EQ(rest[1].image, nullptr);  // the broken picture, with its log lines
    EXPECT_FALSE(rest[1].logLines.empty());
    EXPECT_EQ(loader.pendingCount(), 0u);
}

// A worker kept from the processor (its first decode here never ends on its own) holds nobody
// up for long: a caller waiting for that picture decodes it itself after the patience, the
// worker's copy is dropped when it comes, and the picture can be asked for again.
TEST(TextureLoaderPatienceTest, ACallerDecodesItselfWhatAStarvedWorkerHolds) {
    TempDirectory pictures;
    const std::string path = pictures.file("a.png");
    ASSERT_TRUE(test::writePNG(path, 64, 32, Color4B(200, 10, 10, 255)));
    std::promise<void> started, released;
    std::shared_future<void> release = released.get_future().share();
    std::atomic<int> reads{0};
    TextureLoader loader(1, std::chrono::milliseconds(0), [&](const std::string& fullPath) {
        if (reads++ == 0) {  // the worker's
            started.set_value();
            release.wait();
        }
        auto image = std::make_unique<Image>();
        return image->initWithImageFile(fullPath) ? std::move(image) : nullptr;
    });
    ASSERT_TRUE(loader.request(path));
    started.get_future().wait();
    TextureLoader::Result taken;
    ASSERT_TRUE(loader.waitFor(path, taken));
    ASSERT_NE(taken.image, nullptr);
    EXPECT_EQ(taken.image->getWidth(), 64);
    EXPECT_FALSE(loader.isPending(path));
    released.set_value();
    loader.waitForAll();
    EXPECT_TRUE(loader.takeFinished(SIZE_MAX).empty());
    EXPECT_EQ(loader.pendingCount(), 0u);
    ASSERT_TRUE(loader.request(path));  // asked for again: decoded again, delivered once
    loader.waitForAll();
    std::vector<TextureLoader::Result> again = loader.takeFinished(SIZE_MAX);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].image, nullptr);
}

}  // namespace

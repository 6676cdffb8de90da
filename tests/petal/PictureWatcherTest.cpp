/*
 * Rewrites a PNG beneath a running scene and checks that polling brings the new pixels into the
 * texture object the sprite already holds. The helper encodes a solid square to disk, the sprite
 * loads it by path, and the watcher is polled before and after the rewrite. Order matters: the
 * first poll only sets the state that later polls compare with, so it has to come before the
 * rewrite.
 */
#include "petal/PictureWatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/Director.h"
#include "petal/Image.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Texture2D.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

class PictureWatcherTest : public test::OffscreenTest {};

// Returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper only, and the
// calling test goes on.
void writePicture(const std::string& path, int side, Color4B colour) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < side * side; ++i)
        pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    Image image;
    ASSERT_TRUE(image.initWithRGBAData(pixels.data(), side, side));
    ASSERT_TRUE(image.savePNG(path, false));
}

// A picture rewritten on disk shows in the running scene at the next poll, through the same
// texture the sprite already holds; pictures first seen, or unchanged, are left alone.
TEST_F(PictureWatcherTest, APictureRewrittenOnDiskShowsInTheRunningScene) {
    TempDirectory folder;
    const std::string path = folder.file("swatch.png");
    writePicture(path, 64, Color4B(255, 0, 0, 255));
    Scene* scene = Scene::create();
    Sprite* swatch = Sprite::create(path);
    ASSERT_NE(swatch, nullptr);
    const Size window = Director::sharedDirector()->getWinSize();
    swatch->setPosition(Point(window.width / 2, window.height / 2));
    scene->addChild(swatch);
    test::run(scene);
    Texture2D* texture = swatch->getTexture();

    PictureWatcher watcher;
    EXPECT_EQ(watcher.poll(), 0) << "first seen: only noted";
    EXPECT_EQ(watcher.poll(), 0) << "unchanged";
    // The side changes along with the colour, so a width of 80 can only come from the new file.
    writePicture(path, 80, Color4B(0, 200, 0, 255));
    EXPECT_EQ(watcher.poll(), 1);
    EXPECT_EQ(swatch->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 80);
    test::frame();
    const Color4B middle = Director::sharedDirector()->captureFrame().pixelAtView(
        static_cast<int>(window.width / 2), static_cast<int>(window.height / 2));
    EXPECT_EQ(middle.g, 200);
    EXPECT_EQ(middle.r, 0);
    // The reload also renewed the noted state, so one rewrite is reported once.
    EXPECT_EQ(watcher.poll(), 0);
}

}  // namespace

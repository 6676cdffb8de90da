/*
 * Creates sprites from small pictures written to a temporary directory and checks their texture,
 * size and file name, including when a picture is missing or cannot be decoded. Sprites made from
 * one path share a texture through the texture cache, which the last test clears in two steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/Director.h"
#include "petal/RefPtr.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

using namespace petal;

namespace {

class SpriteTest : public test::OffscreenTest {
protected:
    TempDirectory pictures;
};

TEST_F(SpriteTest, MissingPictureGivesAnEmptySpriteLoggedOncePerPath) {
    LogCapture log;
    Sprite* first = Sprite::create("nowhere/missing.png");
    Sprite* second = Sprite::create("nowhere/missing.png");
    Sprite::create("nowhere/other.png");
    // A failed load still yields a sprite object that keeps its path; the texture is null and the
    // size is the default one.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTexture(), nullptr);
    EXPECT_EQ(first->getContentSize(), Size());
    EXPECT_EQ(first->getFileName(), "nowhere/missing.png");
    EXPECT_EQ(log.count("missing.png"), 1);
    EXPECT_EQ(log.count("other.png"), 1);
    (void)second;

    std::string broken = pictures.file("broken.png");
    ASSERT_TRUE(pictures.write("broken.png", "not a picture"));
    EXPECT_EQ(Sprite::create(broken)->getTexture(), nullptr);
    test::capture();  // drawing empty sprites is harmless
}

TEST_F(SpriteTest, ContentSizeIsPixelsOverTheContentScaleFactor) {
    ASSERT_TRUE(test::writePNG(pictures.file("p.png"), 30, 60, Color4B()));
    // Set before the sprite is made, so its size comes out as 30 / 0.8 = 37.5 wide and 60 / 0.8 =
    // 75 high.
    Director::sharedDirector()->setContentScaleFactor(0.8f);  // a 1280-high frame
    Sprite* sprite = Sprite::create(pictures.file("p.png"));
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 37.5f);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 75);
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(SpriteTest, SetTextureKeepsTheRectangleAndSharesCachedTextures) {
    ASSERT_TRUE(test::writePNG(pictures.file("small.png"), 10, 10, Color4B()));
    ASSERT_TRUE(test::writePNG(pictures.file("large.png"), 40, 20, Color4B()));
    Sprite* sprite = Sprite::create(pictures.file("small.png"));
    Texture2D* large = TextureCache::sharedTextureCache()->addImage(pictures.file("large.png"));
    EXPECT_EQ(Sprite::create(pictures.file("large.png"))->getTexture(), large);
    // The new texture is 40 × 20, but the sprite goes on showing a 10 × 10 piece of it until
    // setTextureRect picks another. The file name follows the texture at once.
    sprite->setTexture(large);
    EXPECT_EQ(sprite->getTexture(), large);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    EXPECT_EQ(sprite->getFileName(), large->getPath());
    sprite->setTextureRect(Rect(5, 0, 30, 20));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
}

TEST_F(SpriteTest, CacheReleasesOnlyTexturesNobodyHolds) {
    TextureCache* cache = TextureCache::sharedTextureCache();
    ASSERT_TRUE(test::writePNG(pictures.file("held.png"), 2, 2, Color4B()));
    ASSERT_TRUE(test::writePNG(pictures.file("loose.png"), 2, 2, Color4B()));
    // The sprite has no parent, so `holder` is what keeps it, and through it the texture, alive
    // over the frame. No sprite uses the loose picture.
    RefPtr<Sprite> holder(Sprite::create(pictures.file("held.png")));
    cache->addImage(pictures.file("loose.png"));
    test::frame();
    cache->removeUnusedTextures();
    EXPECT_NE(cache->textureForKey(pictures.file("held.png")), nullptr);
    EXPECT_EQ(cache->textureForKey(pictures.file("loose.png")), nullptr);
    holder.reset();
    // With the sprite gone, nothing outside the cache holds the texture, so the same call now
    // drops it.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey(pictures.file("held.png")), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HeapInUse.h"
#include "OffscreenTest.h"
#include "TempDirectory.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/Image.h"
#include "petal/LabelTTF.h"
#include "petal/LayerColor.h"
#include "petal/Renderer.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Texture2D.h"

using namespace petal;

namespace {

// Clips its children to its own rectangle, as a scroll view does.
class Clipper : public Node {
public:
    static Clipper* create(const Size& size) {
        auto* node = new Clipper();
        node->setContentSize(size);
        node->autorelease();
        return node;
    }
    void visit(Renderer& renderer, const AffineTransform& parent) override {
        AffineTransform world = AffineTransform::concat(nodeToParentTransform(), parent);
        renderer.pushClip(world.apply(Rect(Point(), getContentSize())));
        Node::visit(renderer, parent);
        renderer.popClip();
    }
};

const Color4B kGround(50, 50, 50, 255);

void expectPixel(const FrameCapture& frame, int x, int y, const Color4B& expected,
                 int tolerance = 2) {
    Color4B actual = frame.pixelAtWorld(x, y);
    SCOPED_TRACE(::testing::Message() << "pixel at (" << x << ", " << y << ")");
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

class RenderTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // 20 × 10 pixels: left half red, right half blue.
        halves = pictures.file("halves.png");
        ASSERT_TRUE(test::writePNG(halves, 20, 10, [](int x, int) {
            return x < 10 ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 255, 255);
        }));
        white = pictures.file("white.png");
        ASSERT_TRUE(test::writePNG(white, 10, 10, Color4B(255, 255, 255, 255)));
        halfRed = pictures.file("half-red.png");
        ASSERT_TRUE(test::writePNG(halfRed, 10, 10, Color4B(255, 0, 0, 128)));
        scene = Scene::create();
        scene->addChild(LayerColor::create(kGround));
        test::run(scene);
    }
    Sprite* place(const std::string& path, float x, float y) {
        Sprite* sprite = Sprite::create(path);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }

    TempDirectory pictures;
    std::string halves, white, halfRed;
    Scene* scene = nullptr;
};

TEST_F(RenderTest, SpritesLandWhereTheirTransformsPutThem) {
    place(halves, 100, 100)->setScale(2);  // 80…120 × 90…110
    place(halves, 300, 100)->setFlipX(true);
    place(halves, 500, 100)->setRotation(90);  // a quarter clockwise: red on top
    Sprite* mirrored = place(halves, 700, 100);
    mirrored->setScaleX(-1);

    Renderer& renderer = *GLView::sharedOpenGLView()->getRenderer();
    FrameCapture frame = test::capture();
    expectPixel(frame, 85, 100, Color4B(255, 0, 0, 255));
    expectPixel(frame, 115, 100, Color4B(0, 0, 255, 255));
    expectPixel(frame, 78, 100, kGround);
    expectPixel(frame, 100, 112, kGround);
    expectPixel(frame, 295, 100, Color4B(0, 0, 255, 255));
    expectPixel(frame, 305, 100, Color4B(255, 0, 0, 255));
    expectPixel(frame, 500, 105, Color4B(255, 0, 0, 255));
    expectPixel(frame, 500, 95, Color4B(0, 0, 255, 255));
    expectPixel(frame, 507, 100, kGround);
    expectPixel(frame, 695, 100, Color4B(0, 0, 255, 255));
    // Plain and rotated copies only: no triangles for these transforms.
    EXPECT_EQ(renderer.stats().triangleBatches, 0u);
    EXPECT_EQ(renderer.stats().copies, 3u);
    EXPECT_EQ(renderer.stats().rotatedCopies, 1u);
    EXPECT_EQ(renderer.stats().fills, 1u);
}

// A picture wholly outside the window is left out (nor uploaded); one pixel inside is drawn.
TEST_F(RenderTest, PicturesWhollyOutsideTheWindowAreLeftOut) {
    const Size window = Director::sharedDirector()->getWinSize();
    const Point outside[] = {{-11, 100},
                             {window.width + 11, 100},
                             {100, -6},
                             {100, window.height + 6},
                             {-11, window.height + 6}};
    for (const Point& at : outside)
        place(halves, at.x, at.y);
    place(halves, -9, 100);                                  // its right column inside
    place(halves, 100, window.height + 8)->setRotation(90);  // rotated, its lowest rows inside
    Renderer& renderer = *GLView::sharedOpenGLView()->getRenderer();
    test::capture();
    EXPECT_EQ(renderer.stats().copies, 1u);
    EXPECT_EQ(renderer.stats().rotatedCopies, 1u);
}

TEST_F(RenderTest, SkewFallsBackToTrianglesAndStillCoversTheQuad) {
    Sprite* sprite = place(white, 100, 100);
    sprite->setScale(4);
    sprite->setSkewX(30);
    FrameCapture frame = test::capture();
    expectPixel(frame, 100, 100, Color4B(255, 255, 255, 255));
    expectPixel(frame, 100, 125, kGround);
    EXPECT_EQ(GLView::sharedOpenGLView()->getRenderer()->stats().triangleBatches, 1u);
}

TEST_F(RenderTest, OpacityColourBlendingAndStraightAlpha) {
    place(white, 100, 300)->setOpacity(128);
    place(white, 200, 300)->setColor(Color3B(0, 255, 0));
    Sprite* glow = place(white, 300, 300);
    glow->setColor(Color3B(100, 0, 0));
    glow->setBlendFunc(BlendFunc::additive());
    place(halfRed, 400, 300);
    place(white, 500, 300)->setOpacity(0);
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 255, 255), 20, 20);
    veil->setPosition(590, 290);
    veil->setOpacity(64);
    scene->addChild(veil);

    FrameCapture frame = test::capture();
    expectPixel(frame, 100, 300, Color4B(153, 153, 153, 255));
    expectPixel(frame, 200, 300, Color4B(0, 255, 0, 255));
    expectPixel(frame, 300, 300, Color4B(150, 50, 50, 255));
    expectPixel(frame, 400, 300, Color4B(153, 25, 25, 255));  // 50 % red over the ground
    expectPixel(frame, 500, 300, kGround);
    expectPixel(frame, 600, 300, Color4B(37, 37, 101, 255));
}

// The warm-up (a new surface's second frame) draws with a texture of its own: it leaves no texture,
// no count and nothing drawn behind, and the frames after it draw as before.
TEST_F(RenderTest, WarmingUpLeavesNothingBehind) {
    place(halves, 100, 100);
    Renderer& renderer = *GLView::sharedOpenGLView()->getRenderer();
    const std::size_t textureBytes = Texture2D::totalMemoryBytes();
    renderer.warmUp();
    EXPECT_EQ(Texture2D::totalMemoryBytes(), textureBytes);
    EXPECT_EQ(renderer.stats().copies + renderer.stats().rotatedCopies +
                  renderer.stats().triangleBatches + renderer.stats().fills,
              0u);
    FrameCapture frame = test::capture();
    expectPixel(frame, 95, 100, Color4B(255, 0, 0, 255));
    expectPixel(frame, 2, 2, kGround);
    expectPixel(frame, 10, 10, kGround);
}

// A new surface eases in: its first frame draws what fits in its allowance of uploads and leaves
// out every picture from the first one that does not fit (a boxed label after it is not even
// rendered yet); its second builds the driver's pipelines and uploads no more; its third draws
// everything. A picture taken meanwhile shows the whole scene.
TEST_F(RenderTest, ANewSurfaceShowsItsFirstFrameBeforeTheWholeScene) {
    const std::string big = pictures.file("big.png");
    ASSERT_TRUE(test::writePNG(big, 1100, 1000, Color4B(0, 200, 0, 255)));  // 4.4 MB uploaded
    place(white, 100, 100);
    place(big, 384, 600);
    place(halves, 100, 50);  // small, but after the big one in the drawing order
    LabelTTF* notice =
        LabelTTF::create("Read me", "Arial", 20, Size(200, 100), TextAlignment::Left);
    notice->setPosition(600, 100);
    scene->addChild(notice);
    GLView* view = GLView::sharedOpenGLView();
    view->close();
    ASSERT_TRUE(view->open());
    Director* director = Director::sharedDirector();
    director->setDrawEnabled(true);
    Renderer& renderer = *view->getRenderer();
    const unsigned long texts = TextRasterizer::renderCount();
    test::frame();
    EXPECT_EQ(renderer.stats().deferredDraws, 2u);
    EXPECT_FALSE(renderer.isWarm());
    test::frame();
    EXPECT_TRUE(renderer.isWarm());
    EXPECT_EQ(renderer.stats().deferredDraws, 2u);
    EXPECT_EQ(TextRasterizer::renderCount(), texts);
    test::frame();
    EXPECT_EQ(renderer.stats().deferredDraws, 0u);
    EXPECT_EQ(TextRasterizer::renderCount(), texts + 1);
    director->setDrawEnabled(false);

    view->close();
    ASSERT_TRUE(view->open());
    director->setDrawEnabled(true);
    test::frame();
    director->setDrawEnabled(false);
    EXPECT_EQ(view->getRenderer()->stats().deferredDraws, 3u);  // the label, rendered, waits too
    FrameCapture frame = test::capture();
    expectPixel(frame, 384, 600, Color4B(0, 200, 0, 255));
    expectPixel(frame, 95, 50, Color4B(255, 0, 0, 255));
}

TEST_F(RenderTest, ClipRectanglesNest) {
    Clipper* outer = Clipper::create(Size(100, 100));
    outer->setPosition(100, 500);
    Clipper* inner = Clipper::create(Size(100, 100));
    inner->setPosition(50, 50);  // overlaps only the top-right quarter
    Sprite* big = Sprite::create(white);
    big->setScale(30);
    big->setPosition(100, 100);
    inner->addChild(big);
    outer->addChild(inner);
    scene->addChild(outer);
    place(white, 400, 550);  // after the clips: drawn whole

    FrameCapture frame = test::capture();
    expectPixel(frame, 175, 575, Color4B(255, 255, 255, 255));
    expectPixel(frame, 125, 575, kGround);
    expectPixel(frame, 175, 525, kGround);
    expectPixel(frame, 225, 625, kGround);
    expectPixel(frame, 400, 550, Color4B(255, 255, 255, 255));
}

// A node's clip rectangle holds what it and its children draw, follows the node when it moves
// (or its parent does), and is gone once cleared.
TEST_F(RenderTest, AClipRectangleHoldsTheNodeAndItsChildren) {
    Node* holder = Node::create();
    holder->setPosition(100, 500);
    holder->setClipRect(Rect(0, 0, 100, 100));
    Sprite* big = Sprite::create(white);
    big->setScale(30);  // 300 x 300 around the clip's corner
    holder->addChild(big);
    scene->addChild(holder);
    EXPECT_TRUE(holder->hasClipRect());
    EXPECT_EQ(holder->getClipRect(), Rect(0, 0, 100, 100));

    FrameCapture frame = test::capture();
    expectPixel(frame, 150, 550, Color4B(255, 255, 255, 255));
    expectPixel(frame, 90, 550, kGround);
    expectPixel(frame, 150, 490, kGround);
    expectPixel(frame, 210, 610, kGround);

    holder->setPosition(300, 500);
    frame = test::capture();
    expectPixel(frame, 350, 550, Color4B(255, 255, 255, 255));
    expectPixel(frame, 150, 550, kGround);

    holder->clearClipRect();
    frame = test::capture();
    expectPixel(frame, 150, 550, Color4B(255, 255, 255, 255));
    expectPixel(frame, 440, 640, Color4B(255, 255, 255, 255));
}

TEST_F(RenderTest, FrameWrittenAsPngKeepsItsPixels) {
    place(halves, 100, 100)->setScale(2);
    LayerColor* corner = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    scene->addChild(corner);
    std::string path = pictures.file("frame.png");
    ASSERT_TRUE(test::saveFrame(path));

    std::vector<std::uint8_t> bytes = FileUtils::sharedFileUtils()->getFileData(path);
    Image* image = Image::createWithImageData(bytes.data(), bytes.size());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 768);
    ASSERT_EQ(image->getHeight(), 1024);
    FrameCapture decoded;
    decoded.width = image->getWidth();
    decoded.height = image->getHeight();
    decoded.rgba = image->getData();
    expectPixel(decoded, 85, 100, Color4B(255, 0, 0, 255));
    expectPixel(decoded, 115, 100, Color4B(0, 0, 255, 255));
    expectPixel(decoded, 5, 5, Color4B(0, 255, 0, 255));
    expectPixel(decoded, 400, 700, kGround);
    if (const char* keep = std::getenv("PETAL_KEEP_FRAMES"))
        test::saveFrame(std::string(keep) + "/render-test.png");
}

// Pictures without alpha are copied without blending at full opacity; faded, tinted or added they
// still blend with what is below.
TEST_F(RenderTest, OpaquePicturesWithoutAlphaDrawTheirColours) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            Color4B c = x < 4 ? Color4B(200, 10, 30, 255) : Color4B(5, 180, 90, 255);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    auto image = RefPtr<Image>::adopt(new Image());
    ASSERT_TRUE(image->initWithRGBAData(pixels.data(), 8, 6));
    std::string path = pictures.file("opaque.png");
    ASSERT_TRUE(image->savePNG(path, true));  // written as RGB, no alpha channel
    Sprite* opaque = place(path, 100, 700);
    opaque->setScale(4);  // 84…116 × 688…712
    place(path, 200, 700)->setOpacity(128);
    Sprite* added = place(path, 300, 700);
    added->setBlendFunc(BlendFunc::additive());
    Sprite* tinted = place(path, 400, 700);
    tinted->setColor(Color3B(128, 128, 128));
    FrameCapture frame = test::capture();
    EXPECT_TRUE(opaque->getTexture()->isOpaque());
    EXPECT_FALSE(Sprite::create(white)->getTexture()->isOpaque());  // written with alpha
    expectPixel(frame, 90, 700, Color4B(200, 10, 30, 255));
    expectPixel(frame, 110, 700, Color4B(5, 180, 90, 255));
    expectPixel(frame, 100, 715, kGround);
    expectPixel(frame, 198, 700, Color4B(125, 30, 40, 255));  // half over the ground
    expectPixel(frame, 298, 700, Color4B(250, 60, 80, 255));  // added to it
    expectPixel(frame, 398, 700, Color4B(100, 5, 15, 255));   // tinted, still covering
}

class SmallFrameRenderTest : public test::OffscreenTest {
protected:
    SmallFrameRenderTest() : OffscreenTest(Size(384, 512)) {}
};

TEST_F(SmallFrameRenderTest, PicturesScaleWithTheFrameHeight) {
    TempDirectory pictures;
    std::string tall = pictures.file("tall.png");
    ASSERT_TRUE(test::writePNG(tall, 20, 1024, Color4B(255, 255, 0, 255)));
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create(tall);
    sprite->setPosition(100, 256);
    scene->addChild(sprite);
    test::run(scene);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height, 512);  // 1024 px at CSF 2
    FrameCapture frame = test::capture();
    EXPECT_EQ(frame.height, 512);
    expectPixel(frame, 100, 1, Color4B(255, 255, 0, 255));
    expectPixel(frame, 100, 510, Color4B(255, 255, 0, 255));
    expectPixel(frame, 112, 256, Color4B(0, 0, 0, 255));  // 10 points wide
}

// Nothing but the view waits for an off-screen frame; if it did not, the GL driver would keep
// every frame queued and the heap would grow with each one.
TEST_F(SmallFrameRenderTest, OffscreenFramesDoNotPileUpInTheDriver) {
    TempDirectory pictures;
    std::string square = pictures.file("square.png");
    ASSERT_TRUE(test::writePNG(square, 16, 16, Color4B(0, 200, 0, 255)));
    Scene* scene = Scene::create();
    for (int i = 0; i < 20; ++i) {
        Sprite* sprite = Sprite::create(square);
        sprite->setPosition(20.f + 15 * i, 200);
        scene->addChild(sprite);
    }
    test::run(scene);
    Director* director = Director::sharedDirector();
    director->setDrawEnabled(true);
    test::frames(50);
    const std::size_t before = heapInUse();
    test::frames(400);
    const std::size_t after = heapInUse();
    director->setDrawEnabled(false);
    EXPECT_LT(after, before + (2u << 20)) << (after - before) / 400 << " bytes a frame";
}

}  // namespace

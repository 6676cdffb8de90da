/*
 * Checks text labels against an offscreen window: their size in points, their wrapping, and above
 * all when they pay for rendering text. Unboxed labels take their size from the text, so they are
 * expected to be up to date at once, while boxed ones may wait until they are drawn. The render
 * tests read a running counter before and after a series of captures and compare the difference.
 * Another test reads pixels back from a captured frame, and the last looks at how font names
 * become files.
 */
#include <gtest/gtest.h>

#include "OffscreenTest.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/LayerColor.h"
#include "petal/Scene.h"
#include "services/FontRegistry.h"

using namespace petal;

namespace {

class LabelTTFTest : public test::OffscreenTest {};

// Long enough to need at least four lines at size 20 in a box 200 wide, which the wrapping test
// relies on.
const char* const kSentence =
    "ADVERTISEMENT: This app contains advertisements which may take you "
    "outside of our app.";

TEST_F(LabelTTFTest, RendersAtTheContentScaleFactorKeepingItsSizeInPoints) {
    Director::sharedDirector()->setContentScaleFactor(1);
    auto* normal = LabelTTF::create("Promotion Coming soon....", "Arial", 20);
    // Both labels are measured after this change, so the first must keep the size it got at factor
    // 1.
    Director::sharedDirector()->setContentScaleFactor(2);
    auto* sharp = LabelTTF::create("Promotion Coming soon....", "Arial", 20);
    ASSERT_NE(normal->getTexture(), nullptr);
    ASSERT_NE(sharp->getTexture(), nullptr);
    // Hinting makes glyph widths scale a little unevenly.
    const float width = normal->getContentSize().width;
    // The tolerance is in pixels: for a label 200 points wide, the sharp texture should be near
    // 400 pixels and may be off by 8, which is 2% of its width.
    EXPECT_NEAR(sharp->getTexture()->getPixelsWide(), 2 * normal->getTexture()->getPixelsWide(),
                0.04 * width);
    EXPECT_NEAR(sharp->getContentSize().width, width, 0.02 * width);
    EXPECT_NEAR(sharp->getContentSize().height, normal->getContentSize().height, 2);
    EXPECT_EQ(sharp->getAnchorPoint(), Point(0.5f, 0.5f));
}

TEST_F(LabelTTFTest, BoxedTextWrapsAndTakesTheBoxSize) {
    auto* boxed = LabelTTF::create(kSentence, "Arial", 20, Size(200, 300), TextAlignment::Left,
                                   VerticalTextAlignment::Top);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 300));
    EXPECT_GE(boxed->getLineCount(), 4);

    // A height of 0 leaves the height open: the width stays 200 and the height follows the wrapped
    // lines, here expected between 60 and 300.
    auto* growing = LabelTTF::create(kSentence, "Arial", 20, Size(200, 0), TextAlignment::Center);
    EXPECT_FLOAT_EQ(growing->getContentSize().width, 200);
    EXPECT_GT(growing->getContentSize().height, 3 * 20);
    EXPECT_LT(growing->getContentSize().height, 300);

    auto* empty = LabelTTF::create("", "Arial", 20);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    empty->setString("now");
    EXPECT_GT(empty->getContentSize().width, 0);  // up to date straight after the setter
}

TEST_F(LabelTTFTest, DrawingAgainOrRetintingCostsNoNewRender) {
    auto* scene = Scene::create();
    auto* label = LabelTTF::create(kSentence, "Arial", 20, Size(300, 200), TextAlignment::Center);
    label->setPosition(Point(384, 512));
    scene->addChild(label);
    test::run(scene);
    // This capture draws the label and pays for its first render, so the count taken next covers
    // later work alone.
    test::capture();
    const unsigned long before = TextRasterizer::renderCount();
    test::capture();
    label->setColor(Color3B(0, 0, 0));
    label->setOpacity(128);
    // Setting the text it already has must not count as a change, unlike the different string
    // further down.
    label->setString(kSentence);
    test::capture();
    EXPECT_EQ(TextRasterizer::renderCount(), before);
    label->setString("changed");
    test::capture();
    EXPECT_EQ(TextRasterizer::renderCount(), before + 1);
}

// A boxed label knows its size without its text: it renders at its first draw in the window, not
// when it is made or changed, nor while it waits off-window or hidden.
TEST_F(LabelTTFTest, BoxedTextRendersAtItsFirstDrawInTheWindow) {
    auto* scene = Scene::create();
    const unsigned long before = TextRasterizer::renderCount();
    auto* label = LabelTTF::create(kSentence, "Arial", 20, Size(300, 200), TextAlignment::Center);
    label->setString("A notice waiting above the window");
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    // With its anchor in the middle, the 200 high box now spans y 1200 to 1400, out of view.
    label->setPosition(Point(384, 1300));
    scene->addChild(label);
    test::run(scene);
    test::capture();
    label->setPosition(Point(384, 512));
    // Now inside the window but fully transparent, so this capture must not render either. The
    // count below covers both captures and the earlier setString.
    label->setOpacity(0);
    test::capture();
    EXPECT_EQ(TextRasterizer::renderCount(), before);
    EXPECT_EQ(label->getTexture(), nullptr);
    label->setOpacity(255);
    test::capture();
    EXPECT_EQ(TextRasterizer::renderCount(), before + 1);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
}

TEST_F(LabelTTFTest, BlackTextShowsInsideItsBox) {
    auto* scene = Scene::create();
    // The white ground makes the black glyphs the dark pixels that the scan counts.
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    auto* label = LabelTTF::create("Velora", "Arial", 40, Size(300, 100), TextAlignment::Center,
                                   VerticalTextAlignment::Center);
    label->setColor(Color3B(0, 0, 0));
    label->setPosition(Point(384, 512));  // box 234…534 × 462…562
    scene->addChild(label);
    test::run(scene);
    FrameCapture frame = test::capture();
    int dark = 0, darkOutside = 0;
    // The scan reaches past the box on every side, 34 pixels to the left and 62 below for example,
    // so that text spilling over its edges is noticed.
    for (int y = 400; y < 620; ++y) {
        for (int x = 200; x < 570; ++x) {
            // White reads 255 and black 0, so a limit of 100 counts the glyph bodies and skips
            // their paler smoothed edges.
            if (frame.pixelAtWorld(x, y).r < 100) {
                const bool inside = x >= 234 && x < 534 && y >= 462 && y < 562;
                (inside ? dark : darkOutside)++;
            }
        }
    }
    EXPECT_GT(dark, 300);
    EXPECT_EQ(darkOutside, 0);
}

TEST_F(LabelTTFTest, FontFilesResolveInsideTheResourceDirectory) {
    FontRegistry* fonts = FontRegistry::sharedFontRegistry();
    const std::string sans = fonts->resolve("Arial");
    EXPECT_NE(sans.find("Images/fonts/"), std::string::npos) << sans;
    for (const char* path : {"Images/CrossPromoX/Vani.ttf", "CrossPromoX/Vani.ttf"}) {
        EXPECT_NE(fonts->resolve(path).find("CrossPromoX/Vani.ttf"), std::string::npos) << path;
    }
    EXPECT_NE(fonts->resolve("fonts/Roboto-Bold.ttf").find("Roboto-Bold"), std::string::npos);
    // An unknown name falls back to the same file as Arial.
    EXPECT_EQ(fonts->resolve("Comic Whatever"), sans);
    // Having no box, this label must have its texture right after creation, without a draw.
    EXPECT_NE(LabelTTF::create("Done", "fonts/Roboto-Bold.ttf", 25)->getTexture(), nullptr);
}

}  // namespace

/*
 * Renders short texts into RGBA images and judges them by line count, image size and the position
 * of the visible pixels, so the checks do not compare exact glyph shapes. render fills in a
 * request, and inkOf reduces the image to a bounding box from which the alignment checks measure.
 * The last test covers the registry that turns font names into files.
 */
#include <gtest/gtest.h>

#include "FontCache.h"
#include "petal/TextRasterizer.h"
#include "services/FontRegistry.h"

namespace {

using petal::TextAlignment;
using petal::TextImage;
using petal::TextRasterizer;
using petal::VerticalTextAlignment;

// The tests need a font at this path, so it must be installed on the machine that runs them.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Starts as an empty box with the minimums above the maximums, so the first pixel found sets all
// four sides; maxX stays -1 when there is none.
struct Ink {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    bool any() const { return maxX >= 0; }
};

Ink inkOf(const TextImage& image) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are packed, four bytes a pixel with alpha last: at width 300, pixel (2, 1) has
            // its alpha at (300 + 2) * 4 + 3 = 1211. The threshold leaves out faint edge pixels.
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 128) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        }
    }
    return ink;
}

TextImage render(const std::string& text, int boxWidth, int boxHeight,
                 TextAlignment alignment = TextAlignment::Left,
                 VerticalTextAlignment vertical = VerticalTextAlignment::Top) {
    TextRasterizer::Request request;
    request.text = text;
    request.fontFile = kFont;
    request.pixelSize = 20;
    request.boxWidth = boxWidth;
    request.boxHeight = boxHeight;
    request.alignment = alignment;
    request.verticalAlignment = vertical;
    TextImage image;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void; after a failure the caller still gets the image as it stands.
    EXPECT_TRUE(TextRasterizer::render(request, image));
    return image;
}

TEST(TextRasterizer, WrapsWordsToTheBoxAndBreaksOverlongWords) {
    // A box size of 0 sets no limit, so the text stays on one line however long it is.
    TextImage single = render("one two three four five six", 0, 0);
    EXPECT_EQ(single.lineCount, 1);

    TextImage wrapped = render("one two three four five six", 120, 0);
    EXPECT_EQ(wrapped.width, 120);
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_EQ(wrapped.height % wrapped.lineCount, 0);
    EXPECT_LT(inkOf(wrapped).maxX, 120);

    TextImage longWord = render("Supercalifragilisticexpialidocious", 80, 0);
    EXPECT_GE(longWord.lineCount, 3);

    // The empty line between the two newlines counts too.
    EXPECT_EQ(render("first\nsecond\n\nfourth", 0, 0).lineCount, 4);
}

TEST(TextRasterizer, AlignsLinesInTheBox) {
    struct Case {
        TextAlignment horizontal;
        VerticalTextAlignment vertical;
    };
    const Case cases[] = {{TextAlignment::Left, VerticalTextAlignment::Top},
                          {TextAlignment::Center, VerticalTextAlignment::Center},
                          {TextAlignment::Right, VerticalTextAlignment::Bottom}};
    for (const Case& c : cases) {
        TextImage image = render("Hi", 300, 200, c.horizontal, c.vertical);
        ASSERT_EQ(image.width, 300);
        ASSERT_EQ(image.height, 200);
        Ink ink = inkOf(image);
        ASSERT_TRUE(ink.any());
        // These count the empty columns at each side. The last column of a 300 wide image is 299,
        // so ink up to 295 leaves 4.
        const int left = ink.minX, right = 299 - ink.maxX;
        const int top = ink.minY, bottom = 199 - ink.maxY;
        switch (c.horizontal) {
            case TextAlignment::Left:
                EXPECT_LT(left, 5);
                break;
            case TextAlignment::Center:
                EXPECT_NEAR(left, right, 4);
                break;
            case TextAlignment::Right:
                EXPECT_LT(right, 5);
                break;
        }
        // The limits are looser than across, since the ink does not fill its line: "Hi" leaves the
        // room below the baseline empty.
        switch (c.vertical) {
            case VerticalTextAlignment::Top:
                EXPECT_LT(top, 10);
                break;
            case VerticalTextAlignment::Center:
                EXPECT_NEAR(top, bottom, 8);
                break;
            case VerticalTextAlignment::Bottom:
                EXPECT_LT(bottom, 10);
                break;
        }
    }
}

TEST(TextRasterizer, EmptyTextAndUnusableFonts) {
    TextImage empty = render("", 0, 0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    TextImage boxed = render("", 40, 30);
    EXPECT_EQ(boxed.width, 40);
    EXPECT_EQ(boxed.height, 30);
    EXPECT_FALSE(inkOf(boxed).any());

    TextRasterizer::Request request;
    request.text = "x";
    // The rasterizer does not replace a font it cannot open; falling back is the registry's work,
    // tested below.
    request.fontFile = "/nonexistent/font.ttf";
    TextImage image;
    EXPECT_FALSE(TextRasterizer::render(request, image));
    request.fontFile = kFont;
    request.pixelSize = 0;
    EXPECT_FALSE(TextRasterizer::render(request, image));
}

TEST(FontRegistry, NamesAndMissingFilesFallBackToASans) {
    petal::FontRegistry* fonts = petal::FontRegistry::sharedFontRegistry();
    const std::string sans = fonts->resolve("Arial");
    ASSERT_FALSE(sans.empty());
    EXPECT_EQ(fonts->resolve("No Such Family"), sans);
    EXPECT_EQ(fonts->resolve("fonts/missing.ttf"), sans);
    EXPECT_EQ(fonts->resolve(kFont), kFont);
    // Opening the fallback shows that it is a usable font and not just a non-empty string.
    EXPECT_NE(petal::FontCache::sharedFontCache()->openFont(sans, 12), nullptr);
}

}  // namespace

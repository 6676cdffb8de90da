/*
 * Draws text by rasterising it into a texture that the underlying Sprite shows. A change to the
 * text or its layout goes through renderText(), which either rasterises at once or, when a fixed
 * box already gives the size, sets renderPending_ and leaves the work to draw() or getLineCount().
 * renderNow() does the rasterising and clears the flag.
 */
#include "petal/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "petal/Director.h"
#include "petal/Renderer.h"
#include "services/FontRegistry.h"

namespace petal {

LabelTTF* LabelTTF::create() {
    return createAutoreleased<LabelTTF>();
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center,
                  VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment) {
    return create(text, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top);
}

// The other overloads with arguments end here. The label is autoreleased, so a caller that wants
// to keep it must retain it or add it to a parent.
LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment alignment,
                           VerticalTextAlignment verticalAlignment) {
    auto* label = new LabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, alignment, verticalAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelTTF::init() {
    return initWithString("", "Arial", 12);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment alignment,
                              VerticalTextAlignment verticalAlignment) {
    if (!Sprite::init()) {
        return false;
    }
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    // Set after all fields are filled in, because renderText() does nothing until then; this first
    // call renders them together.
    initialised_ = true;
    renderText();
    return true;
}

// Like the other setters, it does nothing for an equal value, since each render discards the
// current texture.
void LabelTTF::setString(const std::string& text) {
    if (text != text_) {
        text_ = text;
        renderText();
    }
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName != fontName_) {
        fontName_ = fontName;
        renderText();
    }
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize != fontSize_) {
        fontSize_ = fontSize;
        renderText();
    }
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions != dimensions_) {
        dimensions_ = dimensions;
        renderText();
    }
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment != alignment_) {
        alignment_ = alignment;
        renderText();
    }
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment != verticalAlignment_) {
        verticalAlignment_ = alignment;
        renderText();
    }
}

// The count is a result of rasterising, so a postponed render is done now; otherwise it would
// belong to the previous text.
int LabelTTF::getLineCount() {
    if (renderPending_) {
        renderNow();
    }
    return lineCount_;
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    // Postponed text is rasterised when it is about to be seen: not while fully transparent,
    // outside the window or while the renderer holds uploads. Until then the sprite is drawn
    // without a texture, and the flag stays set for a later frame.
    if (renderPending_ && getOpacity() > 0 && !renderer.isHoldingUploads() &&
        reachesWindow(renderer, worldTransform)) {
        renderNow();
    }
    Sprite::draw(renderer, worldTransform);
}

void LabelTTF::renderText() {
    if (!initialised_) {
        return;
    }
    // Needs both sides of the box. With either one at zero the final size depends on the text
    // itself, so the label is rendered at once.
    if (fontSize_ > 0 && dimensions_.width > 0 && dimensions_.height > 0) {
        // The size its pixels will have: the box in whole pixels at the content scale factor.
        const float scale = Director::sharedDirector()->getContentScaleFactor();
        // Rounding to whole pixels keeps the size from shifting when the texture arrives: a width
        // of 100.3 at scale 2 is 200.6 pixels, rounded to 201, which gives 100.5.
        const Size box(std::lround(dimensions_.width * scale) / scale,
                       std::lround(dimensions_.height * scale) / scale);
        // The old texture goes now, so that outdated text is not shown while the new one waits.
        setTexture(nullptr);
        setTextureRect(Rect(Point(), box));
        renderPending_ = true;
        return;
    }
    renderNow();
}

void LabelTTF::renderNow() {
    renderPending_ = false;
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    TextRasterizer::Request request;
    request.text = text_;
    request.fontFile = FontRegistry::sharedFontRegistry()->resolve(fontName_);
    // Sizes are turned into pixels: 12 at scale 2 gives 24. A tiny positive size such as 0.2 at
    // scale 1 rounds to 0 and is raised to 1.
    request.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    request.boxWidth = std::max(0, static_cast<int>(std::lround(dimensions_.width * scale)));
    request.boxHeight = std::max(0, static_cast<int>(std::lround(dimensions_.height * scale)));
    request.alignment = alignment_;
    request.verticalAlignment = verticalAlignment_;

    TextImage image;
    Texture2D* texture = nullptr;
    // A font size of zero or less skips the rasteriser, because the minimum of 1 above would
    // otherwise make it draw. An image without width gets no texture.
    if (fontSize_ > 0 && TextRasterizer::render(request, image) && image.width > 0) {
        texture = Texture2D::createWithRGBA(image.rgba.data(), image.width, image.height, scale);
    }
    lineCount_ = image.lineCount;
    setTexture(texture);
    if (texture != nullptr) {
        setTextureRect(Rect(Point(), texture->getContentSize()));
    } else {
        // Without a texture the label still takes up its set dimensions, so a layout around it
        // holds.
        setTextureRect(Rect(Point(), dimensions_));
    }
}

}  // namespace petal

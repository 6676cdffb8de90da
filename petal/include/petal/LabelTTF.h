#pragma once

#include <string>

#include "petal/Sprite.h"
#include "petal/TextRasterizer.h"

namespace petal {

// A text label drawn with a TrueType font; anchor (0.5, 0.5).
//
// The font is a file path or a family name (see FontRegistry: "Arial" and unknown names use the
// bundled sans). The size is in points; the text is rendered at size × the director's content
// scale factor pixels, so it stays crisp. With dimensions the label is that box: words wrap to
// its width (a zero height lets the box grow with the text) and the text is aligned in it;
// without, the label is as big as its text. The text is rendered white and tinted by the
// label's colour, so colour and opacity changes cost no new render; a new text, font, size, box
// or alignment renders again (content size is up to date right after a setter). A label with a
// whole box (width and height) is that size whatever its text, so it renders at its first draw
// in the window rather than at once, and not while the renderer holds uploads back (a new
// surface easing in): a long text created for a panel still off-window costs nothing yet.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment,
                            VerticalTextAlignment verticalAlignment);

    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions = Size(),
                        TextAlignment alignment = TextAlignment::Center,
                        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return verticalAlignment_; }

    // Lines of the text as rendered (a text waiting for its first draw is rendered now).
    int getLineCount();

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

private:
    void renderText();
    void renderNow();

    std::string text_;
    std::string fontName_ = "Arial";
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment_ = VerticalTextAlignment::Top;
    int lineCount_ = 0;
    bool initialised_ = false;
    bool renderPending_ = false;
};

}  // namespace petal

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace petal {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// White text with straight alpha, rows from the top.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    int lineCount = 0;
};

// Lays out and renders UTF-8 text in pixels: the platform's font rasteriser.
//
// '\n' breaks lines. With a box width, words wrap to it (a word wider than the box is broken
// between characters) and the image is the box's width; with a box height the image is that
// tall and the text is placed in it by the vertical alignment (what does not fit is cut off);
// without one it is as tall as the lines. Lines are aligned horizontally in the image.
// False when the font cannot be used; an empty text gives an empty (or box-sized, transparent)
// image.
class TextRasterizer {
public:
    struct Request {
        std::string text;
        std::string fontFile;  // a font file's path (the core finds it from a name)
        int pixelSize = 12;
        int boxWidth = 0;   // 0: no wrapping
        int boxHeight = 0;  // 0: as tall as the text
        TextAlignment alignment = TextAlignment::Left;
        VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    };

    static bool render(const Request& request, TextImage& out);
    // Every render since start (labels that are only drawn again add nothing).
    static unsigned long renderCount();
};

}  // namespace petal

/*
 * Turns a text request into a white RGBA image whose alpha channel holds the glyph coverage.
 * render opens the font, has layoutLines split the text at newlines and wrap it to the box,
 * measures the lines, and sizes the image from the box or, where a side is 0, from the text. Each
 * line is then drawn by SDL_ttf and merged into the image by blitLine, which clips whatever falls
 * outside.
 */
#include "petal/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "FontCache.h"
#include "petal/Log.h"

namespace petal {

namespace {

constexpr int kMaxImageSide = 8192;
// Counts the render calls whose font opened, including those that ended with an empty image.
unsigned long renderedTexts = 0;

// Empty text and text that SDL_ttf cannot measure both count as width 0.
int textWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return 0;
    }
    return width;
}

// Byte length of a UTF-8 character, told from its first byte: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte such as 0x80 counts as 1, so a scan still moves on.
std::size_t utf8CharLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Splits a word wider than `width` into pieces that fit (at least one character each).
std::vector<std::string> breakWord(TTF_Font* font, const std::string& word, int width) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        // A character cut short at the end of the word is limited to the bytes that are left.
        std::size_t length =
            std::min(utf8CharLength(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string candidate = piece + word.substr(i, length);
        // An empty piece takes the next character however wide it is, so no piece is ever empty.
        // With a width of 25 and characters 10 wide, abcde becomes ab, cd and e.
        if (!piece.empty() && textWidth(font, candidate) > width) {
            pieces.push_back(piece);
            piece = word.substr(i, length);
        } else {
            piece = candidate;
        }
        i += length;
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    return pieces;
}

// Runs of spaces give no empty words: at the second of two spaces the find stops at start itself
// and nothing is added. After the last word start becomes size + 1, which ends the loop.
std::vector<std::string> splitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) {
            space = paragraph.size();
        }
        if (space > start) {
            words.push_back(paragraph.substr(start, space - start));
        }
        start = space + 1;
    }
    return words;
}

// Greedy wrapping of one paragraph to `width`.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int width,
                   std::vector<std::string>& lines) {
    const int spaceWidth = textWidth(font, " ");
    std::string line;
    int lineWidth = 0;
    for (const std::string& word : splitWords(paragraph)) {
        int wordWidth = textWidth(font, word);
        std::vector<std::string> pieces{word};
        if (wordWidth > width) {
            pieces = breakWord(font, word, width);
        }
        for (const std::string& piece : pieces) {
            int pieceWidth = pieces.size() == 1 ? wordWidth : textWidth(font, piece);
            // With a width of 100, spaces of 5 and words of 40, 50 and 30, the second word fits
            // (40 + 5 + 50 = 95) and the third starts a new line (95 + 5 + 30 = 130).
            if (!line.empty() && lineWidth + spaceWidth + pieceWidth > width) {
                lines.push_back(line);
                line.clear();
                lineWidth = 0;
            }
            if (!line.empty()) {
                line += ' ';
                lineWidth += spaceWidth;
            }
            line += piece;
            lineWidth += pieceWidth;
        }
    }
    // Added even when empty, so a blank paragraph keeps its line.
    lines.push_back(line);
}

// A width of 0 turns wrapping off. A newline at the end of the text adds an empty last line.
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width > 0) {
            wrapParagraph(font, paragraph, width, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// Copies the coverage of a rendered line into the white RGBA image at (left, top).
void blitLine(SDL_Surface* line, int left, int top, TextImage& image) {
    SDL_Surface* argb = line;
    if (line->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb == nullptr) {
            return;
        }
    }
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        int targetY = top + y;
        if (targetY < 0 || targetY >= image.height) {
            continue;
        }
        // Rows are stepped by pitch, counted in bytes, because a surface may pad its rows.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::uint8_t* target =
            image.rgba.data() + static_cast<std::size_t>(targetY) * image.width * 4;
        for (int x = 0; x < argb->w; ++x) {
            int targetX = left + x;
            if (targetX < 0 || targetX >= image.width) {
                continue;
            }
            std::uint8_t alpha = static_cast<std::uint8_t>(row[x] >> 24);
            std::uint8_t& existing = target[targetX * 4 + 3];
            // The larger coverage wins, so where two lines overlap the transparent parts of the
            // later one do not erase the earlier one.
            existing = std::max(existing, alpha);
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != line) {
        SDL_FreeSurface(argb);
    }
}

}  // namespace

unsigned long TextRasterizer::renderCount() {
    return renderedTexts;
}

bool TextRasterizer::render(const Request& request, TextImage& out) {
    out = TextImage();
    TTF_Font* font = FontCache::sharedFontCache()->openFont(request.fontFile, request.pixelSize);
    if (font == nullptr) {
        return false;
    }
    ++renderedTexts;

    // A negative size becomes 0, which means that this side is fitted to the text.
    const int boxWidth = std::clamp(request.boxWidth, 0, kMaxImageSide);
    const int boxHeight = std::clamp(request.boxHeight, 0, kMaxImageSide);
    // layoutLines would give one empty line for empty text; here it has to count as no lines.
    std::vector<std::string> lines = request.text.empty()
                                         ? std::vector<std::string>()
                                         : layoutLines(font, request.text, boxWidth);
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(textWidth(font, line));
        widest = std::max(widest, widths.back());
    }
    const int lineSkip = std::max(TTF_FontLineSkip(font), 1);
    const int textHeight = static_cast<int>(lines.size()) * lineSkip;

    out.lineCount = static_cast<int>(lines.size());
    out.width = boxWidth > 0 ? boxWidth : std::min(widest, kMaxImageSide);
    out.height = boxHeight > 0 ? boxHeight : std::min(textHeight, kMaxImageSide);
    // Having nothing to draw is a success: the image has no pixels, but lineCount is kept.
    if (out.width == 0 || out.height == 0) {
        out.width = out.height = 0;
        return true;
    }
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    // Transparent pixels stay white, so filtering that mixes neighbouring pixels brings no other
    // colour into the glyph edges.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 0;
    }

    // Text taller than the box gives a negative top: 50 high in a box of 30 and centred, it starts
    // at -10 and loses 10 at either end.
    int top = 0;
    if (request.verticalAlignment == VerticalTextAlignment::Center) {
        top = (out.height - textHeight) / 2;
    } else if (request.verticalAlignment == VerticalTextAlignment::Bottom) {
        top = out.height - textHeight;
    }
    const SDL_Color white{255, 255, 255, 255};
    // top moves on in the loop header, so lines that are skipped still take up their height.
    for (std::size_t i = 0; i < lines.size(); ++i, top += lineSkip) {
        if (lines[i].empty() || top >= out.height || top + lineSkip <= 0) {
            continue;
        }
        int left = 0;
        if (request.alignment == TextAlignment::Center) {
            left = (out.width - widths[i]) / 2;
        } else if (request.alignment == TextAlignment::Right) {
            left = out.width - widths[i];
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (rendered == nullptr) {
            logWarn("Text: cannot render a line: %s", TTF_GetError());
            continue;
        }
        blitLine(rendered, left, top, out);
        SDL_FreeSurface(rendered);
    }
    return true;
}

}  // namespace petal

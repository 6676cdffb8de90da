#include "PngDecoder.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace petal {

namespace {

// Warnings a picture may raise before it is refused: a file repeating a bad ancillary chunk
// would otherwise keep the decoder busy and its log full.
constexpr int kMaxWarnings = 8;
// Ancillary chunks kept and bytes one chunk may take (text, profiles) before libpng gives up.
constexpr png_uint_32 kMaxCachedChunks = 64;
constexpr png_alloc_size_t kMaxChunkBytes = 4u << 20;

// Everything libpng's callbacks touch. Plain data only: errors leave through longjmp, which
// must skip no destructor.
struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    int warnings;
    char reason[200];
};

Source& sourceOf(png_structp png) {
    return *static_cast<Source*>(png_get_io_ptr(png));
}

void keepReason(Source& source, const char* reason) {
    std::strncpy(source.reason, reason, sizeof source.reason - 1);
    source.reason[sizeof source.reason - 1] = '\0';
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    keepReason(*static_cast<Source*>(png_get_error_ptr(png)), message);
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
    Source& source = *static_cast<Source*>(png_get_error_ptr(png));
    if (++source.warnings == kMaxWarnings) {
        png_error(png, "too many warnings");
    }
}

void readBytes(png_structp png, png_bytep into, png_size_t length) {
    Source& source = sourceOf(png);
    if (length > source.size - source.at) {
        png_error(png, "the file ends inside a chunk");
    }
    std::memcpy(into, source.data + source.at, length);
    source.at += length;
}

// Reads the header and sets the transformations to 8-bit RGBA; false when libpng refused.
bool readHeader(png_structp png, png_infop info, bool& hasAlpha) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

// Reads every row and the chunks up to the end chunk; false when libpng refused.
bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

}  // namespace

bool decodePNG(const std::uint8_t* data, std::size_t size, int width, int height,
               imagecodec::Decoded& out, std::string& error) {
    Source source{data, size, 0, 0, "libpng refused the picture"};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "libpng could not start";
        return false;
    }
    png_set_read_fn(png, &source, readBytes);
    png_set_user_limits(png, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height));
    png_set_chunk_cache_max(png, kMaxCachedChunks);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);

    bool decoded = false;
    bool hasAlpha = false;
    if (!readHeader(png, info, hasAlpha)) {
        error = source.reason;
    } else if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
               png_get_image_height(png, info) != static_cast<png_uint_32>(height) ||
               png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) {
        error = "the decoder's size differs from the header's";
    } else {
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        out.rgba.assign(row * static_cast<std::size_t>(height), 0);
        std::vector<png_bytep> rows(static_cast<std::size_t>(height));
        for (std::size_t y = 0; y < rows.size(); ++y) {
            rows[y] = out.rgba.data() + y * row;
        }
        decoded = readRows(png, info, rows.data());
        if (!decoded) {
            error = source.reason;
            out.rgba.clear();
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (decoded) {
        out.width = width;
        out.height = height;
        out.hasAlpha = hasAlpha;
    }
    return decoded;
}

}  // namespace petal

#include <png.h>

#include <cstring>

#include "petal/ImageCodec.h"

namespace petal {

namespace {

// Everything libpng's callbacks touch. Plain data only: errors leave through longjmp, which
// must skip no destructor (the byte vector is only appended to, never created, in between).
struct Sink {
    std::vector<std::uint8_t>* bytes;
    char reason[200];
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    Sink& sink = *static_cast<Sink*>(png_get_error_ptr(png));
    std::strncpy(sink.reason, message, sizeof sink.reason - 1);
    sink.reason[sizeof sink.reason - 1] = '\0';
    png_longjmp(png, 1);
}

// The writer raises warnings only for settings it adjusts; none of them concerns the caller.
void onWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    Sink& sink = *static_cast<Sink*>(png_get_io_ptr(png));
    sink.bytes->insert(sink.bytes->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Writes the header, every row and the end chunk; false when libpng refused. RGB output takes
// the same RGBA rows, libpng skipping each pixel's fourth byte.
bool writeRows(png_structp png, png_infop info, int width, int height, bool withAlpha,
               png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (!withAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool encodePNG(const std::uint8_t* rgba, int width, int height, bool withAlpha,
               std::vector<std::uint8_t>& png, std::string& error) {
    png.clear();
    if (rgba == nullptr || width <= 0 || height <= 0) {
        error = "no pixels to encode";
        return false;
    }
    Sink sink{&png, "libpng refused the picture"};
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&writer, nullptr);
        error = "libpng could not start";
        return false;
    }
    png_set_write_fn(writer, &sink, appendBytes, flushNothing);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = const_cast<png_bytep>(rgba + y * row);
    }
    const bool written = writeRows(writer, info, width, height, withAlpha, rows.data());
    png_destroy_write_struct(&writer, &info);
    if (!written) {
        error = sink.reason;
        png.clear();
    }
    return written;
}

}  // namespace petal

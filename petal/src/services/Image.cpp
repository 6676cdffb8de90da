/*
 * Turns PNG, JPEG or TIFF bytes into RGBA pixels, four bytes each, and can shrink them or write
 * them out as PNG. The file and memory initialisers both end in decode(), which checks the byte
 * count, the signature and the size named in the header before the codec runs. An initialiser
 * clears the image first and fills its fields last, so a failed one leaves it empty. Empty pixels
 * are how the later methods recognise an image with nothing in it.
 */
#include "petal/Image.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "petal/AtomicFile.h"
#include "petal/ImageCodec.h"
#include "petal/Log.h"
#include "petal/RegularFile.h"
#include "services/ImageHeader.h"

namespace petal {

namespace {

// Pictures are shared with the user's other programs, as any saved picture is.
constexpr mode_t kPictureMode = 0644;

bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t length) {
    // The size test comes first, so memcmp never reads past a short buffer. The length is passed
    // in because the TIFF signatures contain a NUL.
    return size >= length && std::memcmp(data, magic, length) == 0;
}

const char* formatName(Image::Format format) {
    switch (format) {
        case Image::Format::PNG:
            return "PNG";
        case Image::Format::JPEG:
            return "JPEG";
        case Image::Format::TIFF:
            return "TIFF";
        case Image::Format::Unknown:
            break;
    }
    return "unknown";
}

// Callers can tighten the limits but not loosen them: each field is the smaller of the requested
// value and the fixed cap.
Image::Limits capped(const Image::Limits& limits) {
    Image::Limits out = limits;
    out.maxBytes = std::min(out.maxBytes, Image::Limits::kCapBytes);
    out.maxWidth = std::min(out.maxWidth, Image::Limits::kCapSide);
    out.maxHeight = std::min(out.maxHeight, Image::Limits::kCapSide);
    out.maxPixels = std::min(out.maxPixels, Image::Limits::kCapPixels);
    return out;
}

}  // namespace

Image::Format Image::detectFormat(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr)
        return Format::Unknown;
    if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return Format::PNG;
    if (startsWith(data, size, "\xff\xd8\xff", 3))
        return Format::JPEG;
    // TIFF comes in two byte orders, and the number 42 after the order mark is stored in the
    // matching one: '*' then 0 for "II", 0 then '*' for "MM".
    if (startsWith(data, size, "II*\0", 4) || startsWith(data, size, "MM\0*", 4))
        return Format::TIFF;
    return Format::Unknown;
}

// Reads the header only: nothing is decoded and no limits apply. On failure width and height keep
// the values the caller had in them.
bool Image::readDimensions(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    Format format = detectFormat(data, size);
    return format != Format::Unknown && readImageDimensions(format, data, size, width, height);
}

Image* Image::createWithImageData(const std::uint8_t* data, std::size_t size) {
    Image* image = new Image();
    if (image->initWithImageData(data, size)) {
        image->autorelease();
        return image;
    }
    // A failed image has not been handed to anyone, so it is deleted directly and the caller gets
    // null.
    delete image;
    return nullptr;
}

void Image::clear() {
    width_ = height_ = 0;
    hasAlpha_ = false;
    format_ = Format::Unknown;
    pixels_.clear();
}

Image* Image::createWithImageFile(const std::string& path) {
    Image* image = new Image();
    if (image->initWithImageFile(path)) {
        image->autorelease();
        return image;
    }
    delete image;
    return nullptr;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    return initWithImageData(data, size, Limits());
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size, const Limits& limits) {
    std::string why;
    if (!decode(data, size, limits, why)) {
        logWarn("Image refused: %s", why.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    return initWithImageFile(path, Limits());
}

bool Image::initWithImageFile(const std::string& path, const Limits& limits) {
    // decode() clears too, but it is not reached when the file is missing or refused, and the old
    // picture must not survive that.
    clear();
    std::vector<std::uint8_t> bytes;
    std::string why;
    // The cap on bytes goes into the read itself, so the limit applies before the contents reach
    // decode().
    RegularFile::Result read = RegularFile::read(path, bytes, why, capped(limits).maxBytes);
    // A missing file fails without a log line, unlike a refused or undecodable one; callers see
    // the same false for all three.
    if (read == RegularFile::Result::Missing) {
        return false;
    }
    // decode() runs only after a successful read; otherwise it would replace the reader's reason
    // in `why` with its own.
    if (read == RegularFile::Result::Refused || !decode(bytes.data(), bytes.size(), limits, why)) {
        logWarn("Image refused: %s: %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

// Each check relies on the one before: the format selects the header reader, and the header's size
// is held against the limits before the codec has to produce any pixels. `why` is set on every
// failure, for the caller to log.
bool Image::decode(const std::uint8_t* data, std::size_t size, const Limits& requested,
                   std::string& why) {
    clear();
    const Limits limits = capped(requested);
    if (size > limits.maxBytes) {
        why = std::to_string(size) + " bytes is more than " + std::to_string(limits.maxBytes);
        return false;
    }
    Format format = detectFormat(data, size);
    if (format == Format::Unknown) {
        why = "not a PNG, JPEG or TIFF (" + std::to_string(size) + " bytes)";
        return false;
    }
    const std::string name = formatName(format);
    int width = 0, height = 0;
    if (!readImageDimensions(format, data, size, width, height)) {
        why = "malformed " + name + " header";
        return false;
    }
    // The product is taken in 64 bits: 65536 x 65536 is 2^32, which does not fit an int. The
    // header reader has already refused sizes below 1, so the casts keep the values.
    if (width > limits.maxWidth || height > limits.maxHeight ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > limits.maxPixels) {
        why = name + " of " + std::to_string(width) + " x " + std::to_string(height) +
              " is too large";
        return false;
    }
    imagecodec::Decoded decoded;
    std::string error;
    if (!imagecodec::decode(format, data, size, width, height, decoded, error)) {
        why = "cannot decode " + name + ": " + error;
        return false;
    }
    // The limits were checked against the header's numbers, and the pixel buffer is later indexed
    // by width_ and height_, so a decoder that arrives at another size cannot be accepted.
    if (decoded.width != width || decoded.height != height) {
        why = name + " decoded as " + std::to_string(decoded.width) + " x " +
              std::to_string(decoded.height) + ", header says " + std::to_string(width) + " x " +
              std::to_string(height);
        return false;
    }
    width_ = width;
    height_ = height;
    hasAlpha_ = decoded.hasAlpha;
    format_ = format;
    pixels_ = std::move(decoded.rgba);
    return true;
}

// The buffer must hold width * height * 4 bytes, 24 for a 2 x 3 picture, and is copied. Bad
// arguments return false without logging and leave the image empty; the format stays Unknown.
bool Image::initWithRGBAData(const std::uint8_t* pixels, int width, int height) {
    clear();
    if (pixels == nullptr || width <= 0 || height <= 0 || width > Limits::kCapSide ||
        height > Limits::kCapSide ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > Limits::kCapPixels)
        return false;
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    pixels_.assign(pixels,
                   pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

std::vector<std::uint8_t> Image::takeData() {
    // Moved out before clear(), which would otherwise empty the pixels. The size is reset as well,
    // so callers need to read width and height beforehand.
    std::vector<std::uint8_t> pixels = std::move(pixels_);
    clear();
    return pixels;
}

// Shrinks by averaging blocks of source pixels and keeps the proportions. An image that already
// fits is left alone and counts as success; false means no pixels or a bound below 1.
bool Image::scaleDownToFit(int maxWidth, int maxHeight) {
    if (pixels_.empty() || maxWidth <= 0 || maxHeight <= 0)
        return false;
    if (width_ <= maxWidth && height_ <= maxHeight)
        return true;
    // The tighter side decides: 400 x 300 into 100 x 100 gives min(0.25, 0.33) = 0.25, so 100 x
    // 75.
    const double scale =
        std::min(static_cast<double>(maxWidth) / width_, static_cast<double>(maxHeight) / height_);
    // Truncation can reach 0 on very thin pictures: 1000 x 2 into 100 x 100 gives a height of 0.2,
    // which the clamp lifts to 1.
    const int width = std::clamp(static_cast<int>(width_ * scale), 1, maxWidth);
    const int height = std::clamp(static_cast<int>(height_ * scale), 1, maxHeight);
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(width) * height * 4);
    // Source columns [columnStart(x), columnStart(x + 1)) make up new column x; rows likewise.
    auto columnStart = [&](int x) {
        // Reducing 10 columns to 4 gives the starts 0, 2, 5, 7 and the end 10, so blocks are 2, 3,
        // 2 and 3 wide and no column is skipped or used twice. The product is 64-bit so that it
        // cannot overflow an int.
        return static_cast<int>(static_cast<long long>(x) * width_ / width);
    };
    auto rowStart = [&](int y) {
        return static_cast<int>(static_cast<long long>(y) * height_ / height);
    };
    for (int y = 0; y < height; ++y) {
        const int top = rowStart(y);
        // A block always has at least one row, and one column below, so `count` is never zero as a
        // divisor.
        const int bottom = std::max(rowStart(y + 1), top + 1);
        for (int x = 0; x < width; ++x) {
            const int left = columnStart(x);
            const int right = std::max(columnStart(x + 1), left + 1);
            // A pixel adds up to 255 * 255 = 65025 to a colour sum, which would overflow 32 bits
            // after about 66,000 pixels.
            std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* pixel =
                    &pixels_[(static_cast<std::size_t>(sy) * width_ + left) * 4];
                for (int sx = left; sx < right; ++sx, pixel += 4) {
                    // Colours are weighted by alpha so that invisible pixels do not tint the
                    // result. Opaque red beside a transparent black pixel gives 65025 / 255 = 255
                    // red, not 128, with alpha (255 + 1) / 2 = 128.
                    red += pixel[0] * pixel[3];
                    green += pixel[1] * pixel[3];
                    blue += pixel[2] * pixel[3];
                    alpha += pixel[3];
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            std::uint8_t* out = &scaled[(static_cast<std::size_t>(y) * width + x) * 4];
            // A fully transparent block has no weight to divide by; its colour stays at the zeros
            // the buffer was created with.
            if (alpha > 0) {
                out[0] = static_cast<std::uint8_t>((red + alpha / 2) / alpha);
                out[1] = static_cast<std::uint8_t>((green + alpha / 2) / alpha);
                out[2] = static_cast<std::uint8_t>((blue + alpha / 2) / alpha);
            }
            out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
        }
    }
    // Replaced only after the loops, which index the old pixels through the old width_ and
    // height_.
    pixels_ = std::move(scaled);
    width_ = width;
    height_ = height;
    return true;
}

bool Image::encodePNG(bool toRGB, std::vector<std::uint8_t>& png) const {
    if (pixels_.empty()) {
        logError("Image not encoded: no pixels");
        return false;
    }
    std::string error;
    // The petal:: prefix is required: inside the class, the member of the same name hides the free
    // function.
    if (!petal::encodePNG(pixels_.data(), width_, height_, !toRGB, png, error)) {
        logError("Image not encoded: %s", error.c_str());
        return false;
    }
    return true;
}

bool Image::savePNG(const std::string& path, bool toRGB) const {
    if (pixels_.empty()) {
        logError("Image not saved to %s: no pixels", path.c_str());
        return false;
    }
    std::vector<std::uint8_t> png;
    std::string error;
    // The whole PNG is built in memory first, so an encoding failure leaves any existing file at
    // the path untouched.
    if (!petal::encodePNG(pixels_.data(), width_, height_, !toRGB, png, error)) {
        logError("Image not saved to %s: %s", path.c_str(), error.c_str());
        return false;
    }
    if (!AtomicFile::writeBytes(path, png.data(), png.size(), kPictureMode)) {
        logError("Image not saved to %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace petal

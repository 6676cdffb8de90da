#include "petal/Image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ImageCodec.h"
#include "PngEncoder.h"
#include "petal/AtomicFile.h"
#include "petal/Log.h"
#include "services/ImageHeader.h"

namespace petal {

namespace {

// Pictures are shared with the user's other programs, as any saved picture is.
constexpr mode_t kPictureMode = 0644;

bool startsWith(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t length) {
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

}  // namespace

Image::Format Image::detectFormat(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr)
        return Format::Unknown;
    if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return Format::PNG;
    if (startsWith(data, size, "\xff\xd8\xff", 3))
        return Format::JPEG;
    if (startsWith(data, size, "II*\0", 4) || startsWith(data, size, "MM\0*", 4))
        return Format::TIFF;
    return Format::Unknown;
}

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
    delete image;
    return nullptr;
}

void Image::clear() {
    width_ = height_ = 0;
    hasAlpha_ = false;
    format_ = Format::Unknown;
    pixels_.clear();
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    return initWithImageData(data, size, Limits());
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size, const Limits& limits) {
    clear();
    if (size > limits.maxBytes) {
        log("Image refused: %zu bytes is more than %zu", size, limits.maxBytes);
        return false;
    }
    Format format = detectFormat(data, size);
    if (format == Format::Unknown) {
        log("Image refused: not a PNG, JPEG or TIFF (%zu bytes)", size);
        return false;
    }
    int width = 0, height = 0;
    if (!readImageDimensions(format, data, size, width, height)) {
        log("Image refused: malformed %s header", formatName(format));
        return false;
    }
    if (width > limits.maxWidth || height > limits.maxHeight ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > limits.maxPixels) {
        log("Image refused: %s of %d x %d is too large", formatName(format), width, height);
        return false;
    }
    imagecodec::Decoded decoded;
    std::string error;
    if (!imagecodec::decode(format, data, size, decoded, error)) {
        log("Image refused: cannot decode %s: %s", formatName(format), error.c_str());
        return false;
    }
    if (decoded.width != width || decoded.height != height) {
        log("Image refused: %s decoded as %d x %d, header says %d x %d", formatName(format),
            decoded.width, decoded.height, width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    hasAlpha_ = decoded.hasAlpha;
    format_ = format;
    pixels_ = std::move(decoded.rgba);
    return true;
}

bool Image::initWithRGBAData(const std::uint8_t* pixels, int width, int height) {
    clear();
    if (pixels == nullptr || width <= 0 || height <= 0)
        return false;
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    return true;
}

bool Image::savePNG(const std::string& path, bool toRGB) const {
    if (pixels_.empty()) {
        log("Image not saved to %s: no pixels", path.c_str());
        return false;
    }
    std::vector<std::uint8_t> png;
    std::string error;
    if (!encodePNG(pixels_.data(), width_, height_, !toRGB, png, error)) {
        log("Image not saved to %s: %s", path.c_str(), error.c_str());
        return false;
    }
    if (!AtomicFile::writeBytes(path, png.data(), png.size(), kPictureMode)) {
        log("Image not saved to %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace petal

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "petal/Ref.h"

namespace petal {

// A decoded picture: RGBA pixels, 8 bits per channel, rows from the top.
// Decodes PNG, JPEG and TIFF from bytes, the format told by the first bytes (never by a name).
// Input is treated as untrusted: its byte size and the dimensions in its header are checked
// against limits before any pixel is decoded; anything malformed is logged and refused.
// `initWithImageFile` is the one entry through which pictures are loaded from files (textures,
// and so sprites, menu images and particles, go through it).
// Writes PNG files as RGB (alpha dropped) or RGBA.
class Image : public Ref {
public:
    enum class Format { Unknown, PNG, JPEG, TIFF };

    // Limits above the caps below are lowered to them: beyond the caps sizes no longer fit the
    // renderer's arithmetic or a phone's memory.
    struct Limits {
        static constexpr std::size_t kCapBytes = 256u << 20;
        static constexpr int kCapSide = 16384;
        static constexpr std::uint64_t kCapPixels = 8192ull * 8192ull;

        std::size_t maxBytes = 32u << 20;
        int maxWidth = 8192;
        int maxHeight = 8192;
        std::uint64_t maxPixels = 4096ull * 4096ull;
    };

    static Format detectFormat(const std::uint8_t* data, std::size_t size);
    // The width and height that the header of a PNG, JPEG or TIFF declares, read without
    // decoding; false for anything else or a malformed header.
    static bool readDimensions(const std::uint8_t* data, std::size_t size, int& width, int& height);
    // Autoreleased image decoded from `data`, or null.
    static Image* createWithImageData(const std::uint8_t* data, std::size_t size);
    // Autoreleased image decoded from the file at `path` (used as given: resolve resource names
    // through FileUtils first), or null. A missing file is not logged (the caller tells what it was
    // for); any other refusal is, with the path.
    static Image* createWithImageFile(const std::string& path);

    Image() = default;
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    bool initWithImageData(const std::uint8_t* data, std::size_t size, const Limits& limits);
    bool initWithImageFile(const std::string& path);
    bool initWithImageFile(const std::string& path, const Limits& limits);
    // Copies width × height RGBA pixels; false when the size is not positive or past the caps.
    bool initWithRGBAData(const std::uint8_t* pixels, int width, int height);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<std::uint8_t>& getData() const { return pixels_; }
    // Hands the pixels over without copying them; the image is left empty.
    std::vector<std::uint8_t> takeData();
    // Whether the source carried an alpha channel (decoded pixels always have one).
    bool hasAlpha() const { return hasAlpha_; }
    Format getFormat() const { return format_; }

    // Scales the picture down so that it fits `maxWidth` × `maxHeight` with its proportions
    // kept (each side at least 1 pixel), every new pixel the alpha-weighted average of the source
    // pixels it covers; a picture that already fits is left as it is. False when there are no
    // pixels or a bound is not positive.
    bool scaleDownToFit(int maxWidth, int maxHeight);

    // The picture as PNG bytes, RGB (alpha dropped) or RGBA. False on failure, logged.
    bool encodePNG(bool toRGB, std::vector<std::uint8_t>& png) const;
    // Writes a PNG at `path` (replacing any file there) through `AtomicFile`, so the path never
    // holds half a picture. True on success; failures are logged.
    bool savePNG(const std::string& path, bool toRGB) const;

private:
    void clear();
    // Decodes into this image; on refusal `why` tells the reason.
    bool decode(const std::uint8_t* data, std::size_t size, const Limits& limits, std::string& why);

    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    Format format_ = Format::Unknown;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace petal

/*
 * Finds a picture's width and height in its header bytes without decoding it.
 * readImageDimensions() picks the parser and byte order for the format, the parsers test each
 * range with Reader::has() before reading it, and store() makes the final check on the numbers.
 * Any failure returns false and leaves the outputs unchanged.
 */
#include "services/ImageHeader.h"

namespace petal {

namespace {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size, bool bigEndian)
        : data_(data), size_(size), bigEndian_(bigEndian) {}

    bool has(std::size_t offset, std::size_t length) const {
        // Written as a subtraction because offset + length could wrap around. With size 10, has(8,
        // 2) holds and has(8, 3) does not.
        return offset <= size_ && length <= size_ - offset;
    }
    // None of the readers checks bounds; has() must have covered the range. Bytes 01 02 read as
    // 258 big-endian and 513 little-endian.
    std::uint32_t u16(std::size_t at) const {
        return bigEndian_ ? (data_[at] << 8 | data_[at + 1]) : (data_[at + 1] << 8 | data_[at]);
    }
    std::uint32_t u32(std::size_t at) const {
        return bigEndian_ ? (u16(at) << 16 | u16(at + 2)) : (u16(at + 2) << 16 | u16(at));
    }
    std::uint8_t u8(std::size_t at) const { return data_[at]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    bool bigEndian_;
};

bool store(std::uint32_t w, std::uint32_t h, int& width, int& height) {
    // Zero also stands for a size that was never found, and anything above 0x7fffffff would not
    // fit the int outputs.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool pngDimensions(const Reader& in, int& width, int& height) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (!in.has(0, 24) || in.u32(8) != 13 || in.u8(12) != 'I' || in.u8(13) != 'H' ||
        in.u8(14) != 'D' || in.u8(15) != 'R')
        return false;
    return store(in.u32(16), in.u32(20), width, height);
}

bool isStartOfFrame(std::uint8_t marker) {
    // C4, C8 and CC lie inside the range but do not start a frame, so they carry no picture size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool jpegDimensions(const Reader& in, int& width, int& height) {
    // Starts after the two-byte start marker and hops from segment to segment until a frame header
    // turns up.
    std::size_t at = 2;
    while (in.has(at, 2)) {
        if (in.u8(at) != 0xFF)
            return false;
        std::uint8_t marker = in.u8(at + 1);
        // Extra FF bytes may pad a marker; moving on by one lets the second FF begin the next
        // attempt.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        at += 2;
        // These markers stand alone, with no length field to skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || !in.has(at, 2))
            return false;
        std::size_t length = in.u16(at);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2 || !in.has(at, length))
            return false;
        // Height comes before width: after the length and one precision byte, 01 E0 02 80 means
        // 480 high and 640 wide. Seven bytes reach just to the end of the width.
        if (isStartOfFrame(marker))
            return length >= 7 && store(in.u16(at + 5), in.u16(at + 3), width, height);
        at += length;
    }
    return false;
}

constexpr std::uint32_t kImageWidth = 256, kImageLength = 257;
constexpr std::uint32_t kShort = 3, kLong = 4;

bool tiffDimensions(const Reader& in, int& width, int& height) {
    if (!in.has(0, 8))
        return false;
    std::size_t directory = in.u32(4);
    if (!in.has(directory, 2))
        return false;
    std::size_t entries = in.u16(directory);
    if (!in.has(directory + 2, entries * 12))
        return false;
    // Decoders disagree on which of two width or height entries counts: a size named twice, or
    // in a form other than one SHORT or LONG, is refused rather than guessed.
    std::uint32_t w = 0, h = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        std::size_t entry = directory + 2 + i * 12;
        std::uint32_t tag = in.u16(entry), type = in.u16(entry + 2), count = in.u32(entry + 4);
        if (tag != kImageWidth && tag != kImageLength)
            continue;
        std::uint32_t& size = tag == kImageWidth ? w : h;
        // A nonzero size marks a repeated tag, which works only because a zero value is refused
        // below.
        if (size != 0 || count != 1 || (type != kShort && type != kLong))
            return false;
        // A SHORT fills just the first two of the four value bytes; read as a LONG, a big-endian
        // 640 would become 41943040.
        size = type == kShort ? in.u16(entry + 8) : in.u32(entry + 8);
        if (size == 0)
            return false;
    }
    // A tag that never appeared is still 0 here, and store() refuses it.
    return store(w, h, width, height);
}

}  // namespace

bool readImageDimensions(Image::Format format, const std::uint8_t* data, std::size_t size,
                         int& width, int& height) {
    switch (format) {
        case Image::Format::PNG:
            return pngDimensions(Reader(data, size, true), width, height);
        case Image::Format::JPEG:
            return jpegDimensions(Reader(data, size, true), width, height);
        case Image::Format::TIFF:
            // The size test protects data[0], which is read to choose the byte order.
            return size > 0 && tiffDimensions(Reader(data, size, data[0] == 'M'), width, height);
        case Image::Format::Unknown:
            break;
    }
    return false;
}

}  // namespace petal

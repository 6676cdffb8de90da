/*
 * Pictures built byte by byte in memory, or read from fixture files, go through petal::Image, and
 * the tests check the decoded RGBA pixels, the refusals and the log lines. Small builders write
 * PNG chunks and TIFF directories with chosen sizes, checksums and tags, so a test can break one
 * field and leave the rest valid. The fixture adds a temporary directory for saving and reading
 * back. LogCapture objects count messages from their creation on, so where a test makes one
 * decides which lines it sees.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDirectory.h"
#include "petal/Image.h"
#include "petal/Texture2D.h"

namespace {

using petal::Image;
using Bytes = std::vector<std::uint8_t>;

// 8 × 4 baseline JPEG: left half red, right half blue.
const Bytes kRedBlueJpeg = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x04, 0x00, 0x08, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0xff, 0xc4, 0x00, 0x18, 0x10, 0x00, 0x02, 0x03, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x46, 0x86,
    0xc6, 0xff, 0xc4, 0x00, 0x14, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0xff, 0xc4, 0x00, 0x19, 0x11, 0x00, 0x02, 0x03, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0a, 0x48, 0x87,
    0xc7, 0x88, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00,
    0x34, 0x6d, 0x54, 0x0e, 0xd1, 0x9d, 0x15, 0x05, 0x97, 0x9b, 0x1c, 0xdd, 0xbd, 0x8d, 0x43, 0x0c,
    0xc4, 0x3b, 0xfb, 0x14, 0x3f, 0xff, 0xd9,
};

// Uncompressed RGB TIFF of `rgb` pixels (one strip), in either byte order.
Bytes makeTiff(int width, int height, const Bytes& rgb, bool bigEndian) {
    Bytes out;
    // Writes the low 16 bits of v in the file's byte order; u32 builds on it by choosing which
    // half goes first.
    auto u16 = [&](std::uint32_t v) {
        if (bigEndian) {
            out.push_back(v >> 8);
            out.push_back(v & 0xff);
        } else {
            out.push_back(v & 0xff);
            out.push_back(v >> 8);
        }
    };
    auto u32 = [&](std::uint32_t v) {
        bigEndian ? (u16(v >> 16), u16(v & 0xffff)) : (u16(v & 0xffff), u16(v >> 16));
    };
    // The file is laid out as an 8 byte header, the directory, the three sample depths, then the
    // pixels. Nine entries of 12 bytes, a 2 byte count and a 4 byte link put the depths at 8 + 2 +
    // 108 + 4 = 122 and the pixels at 128. Adding an entry means raising the count here, or both
    // offsets go wrong.
    const std::uint32_t entries = 9, directory = 8, bits = directory + 2 + entries * 12 + 4;
    const std::uint32_t pixels = bits + 6;
    if (bigEndian)
        out.insert(out.end(), {'M', 'M', 0, 42});
    else
        out.insert(out.end(), {'I', 'I', 42, 0});
    u32(directory);
    u16(entries);
    auto entry = [&](std::uint32_t tag, std::uint32_t type, std::uint32_t count,
                     std::uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        // A single SHORT sits in the first two bytes of the 4 byte value field in either byte
        // order. Writing it with u32 would put it in the last two bytes of a big-endian file,
        // where a reader would find 0.
        if (type == 3 && count == 1) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    };
    entry(256, 4, 1, width);                      // width
    entry(257, 4, 1, height);                     // height
    // Three SHORTs take 6 bytes and don't fit the value field, so the entry holds their offset
    // instead.
    entry(258, 3, 3, bits);                       // 8 bits per sample
    entry(259, 3, 1, 1);                          // no compression
    entry(262, 3, 1, 2);                          // RGB
    entry(273, 4, 1, pixels);                     // strip offset
    entry(277, 3, 1, 3);                          // samples per pixel
    entry(278, 4, 1, height);                     // rows per strip
    entry(279, 4, 1, std::uint32_t(rgb.size()));  // strip bytes
    // A next-directory offset of 0 ends the chain. The three depths that follow fill bytes 122 to
    // 127, just ahead of the pixels.
    u32(0);
    u16(8), u16(8), u16(8);
    out.insert(out.end(), rgb.begin(), rgb.end());
    return out;
}

// Being a function call, it shields the commas of a braced list from the EXPECT macros, which
// would otherwise split it into several arguments.
Bytes pixelsOf(std::initializer_list<std::uint8_t> values) {
    return Bytes(values);
}

// 3 × 2 RGBA pixels with every channel distinct, alpha included.
const Bytes kPixels = pixelsOf({255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,
                                10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 255});

// A file that can't be opened gives an empty result, which pngColourType turns into -1, so a
// failed save shows up as a wrong colour type.
Bytes readFile(const std::string& path) {
    Bytes bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        // An int, because EOF has to stay distinct from the byte 0xff.
        int c;
        while ((c = std::fgetc(file)) != EOF)
            bytes.push_back(static_cast<std::uint8_t>(c));
        std::fclose(file);
    }
    return bytes;
}

// PNG colour type from the IHDR chunk: 2 = RGB, 6 = RGBA.
int pngColourType(const Bytes& png) {
    // The signature takes 8 bytes, the chunk length and type 8 more, width and height another 8,
    // and the bit depth byte 24, which leaves the colour type at byte 25.
    return png.size() > 25 ? png[25] : -1;
}

// Only a signature and a header chunk for 8 bit RGBA, with zeros where the checksum belongs and no
// pixel data. It serves tests that expect a refusal from the declared size alone.
Bytes pngWithHeader(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back((v >> shift) & 0xff);
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}

const std::string kHostile = std::string(VELORA_SOURCE_DIR) + "/tests/fixtures/hostile/";

// The checksum PNG uses, worked out bit by bit over everything from index `from` to the end of the
// buffer.
std::uint32_t crc32(const Bytes& bytes, std::size_t from) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is applied only when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends a PNG chunk; its checksum is right unless `badCrc`.
void addChunk(Bytes& png, const char* type, const Bytes& data, bool badCrc = false) {
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back((data.size() >> shift) & 0xff);
    // The checksum covers the chunk's type and data but not its length, so it starts counting
    // here, after the length has been written.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    // Flipping one bit is enough to make the checksum wrong for any data.
    const std::uint32_t crc = crc32(png, start) ^ (badCrc ? 1u : 0u);
    for (int shift = 24; shift >= 0; shift -= 8)
        png.push_back((crc >> shift) & 0xff);
}

// A 4 × 4 RGB PNG's signature and header chunk, with nothing after them.
Bytes pngSignatureAndHeader() {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    addChunk(png, "IHDR", {0, 0, 0, 4, 0, 0, 0, 4, 8, 2, 0, 0, 0});
    return png;
}

// One directory entry as it lies in the file. Type 3 is SHORT and 4 is LONG; tiffWithEntries
// writes the value as four little-endian bytes, which also puts a SHORT in the first two, where it
// belongs.
struct TiffEntry {
    std::uint16_t tag, type;
    std::uint32_t count, value;
};

// A little-endian TIFF holding only a first directory of `entries`.
Bytes tiffWithEntries(const std::vector<TiffEntry>& entries) {
    Bytes out = {'I', 'I', 42, 0, 8, 0, 0, 0};
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back((value >> (8 * i)) & 0xff);
    };
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const TiffEntry& e : entries) {
        put(e.tag, 2), put(e.type, 2), put(e.count, 4), put(e.value, 4);
    }
    put(0, 4);
    return out;
}

// Each test gets a fresh fixture and with it its own TempDirectory, so the file names reused
// between tests don't meet.
class ImageTest : public ::testing::Test {
protected:
    // Saves kPixels as out.png and returns the bytes of the file. Calling it again in one test
    // replaces that file, so the returned copy is what to keep.
    Bytes savedPng(bool toRGB) {
        Image source;
        EXPECT_TRUE(source.initWithRGBAData(kPixels.data(), 3, 2));
        EXPECT_TRUE(source.savePNG(dir.file("out.png"), toRGB));
        return readFile(dir.file("out.png"));
    }
    TempDirectory dir;
};

TEST_F(ImageTest, PngRoundTripKeepsEveryPixelWithOrWithoutAlpha) {
    Bytes rgba = savedPng(false);
    EXPECT_EQ(pngColourType(rgba), 6);
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(rgba.data(), rgba.size()));
    EXPECT_EQ(decoded.getFormat(), Image::Format::PNG);
    EXPECT_EQ(decoded.getWidth(), 3);
    EXPECT_EQ(decoded.getHeight(), 2);
    EXPECT_TRUE(decoded.hasAlpha());
    // The third pixel is blue with alpha 0, so this also shows that the colour of a fully
    // transparent pixel survives saving and loading.
    EXPECT_EQ(decoded.getData(), kPixels);

    Bytes rgb = savedPng(true);
    EXPECT_EQ(pngColourType(rgb), 2);
    ASSERT_TRUE(decoded.initWithImageData(rgb.data(), rgb.size()));
    EXPECT_FALSE(decoded.hasAlpha());
    // Without alpha the colours must come back unchanged and each fourth byte as 255; nothing is
    // blended by the alpha that was dropped.
    Bytes opaque = kPixels;
    for (std::size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    EXPECT_EQ(decoded.getData(), opaque);
    struct stat info;
    // Saving goes through a temporary file beside the target, which must be gone once the save has
    // succeeded.
    EXPECT_NE(stat(dir.file("out.png.tmp").c_str(), &info), 0);
}

// Scaling down keeps the proportions and averages the pixels each new one covers, weighted by
// their alpha; a picture that already fits is left alone.
TEST_F(ImageTest, ScalingDownFitsTheBoundsAndAveragesWhatEachPixelCovers) {
    // 4 × 2: a red opaque and a transparent green column pair on the left, blue on the right.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255,
                          255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255};
    Image image;
    ASSERT_TRUE(image.initWithRGBAData(pixels.data(), 4, 2));
    // Width is the tighter bound, so both sides halve and each new pixel covers 2 × 2 old ones. On
    // the left two are opaque red and two transparent green: alpha averages (255 + 255) / 4 =
    // 127.5, rounded to 128, while the green has weight 0 and leaves the red pure.
    ASSERT_TRUE(image.scaleDownToFit(2, 8));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_EQ(image.getData(), (Bytes{255, 0, 0, 128, 0, 0, 255, 255}));

    // The side that exceeds its bound the most sets the scale: 300 x 1200 shrinks by 512 / 1200 to
    // 128 x 512. For 5000 x 2 the height would come to about 0.2, and it is held at 1. The last
    // row already fits, and its picture is used again after the loop.
    const struct {
        int width, height, maxWidth, maxHeight, wantWidth, wantHeight;
    } cases[] = {
        {1024, 768, 512, 512, 512, 384},
        {300, 1200, 512, 512, 128, 512},
        {5000, 2, 512, 512, 512, 1},
        {200, 100, 512, 512, 200, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Bytes grey(static_cast<std::size_t>(c.width) * c.height * 4, 90);
        ASSERT_TRUE(image.initWithRGBAData(grey.data(), c.width, c.height));
        ASSERT_TRUE(image.scaleDownToFit(c.maxWidth, c.maxHeight));
        EXPECT_EQ(image.getWidth(), c.wantWidth);
        EXPECT_EQ(image.getHeight(), c.wantHeight);
        EXPECT_EQ(image.getData(),
                  Bytes(static_cast<std::size_t>(c.wantWidth) * c.wantHeight * 4, 90));
    }
    EXPECT_FALSE(image.scaleDownToFit(0, 10));
    EXPECT_FALSE(Image().scaleDownToFit(10, 10));

    // The image is still the 200 x 100 one from the last row, so the width read back also shows
    // that the refused call with a 0 bound did not change it.
    Bytes png;
    ASSERT_TRUE(image.encodePNG(true, png));
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(pngColourType(png), 2);
    EXPECT_EQ(decoded.getWidth(), 200);
}

TEST_F(ImageTest, DecodesJpegAndTiffInBothByteOrders) {
    Image jpeg;
    ASSERT_TRUE(jpeg.initWithImageData(kRedBlueJpeg.data(), kRedBlueJpeg.size()));
    EXPECT_EQ(jpeg.getFormat(), Image::Format::JPEG);
    ASSERT_EQ(jpeg.getWidth(), 8);
    ASSERT_EQ(jpeg.getHeight(), 4);
    const Bytes& p = jpeg.getData();
    // JPEG is lossy, so colours are compared within 24 steps. The two samples, column 1 of row 1
    // and column 6 of row 2, lie away from the edge between the halves.
    auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    std::size_t left = (1 * 8 + 1) * 4, right = (2 * 8 + 6) * 4;
    EXPECT_TRUE(near(p[left], 255) && near(p[left + 1], 0) && near(p[left + 2], 0));
    EXPECT_TRUE(near(p[right], 0) && near(p[right + 1], 0) && near(p[right + 2], 255));
    EXPECT_EQ(p[left + 3], 255);

    const Bytes rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (bool bigEndian : {false, true}) {
        Bytes tiff = makeTiff(2, 2, rgb, bigEndian);
        Image image;
        ASSERT_TRUE(image.initWithImageData(tiff.data(), tiff.size())) << bigEndian;
        EXPECT_EQ(image.getFormat(), Image::Format::TIFF);
        EXPECT_EQ(image.getData(),
                  pixelsOf({1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}));
    }
}

TEST_F(ImageTest, FormatComesFromTheFirstBytesOnly) {
    struct Case {
        std::string bytes;
        Image::Format format;
    };
    // The TIFF strings need an explicit length, because built from a plain literal they would end
    // at the zero byte. "\x89PNG" is only the first half of the 8 byte signature and must not pass
    // as a PNG.
    const Case cases[] = {
        {std::string("\x89PNG\r\n\x1a\n", 8), Image::Format::PNG},
        {"\xff\xd8\xff\xe0", Image::Format::JPEG},
        {std::string("II*\0", 4), Image::Format::TIFF},
        {std::string("MM\0*", 4), Image::Format::TIFF},
        {"\x89PNG", Image::Format::Unknown},
        {"GIF89a", Image::Format::Unknown},
        {"BM\x36\0\0\0", Image::Format::Unknown},
        {"<svg xmlns='http://www.w3.org/2000/svg'/>", Image::Format::Unknown},
        {"", Image::Format::Unknown},
    };
    for (const Case& item : cases) {
        Bytes bytes(item.bytes.begin(), item.bytes.end());
        EXPECT_EQ(Image::detectFormat(bytes.data(), bytes.size()), item.format) << item.bytes;
    }
    LogCapture log;
    // Picked by position: a row added above the SVG one shifts this index.
    const std::string svg = cases[7].bytes;
    Image image;
    EXPECT_FALSE(
        image.initWithImageData(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
    EXPECT_EQ(log.count("not a PNG, JPEG or TIFF"), 1);
    EXPECT_EQ(Image::createWithImageData(nullptr, 0), nullptr);
}

TEST_F(ImageTest, LimitsRefuseLargeInputBeforeDecoding) {
    LogCapture log;
    Image image;
    // The first two sizes are well formed but over the default limits. A height of 0 and a width
    // of 0x80000000 are outside what PNG permits, 1 to 2^31 - 1, so they count as malformed and
    // not as too large.
    for (auto [w, h] : {std::pair{100000u, 100000u}, {9000u, 1u}, {1u, 0u}, {0x80000000u, 1u}}) {
        Bytes header = pngWithHeader(w, h);
        EXPECT_FALSE(image.initWithImageData(header.data(), header.size())) << w << "x" << h;
    }
    EXPECT_EQ(log.count("too large"), 2);
    EXPECT_EQ(log.count("malformed PNG header"), 2);

    Bytes png = savedPng(false);
    // The saved picture is 3 x 2, so a width of 2, one byte less than the file and 5 pixels each
    // miss by one. Every limit gets its own object, which keeps the others at their defaults and
    // shows that each one refuses by itself.
    Image::Limits narrow;
    narrow.maxWidth = 2;
    EXPECT_FALSE(image.initWithImageData(png.data(), png.size(), narrow));
    Image::Limits small;
    small.maxBytes = png.size() - 1;
    EXPECT_FALSE(image.initWithImageData(png.data(), png.size(), small));
    Image::Limits fewPixels;
    fewPixels.maxPixels = 5;
    EXPECT_FALSE(image.initWithImageData(png.data(), png.size(), fewPixels));
    // A refused load leaves the object empty but usable: the same bytes load into it below under
    // the default limits.
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_TRUE(image.getData().empty());
    EXPECT_TRUE(image.initWithImageData(png.data(), png.size()));

    Bytes hugeTiff = makeTiff(2, 2, Bytes(12, 0), false);
    // The first entry starts at byte 8 + 2 and its value 8 bytes further on. Setting the two low
    // bytes of that little-endian value changes the width from 2 to 65535, while the pixel data
    // stays tiny.
    hugeTiff[8 + 2 + 8] = 0xff, hugeTiff[8 + 2 + 9] = 0xff;  // width 65535
    EXPECT_FALSE(image.initWithImageData(hugeTiff.data(), hugeTiff.size()));
    EXPECT_EQ(log.count("TIFF of 65535 x 2 is too large"), 1);
}

// Every prefix and many corrupted copies of valid pictures: refused, or decoded to exactly the
// size their header declares, never a crash (the sanitizer build checks for overruns and leaks).
TEST_F(ImageTest, TruncatedAndCorruptPicturesNeverCrash) {
    LogCapture log;
    const Bytes png = savedPng(false);
    const Bytes tiff = makeTiff(2, 2, Bytes(12, 7), true);
    // The fixed seed gives the same corrupted copies on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    // Pointers keep each picture's identity, which the comparison with &png below relies on.
    for (const Bytes* source : {&png, &tiff, &kRedBlueJpeg}) {
        Image reference;
        ASSERT_TRUE(reference.initWithImageData(source->data(), source->size()));
        // A corrupted picture may still decode, possibly with another size, so the result is
        // measured against the size readDimensions finds in the same bytes and not against the
        // reference.
        auto check = [&](const Bytes& bytes) {
            Image image;
            if (image.initWithImageData(bytes.data(), bytes.size())) {
                int width = 0, height = 0;
                ASSERT_TRUE(Image::readDimensions(bytes.data(), bytes.size(), width, height));
                EXPECT_EQ(image.getWidth(), width);
                EXPECT_EQ(image.getData().size(), std::size_t(width) * height * 4);
            } else {
                EXPECT_TRUE(image.getData().empty());
            }
        };
        for (std::size_t length = 0; length < source->size(); ++length) {
            Bytes prefix(source->begin(), source->begin() + length);
            check(prefix);
            // The end chunk has no data and takes 12 bytes: length, type and checksum. A cut
            // inside it comes after all the pixel data, so such a prefix may decode or not, and
            // only check() judges it.
            if (source == &png && length < png.size() - 12) {  // cut before the end chunk
                Image image;
                EXPECT_FALSE(image.initWithImageData(prefix.data(), prefix.size())) << length;
            }
        }
        for (int round = 0; round < 300; ++round) {
            Bytes corrupt = *source;
            // The first 8 bytes are left alone, so each copy still begins like its format and gets
            // as far as that decoder.
            for (int flips = 0; flips < 4; ++flips)
                corrupt[8 + random() % (corrupt.size() - 8)] = random() & 0xff;
            check(corrupt);
        }
    }
}

TEST_F(ImageTest, SaveFailuresAreLogged) {
    LogCapture log;
    Image empty;
    // An image that was never loaded has nothing to write. This and the missing directory below
    // each log the same message, which gives the count of 2.
    EXPECT_FALSE(empty.savePNG(dir.file("empty.png"), false));
    Image image;
    ASSERT_TRUE(image.initWithRGBAData(kPixels.data(), 3, 2));
    EXPECT_FALSE(image.savePNG(dir.file("missing/out.png"), true));
    EXPECT_EQ(log.count("Image not saved to"), 2);

    // A file that already exists under the target name is replaced by the new picture.
    ASSERT_TRUE(dir.write("out.png", "old content"));
    EXPECT_TRUE(image.savePNG(dir.file("out.png"), true));
    EXPECT_EQ(pngColourType(readFile(dir.file("out.png"))), 2);
}

TEST_F(ImageTest, SaveDoesNotWriteThroughAPlantedSymlink) {
    ASSERT_TRUE(dir.write("victim", "precious"));
    // The link stands where savePNG puts its temporary file. Opening that name and writing through
    // it would overwrite "victim", so the save has to succeed while "victim" keeps its text.
    ASSERT_EQ(symlink(dir.file("victim").c_str(), dir.file("out.png.tmp").c_str()), 0);
    Image image;
    ASSERT_TRUE(image.initWithRGBAData(kPixels.data(), 3, 2));
    EXPECT_TRUE(image.savePNG(dir.file("out.png"), false));
    EXPECT_EQ(dir.read("victim"), "precious");
    EXPECT_EQ(pngColourType(readFile(dir.file("out.png"))), 6);
}

}  // namespace

namespace {

// The hand-made files that crashed, hung or filled the game: each is refused with one logged line
// naming the file, whether loaded as an image or as a texture.
TEST_F(ImageTest, HostilePicturesAreRefusedWithOneLineEach) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"tall-title.png", "PNG of 16384 x 44000 is too large"},
        {"text-then-end.png", "cannot decode PNG: the file ends inside a chunk"},
        {"size-twice.tif", "malformed TIFF header"},
    };
    for (const auto& c : cases) {
        const std::string path = kHostile + c.file;
        // Made anew for each file, so the counts below belong to this file alone.
        LogCapture log;
        Image image;
        EXPECT_FALSE(image.initWithImageFile(path)) << c.file;
        EXPECT_EQ(petal::Texture2D::createWithFile(path), nullptr) << c.file;
        // One line comes from the image load and one from the texture load, with identical text.
        // The check on the total then rules out any further line, such as one from the decoder
        // library.
        EXPECT_EQ(log.count(path + ": " + c.reason), 2) << c.file;
        EXPECT_EQ(log.lines().size(), 2u) << c.file;
    }
}

// Cut short after any chunk, or repeating a broken chunk, a PNG is refused at once with a single
// line, however the decoder library would have carried on.
TEST_F(ImageTest, PngsCutAfterAChunkFailFastAndQuietly) {
    const struct {
        const char* type;
        Bytes data;
    } chunks[] = {
        {"tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'}},
        {"zTXt", {'C', 0, 0, 0x78, 0x9c, 0x03, 0, 0, 0, 0, 1}},
        {"iTXt", {'C', 0, 0, 0, 0, 0, 'h', 'i'}},
        {"tIME", {0x07, 0xea, 12, 24, 20, 30, 0}},
        {"pHYs", {0, 0, 0x0b, 0x13, 0, 0, 0x0b, 0x13, 1}},
        {"gAMA", {0, 0, 0xb1, 0x8f}},
        {"prVt", {1, 2, 3}},
        {"IDAT", {0x78, 0x9c, 0x62}},
    };
    for (const auto& chunk : chunks) {
        for (int copies : {1, 3}) {
            for (bool badCrc : {false, true}) {
                Bytes png = pngSignatureAndHeader();
                // No end chunk is ever added, so each of these files is cut short even when its
                // checksums are right.
                for (int i = 0; i < copies; ++i)
                    addChunk(png, chunk.type, chunk.data, badCrc);
                LogCapture log;
                Image image;
                EXPECT_FALSE(image.initWithImageData(png.data(), png.size()))
                    << chunk.type << " x" << copies;
                // Three broken copies may not log more than one does: the whole refusal is a
                // single line, whatever the chunk type.
                EXPECT_EQ(log.lines().size(), 1u) << chunk.type << " x" << copies;
            }
        }
    }
    Bytes noisy = pngSignatureAndHeader();  // a warning per chunk, endlessly
    // With a wrong checksum on each of 1000 text chunks, the decode must give up on the number of
    // warnings and report that once.
    for (int i = 0; i < 1000; ++i)
        addChunk(noisy, "tEXt", {'C', 0, 'x'}, true);
    LogCapture log;
    Image image;
    EXPECT_FALSE(image.initWithImageData(noisy.data(), noisy.size()));
    EXPECT_EQ(log.count("too many warnings"), 1);
}

TEST_F(ImageTest, TiffSizeMustBeNamedOnceAsOneShortOrLong) {
    // The width is stored as a LONG and the height as a SHORT, so the one readable case covers
    // both permitted types.
    const TiffEntry width{256, 4, 1, 20000}, height{257, 3, 1, 7};
    const struct {
        std::vector<TiffEntry> entries;
        bool readable;
    } cases[] = {
        {{width, height}, true},
        {{width, height, {256, 3, 1, 1}}, false},      // width twice
        {{width, {257, 4, 1, 20000}, height}, false},  // height twice, the same kind
        {{{256, 4, 2, 20000}, height}, false},         // two values
        {{{256, 2, 1, 20000}, height}, false},         // text
        {{{256, 4, 1, 0}, height}, false},             // zero
        {{width}, false},                              // no height
    };
    for (const auto& c : cases) {
        Bytes tiff = tiffWithEntries(c.entries);
        int w = 0, h = 0;
        // These files hold a directory and no pixels, which is enough here because readDimensions
        // needs only the size entries.
        EXPECT_EQ(Image::readDimensions(tiff.data(), tiff.size(), w, h), c.readable)
            << c.entries.size() << " entries";
        if (c.readable) {
            EXPECT_EQ(w, 20000);
            EXPECT_EQ(h, 7);
        }
    }
}

// libtiff would print a warning for each unknown tag: a picture's decode writes no line of its own.
TEST_F(ImageTest, TiffWarningsStayOutOfTheLog) {
    std::vector<TiffEntry> entries = {{256, 4, 1, 2}, {257, 4, 1, 2}, {258, 3, 1, 8},
                                      {259, 3, 1, 1}, {262, 3, 1, 1}, {273, 4, 1, 0},
                                      {277, 3, 1, 1}, {278, 4, 1, 2}, {279, 4, 1, 4}};
    // TIFF wants entries in ascending tag order; these 50 come after the highest tag above, 279,
    // and keep to it.
    for (std::uint16_t tag = 40000; tag < 40050; ++tag)
        entries.push_back({tag, 3, 1, 1});
    Bytes tiff = tiffWithEntries(entries);
    // The file's length depends on the number of entries and not on their values, so a first build
    // tells where the pixels will start: 8 + 2 + 59 × 12 + 4 = 722. Index 5 is the strip offset,
    // tag 273, and the second build carries the right value.
    entries[5].value = static_cast<std::uint32_t>(tiff.size());  // the four grey pixels follow
    tiff = tiffWithEntries(entries);
    tiff.insert(tiff.end(), {10, 20, 30, 40});
    testing::internal::CaptureStderr();
    Image image;
    const bool decoded = image.initWithImageData(tiff.data(), tiff.size());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(decoded);
    EXPECT_EQ(printed, "");
}

// Limits a caller raises past the caps are held at the caps, so sizes never outgrow the size_t
// arithmetic of decoding and drawing.
TEST_F(ImageTest, RaisedLimitsStopAtTheCaps) {
    // Each limit is set to the largest value of its type, so whatever is still refused is refused
    // by the caps.
    Image::Limits open;
    open.maxBytes = SIZE_MAX;
    open.maxWidth = open.maxHeight = INT32_MAX;
    open.maxPixels = UINT64_MAX;
    LogCapture log;
    Image image;
    // The third size has shorter sides than the first two but 67,117,056 pixels. The last has the
    // greatest width PNG permits, so it has to be reported as too large and not as malformed.
    for (auto [w, h] : {std::pair{16385u, 1u}, {1u, 16385u}, {8193u, 8192u}, {0x7fffffffu, 2u}}) {
        Bytes header = pngWithHeader(w, h);
        EXPECT_FALSE(image.initWithImageData(header.data(), header.size(), open)) << w << "x" << h;
    }
    EXPECT_EQ(log.count("too large"), 4);
    // A single pixel backs both calls, so the size must be refused before the buffer is read;
    // copying kCapSide + 1 pixels would run far past its end.
    const std::uint8_t pixel[4] = {};
    EXPECT_FALSE(image.initWithRGBAData(pixel, Image::Limits::kCapSide + 1, 1));
    EXPECT_FALSE(image.initWithRGBAData(pixel, 1, Image::Limits::kCapSide + 1));
}

// Only regular files are read: a pipe named as a picture would block the game for good.
TEST_F(ImageTest, FilesOtherThanRegularOnesAreRefusedWithoutWaiting) {
    // Opening a pipe for reading normally waits for a writer, and none comes here: if the check on
    // the file type were lost, this test would hang and not fail.
    ASSERT_EQ(mkfifo(dir.file("pipe.png").c_str(), 0600), 0);
    LogCapture log;
    Image image;
    EXPECT_FALSE(image.initWithImageFile(dir.file("pipe.png")));
    EXPECT_FALSE(image.initWithImageFile(dir.path()));
    EXPECT_EQ(log.count("not a regular file"), 2);
    // The count stays at the two lines from the pipe and the directory, so a missing file returns
    // false without logging.
    EXPECT_FALSE(image.initWithImageFile(dir.file("absent.png")));
    EXPECT_EQ(log.lines().size(), 2u) << "a missing file is the caller's to report";
}

}  // namespace

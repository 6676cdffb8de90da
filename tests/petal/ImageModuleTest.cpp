#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <string>
#include <vector>

#include "petal/Image.h"

using petal::Image;

namespace {

const std::string kPictures = std::string(VELORA_SOURCE_DIR) + "/tests/fuzz/corpus/image/";

int noteIfLoaded(dl_phdr_info* info, size_t, void* data) {
    auto& found = *static_cast<std::pair<const char*, bool>*>(data);
    const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
    const std::string name = path.substr(path.rfind('/') + 1);
    found.second = found.second || name.rfind(found.first, 0) == 0;
    return 0;
}

// Whether a library whose file name starts with `prefix` is mapped into this process.
bool isLoaded(const char* prefix) {
    std::pair<const char*, bool> found{prefix, false};
    dl_iterate_phdr(noteIfLoaded, &found);
    return found.second;
}

const char* const kDecoderLibraries[] = {"libpetal-sdl-image.so", "libSDL2_image", "libtiff",
                                         "libjpeg"};

// The JPEG and TIFF decoders come in a module that only such a picture loads: a program that
// writes and reads PNGs alone never maps SDL_image, libtiff or libjpeg. This test is the only one
// of its program, so nothing before it has decoded a picture.
TEST(ImageModuleTest, OnlyAJpegOrTiffLoadsTheDecoderModule) {
    for (const char* library : kDecoderLibraries)
        ASSERT_FALSE(isLoaded(library)) << library << " is bound at start";

    const std::vector<std::uint8_t> rgba(4 * 3 * 4, 200);
    Image source;
    ASSERT_TRUE(source.initWithRGBAData(rgba.data(), 4, 3));
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(source.encodePNG(false, png));
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(decoded.getData(), rgba);
    for (const char* library : kDecoderLibraries)
        EXPECT_FALSE(isLoaded(library)) << library << " is loaded by a PNG";

    Image jpeg;
    ASSERT_TRUE(jpeg.initWithImageFile(kPictures + "red-blue.jpg"));
    EXPECT_EQ(jpeg.getFormat(), Image::Format::JPEG);
    EXPECT_EQ(jpeg.getWidth(), 8);
    EXPECT_EQ(jpeg.getHeight(), 4);
    EXPECT_TRUE(isLoaded("libpetal-sdl-image.so"));
    EXPECT_TRUE(isLoaded("libSDL2_image"));

    Image tiff;
    ASSERT_TRUE(tiff.initWithImageFile(kPictures + "rgb-le.tif"));
    EXPECT_EQ(tiff.getFormat(), Image::Format::TIFF);
    EXPECT_EQ(tiff.getData(), (std::vector<std::uint8_t>{0, 1, 2, 255, 3, 4, 5, 255, 6, 7, 8, 255,
                                                         9, 10, 11, 255}));
}

}  // namespace

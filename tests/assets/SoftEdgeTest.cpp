// Every packaged picture keeps its soft edges clean when the renderer scales it with smooth
// sampling: that mixes each edge pixel with its fully transparent neighbours, colour and alpha
// apart, so a transparent pixel beside a visible one must carry a colour no darker than the
// visible ones round it (a black one draws a thin grey outline round the shape).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PackagedPicture.h"

namespace {

int brightness(const std::uint8_t* pixel) {
    return 2 * pixel[0] + 5 * pixel[1] + pixel[2];  // green counts most, as the eye sees it
}

struct Fringe {
    int pixels = 0;  // transparent pixels darker than every visible neighbour
    int x = 0, y = 0;
};

Fringe darkFringe(const petal::test::PackagedPicture& picture) {
    constexpr int kRounding = 8;  // a level or two per channel
    Fringe fringe;
    auto at = [&](int x, int y) {
        return &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = at(x, y);
            if (pixel[3] != 0) {
                continue;
            }
            int darkest = -1;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height ||
                        at(nx, ny)[3] == 0) {
                        continue;
                    }
                    const int shade = brightness(at(nx, ny));
                    darkest = darkest < 0 ? shade : std::min(darkest, shade);
                }
            }
            if (darkest >= 0 && brightness(pixel) + kRounding < darkest && fringe.pixels++ == 0) {
                fringe.x = x;
                fringe.y = y;
            }
        }
    }
    return fringe;
}

TEST(SoftEdgeTest, NoTransparentPixelBesideAVisibleOneIsDarkerThanIt) {
    const std::filesystem::path images = VELORA_IMAGES_DIR;
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(images)) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        const std::string path = std::filesystem::relative(entry.path(), images).generic_string();
        const petal::test::PackagedPicture picture = petal::test::readPackagedPicture(path);
        ASSERT_GT(picture.width, 0) << path << " does not decode";
        ++pictures;
        const Fringe fringe = darkFringe(picture);
        EXPECT_EQ(fringe.pixels, 0) << path << " has a dark fringe, first at (" << fringe.x << ", "
                                    << fringe.y << ") from the top left";
    }
    EXPECT_GT(pictures, 0) << "no pictures under " << images;
}

}  // namespace

// The taller picture of each background continues its room up and down for windows narrower
// than 3:4: 768 x 1792 (the 9:21 shape), opaque, its middle 768 x 1024 the background itself (to
// one level of rounding: the renderer's filters land a level apart at another offset), and no
// seam where the two meet. In the rooms the girl stands in, she stands behind a piece of
// furniture there instead of ending in a straight line over the floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "PackagedPicture.h"

namespace {

constexpr int kExtra = 384;

struct Picture : petal::test::PackagedPicture {
    const std::uint8_t* at(int x, int yFromTop) const { return &rgba[(yFromTop * width + x) * 4]; }
};

Picture load(const std::string& path) {
    Picture picture;
    static_cast<petal::test::PackagedPicture&>(picture) = petal::test::readPackagedPicture(path);
    return picture;
}

// Mean difference of colour between two rows of a picture, over every pixel and channel.
double rowStep(const Picture& picture, int upper, int lower) {
    double sum = 0;
    for (int x = 0; x < picture.width; ++x) {
        for (int c = 0; c < 3; ++c)
            sum += std::abs(picture.at(x, upper)[c] - picture.at(x, lower)[c]);
    }
    return sum / (3.0 * picture.width);
}

// The largest step between neighbouring rows near an edge, the edge's own left out: the
// picture's own texture there (tiles, stripes) that a seam must not exceed.
double stepsNear(const Picture& picture, int edge) {
    double largest = 0;
    for (int y = edge - 12; y < edge + 12; ++y) {
        if (y != edge - 1)
            largest = std::max(largest, rowStep(picture, y, y + 1));
    }
    return largest;
}

TEST(TallBackgroundTest, EachContinuesItsBackgroundWithoutASeam) {
    const char* const backgrounds[] = {"0_MainMenuScene/background",
                                       "1_ModeSelectionScene/background_mode",
                                       "2_FacialMode/background_Facial",
                                       "Common/background_gameplay",
                                       "5_Endscreen/bg",
                                       "CrossPromoX/splash-kiwoapps-portrait",
                                       "CrossPromoX/splash-lumzo-portrait",
                                       "CrossPromoX/cpx_scene_kiwo_portrait",
                                       "CrossPromoX/cpx_scene_lumzo_portrait"};
    for (const std::string stem : backgrounds) {
        SCOPED_TRACE(stem);
        const Picture middle = load(stem + ".png");
        const Picture tall = load(stem + "_tall.png");
        ASSERT_EQ(middle.width, 768);
        ASSERT_EQ(middle.height, 1024);
        ASSERT_EQ(tall.width, 768);
        ASSERT_EQ(tall.height, 1024 + 2 * kExtra);

        std::size_t different = 0, transparent = 0;
        for (int y = 0; y < tall.height; ++y) {
            for (int x = 0; x < tall.width; ++x) {
                transparent += tall.at(x, y)[3] != 255;
                if (y < kExtra || y >= kExtra + 1024)
                    continue;
                for (int c = 0; c < 4; ++c)
                    different += std::abs(tall.at(x, y)[c] - middle.at(x, y - kExtra)[c]) > 1;
            }
        }
        EXPECT_EQ(different, 0u) << "pixels of the middle that are not the background's";
        EXPECT_EQ(transparent, 0u);

        for (const int edge : {kExtra, kExtra + 1024}) {
            const double step = rowStep(tall, edge - 1, edge);
            EXPECT_LE(step, std::max(4.0, 1.5 * stepsNear(tall, edge)))
                << "a seam at row " << edge << " of the tall picture";
        }
    }
}

// The girl's body picture ends cut straight across a few pixels above the background's bottom
// edge (the character layer at 0.2 of the background's height, the body centred 0.22 of its own
// height above that). Under a tall window's room the cut must lie on the top outline of
// something in front of her, reaching across the whole room: in every column the outline's
// plum shows within the first rows below her.
TEST(TallBackgroundTest, TheGirlStandsBehindFurnitureWhereHerBodyEnds) {
    const Picture body = load("Character/character.png");
    ASSERT_GT(body.height, 0);
    const double bottomAboveEdge = 0.2 * 1024 + 0.22 * body.height - 0.5 * body.height;
    const int cutRow = kExtra + 1024 - static_cast<int>(std::floor(bottomAboveEdge));
    const std::uint8_t plum[3] = {0x6B, 0x3E, 0x4A};
    const auto isPlum = [&](const std::uint8_t* pixel) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(pixel[c] - plum[c]) > 24)
                return false;
        }
        return true;
    };
    for (const std::string stem :
         {"2_FacialMode/background_Facial", "Common/background_gameplay", "5_Endscreen/bg"}) {
        SCOPED_TRACE(stem);
        const Picture tall = load(stem + "_tall.png");
        ASSERT_EQ(tall.height, 1024 + 2 * kExtra);
        int open = 0;
        for (int x = 0; x < tall.width; ++x) {
            bool outlined = false;
            for (int y = cutRow; y < cutRow + 5 && !outlined; ++y)
                outlined = isPlum(tall.at(x, y));
            open += !outlined;
        }
        EXPECT_EQ(open, 0) << "columns where the room under her cut shows no outline";
    }
}

}  // namespace

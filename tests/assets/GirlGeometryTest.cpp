// The girl's pictures fit together the way the scenes place them: the body has the height the
// facial props were laid out for, every layer lands on the feature it belongs to, the props of
// the facial scenes fall on her face and head, and every choice of a wardrobe kind swaps a
// picture of the same canvas.
//
// Positions follow the scenes on a 768 × 1024 background (y measured upwards): the character
// layer at (0.5 W, 0.2 H), the body at (0, 0.22 × its height) in the layer, cosmetics at
// fractions of the body's size, towel and closed eyes at fractions of the layer's size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PackagedPicture.h"

namespace {

constexpr double kW = 768;
constexpr double kH = 1024;
constexpr double kLayerX = 0.5 * kW;
constexpr double kLayerY = 0.2 * kH;

struct Picture : petal::test::PackagedPicture {
    double centreX = 0;  // where its centre lies on the background
    double centreY = 0;

    // The pixel under background point (x, y); transparent outside the picture.
    const std::uint8_t* pixelAt(double x, double y) const {
        static const std::uint8_t kClear[4] = {0, 0, 0, 0};
        const int px = static_cast<int>(x - (centreX - width / 2.0));
        const int py = static_cast<int>((centreY + height / 2.0) - y);
        if (px < 0 || py < 0 || px >= width || py >= height) {
            return kClear;
        }
        return &rgba[(static_cast<std::size_t>(py) * width + px) * 4];
    }
    int alphaAt(double x, double y) const { return pixelAt(x, y)[3]; }
    // Background x and y of the pixel at column px, row py (from the top).
    double backgroundX(int px) const { return centreX - width / 2.0 + px + 0.5; }
    double backgroundY(int py) const { return centreY + height / 2.0 - py - 0.5; }
};

Picture load(const std::string& path) {
    Picture picture;
    static_cast<petal::test::PackagedPicture&>(picture) = petal::test::readPackagedPicture(path);
    EXPECT_GT(picture.width, 0) << path << " is missing or does not decode";
    return picture;
}

Picture body() {
    Picture picture = load("Character/character.png");
    picture.centreX = kLayerX;
    picture.centreY = kLayerY + 0.22 * picture.height;
    return picture;
}

// A child of the body at (fx w, fy h) of the body's size.
Picture onBody(const std::string& path, double fx, double fy) {
    static const Picture kBody = body();
    Picture picture = load(path);
    picture.centreX = kBody.centreX - kBody.width / 2.0 + fx * kBody.width;
    picture.centreY = kBody.centreY - kBody.height / 2.0 + fy * kBody.height;
    return picture;
}

// A child of the window-sized character layer at fractions of its size.
Picture onLayer(const std::string& path, double fx, double fy) {
    Picture picture = load(path);
    picture.centreX = kLayerX + fx * kW;
    picture.centreY = kLayerY + fy * kH;
    return picture;
}

Picture onBackground(const std::string& path, double fx, double fy) {
    Picture picture = load(path);
    picture.centreX = fx * kW;
    picture.centreY = fy * kH;
    return picture;
}

struct Point {
    double x;
    double y;
};

// Where the facial scenes put the blemishes, and the eye centres under the cucumber slices.
const Point kForeheadPimple{0.5 * kW, 0.6 * kH};
const Point kCheekPimples[] = {{0.35 * kW, 0.35 * kH}, {0.65 * kW, 0.35 * kH}};
const Point kChinPimple{0.5 * kW, 0.22 * kH};
const Point kEyeCentres[] = {{0.38 * kW, 0.435 * kH}, {0.635 * kW, 0.435 * kH}};

bool isSkin(const std::uint8_t* p) {
    return p[3] == 255 && p[0] > 200 && p[1] > 150 && p[2] > 120 && p[0] > p[1] && p[1] > p[2];
}

std::string at(const Point& point) {
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " +
           std::to_string(static_cast<int>(point.y)) + ")";
}

TEST(GirlGeometryTest, BodyHasTheHeightTheFacialPropsWereLaidOutFor) {
    const Picture girl = body();
    EXPECT_NEAR(girl.height, 708, 3);
    EXPECT_NEAR(girl.width, 560, 10);
    EXPECT_NEAR(girl.centreY - girl.height / 2.0, 7, 3);
    EXPECT_NEAR(girl.centreY + girl.height / 2.0, 715, 3);
}

TEST(GirlGeometryTest, BlemishesLieOnBareSkinOfTheFace) {
    const Picture girl = body();
    std::vector<Point> spots = {kForeheadPimple, kChinPimple};
    spots.insert(spots.end(), std::begin(kCheekPimples), std::end(kCheekPimples));
    for (const Point& spot : spots) {
        EXPECT_TRUE(isSkin(girl.pixelAt(spot.x, spot.y)))
            << "no skin under the pimple at " << at(spot);
    }
}

TEST(GirlGeometryTest, EyesLookOutFromUnderTheCucumberSlices) {
    const Picture eyes = onBody("Character/eyes_default.png", 0.505, 0.62);
    for (const Point& centre : kEyeCentres) {
        const std::uint8_t* pupil = eyes.pixelAt(centre.x, centre.y);
        EXPECT_EQ(pupil[3], 255) << "no eye at " << at(centre);
        EXPECT_LT(pupil[0] + pupil[1] + pupil[2], 300) << "no dark pupil at " << at(centre);
    }
    EXPECT_EQ(eyes.alphaAt(0.5 * kW, 0.435 * kH), 0) << "the eyes run together";
}

TEST(GirlGeometryTest, EachCosmeticLandsOnItsFeature) {
    struct Case {
        const char* path;
        double fx, fy;             // place on the body
        std::vector<Point> on;     // must be coloured here
        std::vector<Point> clear;  // and leave these free
    };
    const Case cases[] = {
        {"Character/lipstick_1.png", 0.51, 0.4, {{386, 292}}, {{386, 340}, {300, 290}}},
        {"Character/blush_1.png", 0.5, 0.45, {{270, 325}, {500, 325}}, {{386, 325}}},
        {"Character/eyeshade_1.png",
         0.5,
         0.647,
         {{292, 505}, {488, 505}},
         {{390, 500}, {386, 420}}},
    };
    for (const Case& c : cases) {
        const Picture picture = onBody(c.path, c.fx, c.fy);
        for (const Point& point : c.on) {
            EXPECT_GT(picture.alphaAt(point.x, point.y), 100) << c.path << " misses " << at(point);
        }
        for (const Point& point : c.clear) {
            EXPECT_EQ(picture.alphaAt(point.x, point.y), 0) << c.path << " covers " << at(point);
        }
    }
}

std::vector<std::string> kindPictures(const std::string& format, const std::string& prefix,
                                      const std::vector<int>& numbers) {
    std::vector<std::string> paths;
    for (int number : numbers) {
        std::string path = format;
        path.replace(path.find("%s"), 2, prefix + std::to_string(number));
        paths.push_back(path);
    }
    return paths;
}

const std::vector<int> kOneToTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<int> kHairNumbers = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11};

std::vector<std::string> hairPictures() {
    std::vector<std::string> paths = {"Character/hair_default.png"};
    for (const std::string& path :
         kindPictures("4_DressupMode/Dressup/Hair/%s.png", "hair_", kHairNumbers)) {
        paths.push_back(path);
    }
    return paths;
}

TEST(GirlGeometryTest, EveryPictureOfAKindSharesTheCanvasOfItsDefaultLayer) {
    struct Kind {
        const char* defaultPath;
        const char* format;
        const char* prefix;
        std::vector<int> numbers;
    };
    const Kind kinds[] = {
        {"Character/hair_default.png", "4_DressupMode/Dressup/Hair/%s.png", "hair_", kHairNumbers},
        {"Character/crown_1.png", "4_DressupMode/Dressup/Crown/%s.png", "crown_", kOneToTen},
        {"Character/neclace_1.png", "4_DressupMode/Dressup/Neclace/%s.png", "neclace_", kOneToTen},
        {"Character/eyeshade_1.png", "3_MakeupMode/Makeup/Eyeshades/%s.png", "eyeshade_",
         kOneToTen},
        {"Character/blush_1.png", "3_MakeupMode/Makeup/Blushon/%s.png", "blush_", kOneToTen},
        {"Character/lipstick_1.png", "3_MakeupMode/Makeup/Lipstick/%s.png", "lipstick_", kOneToTen},
    };
    for (const Kind& kind : kinds) {
        const Picture reference = load(kind.defaultPath);
        for (const std::string& path : kindPictures(kind.format, kind.prefix, kind.numbers)) {
            const Picture picture = load(path);
            EXPECT_EQ(picture.width, reference.width) << path << " vs " << kind.defaultPath;
            EXPECT_EQ(picture.height, reference.height) << path << " vs " << kind.defaultPath;
        }
    }
}

std::vector<std::string> eyeshadePictures() {
    return kindPictures("3_MakeupMode/Makeup/Eyeshades/%s.png", "eyeshade_", kOneToTen);
}

// Each eye shade must show as a band of colour above the eyes, which lie over it.
TEST(GirlGeometryTest, EveryEyeShadeShowsAroundTheEyesThatCoverIt) {
    const Picture eyes = onBody("Character/eyes_default.png", 0.505, 0.62);
    std::vector<std::string> paths = {"Character/eyeshade_1.png"};
    for (const std::string& path : eyeshadePictures()) {
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        const Picture shade = onBody(path, 0.5, 0.647);
        int shownLeft = 0, shownRight = 0;
        for (int py = 0; py < shade.height; ++py) {
            for (int px = 0; px < shade.width; ++px) {
                const double x = shade.backgroundX(px), y = shade.backgroundY(py);
                if (shade.rgba[(static_cast<std::size_t>(py) * shade.width + px) * 4 + 3] > 100 &&
                    eyes.alphaAt(x, y) == 0) {
                    ++(x < kW / 2 ? shownLeft : shownRight);
                }
            }
        }
        // a lid band about 20 pixels deep over an eye 120 wide, and its flick at the corner
        EXPECT_GT(shownLeft, 2500) << path << " barely shows over the left eye";
        EXPECT_GT(shownRight, 2500) << path << " barely shows over the right eye";
    }
}

// The eyes' centres on the background and the height of their lash line above them.
constexpr Point kEyeBackgroundCentres[] = {{292, 445}, {488, 445}};
constexpr double kLashLineAbove = 52;

// An eye shade is a soft wash: about two thirds strong at the lash line, fading upwards to
// nothing under the brow, not a flat opaque sticker. A column 25 pixels out from each eye's
// centre keeps clear of the glitter and the stars some shades carry.
TEST(GirlGeometryTest, EveryEyeShadeIsAWashFadingUpFromTheLashLine) {
    for (const std::string& path : eyeshadePictures()) {
        const Picture shade = onBody(path, 0.5, 0.647);
        for (const Point& eye : kEyeBackgroundCentres) {
            const double x = eye.x + (eye.x < kW / 2 ? -25 : 25);
            const int atLashLine = shade.alphaAt(x, eye.y + kLashLineAbove);
            EXPECT_GE(atLashLine, 0.6 * 255) << path << " is too faint at the lash line";
            EXPECT_LE(atLashLine, 0.7 * 255) << path << " is opaque at the lash line";
            int below = atLashLine;
            // up to the brow, which the shade's picture draws too
            for (double y = eye.y + kLashLineAbove + 2; y <= eye.y + 76; y += 2) {
                const int alpha = shade.alphaAt(x, y);
                EXPECT_LE(alpha, below + 2)
                    << path << " grows stronger " << y - eye.y << " above the eye's centre";
                below = alpha;
            }
            EXPECT_LT(shade.alphaAt(x, eye.y + 76), 0.4 * atLashLine)
                << path << " does not fade out under the brow";
        }
    }
}

// Shut, her lids carry the shade's wash as strongly as the open lid shows it at the lash line:
// between the lid's fold and the cut round the open eye, the shaded blink differs from the plain
// one by the shade's colour (as the open shade shows it there) at two thirds, not opaque.
TEST(GirlGeometryTest, ShutLidsCarryTheShadeAsTheSameWash) {
    const Picture plain = onBody("Character/eyes_blink.png", 0.505, 0.62);
    for (const std::string& path : eyeshadePictures()) {
        const Picture shade = onBody(path, 0.5, 0.647);
        const std::string blinkPath = path.substr(0, path.size() - 4) + "_blink.png";
        const Picture blink = onBody(blinkPath, 0.505, 0.62);
        for (const Point& eye : kEyeBackgroundCentres) {
            const double x = eye.x + (eye.x < kW / 2 ? -25 : 25), y = eye.y + 38;
            const std::uint8_t* bare = plain.pixelAt(x, y);
            const std::uint8_t* washed = blink.pixelAt(x, y);
            const std::uint8_t* colour = shade.pixelAt(x, eye.y + kLashLineAbove);
            ASSERT_EQ(bare[3], 255) << "the plain blink does not cover " << at({x, y});
            int channel = 0;
            for (int c = 1; c < 3; ++c) {
                if (std::abs(colour[c] - bare[c]) > std::abs(colour[channel] - bare[channel])) {
                    channel = c;
                }
            }
            ASSERT_GT(std::abs(colour[channel] - bare[channel]), 30) << path;
            const double strength = static_cast<double>(washed[channel] - bare[channel]) /
                                    (colour[channel] - bare[channel]);
            EXPECT_GE(strength, 0.58) << blinkPath << " at " << at({x, y});
            EXPECT_LE(strength, 0.72) << blinkPath << " at " << at({x, y});
        }
    }
}

// Mean colour of a picture's drawn pixels in CIE L*a*b* (D65), weighted by their alpha.
struct Lab {
    double l, a, b;
};

Lab meanColour(const Picture& picture) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        const double alpha = picture.rgba[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c) {
            const double v = picture.rgba[i + c] / 255.0;
            sum[c] += alpha * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        weight += alpha;
    }
    const double r = sum[0] / weight, g = sum[1] / weight, b = sum[2] / weight;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

// The ten items of a make-up kind are ten different colours a child tells apart on the face,
// not near-shades of one another.
TEST(GirlGeometryTest, TheTenItemsOfEachMakeupKindAreDistinctColours) {
    struct Kind {
        const char* format;
        const char* prefix;
        double minimumDifference;  // CIE76 distance between any two items' mean colours
    };
    const Kind kinds[] = {
        {"3_MakeupMode/Makeup/Lipstick/%s.png", "lipstick_", 20},
        {"3_MakeupMode/Makeup/Eyeshades/%s.png", "eyeshade_", 20},
        {"3_MakeupMode/Makeup/Blushon/%s.png", "blush_", 15},
    };
    for (const Kind& kind : kinds) {
        const std::vector<std::string> paths = kindPictures(kind.format, kind.prefix, kOneToTen);
        std::vector<Lab> colours;
        for (const std::string& path : paths) {
            colours.push_back(meanColour(load(path)));
        }
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (std::size_t j = i + 1; j < colours.size(); ++j) {
                const double difference =
                    std::hypot(colours[i].l - colours[j].l, colours[i].a - colours[j].a,
                               colours[i].b - colours[j].b);
                EXPECT_GE(difference, kind.minimumDifference)
                    << paths[i] << " and " << paths[j] << " look alike";
            }
        }
    }
}

TEST(GirlGeometryTest, EveryHairStyleFramesTheFaceAndHidesTheBaseHair) {
    // Points of the body's tied-back base hair: the crown of the head and both temples.
    const Point baseHair[] = {{386, 690}, {300, 680}, {472, 680}, {188, 560},
                              {584, 560}, {186, 520}, {586, 520}};
    const Picture girl = body();
    for (const Point& point : baseHair) {
        const std::uint8_t* p = girl.pixelAt(point.x, point.y);
        ASSERT_EQ(p[3], 255) << "no base hair at " << at(point);
        ASSERT_FALSE(isSkin(p)) << "skin instead of base hair at " << at(point);
    }
    for (const std::string& path : hairPictures()) {
        const Picture hair = onBody(path, 0.52, 0.67);
        for (const Point& point : baseHair) {
            EXPECT_EQ(hair.alphaAt(point.x, point.y), 255)
                << path << " shows the base hair at " << at(point);
        }
        int covered = 0;
        for (int y = 215; y <= 610; ++y) {
            for (int x = 215; x <= 555; ++x) {
                covered += hair.alphaAt(x + 0.5, y + 0.5) > 0;
            }
        }
        EXPECT_EQ(covered, 0) << path << " covers " << covered << " pixels of the face";
    }
}

TEST(GirlGeometryTest, EveryNecklaceHangsBelowTheChinInTheLowerHalfOfItsCanvas) {
    std::vector<std::string> paths = {"Character/neclace_1.png"};
    for (const std::string& path :
         kindPictures("4_DressupMode/Dressup/Neclace/%s.png", "neclace_", kOneToTen)) {
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        const Picture necklace = onBody(path, 0.5, 0.28);
        double highest = -1;
        for (int py = 0; py < necklace.height && highest < 0; ++py) {
            for (int px = 0; px < necklace.width; ++px) {
                if (necklace.rgba[(static_cast<std::size_t>(py) * necklace.width + px) * 4 + 3]) {
                    highest = necklace.backgroundY(py);
                    EXPECT_GE(py, necklace.height / 2) << path << " reaches into its upper half";
                    break;
                }
            }
        }
        EXPECT_GT(highest, 0) << path << " is empty";
        EXPECT_LT(highest, 200) << path << " reaches up over the chin";
    }
}

TEST(GirlGeometryTest, EveryCrownHasTheRectangleOfTheDefaultCrownAndSitsOnTheHead) {
    const Picture reference = load("Character/crown_1.png");
    std::vector<std::string> paths = {"Character/crown_1.png"};
    for (const std::string& path :
         kindPictures("4_DressupMode/Dressup/Crown/%s.png", "crown_", kOneToTen)) {
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        Picture crown = load(path);
        EXPECT_EQ(crown.width, reference.width) << path;
        EXPECT_EQ(crown.height, reference.height) << path;
        crown.centreX = 0.485 * kW;
        crown.centreY = 0.7 * kH;
        double lowest = kH;
        for (int py = 0; py < crown.height; ++py) {
            for (int px = 0; px < crown.width; ++px) {
                if (crown.rgba[(static_cast<std::size_t>(py) * crown.width + px) * 4 + 3] > 128) {
                    lowest = std::min(lowest, crown.backgroundY(py));
                }
            }
        }
        EXPECT_GT(lowest, 615) << path << " slips down over the forehead";
        EXPECT_LT(lowest, 708) << path << " floats above the head";
    }
}

// The end scene's frame, settled at 1.05 around (0.5 W, H / 2.27), and the camera button on it
// at (0.86 W, 0.075 H) of the frame's coordinates.
constexpr double kCameraX = 0.86;
constexpr double kCameraY = 0.075;

struct EndFrame {
    static constexpr double kScale = 1.05;
    double left = 0;  // the frame's top-left corner in the background
    double top = 0;
    double cameraX = 0;  // the camera's centre
    double cameraY = 0;
};

EndFrame placeEndFrame(const Picture& frame) {
    EndFrame placed;
    placed.left = 0.5 * kW - EndFrame::kScale * frame.width / 2;
    placed.top = kH / 2.27 + EndFrame::kScale * frame.height / 2;
    placed.cameraX = placed.left + EndFrame::kScale * kCameraX * kW;
    placed.cameraY = placed.top - EndFrame::kScale * (frame.height - kCameraY * kH);
    return placed;
}

// The camera, at rest and at either end of its ±15° wobble, covers no drawn pixel of her body
// where the frame shows it (her shoulders in the opening's lower corners): it sits on the frame's
// corner beside her shoulder.
TEST(GirlGeometryTest, TheEndScenesCameraKeepsClearOfHerShoulder) {
    const Picture frame = load("5_Endscreen/frame.png");
    const Picture camera = load("5_Endscreen/camera.png");
    const Picture girl = body();
    constexpr double kScale = EndFrame::kScale;
    const EndFrame at = placeEndFrame(frame);
    auto frameAlpha = [&](double x, double y) {
        const int px = static_cast<int>((x - at.left) / kScale);
        const int py = static_cast<int>((at.top - y) / kScale);
        if (px < 0 || py < 0 || px >= frame.width || py >= frame.height)
            return 0;
        return static_cast<int>(
            frame.rgba[(static_cast<std::size_t>(py) * frame.width + px) * 4 + 3]);
    };
    for (const double degrees : {0.0, -15.0, 15.0}) {
        // clockwise by `degrees` in a y-up frame, as the engine turns a node
        const double radians = -degrees * 3.14159265358979 / 180;
        const double cosine = std::cos(radians), sine = std::sin(radians);
        int overlap = 0;
        for (int py = 0; py < camera.height; ++py) {
            for (int px = 0; px < camera.width; ++px) {
                if (camera.rgba[(static_cast<std::size_t>(py) * camera.width + px) * 4 + 3] <= 16)
                    continue;
                const double dx = kScale * (px + 0.5 - camera.width / 2.0);
                const double dy = kScale * (camera.height / 2.0 - py - 0.5);
                const double x = at.cameraX + cosine * dx - sine * dy;
                const double y = at.cameraY + sine * dx + cosine * dy;
                overlap += girl.alphaAt(x, y) > 16 && frameAlpha(x, y) < 200;
            }
        }
        EXPECT_EQ(overlap, 0) << "camera pixels over her shoulder, turned " << degrees << "°";
    }
}

// The end scene's frame, settled at 1.05 around (0.5 W, H / 2.27), and the camera button on it
// show the whole girl from the top of the crown to her shoulders: every hair style, every
// necklace and every crown at the place it is put, and her head and neck.
TEST(GirlGeometryTest, ThePhotographsFrameShowsEveryHairNecklaceAndCrownWhole) {
    Picture frame = load("5_Endscreen/frame.png");
    const Picture camera = load("5_Endscreen/camera.png");
    constexpr double kScale = EndFrame::kScale;
    const EndFrame at = placeEndFrame(frame);
    auto hidden = [&](double x, double y) {
        const int px = static_cast<int>((x - at.left) / kScale);
        const int py = static_cast<int>((at.top - y) / kScale);
        const bool underFrame =
            px < 0 || py < 0 || px >= frame.width || py >= frame.height ||
            frame.rgba[(static_cast<std::size_t>(py) * frame.width + px) * 4 + 3];
        const bool underCamera = std::abs(x - at.cameraX) <= kScale * camera.width / 2 &&
                                 std::abs(y - at.cameraY) <= kScale * camera.height / 2;
        return underFrame || underCamera;
    };
    // her shoulders begin where the neck widens, about 50 above the body's lower edge of 7
    constexpr double kShoulders = 175;
    std::vector<std::pair<std::string, Picture>> shown = {{"Character/character.png", body()}};
    for (const std::string& path : hairPictures()) {
        shown.emplace_back(path, onBody(path, 0.52, 0.67));
    }
    for (const std::string& path :
         kindPictures("4_DressupMode/Dressup/Neclace/%s.png", "neclace_", kOneToTen)) {
        shown.emplace_back(path, onBody(path, 0.5, 0.28));
    }
    for (const std::string& path :
         kindPictures("4_DressupMode/Dressup/Crown/%s.png", "crown_", kOneToTen)) {
        shown.emplace_back(path, onBackground(path, 0.485, 0.7));
    }
    for (const auto& [path, picture] : shown) {
        const double lowest = path == shown.front().first ? kShoulders : 0;
        int cut = 0;
        for (int py = 0; py < picture.height; py += 2) {
            for (int px = 0; px < picture.width; px += 2) {
                const double x = picture.backgroundX(px), y = picture.backgroundY(py);
                cut += picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * 4 + 3] >
                           16 &&
                       y >= lowest && hidden(x, y);
            }
        }
        EXPECT_EQ(cut, 0) << "the frame hides part of " << path;
    }
}

TEST(GirlGeometryTest, TowelWrapsTheHeadAndLeavesTheForeheadPimpleFree) {
    const Picture towel = onLayer("2_FacialMode/1_SoapScene/towel.png", 0.015, 0.45);
    EXPECT_EQ(towel.alphaAt(386, 700), 255);
    EXPECT_EQ(towel.alphaAt(250, 660), 255);
    EXPECT_EQ(towel.alphaAt(520, 660), 255);
    for (double dy : {-20.0, 0.0, 20.0}) {
        EXPECT_EQ(towel.alphaAt(kForeheadPimple.x, kForeheadPimple.y + dy), 0)
            << "the towel covers the forehead pimple";
    }
}

// The face mask scene's closed eyes, and her blink bare or in each eye shade's colour, hide every
// pixel of the open eyes, the outer lashes' tips included.
TEST(GirlGeometryTest, ClosedEyesCoverTheOpenEyesCompletely) {
    const Picture open = onBody("Character/eyes_default.png", 0.505, 0.62);
    std::vector<std::pair<std::string, Picture>> closed = {
        {"Close-eyes", onLayer("2_FacialMode/4_MaskScene/Close-eyes.png", 0.01, 0.263)},
        {"eyes_blink", onBody("Character/eyes_blink.png", 0.505, 0.62)}};
    for (const std::string& path :
         kindPictures("3_MakeupMode/Makeup/Eyeshades/%s_blink.png", "eyeshade_", kOneToTen)) {
        closed.emplace_back(path, onBody(path, 0.505, 0.62));
    }
    for (const auto& [name, lids] : closed) {
        int uncovered = 0;
        for (int py = 0; py < open.height; ++py) {
            for (int px = 0; px < open.width; ++px) {
                if (open.rgba[(static_cast<std::size_t>(py) * open.width + px) * 4 + 3] &&
                    lids.alphaAt(open.backgroundX(px), open.backgroundY(py)) < 255) {
                    ++uncovered;
                }
            }
        }
        EXPECT_EQ(uncovered, 0) << "pixels of the open eyes show through " << name;
    }
}

// The closed eyes (the face mask scene's picture and her blink, bare or in each eye shade's
// colour) are cut to the open eyes: nothing of them reaches more than a few pixels past the
// open eyes' outline, and where the bare ones lie over bare face their skin is the face's own,
// so no patch or seam shows round them.
TEST(GirlGeometryTest, ClosedEyesAreCutToTheOpenEyesAndMatchTheSkinRoundThem) {
    const Picture open = onBody("Character/eyes_default.png", 0.505, 0.62);
    const Picture girl = body();
    struct Closed {
        std::string path;
        Picture picture;
        bool overBareSkin;
    };
    std::vector<Closed> closed = {
        {"Close-eyes", onLayer("2_FacialMode/4_MaskScene/Close-eyes.png", 0.01, 0.263), true},
        {"eyes_blink", onBody("Character/eyes_blink.png", 0.505, 0.62), true}};
    for (const std::string& path :
         kindPictures("3_MakeupMode/Makeup/Eyeshades/%s_blink.png", "eyeshade_", kOneToTen)) {
        closed.push_back({path, onBody(path, 0.505, 0.62), false});
    }
    constexpr int kMargin = 8;
    auto nearOpenEyes = [&](double x, double y) {
        for (int dy = -kMargin; dy <= kMargin; dy += 2) {
            for (int dx = -kMargin; dx <= kMargin; dx += 2) {
                if (open.alphaAt(x + dx, y + dy) > 0) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const Closed& c : closed) {
        const Picture& picture = c.picture;
        int outside = 0, ring = 0, unlike = 0;
        for (int py = 0; py < picture.height; ++py) {
            for (int px = 0; px < picture.width; ++px) {
                const std::uint8_t* p =
                    &picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * 4];
                const double x = picture.backgroundX(px), y = picture.backgroundY(py);
                outside += p[3] > 8 && !nearOpenEyes(x, y);
                // bare skin round the open eyes that the closed ones paint over
                const std::uint8_t* under = girl.pixelAt(x, y);
                if (p[3] == 255 && open.alphaAt(x, y) == 0 && isSkin(under) && isSkin(p)) {
                    ++ring;
                    unlike += std::abs(p[0] - under[0]) + std::abs(p[1] - under[1]) +
                                  std::abs(p[2] - under[2]) >
                              9;
                }
            }
        }
        EXPECT_EQ(outside, 0) << c.path << " reaches past the open eyes";
        EXPECT_GT(ring, 0) << c.path << " leaves the open eyes' edges bare";
        if (c.overBareSkin) {
            EXPECT_LE(unlike, ring / 50) << c.path << " differs from the skin under it";
        }
    }
}

TEST(GirlGeometryTest, FoamWaterMaskAndSteamLieOverTheFace) {
    struct Case {
        const char* path;
        double fx, fy;
        int minimumAlpha;
        std::vector<Point> on;
    };
    const std::vector<Point> face = {kForeheadPimple, kCheekPimples[0], kCheekPimples[1],
                                     kChinPimple};
    const Case cases[] = {
        {"2_FacialMode/1_SoapScene/white-foam.png", 0.5, 0.435, 200, face},
        {"2_FacialMode/1_SoapScene/water.png", 0.5, 0.45, 40, face},
        {"2_FacialMode/4_MaskScene/face-mask.png", 0.5, 0.455, 255, face},
        {"2_FacialMode/2_SteamScene/steam.png",
         0.48,
         0.42,
         150,
         {kEyeCentres[0], kEyeCentres[1], kCheekPimples[0], kCheekPimples[1]}},
    };
    for (const Case& c : cases) {
        const Picture picture = onBackground(c.path, c.fx, c.fy);
        for (const Point& point : c.on) {
            EXPECT_GE(picture.alphaAt(point.x, point.y), c.minimumAlpha)
                << c.path << " leaves " << at(point) << " bare";
        }
    }
    const Picture mask = onBackground("2_FacialMode/4_MaskScene/face-mask.png", 0.5, 0.455);
    for (const Point& eye : kEyeCentres) {
        EXPECT_EQ(mask.alphaAt(eye.x, eye.y), 0)
            << "the mask has no hole for the eye at " << at(eye);
    }
}

TEST(GirlGeometryTest, SteamerLightsAreTheSameSize) {
    const Picture green = load("2_FacialMode/2_SteamScene/green-lite.png");
    const Picture red = load("2_FacialMode/2_SteamScene/Red-lite.png");
    EXPECT_EQ(green.width, red.width);
    EXPECT_EQ(green.height, red.height);
}

}  // namespace

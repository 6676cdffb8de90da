// The scene art fits the places the scenes give it: backgrounds fill the design space, the item
// grid fits its panel, the navigation buttons are big enough for small fingers and keep apart,
// the end frame holds its buttons around a clear centre, the cross-promotion art fits the banner
// strip, and the kit's panels hold their controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AcnneScene.h"
#include "PackagedPicture.h"
#include "petal/ParticleDefinition.h"
#include "petal/PropertyList.h"

namespace {

constexpr double kDesignWidth = 768;
constexpr double kDesignHeight = 1024;

struct Picture : petal::test::PackagedPicture {
    std::uint8_t alphaAt(int x, int yFromTop) const { return rgba[(yFromTop * width + x) * 4 + 3]; }
};

// The smallest rectangle holding every pixel drawn with alpha above a faint threshold, in the
// picture's own pixels measured from its centre, y upwards.
struct Extent {
    double left, right, bottom, top;
};

Extent drawnExtent(const Picture& picture) {
    int minX = picture.width, maxX = -1, minY = picture.height, maxY = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.alphaAt(x, y) > 16) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x + 1);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y + 1);
            }
        }
    }
    const double cx = picture.width / 2.0, cy = picture.height / 2.0;
    return {minX - cx, maxX - cx, cy - maxY, cy - minY};
}

Picture load(const std::string& path) {
    Picture picture;
    static_cast<petal::test::PackagedPicture&>(picture) = petal::test::readPackagedPicture(path);
    EXPECT_GT(picture.width, 0) << path << " is missing or does not decode";
    return picture;
}

// A picture as a scene shows it: centred on a background point (y upwards) at a scale.
struct Placed {
    const Picture& picture;
    double x, y, scale = 1;

    int alphaAt(double bx, double by) const {
        const int px = static_cast<int>(std::floor((bx - x) / scale + picture.width / 2.0));
        const int py = static_cast<int>(std::floor(picture.height / 2.0 - (by - y) / scale));
        if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
            return 0;
        }
        return picture.alphaAt(px, py);
    }
};

// How many background pixels both pictures cover with more than a faint shadow's alpha.
int overlap(const Placed& a, const Placed& b) {
    constexpr int kSolid = 64;
    int shared = 0;
    for (int py = 0; py < a.picture.height; ++py) {
        for (int px = 0; px < a.picture.width; ++px) {
            if (a.picture.alphaAt(px, py) <= kSolid) {
                continue;
            }
            const double bx = a.x + (px + 0.5 - a.picture.width / 2.0) * a.scale;
            const double by = a.y + (a.picture.height / 2.0 - py - 0.5) * a.scale;
            shared += b.alphaAt(bx, by) > kSolid ? 1 : 0;
        }
    }
    return shared;
}

TEST(SceneArtGeometryTest, BackgroundsFillTheDesignSpaceInTheirOrientation) {
    const char* const portrait[] = {"0_MainMenuScene/background.png",
                                    "1_ModeSelectionScene/background_mode.png",
                                    "2_FacialMode/background_Facial.png",
                                    "Common/background_gameplay.png",
                                    "5_Endscreen/bg.png",
                                    "CrossPromoX/splash-kiwoapps-portrait.png",
                                    "CrossPromoX/splash-lumzo-portrait.png",
                                    "CrossPromoX/cpx_scene_kiwo_portrait.png",
                                    "CrossPromoX/cpx_scene_lumzo_portrait.png"};
    const char* const landscape[] = {
        "CrossPromoX/splash-kiwoapps-landscape.png", "CrossPromoX/splash-lumzo-landscape.png",
        "CrossPromoX/cpx_scene_kiwo_landscape.png", "CrossPromoX/cpx_scene_lumzo_landscape.png"};
    for (const char* path : portrait) {
        const Picture picture = load(path);
        EXPECT_EQ(picture.width, 768) << path;
        EXPECT_EQ(picture.height, 1024) << path;
    }
    // the game scales by the window's height over 1024, so a 4:3 landscape window is
    // 1365 x 1024 of the design
    for (const char* path : landscape) {
        const Picture picture = load(path);
        EXPECT_EQ(picture.width, 1365) << path;
        EXPECT_EQ(picture.height, 1024) << path;
    }
}

TEST(SceneArtGeometryTest, ThreeGridCellsFitThePanelAndTheFirstRowFitsUnderTheTopMargin) {
    const Picture panel = load("Common/grid_background.png");
    const Picture cell = load("Common/grid_view_item_background.png");
    // the scroll view is 0.9 of the panel wide, starting 60 in from its left edge
    EXPECT_LE(3 * cell.width, 0.9 * panel.width);
    EXPECT_LE(60 + 3 * cell.width, panel.width);
    // the first row's centre is 190 below the content's top, less half a row pitch
    const int rowPitch = static_cast<int>(0.9 * cell.height + 0.01 * cell.height);
    EXPECT_LE(rowPitch / 2 + cell.height / 2.0, 190.0);
    // the panel hangs 0.2 of its height below the window's top and must end above the bottom
    EXPECT_LE(panel.height * 1.2, kDesignHeight);
}

// The scenes put their buttons on the 768 × 1024 background, which the content scale fits
// whole into the window: a 3:4 window and a 9:19.5 phone show the same design, the phone with
// room above and below. Each button is drawn at its smallest and its largest pulse; its touch
// rectangle (the picture) must be at least 12 % of the design width as shown on that screen, and
// the drawn next control must keep a visible gap to the drawn home button.
TEST(SceneArtGeometryTest, NavigationButtonsAreBigTargetsAndNextKeepsClearOfHome) {
    struct Button {
        const char* picture;
        double x, y;               // centre on the background; x < 0: −x widths from the right
        double smallest, largest;  // the scales it is shown at
    };
    struct Scene {
        const char* name;
        std::vector<Button> buttons;  // the next control first, then home
    };
    const Button facialNext{"Common/next_default.png", -1.8, 0.18, 0.7, 0.7};
    const Button facialBack{"Common/back_default.png", 1.55, 0.18, 0.7, 0.7};
    const Button facialHome{"5_Endscreen/home.png", 0.8, 0.8, 0.9, 1.0};
    const Button wardrobeNext{"Common/next_default_1.png", 0.8, 0.85, 0.7, 0.8};
    const Button wardrobeHome{"5_Endscreen/home.png", 0.8, 0.77, 0.9, 1.0};
    const Button wardrobeBack{"Common/back_default.png", 1.55, 0.85, 0.7, 0.7};
    // the end frame (720 × 900, shown at 1.05 around (0.5 W, H / 2.27)) holds home and camera
    const Picture frame = load("5_Endscreen/frame.png");
    const double frameLeft = 0.5 * kDesignWidth - 1.05 * frame.width / 2;
    const double frameBottom = kDesignHeight / 2.27 - 1.05 * frame.height / 2;
    const Button endHome{"5_Endscreen/home.png",
                         (frameLeft + 1.05 * 0.25 * kDesignWidth) / kDesignWidth,
                         (frameBottom + 1.05 * 0.85 * kDesignHeight) / kDesignHeight, 0.945, 1.05};
    const Button endCamera{
        "5_Endscreen/camera.png", (frameLeft + 1.05 * 0.86 * kDesignWidth) / kDesignWidth,
        (frameBottom + 1.05 * 0.075 * kDesignHeight) / kDesignHeight, 1.05, 1.05};
    const Scene scenes[] = {
        {"facial scenes", {facialNext, facialHome, facialBack}},
        {"make-up and dress-up", {wardrobeNext, wardrobeHome, wardrobeBack}},
        {"end scene", {endCamera, endHome}},
    };
    for (auto [windowWidth, windowHeight] : {std::pair<double, double>{576, 768}, {450, 975}}) {
        const double contentScale =
            std::max(kDesignHeight / windowHeight, kDesignWidth / windowWidth);
        const double designWidthOnScreen = kDesignWidth / contentScale;
        for (const Scene& scene : scenes) {
            std::vector<std::pair<Button, Picture>> shown;
            for (const Button& button : scene.buttons) {
                const Picture picture = load(button.picture);
                EXPECT_GE(picture.width * button.smallest / contentScale,
                          0.12 * designWidthOnScreen)
                    << button.picture << " in the " << scene.name << " at " << windowWidth << "x"
                    << windowHeight;
                shown.emplace_back(button, picture);
            }
            // the drawn next control at its largest, against the drawn home button at its largest
            auto place = [](const Button& button, const Picture& picture) {
                const Extent e = drawnExtent(picture);
                const double x = button.x < 0 ? kDesignWidth + button.x * picture.width
                                              : button.x * kDesignWidth;
                const double y = button.y * kDesignHeight;
                const double s = button.largest;
                return Extent{x + s * e.left, x + s * e.right, y + s * e.bottom, y + s * e.top};
            };
            const Extent next = place(shown[0].first, shown[0].second);
            const Extent home = place(shown[1].first, shown[1].second);
            const double gap = std::max({next.left - home.right, home.left - next.right,
                                         next.bottom - home.top, home.bottom - next.top});
            EXPECT_GE(gap / contentScale, 3.0)
                << "the next control touches home in the " << scene.name << " at " << windowWidth
                << "x" << windowHeight;
        }
    }
}

TEST(SceneArtGeometryTest, EndFrameHoldsHomeAndCameraAroundAClearCentre) {
    const Picture frame = load("5_Endscreen/frame.png");
    const double homeX = 0.25 * kDesignWidth, homeY = 0.85 * kDesignHeight;
    const double cameraX = 0.86 * kDesignWidth, cameraY = 0.075 * kDesignHeight;
    for (auto [x, y] : {std::pair<double, double>{homeX, homeY}, {cameraX, cameraY}}) {
        EXPECT_GT(x, 0);
        EXPECT_LT(x, frame.width);
        EXPECT_GT(y, 0);
        EXPECT_LT(y, frame.height);
        // the buttons sit on the frame itself, not over the clear opening
        EXPECT_GT(frame.alphaAt(static_cast<int>(x), frame.height - 1 - static_cast<int>(y)), 200);
    }
    EXPECT_EQ(frame.alphaAt(frame.width / 2, frame.height / 2), 0)
        << "the frame's centre must be clear";
    // shown at 1.05 around (0.5 W, H / 2.27) it must cover the girl's face at (384, 445)
    const double scale = 1.05;
    const double bottom = kDesignHeight / 2.27 - frame.height * scale / 2;
    EXPECT_EQ(
        frame.alphaAt(frame.width / 2, frame.height - 1 - static_cast<int>((445 - bottom) / scale)),
        0);
}

// The steam scene: the pointing arrow (at (0.18 W, 0.5 H), turned to point down, bobbing up to
// 20 above) keeps a gap above the power button on the steamer's centre (the steamer stands at
// half its width from the left, at 0.45 H), and the steam leaving the middle of the steamer's
// right edge heads down at her cheek, under the eye it starts beside, not across it.
TEST(SceneArtGeometryTest, SteamersArrowClearsItsButtonAndTheSteamHeadsForHerCheek) {
    const Picture arrow = load("2_FacialMode/1_SoapScene/pointing_arrow.png");
    const Picture steamer = load("2_FacialMode/2_SteamScene/base.png");
    const Picture button = load("2_FacialMode/2_SteamScene/button.png");
    const double arrowTip = 0.5 * kDesignHeight - drawnExtent(arrow).top;  // turned round
    const double buttonTop = 0.45 * kDesignHeight + drawnExtent(button).top;
    EXPECT_GE(arrowTip - buttonTop, 4) << "the arrow's tip reaches over the steamer's button";

    std::ifstream in(std::string(VELORA_IMAGES_DIR) + "/Particles/steam.plist");
    std::stringstream text;
    text << in.rdbuf();
    petal::PropertyList list;
    ASSERT_TRUE(list.loadFromString(text.str()));
    const auto steam = petal::ParticleDefinition::fromPropertyList(list);
    // the steam's path for its first second, from the nozzle at (steamer width, 0.45 H)
    const double startX = steamer.width, startY = 0.45 * kDesignHeight;
    const double radians = steam.angle * 3.14159265358979 / 180;
    const double x = startX + steam.speed * std::cos(radians) + steam.gravity.x / 2;
    const double y = startY + steam.speed * std::sin(radians) + steam.gravity.y / 2;
    // her left eye spans 60 either side of (292, 445) and ends 68 below it; her cheek lies below
    EXPECT_LT(y, 445 - 68) << "the steam heads into her eye";
    EXPECT_GT(y, 290) << "the steam passes under her cheek";
    EXPECT_GT(x, 230);
    EXPECT_LT(x, 352);
    for (const double side : {-1.0, 1.0}) {
        const double edge = radians + side * steam.angleVariance * 3.14159265358979 / 180;
        EXPECT_LT(std::sin(edge), -0.5) << "part of the steam still heads level, into her eye";
    }
}

// Where the acne scene's tools rest when it starts ((0.38 W, 0.22 H) and (0.58 W, 0.22 H)) they
// lie across neither her lips (on the body at (0.51 w, 0.4 h)) nor the back button (at 1.55 of
// its width, 0.18 H, shown at 0.7).
TEST(SceneArtGeometryTest, AcneToolsRestClearOfHerMouthAndTheBackButton) {
    const Picture body = load("Character/character.png");
    const Picture lips = load("Character/lipstick_1.png");
    const Picture back = load("Common/back_default.png");
    const double bodyLeft = 0.5 * kDesignWidth - body.width / 2.0;
    const double bodyBottom = 0.2 * kDesignHeight + 0.22 * body.height - body.height / 2.0;
    const Placed mouth{lips, bodyLeft + 0.51 * body.width, bodyBottom + 0.4 * body.height};
    const Placed backButton{back, 1.55 * back.width, 0.18 * kDesignHeight, 0.7};
    for (auto [path, x] :
         {std::pair<const char*, double>{"pimple_pluker.png", 0.38}, {"hair_plucker.png", 0.58}}) {
        const Picture tool = load(std::string("2_FacialMode/3_AcnneScene/") + path);
        const Placed resting{tool, x * kDesignWidth, 0.22 * kDesignHeight};
        EXPECT_EQ(overlap(resting, mouth), 0) << path << " lies across her mouth";
        EXPECT_EQ(overlap(resting, backButton), 0) << path << " lies across the back button";
    }
}

// The scene works each acne tool at the tip it names; the picture draws it there: the pimple
// plucker's loop (a ring 12 round, so drawn either side of its centre and clear in it) and the
// meeting points of the hair plucker's arms.
TEST(SceneArtGeometryTest, AcneToolsDrawTheirTipsWhereTheSceneWorksThem) {
    const Picture pimple = load(AcnneScene::kPimplePluckerPicture);
    const int px = static_cast<int>(AcnneScene::kPimpleTipOnTool.x * pimple.width);
    const int py = pimple.height - static_cast<int>(AcnneScene::kPimpleTipOnTool.y * pimple.height);
    EXPECT_GT(pimple.alphaAt(px - 12, py), 200);
    EXPECT_GT(pimple.alphaAt(px + 12, py), 200);
    EXPECT_GT(pimple.alphaAt(px, py - 12), 200);
    EXPECT_LT(pimple.alphaAt(px, py), 100) << "the loop's middle";
    const Picture hair = load(AcnneScene::kHairPluckerPicture);
    const int hx = static_cast<int>(AcnneScene::kHairTipOnTool.x * hair.width);
    const int hy = hair.height - static_cast<int>(AcnneScene::kHairTipOnTool.y * hair.height);
    EXPECT_GT(hair.alphaAt(hx, hy), 200);
}

// The face mask's brush rests bristles-down in its bowl (both on the shelf, the bowl at 0.9 and
// the brush at 1.4 of the shelf's height): its lowest point dips below the paste's surface
// inside the bowl, and it stands more upright than flat.
TEST(SceneArtGeometryTest, MaskBrushRestsBristlesDownInItsBowl) {
    const Picture shelf = load("2_FacialMode/4_MaskScene/shelf_1.png");
    const Picture bowl = load("2_FacialMode/4_MaskScene/bowl.png");
    const Picture brush = load("2_FacialMode/4_MaskScene/Brush.png");
    const Placed inShelf{bowl, 0.5 * shelf.width, 0.9 * shelf.height};
    const Extent drawn = drawnExtent(brush);
    const double brushY = 1.4 * shelf.height;
    // the lowest drawn pixel of the brush, in shelf coordinates
    const int lowestRow = static_cast<int>(brush.height / 2.0 - drawn.bottom) - 1;
    int lowestColumn = -1;
    for (int px = 0; px < brush.width && lowestColumn < 0; ++px) {
        if (brush.alphaAt(px, lowestRow) > 16) {
            lowestColumn = px;
        }
    }
    ASSERT_GE(lowestColumn, 0);
    const double tipX = 0.5 * shelf.width + lowestColumn - brush.width / 2.0;
    const double tipY = brushY + drawn.bottom;
    EXPECT_GT(inShelf.alphaAt(tipX, tipY), 200) << "the brush's bristles end outside the bowl";
    // the paste's surface: the bowl's widest drawn row lies at its rim
    EXPECT_LT(tipY, 0.9 * shelf.height + bowl.height / 2.0 - 40) << "the bristles stop on the rim";
    EXPECT_GT(drawn.top - drawn.bottom, 1.3 * (drawn.right - drawn.left))
        << "the brush lies flat across the bowl";
}

TEST(SceneArtGeometryTest, CrossPromotionArtFitsTheBannerStrip) {
    for (auto [path, windowWidth, windowHeight] :
         {std::tuple<const char*, int, int>{"CrossPromoX/cpx_banner_kiwoapps_portrait.png", 768,
                                            1024},
          {"CrossPromoX/cpx_banner_lumzo_portrait.png", 768, 1024},
          {"CrossPromoX/cpx_banner_kiwoapps_landscape.png", 1365, 1024},
          {"CrossPromoX/cpx_banner_lumzo_landscape.png", 1365, 1024}}) {
        const Picture banner = load(path);
        EXPECT_EQ(banner.width, windowWidth) << path;
        EXPECT_NEAR(banner.height, windowHeight / 10.0, 1.0) << path;
    }
    const char* const icons[] = {"PP", "MB", "PPS", "SB", "SS", "TTP", "BB", "GG", "SW", "RR"};
    const Picture first = load(std::string("CrossPromoX/Icon-") + icons[0] + ".png");
    for (const char* abbreviation : icons) {
        const std::string path = std::string("CrossPromoX/Icon-") + abbreviation + ".png";
        const Picture icon = load(path);
        EXPECT_EQ(icon.width, first.width) << path;
        EXPECT_EQ(icon.height, first.height) << path;
        // icons stand at 0.1 of the strip's height and must end inside it; the strip is a tenth
        // of the design's height in either orientation
        EXPECT_LE(0.1 * kDesignHeight / 10 + icon.height, kDesignHeight / 10) << path;
        // the play-game strip (0.6 of the design's width) starts 5 % of the window's width in and
        // steps 1.4 icons a game: the fourth icon and its name, as wide as it, end inside it
        for (const double windowWidth : {450.0, 576.0, 720.0, 1080.0}) {
            EXPECT_LE(0.05 * windowWidth + 3 * 1.4 * icon.width + icon.width, 0.6 * kDesignWidth)
                << path << " cuts the fourth game of the strip on a window " << windowWidth
                << " wide";
        }
        // downloaded icons lose their alpha channel, so the packaged ones carry none to lose
        EXPECT_EQ(icon.alphaAt(0, 0), 255) << path;
        EXPECT_EQ(icon.alphaAt(icon.width - 1, icon.height - 1), 255) << path;
    }
}

TEST(SceneArtGeometryTest, ParentalGateKeypadAndPrivacyTextFitTheirPanels) {
    const Picture gate = load("KiwoParentalControls/pgx_background.png");
    const Picture base = load("KiwoParentalControls/pgx_keypad_base.png");
    const Picture key = load("KiwoParentalControls/pgx_btn_default.png");
    const Picture pressed = load("KiwoParentalControls/pgx_btn_pressed.png");
    const Picture editBox = load("KiwoParentalControls/pgx_edit_box.png");
    EXPECT_EQ(pressed.width, key.width);
    EXPECT_EQ(pressed.height, key.height);
    // keys 1-3 form the top row at 0.75 + 1.3 * 3 key heights; Done stands at the base's right
    EXPECT_LE((0.75 + 1.3 * 3 + 0.5) * key.height, base.height);
    EXPECT_LE(0.9 * key.width + 1.225 * key.width * 2 + 0.5 * key.width, base.width);
    EXPECT_GE(0.9 * key.width - 0.5 * key.width, 0);
    EXPECT_LE(base.width, gate.width);
    // the question row at 0.62 of the panel clears the keypad below it
    EXPECT_LE(base.height, 0.62 * gate.height - editBox.height / 2.0);

    const Picture notice = load("KiwoParentalControls/ppx_background.png");
    const Picture header = load("KiwoParentalControls/ppx_header.png");
    const Picture okay = load("KiwoParentalControls/ppx_accept.png");
    EXPECT_EQ(header.width, notice.width);
    // the text box: (0.94 BW, 0.4 BH) at (0.1 OW, 1.9 OH), under the header, inside the panel
    EXPECT_LE(0.1 * okay.width + 0.94 * notice.width, notice.width);
    EXPECT_LE(1.9 * okay.height + 0.4 * notice.height, notice.height - header.height);
    EXPECT_GE(1.9 * okay.height, 0.5 * okay.height + 10 + okay.height / 2.0);

    // the title's privacy button, shown at 0.7, is a target of at least 44 design points, its
    // drawn disc too
    const Picture privacy = load("KiwoParentalControls/ppx_showBtn.png");
    const Extent disc = drawnExtent(privacy);
    EXPECT_GE(0.7 * (disc.right - disc.left), 44);
    EXPECT_GE(0.7 * (disc.top - disc.bottom), 44);
}

}  // namespace

// Every tool a child drags (the soap, the bottle and the wipe, the steamer's wipe, both
// pluckers, the brush and the sponge, the crown), dragged past each edge of the window and under
// the icon banner, stays wholly in the room the window shows and clear of the banner while it
// follows the finger, and can be picked up again where it is left: on a 3:4 window, a tall phone
// and a landscape tablet, with the banner along the top or along the bottom.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AcnneScene.h"
#include "AppDelegate.h"
#include "BaseItem.h"
#include "CharacterLayer.h"
#include "DressupScene.h"
#include "FaceMaskScene.h"
#include "Finger.h"
#include "GameManager.h"
#include "HouseIconsBannerLayer.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "petal/Director.h"
#include "petal/MenuItem.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

using petal::Point;
using petal::Rect;
using petal::Size;
namespace test = petal::test;

template <class Layer>
Layer* running() {
    return test::findFirst<Layer>();
}

// Scribbles `moves` strokes of `tool` over the girl's face, the step's own work.
void rubOverTheFace(petal::Sprite* tool, int moves) {
    const Rect room = test::worldBox(running<BaseScene>()->getBackground());
    const Rect held = test::worldBox(tool);
    test::Finger finger(nullptr);
    finger.down(Point(held.getMidX(), held.getMidY()));
    finger.moveAlong(test::scribble(
        Rect(room.origin.x + 0.35f * room.size.width, room.origin.y + 0.35f * room.size.height,
             0.3f * room.size.width, 0.25f * room.size.height),
        moves));
    finger.up();
}

struct ToolCase {
    const char* name;
    std::function<petal::Scene*()> make;
    // Brings the scene to the moment its tool can be picked up.
    std::function<void()> ready;
    std::function<petal::Sprite*()> tool;
    // A tool that takes a touch where the two overlap, or nothing.
    std::function<petal::Sprite*()> rival = [] { return nullptr; };
};

std::vector<ToolCase> toolCases() {
    auto soap = [] { return running<SoapScene>()->getSoap(); };
    auto bottle = [] { return running<SoapScene>()->getBottle(); };
    auto brushReady = [] {
        test::advance(2.5);
        test::tapCentre(running<FaceMaskScene>()->getShelfCucumber());
        test::advance(FaceMaskScene::kBrushDelay * 2 + FaceMaskScene::kShelfRiseSeconds + 0.2);
    };
    return {
        {"soap", [] { return SoapScene::scene(); }, [] { test::advance(1.1); }, soap},
        {"bottle", [] { return SoapScene::scene(); },
         [soap] {
             test::advance(1.1);
             rubOverTheFace(soap(), 255);
             test::advance(1.5);
         },
         bottle},
        {"wipe", [] { return SoapScene::scene(); },
         [soap, bottle] {
             test::advance(1.1);
             rubOverTheFace(soap(), 255);
             test::advance(1.5);
             rubOverTheFace(bottle(), 128);
             test::advance(1.5);
         },
         [] { return running<SoapScene>()->getWipe(); }},
        {"steamer's wipe", [] { return SteamScene::scene(); },
         [] {
             test::advance(1.6);
             test::tapCentre(running<SteamScene>()->getSteamerButton());
             test::advance(10.5 + 1.1);
         },
         [] { return running<SteamScene>()->getWipe(); }},
        {"pimple plucker", [] { return AcnneScene::scene(); }, [] { test::advance(1.1); },
         [] { return running<AcnneScene>()->getPimplePlucker(); },
         [] { return running<AcnneScene>()->getHairPlucker(); }},
        {"hair plucker", [] { return AcnneScene::scene(); }, [] { test::advance(1.1); },
         [] { return running<AcnneScene>()->getHairPlucker(); }},
        {"brush", [] { return FaceMaskScene::scene(); }, brushReady,
         [] { return running<FaceMaskScene>()->getBrush(); }},
        {"sponge", [] { return FaceMaskScene::scene(); },
         [brushReady] {
             brushReady();
             rubOverTheFace(running<FaceMaskScene>()->getBrush(), 260);
             test::advance(FaceMaskScene::kToolReturnSeconds + FaceMaskScene::kSpongeDelay + 0.2);
         },
         [] { return running<FaceMaskScene>()->getSponge(); }},
        {"crown", [] { return DressupScene::scene(); },
         [] {
             test::advance(1.1);
             running<DressupScene>()->crownButtonClicked(
                 GameManager::sharedGameManager()->crownItems->objectAtIndex(0));
             test::advance(1);
         },
         [] { return running<DressupScene>()->getCrownSprite(); }},
    };
}

struct Shape {
    Size window;
    BannerPosition bannerPosition;
};

std::string describe(const Rect& box) {
    std::ostringstream out;
    out << "(" << box.origin.x << ", " << box.origin.y << ") " << box.size.width << " x "
        << box.size.height;
    return out.str();
}

Point centre(const Rect& box) {
    return Point(box.getMidX(), box.getMidY());
}

// Where a finger takes hold of the tool: its middle, or the first of a few points of it that no
// button and no rival tool lies over (they take the touch there).
Point grip(const petal::Sprite* tool, const petal::Sprite* rival) {
    const Rect box = test::worldBox(tool);
    std::vector<Rect> buttons;
    for (petal::MenuItem* item : test::findAll<petal::MenuItem>()) {
        if (test::isShown(item))
            buttons.push_back(test::worldBox(item));
    }
    if (rival != nullptr)
        buttons.push_back(test::worldBox(rival));
    for (const Point& at :
         {Point(0.5f, 0.5f), Point(0.3f, 0.5f), Point(0.7f, 0.5f), Point(0.5f, 0.3f),
          Point(0.5f, 0.7f), Point(0.3f, 0.3f), Point(0.7f, 0.7f), Point(0.3f, 0.7f),
          Point(0.7f, 0.3f), Point(0.15f, 0.5f), Point(0.85f, 0.5f), Point(0.5f, 0.15f),
          Point(0.5f, 0.85f)}) {
        const Point point(box.origin.x + at.x * box.size.width,
                          box.origin.y + at.y * box.size.height);
        if (std::none_of(buttons.begin(), buttons.end(),
                         [&point](const Rect& button) { return button.containsPoint(point); }))
            return point;
    }
    return centre(box);
}

class DraggedToolsTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        test::startOffscreen(GetParam().window);
        petal::Director::sharedDirector()->setContentScaleFactor(
            AppDelegate::contentScaleFactorFor(GetParam().window));
        GameManager* game = GameManager::sharedGameManager();
        game->bannerPosition = GetParam().bannerPosition;
        test::forgetChoices();
        // The player's girl is made at the content scale of the window the game starts in.
        game->player->setCharacterLayer(CharacterLayer::create());
    }
    void TearDown() override {
        GameManager* game = GameManager::sharedGameManager();
        game->isHouseAdBannerOn = false;
        game->bannerPosition = BannerPosition::Top;
        test::forgetChoices();
        test::resetOffscreen();
    }

    // The room the window shows: the background and the taller picture carrying it on above and
    // below (the black bands beside it on a landscape window, and the black beside a room fitted
    // beside the banner's strip, left out).
    Rect visibleRoom() const {
        const Size window = petal::Director::sharedDirector()->getWinSize();
        BaseScene* layer = running<BaseScene>();
        Rect room = test::worldBox(layer->getBackground());
        for (petal::Node* child : layer->getChildren()) {
            if (child->getZOrder() < BaseScene::kBackgroundZOrder &&
                dynamic_cast<petal::Sprite*>(child) != nullptr)
                room = room.unionWithRect(test::worldBox(child));
        }
        return room.intersection(Rect(0, 0, window.width, window.height));
    }

    // Points a finger drags to: past each edge of the window, into its corners, under the
    // banner's strip.
    std::vector<Point> targets(const Rect& strip) const {
        const Size window = petal::Director::sharedDirector()->getWinSize();
        const float w = window.width, h = window.height;
        return {Point(-40, 0.5f * h),
                Point(w + 40, 0.45f * h),
                Point(0.5f * w, h + 40),
                Point(0.4f * w, -40),
                Point(1, 1),
                Point(w - 1, h - 1),
                Point(0.8f * w, strip.getMidY()),
                Point(0.2f * w, strip.getMidY())};
    }
};

TEST_P(DraggedToolsTest, EveryToolStaysInTheRoomAndClearOfTheBanner) {
    for (const ToolCase& c : toolCases()) {
        SCOPED_TRACE(c.name);
        GameManager* game = GameManager::sharedGameManager();
        game->isHouseAdBannerOn = true;
        petal::RefPtr<petal::Scene> scene = c.make();
        game->isHouseAdBannerOn = false;
        test::run(scene);
        c.ready();
        auto* banner = test::findFirst<HouseIconsBannerLayer>(scene);
        ASSERT_NE(banner, nullptr);
        const Rect strip = test::worldBox(banner);
        const Rect room = visibleRoom();
        for (const Point& target : targets(strip)) {
            SCOPED_TRACE(::testing::Message() << "dragged to " << target.x << ", " << target.y);
            petal::Sprite* tool = c.tool();
            ASSERT_NE(tool, nullptr);
            ASSERT_TRUE(test::isShown(tool));
            const Rect before = test::worldBox(tool);
            test::Finger finger(nullptr);
            const Point from = grip(tool, c.rival());
            finger.down(from);
            finger.moveAlong(test::line(from, target, 12));
            const Rect held = test::worldBox(tool);
            EXPECT_NE(centre(held), centre(before)) << "it did not follow the finger";
            EXPECT_TRUE(held.getMinX() >= room.getMinX() - 0.5f &&
                        held.getMaxX() <= room.getMaxX() + 0.5f &&
                        held.getMinY() >= room.getMinY() - 0.5f &&
                        held.getMaxY() <= room.getMaxY() + 0.5f)
                << "the tool at " << describe(held) << ", the room " << describe(room);
            const Rect underBanner = strip.intersection(held);
            EXPECT_TRUE(underBanner.size.width < 0.5f || underBanner.size.height < 0.5f)
                << "the tool at " << describe(held) << " under the banner at " << describe(strip);
            finger.up();
            // The brush and the sponge go back to the shelf when let go.
            test::advance(0.6);
            // Picked up again where it lies, it follows the finger once more.
            const Point lying = centre(test::worldBox(tool));
            const Point again = grip(tool, c.rival());
            finger.down(again);
            finger.moveAlong(test::line(again, again + (centre(room) - again) * 0.3f, 4));
            EXPECT_NE(centre(test::worldBox(tool)), lying) << "it could not be picked up again";
            finger.up();
            test::advance(0.6);
        }
        test::resetOffscreen();
        SetUp();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DraggedToolsTest,
                         ::testing::Values(Shape{Size(576, 768), BannerPosition::Top},
                                           Shape{Size(576, 768), BannerPosition::Bottom},
                                           Shape{Size(450, 975), BannerPosition::Top},
                                           Shape{Size(450, 975), BannerPosition::Bottom},
                                           Shape{Size(1024, 768), BannerPosition::Top},
                                           Shape{Size(1024, 768), BannerPosition::Bottom}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(static_cast<int>(info.param.window.width)) +
                                    "x" +
                                    std::to_string(static_cast<int>(info.param.window.height)) +
                                    (info.param.bannerPosition == BannerPosition::Top
                                         ? "BannerAtTheTop"
                                         : "BannerAtTheBottom");
                         });

}  // namespace

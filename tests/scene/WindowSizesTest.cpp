// On every window shape, from a 9:21 phone to a landscape tablet, every button and every tool
// of every scene lies wholly inside the window, every picture on the background (the girl and
// what is laid on her) keeps the place in the room it has on 3:4, what waits out of sight lies
// wholly outside the window and the kit's panels fly wholly out of it; on 3:4 the content scale
// is exactly 1024 ÷ height and the background is the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AcnneScene.h"
#include "AppDelegate.h"
#include "CharacterLayer.h"
#include "CrossPromoX.h"
#include "DressupScene.h"
#include "EndGameScene.h"
#include "FaceMaskScene.h"
#include "Finger.h"
#include "GameManager.h"
#include "HouseIconsBannerLayer.h"
#include "KiwoParentalGateX.h"
#include "KiwoPrivacyPolicyX.h"
#include "MainMenuScene.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "Player.h"
#include "PopupLayer.h"
#include "ProgressBarHandler.h"
#include "SceneTestSupport.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "WardrobeScene.h"
#include "petal/Director.h"
#include "petal/MenuItem.h"
#include "petal/ParticleSystem.h"
#include "petal/Scene.h"
#include "petal/ScrollView.h"
#include "petal/Sprite.h"

namespace {

using petal::Point;
using petal::Rect;
using petal::Size;
namespace test = petal::test;

struct SceneCase {
    const char* name;
    std::function<petal::Scene*()> make;
    double settle;  // seconds for entrances to finish
    // Opens what the scene opens on a press (an item grid), or nothing.
    std::function<void()> open;
    // The sprites a finger is meant to touch at that moment.
    std::function<std::vector<petal::Node*>()> tools;
    // The game's scenes stand in the room of their background; the kit's promotion scenes lay
    // their strips out by the window's shape.
    bool keepsToTheRoom = true;
    // What the scene holds over the room on its own layer rather than on the background, and
    // must keep to the room all the same.
    std::function<std::vector<petal::Node*>()> overTheRoom = nullptr;
};

template <class Layer>
Layer* running() {
    return test::findFirst<Layer>();
}

// The flower raises the make-up and dress-up table with its category buttons and cross.
void raiseTable() {
    test::tapCentre(running<WardrobeScene>()->getFlower());
    test::advance(1);
}

// Mode selection while house ads hold the banner slot: the banner's icons too.
petal::Scene* withIconBanner() {
    GameManager* game = GameManager::sharedGameManager();
    game->isHouseAdBannerOn = true;
    petal::Scene* scene = ModeSelectionScene::scene();
    game->isHouseAdBannerOn = false;
    return scene;
}

std::vector<SceneCase> sceneCases() {
    auto none = [] { return std::vector<petal::Node*>(); };
    auto flower = [] { return std::vector<petal::Node*>{running<WardrobeScene>()->getFlower()}; };
    return {
        {"title", [] { return MainMenuScene::scene(); }, 3, nullptr, none},
        {"mode selection", [] { return ModeSelectionScene::scene(); }, 3, nullptr, none},
        {"soap", [] { return SoapScene::scene(); }, 3, nullptr,
         [] { return std::vector<petal::Node*>{running<SoapScene>()->getSoap()}; }},
        {"steam", [] { return SteamScene::scene(); }, 3, nullptr,
         [] { return std::vector<petal::Node*>{running<SteamScene>()->getSteamerButton()}; }, true,
         [] { return std::vector<petal::Node*>{running<SteamScene>()->getPointingArrow()}; }},
        {"acne", [] { return AcnneScene::scene(); }, 1.5, nullptr,
         [] {
             AcnneScene* acne = running<AcnneScene>();
             return std::vector<petal::Node*>{acne->getPimplePlucker(), acne->getHairPlucker()};
         }},
        {"face mask", [] { return FaceMaskScene::scene(); }, 3, nullptr,
         [] { return std::vector<petal::Node*>{running<FaceMaskScene>()->getShelfCucumber()}; }},
        {"make-up, table raised", [] { return MakeupScene::scene(); }, 3, raiseTable, flower},
        {"make-up, lipstick grid", [] { return MakeupScene::scene(); }, 3,
         [] {
             raiseTable();
             running<MakeupScene>()->onLipstickButtonClicked(nullptr);
         },
         none},
        {"dress-up, table raised", [] { return DressupScene::scene(); }, 3, raiseTable, flower},
        {"dress-up, hair grid", [] { return DressupScene::scene(); }, 3,
         [] {
             raiseTable();
             running<DressupScene>()->onHairButtonClicked(nullptr);
         },
         none},
        {"end", [] { return EndGameScene::scene(); }, 2.5, nullptr, none, true,
         [] {
             // The star burst of the photograph.
             return std::vector<petal::Node*>{
                 running<EndGameScene>()->getChildByTag(EndGameScene::kStarsTag)};
         }},
        {"mode selection with the icon banner", withIconBanner, 3, nullptr, none},
        {"play-game promotion",
         [] {
             return CrossPromoX::sharedCrossPromoX()->CPX_showPlayGameScene(petal::Scene::create());
         },
         1, nullptr, none, false},
        {"free-game promotion",
         [] {
             return CrossPromoX::sharedCrossPromoX()->CPX_showFreeGamePromoScene(
                 petal::Scene::create());
         },
         1, nullptr, none, false},
    };
}

// The case's scene run, settled and opened as the case says; made with house ads in the banner
// slot when `withIconBanner`.
petal::RefPtr<petal::Scene> playCase(const SceneCase& c, bool withIconBanner = false) {
    GameManager* game = GameManager::sharedGameManager();
    game->isHouseAdBannerOn = withIconBanner;
    petal::RefPtr<petal::Scene> scene = c.make();
    game->isHouseAdBannerOn = false;
    test::run(scene);
    test::advance(c.settle);
    if (c.open) {
        c.open();
        test::advance(3.5);
    }
    return scene;
}

// Hidden only by itself (the next button before the work is done) still counts: it shows where
// it stands.
bool mayShow(const petal::Node* node) {
    return node->isRunning() &&
           (node->getParent() == nullptr || node->getParent()->isVisibleInTree());
}

bool insideScrollView(const petal::Node* node) {
    for (const petal::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (dynamic_cast<const petal::ScrollView*>(up) != nullptr)
            return true;
    }
    return false;
}

// The node's rectangle at rest: without the pulse or wobble it may be running (a button that
// pulses past the window's edge for a moment still shows and takes touches whole).
Rect restBox(const petal::Node* node) {
    const Size size = node->getContentSize();
    const petal::Point anchor = node->getAnchorPoint();
    const Rect local(
        node->getPosition() - petal::Point(anchor.x * size.width, anchor.y * size.height), size);
    return node->getParent()->nodeToWorldTransform().apply(local);
}

std::string describe(const Rect& box) {
    std::ostringstream out;
    out << "(" << box.origin.x << ", " << box.origin.y << ") " << box.size.width << " x "
        << box.size.height;
    return out.str();
}

// Each scene runs at the content scale the game sets at launch for the window.
class WindowSizesTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override { start(); }
    void TearDown() override { test::resetOffscreen(); }

    void start() {
        test::startOffscreen(GetParam());
        petal::Director::sharedDirector()->setContentScaleFactor(
            AppDelegate::contentScaleFactorFor(GetParam()));
    }

    // Within half a point of the window: lengths pass through float rounding.
    bool inWindow(const Rect& box) const {
        const Size window = petal::Director::sharedDirector()->getWinSize();
        return box.getMinX() >= -0.5f && box.getMinY() >= -0.5f &&
               box.getMaxX() <= window.width + 0.5f && box.getMaxY() <= window.height + 0.5f;
    }
};

TEST_P(WindowSizesTest, EveryButtonAndToolOfEverySceneIsInsideTheWindow) {
    const Size window = GetParam();
    for (const SceneCase& c : sceneCases()) {
        SCOPED_TRACE(c.name);
        test::forgetChoices();
        petal::RefPtr<petal::Scene> scene = playCase(c);
        std::size_t checked = 0;
        for (petal::MenuItem* item : test::findAll<petal::MenuItem>(scene)) {
            if (!mayShow(item) || insideScrollView(item))
                continue;
            ++checked;
            const Rect box = restBox(item);
            EXPECT_TRUE(inWindow(box)) << "a menu item at " << describe(box);
        }
        EXPECT_GT(checked, 0u);
        for (petal::ScrollView* view : test::findAll<petal::ScrollView>(scene)) {
            const Rect box(view->convertToWorldSpace(petal::Point()), view->getViewSize());
            EXPECT_TRUE(inWindow(box)) << "the grid's view at " << describe(box);
        }
        for (petal::Node* tool : c.tools()) {
            ASSERT_NE(tool, nullptr);
            const Rect box = restBox(tool);
            EXPECT_TRUE(inWindow(box)) << "a tool at " << describe(box);
        }
        if (window.width * 4 == window.height * 3) {  // the background is the window
            const Size background = test::findFirst<BaseScene>(scene)->getBackgroundSize();
            EXPECT_FLOAT_EQ(background.width, window.width);
            EXPECT_FLOAT_EQ(background.height, window.height);
        }
        test::resetOffscreen();
        start();
    }
    if (window.width * 4 == window.height * 3) {
        EXPECT_EQ(petal::Director::sharedDirector()->getContentScaleFactor(),
                  1024.0f / window.height);
    }
}

// With house ads in the banner slot the icon banner runs along the window's top, a tenth of the
// window high, over every scene but the title: an item grid hangs below it, its close button
// and its frame wholly in sight.
TEST_P(WindowSizesTest, TheItemGridHangsBelowTheIconBanner) {
    for (const SceneCase& c : sceneCases()) {
        if (!c.open)
            continue;
        test::forgetChoices();
        petal::RefPtr<petal::Scene> scene = playCase(c, true);
        PopupLayer* grid = test::findFirst<PopupLayer>(scene);
        if (grid == nullptr)
            continue;
        SCOPED_TRACE(c.name);
        HouseIconsBannerLayer* banner = test::findFirst<HouseIconsBannerLayer>(scene);
        ASSERT_NE(banner, nullptr);
        const Rect strip = test::worldBox(banner);
        const float bannerBottom = strip.getMinY() + 0.5f;
        const Rect panel = test::worldBox(grid->gridBackground);
        EXPECT_LE(panel.getMaxY(), bannerBottom) << "the panel at " << describe(panel);
        for (petal::MenuItem* close : test::findAll<petal::MenuItem>(grid->gridBackground)) {
            if (insideScrollView(close))
                continue;
            const Rect box = restBox(close);
            EXPECT_LE(box.getMaxY(), bannerBottom) << "the close button at " << describe(box);
        }
        test::resetOffscreen();
        start();
    }
}

// With house ads in the banner slot the icon banner runs along the window's top or its bottom, a
// tenth of the window high, over every scene but the title: no button, tool or grid of a scene is
// under it or cut by it, on every window shape.
TEST_P(WindowSizesTest, NothingOfAScenesIsUnderTheIconBanner) {
    GameManager* game = GameManager::sharedGameManager();
    for (const BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
        SCOPED_TRACE(position == BannerPosition::Top ? "banner at the top"
                                                     : "banner at the bottom");
        for (const SceneCase& c : sceneCases()) {
            if (!c.keepsToTheRoom || std::string(c.name) == "title")
                continue;
            SCOPED_TRACE(c.name);
            test::forgetChoices();
            game->bannerPosition = position;
            petal::RefPtr<petal::Scene> scene = playCase(c, true);
            HouseIconsBannerLayer* banner = test::findFirst<HouseIconsBannerLayer>(scene);
            ASSERT_NE(banner, nullptr);
            const Rect strip =
                banner->getParent()->nodeToWorldTransform().apply(banner->getRestingBox());
            auto clear = [&strip](const Rect& box) {
                return box.getMaxY() <= strip.getMinY() + 0.5f ||
                       box.getMinY() >= strip.getMaxY() - 0.5f;
            };
            const std::vector<petal::MenuItem*> bannerItems =
                test::findAll<petal::MenuItem>(banner);
            for (petal::MenuItem* item : test::findAll<petal::MenuItem>(scene)) {
                if (!mayShow(item) || insideScrollView(item) ||
                    std::find(bannerItems.begin(), bannerItems.end(), item) != bannerItems.end())
                    continue;
                const Rect box = restBox(item);
                EXPECT_TRUE(clear(box))
                    << "a menu item at " << describe(box) << ", the strip " << describe(strip);
            }
            for (petal::ScrollView* view : test::findAll<petal::ScrollView>(scene)) {
                const Rect box(view->convertToWorldSpace(petal::Point()), view->getViewSize());
                EXPECT_TRUE(clear(box)) << "the grid's view at " << describe(box);
            }
            for (petal::Node* tool : c.tools()) {
                const Rect box = restBox(tool);
                EXPECT_TRUE(clear(box)) << "a tool at " << describe(box);
            }
            for (petal::Sprite* bar : test::findSprites(ProgressBarHandler::kFramePicture)) {
                const Rect box = restBox(bar);
                EXPECT_TRUE(clear(box)) << "the progress bar at " << describe(box);
            }
            test::resetOffscreen();
            start();
        }
    }
    game->bannerPosition = BannerPosition::Top;
}

// With the banner along either edge the strip stays a tenth of the window high, as wide as the
// window and flush with its edge, and the room stands whole beside it: where the strip would lie
// over the background the room is fitted into the window less the strip, as large as it goes
// there (to whole pixels), centred across; on a taller window it keeps its size and place.
TEST_P(WindowSizesTest, TheRoomStandsWholeBesideTheIconBannersStrip) {
    const Size window = GetParam();
    GameManager* game = GameManager::sharedGameManager();
    for (const BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
        const bool top = position == BannerPosition::Top;
        SCOPED_TRACE(top ? "banner at the top" : "banner at the bottom");
        game->bannerPosition = position;
        petal::RefPtr<petal::Scene> scene = withIconBanner();
        test::run(scene);
        test::advance(1);
        HouseIconsBannerLayer* banner = test::findFirst<HouseIconsBannerLayer>(scene);
        ASSERT_NE(banner, nullptr);
        const Rect strip = test::worldBox(banner);
        EXPECT_NEAR(strip.size.height, 0.1f * window.height, 0.01f);
        EXPECT_NEAR(strip.size.width, window.width, 0.01f);
        EXPECT_NEAR(top ? strip.getMaxY() : strip.getMinY(), top ? window.height : 0, 0.01f);
        const Rect room = test::worldBox(running<BaseScene>()->getBackground());
        const float unfitted = std::min(window.height, window.width * 1024 / 768);
        const float free = window.height - strip.size.height;
        const bool fitted = 0.5f * (window.height - unfitted) < strip.size.height - 0.5f;
        EXPECT_TRUE(inWindow(room)) << "the room at " << describe(room);
        EXPECT_TRUE(room.getMaxY() <= strip.getMinY() + 0.5f ||
                    room.getMinY() >= strip.getMaxY() - 0.5f)
            << "the room at " << describe(room) << ", the strip " << describe(strip);
        EXPECT_NEAR(room.getMidX(), 0.5f * window.width, 0.5f);
        if (fitted) {
            EXPECT_GT(room.size.height, free - 4);
            EXPECT_EQ(room.origin.y, std::round(room.origin.y)) << describe(room);
            EXPECT_EQ(room.size.height, std::round(room.size.height)) << describe(room);
        } else {
            EXPECT_NEAR(room.size.height, unfitted, 0.5f);
            EXPECT_NEAR(room.getMidY(), 0.5f * window.height, 0.5f);
        }
        test::resetOffscreen();
        start();
    }
    game->bannerPosition = BannerPosition::Top;
}

// Every picture on the background (the girl and all she wears, the towel and closed eyes laid
// on her, the tools, buttons and decorations of the room) as fractions of the background, after
// the scene has settled at the same moment of the virtual clock.
std::vector<Rect> picturesOnTheBackground(const SceneCase& c) {
    test::forgetChoices();
    // The player's girl is made once, at the content scale of the window the game starts in.
    GameManager::sharedGameManager()->player->setCharacterLayer(CharacterLayer::create());
    petal::RefPtr<petal::Scene> scene = playCase(c);
    const BaseScene* layer = test::findFirst<BaseScene>(scene);
    petal::Sprite* background = layer->getBackground();
    const Size frame = layer->getBackgroundSize();
    const petal::AffineTransform toBackground = background->worldToNodeTransform();
    std::vector<petal::Node*> pictures;
    for (petal::Sprite* sprite : test::findAll<petal::Sprite>(background)) {
        if (sprite != background && sprite->isVisibleInTree())
            pictures.push_back(sprite);
    }
    if (c.overTheRoom) {
        for (petal::Node* node : c.overTheRoom()) {
            EXPECT_NE(node, nullptr);
            if (node != nullptr)
                pictures.push_back(node);
        }
    }
    std::vector<Rect> boxes;
    for (const petal::Node* picture : pictures) {
        const Rect box =
            petal::AffineTransform::concat(picture->nodeToWorldTransform(), toBackground)
                .apply(Rect(petal::Point(), picture->getContentSize()));
        boxes.emplace_back(box.origin.x / frame.width, box.origin.y / frame.height,
                           box.size.width / frame.width, box.size.height / frame.height);
    }
    return boxes;
}

// What stands on the background keeps its place in the room and on the girl on every window
// shape: the same fractions of the background as on a 3:4 window.
TEST_P(WindowSizesTest, EveryPictureOnTheBackgroundKeepsItsPlaceInTheRoom) {
    for (const SceneCase& c : sceneCases()) {
        if (!c.keepsToTheRoom)
            continue;
        SCOPED_TRACE(c.name);
        test::resetOffscreen();
        test::startOffscreen(Size(768, 1024));
        petal::Director::sharedDirector()->setContentScaleFactor(1);
        const std::vector<Rect> expected = picturesOnTheBackground(c);
        test::resetOffscreen();
        start();
        const std::vector<Rect> actual = picturesOnTheBackground(c);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            constexpr float kNear = 0.002f;  // a pixel and a half of a 768-wide background
            const bool same = std::abs(actual[i].origin.x - expected[i].origin.x) < kNear &&
                              std::abs(actual[i].origin.y - expected[i].origin.y) < kNear &&
                              std::abs(actual[i].size.width - expected[i].size.width) < kNear &&
                              std::abs(actual[i].size.height - expected[i].size.height) < kNear;
            EXPECT_TRUE(same) << "picture " << i << " at " << describe(actual[i]) << ", on 3:4 at "
                              << describe(expected[i]);
        }
    }
}

// Where the stars greeting the face mask's sponge burst, from the sponge on its shelf, in
// heights of the room: the shelf stands on the window's bottom edge whatever the window's shape.
petal::Point spongeStarsFromTheSponge() {
    petal::RefPtr<petal::Scene> scene = FaceMaskScene::scene();
    test::run(scene);
    test::advance(3);
    FaceMaskScene* mask = running<FaceMaskScene>();
    test::tapCentre(mask->getShelfCucumber());
    test::advance(FaceMaskScene::kBrushDelay + FaceMaskScene::kBrushDelay +
                  FaceMaskScene::kShelfRiseSeconds + 0.5);
    mask->brushModeComplete();
    test::advance(FaceMaskScene::kSpongeDelay + 0.05);
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kSpongeMode);
    std::vector<petal::ParticleSystem*> stars;
    for (petal::Node* child : mask->getChildren()) {
        if (auto* system = dynamic_cast<petal::ParticleSystem*>(child))
            stars.push_back(system);
    }
    EXPECT_EQ(stars.size(), 1u);
    if (stars.empty() || mask->getSponge() == nullptr)
        return petal::Point();
    const petal::Point burst = mask->convertToWorldSpace(stars.front()->getPosition());
    const petal::Point sponge =
        mask->getShelf()->convertToWorldSpace(mask->getSponge()->getPosition());
    const float room = test::worldBox(mask->getBackground()).size.height;
    return petal::Point((burst.x - sponge.x) / room, (burst.y - sponge.y) / room);
}

TEST_P(WindowSizesTest, TheSpongesStarsBurstOverItAsOn3By4) {
    const petal::Point actual = spongeStarsFromTheSponge();
    test::resetOffscreen();
    test::startOffscreen(Size(768, 1024));
    petal::Director::sharedDirector()->setContentScaleFactor(1);
    const petal::Point expected = spongeStarsFromTheSponge();
    test::expectNear(actual, expected, 0.002);
}

// A scene at a moment when something of it waits out of sight until it is wanted.
struct OutOfSightCase {
    const char* name;
    std::function<petal::Scene*()> make;
    // Brings the scene to that moment once it has arrived.
    std::function<void()> then;
    // What waits, with everything it carries.
    std::function<petal::Node*()> waiting;
};

std::vector<OutOfSightCase> outOfSightCases() {
    auto table = [] { return running<WardrobeScene>()->getTable(); };
    auto none = [] {};
    return {
        {"make-up, the table before the flower is touched", [] { return MakeupScene::scene(); },
         none, table},
        {"make-up, the table lowered by its cross", [] { return MakeupScene::scene(); },
         [] {
             raiseTable();
             running<MakeupScene>()->onCrossButtonClicked(nullptr);
         },
         table},
        {"dress-up, the table lowered by a choice", [] { return DressupScene::scene(); },
         [] {
             raiseTable();
             DressupScene* dressup = running<DressupScene>();
             dressup->onHairButtonClicked(nullptr);
             test::advance(3.5);
             dressup->hairButtonClicked(
                 GameManager::sharedGameManager()->hairItems->objectAtIndex(0));
         },
         table},
    };
}

// Nothing of what waits shows at the window's edge, whatever the window's shape.
TEST_P(WindowSizesTest, WhatWaitsOutOfSightIsWhollyOutsideTheWindow) {
    const Size window = petal::Director::sharedDirector()->getWinSize();
    const Rect inside(0.5f, 0.5f, window.width - 1, window.height - 1);
    for (const OutOfSightCase& c : outOfSightCases()) {
        SCOPED_TRACE(c.name);
        test::forgetChoices();
        petal::RefPtr<petal::Scene> scene = c.make();
        test::run(scene);
        test::advance(3);
        c.then();
        test::advance(1);
        petal::Node* waiting = c.waiting();
        ASSERT_NE(waiting, nullptr);
        for (petal::Sprite* picture : test::findAll<petal::Sprite>(waiting)) {
            const Rect box = test::worldBox(picture);
            EXPECT_FALSE(box.intersectsRect(inside)) << "a picture at " << describe(box);
        }
        test::resetOffscreen();
        start();
    }
}

// A panel of the kit that flies up out of the window when it leaves.
struct LeavingPanelCase {
    const char* name;
    std::function<petal::Layer*()> make;
    double dropSeconds;
    std::function<void(petal::Layer*)> leave;
    double leaveSeconds;
    std::function<petal::Node*(petal::Layer*)> panel;
};

std::vector<LeavingPanelCase> leavingPanelCases() {
    return {
        {"parental gate", [] { return KiwoParentalGateX::create(nullptr, nullptr); },
         KiwoParentalGateX::kDropSeconds,
         [](petal::Layer* gate) {
             static_cast<KiwoParentalGateX*>(gate)->removeFromParentWithAnimation();
         },
         KiwoParentalGateX::kLeaveSeconds,
         [](petal::Layer* gate) { return static_cast<KiwoParentalGateX*>(gate)->getPanel(); }},
        {"privacy notice", [] { return KiwoPrivacyPolicyX::create(nullptr, nullptr); },
         KiwoPrivacyPolicyX::kDropSeconds,
         [](petal::Layer* notice) {
             static_cast<KiwoPrivacyPolicyX*>(notice)->removeFromParentWithAnimation();
         },
         KiwoPrivacyPolicyX::kFlySeconds,
         [](petal::Layer* notice) { return static_cast<KiwoPrivacyPolicyX*>(notice)->getPanel(); }},
    };
}

// By the end of its flight (the last frame before the gate detaches) no edge of the panel is
// left in sight, however tall the window.
TEST_P(WindowSizesTest, TheKitsPanelsFlyWhollyOutOfTheWindow) {
    const Size window = petal::Director::sharedDirector()->getWinSize();
    const Rect inside(0.5f, 0.5f, window.width - 1, window.height - 1);
    for (const LeavingPanelCase& c : leavingPanelCases()) {
        SCOPED_TRACE(c.name);
        petal::RefPtr<petal::Scene> scene = petal::Scene::create();
        test::run(scene);
        petal::RefPtr<petal::Layer> layer(c.make());
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        test::advance(c.dropSeconds);
        const Rect resting = test::worldBox(c.panel(layer));
        EXPECT_TRUE(resting.intersectsRect(inside)) << "at rest at " << describe(resting);
        c.leave(layer);
        test::advance(c.leaveSeconds - 0.1);
        ASSERT_EQ(layer->getParent(), scene.get());
        const Rect gone = test::worldBox(c.panel(layer));
        EXPECT_FALSE(gone.intersectsRect(inside)) << "gone to " << describe(gone);
        test::resetOffscreen();
        start();
    }
}

// The room the running scene's window shows: the background's width (the bands beside it on a
// landscape window left out) and the whole window's height (a taller window shows the room
// carried on above and below the background).
Rect visibleRoom() {
    const Size window = petal::Director::sharedDirector()->getWinSize();
    const Rect background = test::worldBox(running<BaseScene>()->getBackground());
    const float left = std::max(0.f, background.getMinX());
    const float right = std::min(window.width, background.getMaxX());
    return Rect(left, 0, right - left, window.height);
}

// What a scene holds over the room on its own layer stands by the room, not by the window's
// edge: the facial scenes' progress bar at the room's left edge, the face mask's cucumber in the
// middle of its shelf, and the icon banner's stars and icons at their fractions of the room.
TEST_P(WindowSizesTest, WhatTheScenesHoldOverTheRoomStandsByIt) {
    auto expectAtTheRoomsLeftEdge = [](const petal::Sprite* frame) {
        ASSERT_NE(frame, nullptr);
        const Rect room = visibleRoom();
        const Rect box = test::worldBox(frame);
        EXPECT_NEAR(box.getMinX() - room.getMinX(), 0.5f * box.size.width, 0.5f)
            << "the bar at " << describe(box) << ", the room " << describe(room);
        EXPECT_GE(box.getMinY(), room.getMinY() - 0.5f);
        EXPECT_LE(box.getMaxY(), room.getMaxY() + 0.5f);
    };
    {
        SCOPED_TRACE("soap");
        petal::RefPtr<petal::Scene> scene = SoapScene::scene();
        test::run(scene);
        test::advance(2.5);  // the soap's entrance, then the bar's
        expectAtTheRoomsLeftEdge(running<SoapScene>()->getProgressFrame());
    }
    {
        SCOPED_TRACE("face mask");
        petal::RefPtr<petal::Scene> scene = FaceMaskScene::scene();
        test::run(scene);
        test::advance(FaceMaskScene::kCucumberSlideSeconds + 0.1);
        FaceMaskScene* mask = running<FaceMaskScene>();
        expectAtTheRoomsLeftEdge(mask->getProgressFrame());
        const Rect shelf = test::worldBox(mask->getShelf());
        const Rect cucumber = restBox(mask->getShelfCucumber());
        EXPECT_NEAR(cucumber.getMidX(), shelf.getMidX(), 0.5f)
            << "the cucumber at " << describe(cucumber);
        EXPECT_NEAR(shelf.getMidX(), visibleRoom().getMidX(), 0.5f);
    }
    {
        SCOPED_TRACE("icon banner");
        petal::RefPtr<petal::Scene> scene = withIconBanner();
        test::run(scene);
        test::advance(1);
        const Rect room = visibleRoom();
        HouseIconsBannerLayer* banner = test::findFirst<HouseIconsBannerLayer>(scene);
        ASSERT_NE(banner, nullptr);
        const Rect strip = test::worldBox(banner);
        EXPECT_LE(strip.getMinX(), room.getMinX()) << "the strip at " << describe(strip);
        EXPECT_GE(strip.getMaxX(), room.getMaxX()) << "the strip at " << describe(strip);
        petal::Node* stars = banner->getChildByTag(HouseIconsBannerLayer::kStarsTag);
        ASSERT_NE(stars, nullptr);
        EXPECT_NEAR(banner->convertToWorldSpace(stars->getPosition()).x,
                    room.getMinX() + 0.05f * room.size.width, 0.5f);
        const double fractions[] = {0.10, 0.32, 0.54, 0.76};
        ASSERT_EQ(banner->getMenuItems()->count(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Rect icon =
                test::worldBox(static_cast<petal::Node*>(banner->getMenuItems()->objectAtIndex(i)));
            EXPECT_NEAR(icon.getMinX(), room.getMinX() + fractions[i] * room.size.width, 0.5f);
        }
    }
}

// A scene at a moment when something of it (at rest, waiting, moving or flying) would reach past
// the room.
struct BandsCase {
    const char* name;
    std::function<petal::Scene*()> make;
    std::function<void()> then;
};

std::vector<BandsCase> bandsCases() {
    return {
        {"soap arrived, the bottle and the wipe waiting, the bar in",
         [] { return SoapScene::scene(); }, [] { test::advance(2.5); }},
        {"soap dragged to the window's edges", [] { return SoapScene::scene(); },
         [] {
             test::advance(1.1);
             const Size window = petal::Director::sharedDirector()->getWinSize();
             const Rect soap = test::worldBox(running<SoapScene>()->getSoap());
             test::Finger finger(nullptr);
             finger.down(Point(soap.getMidX(), soap.getMidY()));
             finger.moveAlong(test::line(Point(soap.getMidX(), soap.getMidY()),
                                         Point(2, 0.6f * window.height), 10));
             test::keepFrame("bands-soap-left.png");
             finger.moveAlong(test::line(Point(2, 0.6f * window.height),
                                         Point(window.width - 2, 0.6f * window.height), 20));
         }},
        {"face mask, the cucumber on its shelf", [] { return FaceMaskScene::scene(); },
         [] { test::advance(FaceMaskScene::kCucumberSlideSeconds + 0.1); }},
        {"end, the stars falling", [] { return EndGameScene::scene(); },
         [] { test::advance(3.2); }},
        {"mode selection with the icon banner", withIconBanner, [] { test::advance(1); }},
    };
}

// On a window wider than the room nothing is drawn in the bands beside it: they stay black.
TEST_P(WindowSizesTest, NothingIsDrawnInTheBandsBesideTheRoom) {
    for (const BandsCase& c : bandsCases()) {
        SCOPED_TRACE(c.name);
        test::forgetChoices();
        petal::RefPtr<petal::Scene> scene = c.make();
        test::run(scene);
        c.then();
        const Rect room = visibleRoom();
        const petal::FrameCapture frame = test::capture();
        test::keepFrame(std::string("bands-") + c.name + ".png");
        int drawn = 0;
        for (int y = 0; y < frame.height; y += 3) {
            for (int x = 0; x < frame.width; x += 3) {
                if (x > room.getMinX() - 2 && x < room.getMaxX() + 2)
                    continue;
                const petal::Color4B pixel = frame.pixelAtWorld(x, y);
                if (pixel.r + pixel.g + pixel.b > 0 && ++drawn <= 3)
                    ADD_FAILURE() << "drawn at " << x << ", " << y << " beside the room "
                                  << describe(room);
            }
        }
        test::resetOffscreen();
        start();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowSizesTest,
                         ::testing::Values(Size(576, 768), Size(768, 1024), Size(720, 1280),
                                           Size(1080, 2340), Size(450, 975), Size(1200, 1600),
                                           Size(1024, 768), Size(1080, 2520), Size(720, 1600)),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace

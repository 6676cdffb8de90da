// The end scene: the girl as she was made up and dressed, the crown where it was put, and the
// timeline of a visit (flash, interstitial, photograph, frame) with every host call timed on the
// virtual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "AdNetwork.h"
#include "CharacterLayer.h"
#include "EndGameScene.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "KiwoAdServiceX.h"
#include "MainMenuScene.h"
#include "OffscreenTest.h"
#include "SoundManager.h"
#include "petal/Director.h"
#include "petal/LayerColor.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/String.h"
#include "petal/Transition.h"

namespace {

using petal::Point;
using petal::Sprite;
namespace test = petal::test;

constexpr const char* kShowEndInterstitial = "showInterstitial(cb_rev_loop)";
constexpr const char* kSavePhotograph = "saveScreenshotToGallery(velora)";

GameManager* game() {
    return GameManager::sharedGameManager();
}

petal::Director* director() {
    return petal::Director::sharedDirector();
}

template <class Item>
Item* catalogueItem(petal::Array* list, std::size_t index) {
    return static_cast<Item*>(list->objectAtIndex(index));
}

std::string inGamePicture(BaseItem* item) {
    return item->getInGameImageName()->getCString();
}

void forgetChoices() {
    Player* player = game()->player;
    player->clearChosenItems();
    player->currentStage = 2;
}

// A host call as "method(arg, ...)" and when it was made, in seconds after the scene started.
struct TimedCall {
    double time;
    std::string call;
};

std::string shortCall(const HostCall& call) {
    std::string line = call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        line += (i == 0 ? "" : ", ") + call.args[i].text;
    }
    return line + ")";
}

class EndGameSceneTest : public test::OffscreenTest {
protected:
    explicit EndGameSceneTest(const petal::Size& frame = petal::Size(768, 1024))
        : OffscreenTest(frame) {}

    void SetUp() override {
        test::OffscreenTest::SetUp();
        forgetChoices();
        // The mediation with Chartboost holding a "game_end" interstitial, so that the request
        // shows up as a host call.
        KiwoAdServiceX* ads = KiwoAdServiceX::sharedKiwoAdServiceX();
        ads->NAS_Initialize();
        ads->NAS_InterstitialReady(AdNetwork::kChartboost, "game_end");
        HostBridge::setTraceHook([this](const HostCall& call, bool) {
            calls.push_back({director()->getTotalTime() - started, shortCall(call)});
        });
    }
    void TearDown() override {
        HostBridge::setTraceHook(nullptr);
        HostBridge::unregisterAllMethods();
        forgetChoices();
        test::OffscreenTest::TearDown();
    }

    EndGameScene* runEndScene() {
        scene = EndGameScene::scene();
        test::run(scene);
        started = director()->getTotalTime();
        sounds->forgetRecentRequests();
        calls.clear();
        return test::findFirst<EndGameScene>();
    }

    // Advances the clock to `seconds` after the scene started.
    void advanceTo(double seconds) {
        test::advance(seconds - (director()->getTotalTime() - started));
    }

    std::vector<double> timesOf(const std::string& call) const {
        std::vector<double> times;
        for (const TimedCall& made : calls) {
            if (made.call == call)
                times.push_back(made.time);
        }
        return times;
    }

    int played(const char* sound) const {
        int count = 0;
        for (const std::string& request : sounds->recentRequests())
            count += request == std::string("effect ") + sound;
        return count;
    }
    int shutters() const { return played(SoundManager::kShutter); }

    SoundManager* sounds = SoundManager::sharedSoundManager();
    petal::RefPtr<petal::Scene> scene;
    double started = 0;
    std::vector<TimedCall> calls;
};

TEST_F(EndGameSceneTest, ShowsTheGirlAsMadeUpAndDressedWithTheCrownWhereItWasPut) {
    Player* player = game()->player;
    player->hair = catalogueItem<Hair>(game()->hairItems, 3);
    player->neclace = catalogueItem<Neclace>(game()->neclaceItems, 4);
    player->eyeshade = catalogueItem<Eyeshade>(game()->eyeshadeItems, 5);
    player->lipstick = catalogueItem<Lipstick>(game()->lipstickItems, 6);
    player->blush = catalogueItem<Blush>(game()->blushItems, 7);
    player->crown = catalogueItem<Crown>(game()->crownItems, 8);
    // Dragged in the dress-up scene to (0.3 W, 0.8 H).
    player->crown->setPosition(Point(230.4f, 819.2f));

    EndGameScene* end = runEndScene();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(player->currentStage, -1);
    Sprite* background = end->getBackground();
    EXPECT_EQ(test::findSprite("5_Endscreen/bg.png"), background);
    ASSERT_EQ(end->getBackgroundSize(), petal::Size(768, 1024));

    CharacterLayer* girl = end->getCharacterLayer();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getParent(), background);
    EXPECT_EQ(girl->getPosition(), Point(384, 204.8f));
    EXPECT_NE(girl, player->getCharacterLayer());

    // Every chosen item is on her at once, in its place (nothing slides at the end).
    const double w = girl->characterSprite->getContentSize().width;
    const double h = girl->characterSprite->getContentSize().height;
    struct Worn {
        const char* name;
        Sprite* sprite;
        BaseItem* item;
        Point place;
    };
    const std::vector<Worn> worn = {
        {"hair", girl->hairSprite, player->hair.get(), Point(0.52 * w, 0.67 * h)},
        {"necklace", girl->neclaceSprite, player->neclace.get(), Point(0.5 * w, 0.28 * h)},
        {"eye shade", girl->eyeshadeSprite, player->eyeshade.get(), Point(0.5 * w, 0.647 * h)},
        {"lipstick", girl->lipstickSprite, player->lipstick.get(), Point(0.51 * w, 0.4 * h)},
        {"blush", girl->blushSprite, player->blush.get(), Point(0.5 * w, 0.45 * h)},
    };
    for (const Worn& item : worn) {
        SCOPED_TRACE(item.name);
        ASSERT_NE(item.sprite, nullptr);
        EXPECT_EQ(item.sprite->getFileName(), inGamePicture(item.item));
        EXPECT_TRUE(test::isShown(item.sprite));
        EXPECT_EQ(item.sprite->getPosition(), item.place);
        EXPECT_EQ(item.sprite->numberOfRunningActions(), 0u);
    }

    Sprite* crown = end->getCrownSprite();
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->getFileName(), inGamePicture(player->crown.get()));
    EXPECT_EQ(crown->getParent(), background);
    EXPECT_EQ(crown->getZOrder(), 10);
    EXPECT_EQ(crown->getPosition(), Point(230.4f, 819.2f));
    EXPECT_TRUE(test::isShown(crown));
    test::advance(3);
    EXPECT_EQ(crown->getPosition(), Point(230.4f, 819.2f));
}

TEST_F(EndGameSceneTest, AGameWithoutACrownShowsNoneAndTheDefaultLook) {
    EndGameScene* end = runEndScene();
    EXPECT_EQ(end->getCrownSprite(), nullptr);
    for (Sprite* sprite : test::findAll<Sprite>()) {
        EXPECT_EQ(sprite->getFileName().find("rown"), std::string::npos) << sprite->getFileName();
    }
    CharacterLayer* girl = end->getCharacterLayer();
    EXPECT_EQ(girl->hairSprite->getFileName(), "Character/hair_default.png");
    EXPECT_TRUE(test::isShown(girl->hairSprite));
    EXPECT_TRUE(test::isShown(girl->lipstickSprite));
    for (Sprite* hidden : {girl->neclaceSprite, girl->eyeshadeSprite, girl->blushSprite})
        EXPECT_FALSE(test::isShown(hidden));
}

TEST_F(EndGameSceneTest, TheFrameHoldsTheButtonsHiddenAboveTheGirlAndTheFlashAboveIt) {
    EndGameScene* end = runEndScene();
    Sprite* background = end->getBackground();
    EXPECT_FALSE(end->getNextButton()->isVisible());
    EXPECT_FALSE(end->getBackButton()->isVisible());

    Sprite* frame = end->getFrame();
    EXPECT_EQ(test::findSprite("5_Endscreen/frame.png"), frame);
    EXPECT_EQ(frame->getParent(), background);
    EXPECT_EQ(frame->getZOrder(), 25);
    EXPECT_EQ(frame->getPosition(), Point(384, static_cast<float>(1024 / 2.27)));
    EXPECT_FLOAT_EQ(frame->getScale(), 2.0f);
    EXPECT_FALSE(frame->isVisible());

    petal::MenuItemImage* home = end->getHomeButton();
    petal::MenuItemImage* camera = end->getCameraButton();
    EXPECT_NE(test::findSprite("5_Endscreen/home.png", home), nullptr);
    EXPECT_NE(test::findSprite("5_Endscreen/camera.png", camera), nullptr);
    auto* menu = dynamic_cast<petal::Menu*>(home->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(camera->getParent(), menu);
    EXPECT_EQ(menu->getParent(), frame);
    EXPECT_EQ(menu->getZOrder(), 4);
    EXPECT_EQ(menu->getPosition(), Point(0, 0));
    EXPECT_EQ(home->getPosition(), Point(192, 870.4f));
    // on the frame's lower right corner, beside her shoulder
    EXPECT_EQ(camera->getPosition(),
              Point(static_cast<float>(0.86 * 768), static_cast<float>(0.075 * 1024)));
    // Both buttons are inside the frame's picture.
    const petal::Rect inside(Point(), frame->getContentSize());
    EXPECT_TRUE(inside.containsPoint(home->getPosition()));
    EXPECT_TRUE(inside.containsPoint(camera->getPosition()));

    petal::LayerColor* white = end->getWhiteLayer();
    EXPECT_EQ(white->getParent(), background);
    EXPECT_EQ(white->getZOrder(), 30);
    EXPECT_EQ(white->getPosition(), Point(0, 0));
    EXPECT_EQ(white->getContentSize(), petal::Size(768, 1024));
    EXPECT_EQ(white->getColor(), petal::Color3B(255, 255, 255));
    EXPECT_EQ(white->getOpacity(), 0);

    // Home pulses between 1.0 and 0.9; the camera wobbles 15 degrees one way, then the other.
    advanceTo(0.15);
    EXPECT_NEAR(camera->getRotation(), -7.5f, 0.5f);
    advanceTo(0.75);
    EXPECT_NEAR(home->getScale(), 0.95f, 0.01f);
    EXPECT_NEAR(camera->getRotation(), 7.5f, 0.5f);
}

TEST_F(EndGameSceneTest, AVisitFlashesAtOneSecondSavesAtTwoThenAsksForTheAd) {
    EndGameScene* end = runEndScene();
    petal::LayerColor* white = end->getWhiteLayer();
    Sprite* frame = end->getFrame();
    // Nothing can be pressed before the frame comes: the buttons are inside it.
    auto pressBoth = [end] {
        test::tapCentre(end->getHomeButton());
        test::tapCentre(end->getCameraButton());
    };

    advanceTo(0.5);
    pressBoth();
    advanceTo(0.98);
    EXPECT_EQ(white->getOpacity(), 0);
    EXPECT_EQ(shutters(), 0);

    // At 1 s the shutter and the flash.
    advanceTo(1.02);
    EXPECT_EQ(shutters(), 1);
    EXPECT_GT(white->getOpacity(), 245);
    pressBoth();
    advanceTo(1.5);
    EXPECT_NEAR(white->getOpacity(), 128, 6);
    advanceTo(1.9);
    pressBoth();
    advanceTo(1.98);
    EXPECT_TRUE(timesOf(kSavePhotograph).empty());
    // No card covers the flash and the photograph's moment.
    EXPECT_TRUE(timesOf(kShowEndInterstitial).empty());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(test::findFirst<petal::ParticleSystem>(), nullptr);
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_EQ(shutters(), 1);
    EXPECT_EQ(played(SoundManager::kButtonClick), 0);
    EXPECT_EQ(played(SoundManager::kApplause), 0);

    // At 2 s the photograph with applause, the stars and the frame settling onto the picture.
    advanceTo(2.02);
    EXPECT_EQ(played(SoundManager::kApplause), 1);
    ASSERT_EQ(timesOf(kSavePhotograph).size(), 1u);
    EXPECT_NEAR(timesOf(kSavePhotograph)[0], 2.0, 0.02);
    // The ad is asked for once the photograph is saved.
    std::vector<std::string> order;
    for (const TimedCall& made : calls) {
        if (made.call == kSavePhotograph || made.call == kShowEndInterstitial)
            order.push_back(made.call);
    }
    EXPECT_EQ(order, (std::vector<std::string>{kSavePhotograph, kShowEndInterstitial}));
    EXPECT_EQ(white->getOpacity(), 0);
    EXPECT_TRUE(frame->isVisible());
    auto* stars = test::findFirst<petal::ParticleSystem>();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getParent(), end);
    EXPECT_EQ(stars->getZOrder(), 3);
    EXPECT_EQ(stars->getPosition(),
              Point(static_cast<float>(768 / 2.3), static_cast<float>(1024 / 1.5)));
    EXPECT_FLOAT_EQ(stars->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(stars->getDuration(), 3);
    EXPECT_GT(stars->getParticleCount(), 0u);
    advanceTo(2.35);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.05f);
    EXPECT_TRUE(test::isShown(end->getCameraButton()));

    // The camera: frame and the last burst away, shutter and flash, and one more photograph a
    // second later, without the stars of the first.
    advanceTo(3);
    sounds->forgetRecentRequests();
    ASSERT_NE(test::findFirst<petal::ParticleSystem>(), nullptr);
    test::tapCentre(end->getCameraButton());
    EXPECT_EQ(test::findFirst<petal::ParticleSystem>(), nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FLOAT_EQ(frame->getScale(), 2.0f);
    EXPECT_EQ(shutters(), 1);
    advanceTo(3.5);
    EXPECT_NEAR(white->getOpacity(), 128, 6);
    advanceTo(4.05);
    EXPECT_EQ(timesOf(kSavePhotograph).size(), 2u);
    EXPECT_NEAR(timesOf(kSavePhotograph)[1], 4.0, 0.05);
    EXPECT_TRUE(frame->isVisible());

    // The ad was asked for once; the burst of stars is gone when it is over.
    advanceTo(9);
    EXPECT_EQ(timesOf(kShowEndInterstitial).size(), 1u);
    EXPECT_EQ(timesOf(kSavePhotograph).size(), 2u);
    EXPECT_EQ(test::findFirst<petal::ParticleSystem>(), nullptr);
}

TEST_F(EndGameSceneTest, ACameraPressDuringAFlashStartsAnotherFlashWithItsOwnSave) {
    EndGameScene* end = runEndScene();
    advanceTo(1.5);
    sounds->forgetRecentRequests();
    // The button sits in the hidden frame, so the press comes from the callback itself.
    end->takeSnapshootCallback(end->getCameraButton());
    EXPECT_EQ(shutters(), 1);
    advanceTo(2.02);
    EXPECT_EQ(timesOf(kSavePhotograph).size(), 1u);
    EXPECT_GT(end->getWhiteLayer()->getOpacity(), 100);
    advanceTo(2.52);
    const std::vector<double> saves = timesOf(kSavePhotograph);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_NEAR(saves[0], 2.0, 0.02);
    EXPECT_NEAR(saves[1], 2.5, 0.02);
    EXPECT_EQ(end->getWhiteLayer()->getOpacity(), 0);
    EXPECT_TRUE(end->getFrame()->isVisible());
    advanceTo(5);
    EXPECT_EQ(timesOf(kSavePhotograph).size(), 2u);
}

// Each photograph kept shows it: a little snapshot pops up on the frame above the camera, after
// the picture was handed over (so it is not in it), stays a moment and fades away.
TEST_F(EndGameSceneTest, EachKeptPhotographShowsASavedMomentOnTheFrame) {
    EndGameScene* end = runEndScene();
    auto badge = [] { return test::findSprite(EndGameScene::kSavedPicture); };
    advanceTo(1.98);
    EXPECT_EQ(badge(), nullptr);
    advanceTo(2.02);
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getParent(), end->getFrame());
    EXPECT_EQ(badge()->getPosition(),
              Point(static_cast<float>(0.7 * 768), static_cast<float>(0.27 * 1024)));
    advanceTo(2.3);
    EXPECT_FLOAT_EQ(badge()->getScale(), 1.0f);
    EXPECT_TRUE(test::isShown(badge()));
    advanceTo(2 + EndGameScene::kSavedPopSeconds + EndGameScene::kSavedHoldSeconds +
              EndGameScene::kSavedFadeSeconds + 0.05);
    EXPECT_EQ(badge(), nullptr);

    // the camera takes another, and that one shows it too; a press while it shows takes it away
    test::tapCentre(end->getCameraButton());
    advanceTo(5.02);
    ASSERT_NE(badge(), nullptr);
    advanceTo(5.5);
    test::tapCentre(end->getCameraButton());
    EXPECT_EQ(badge(), nullptr);
}

// What the host is handed is the frame of that moment: the girl alone, exactly as she stood
// before the flash, without the white, the frame or the stars.
TEST_F(EndGameSceneTest, ThePhotographIsTheGirlAloneWithoutFlashOrFrame) {
    std::vector<petal::FrameCapture> photographs;
    HostBridge::registerMethod(HostBridge::kAdsHandler, "saveScreenshotToGallery",
                               "(Ljava/lang/String;)V", [&](const std::vector<HostArg>&) {
                                   photographs.push_back(director()->captureFrame());
                                   return HostValue::none();
                               });
    game()->player->hair = catalogueItem<Hair>(game()->hairItems, 1);
    game()->player->crown = catalogueItem<Crown>(game()->crownItems, 2);
    game()->player->crown->setPosition(Point(372, 717));
    runEndScene();
    advanceTo(0.5);
    const petal::FrameCapture before = test::capture();
    advanceTo(1.5);
    const petal::FrameCapture flash = test::capture();
    advanceTo(2.1);
    ASSERT_EQ(photographs.size(), 1u);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(photographs[0].width, before.width);
    EXPECT_EQ(photographs[0].height, before.height);
    EXPECT_TRUE(photographs[0].rgba == before.rgba);
    EXPECT_FALSE(flash.rgba == before.rgba);
    advanceTo(2.4);
    EXPECT_FALSE(test::capture().rgba == before.rgba);  // stars and frame now
    // With PETAL_KEEP_FRAMES set to a directory, the photograph and the framed picture are kept.
    if (const char* keep = std::getenv("PETAL_KEEP_FRAMES")) {
        photographs[0].savePNG(std::string(keep) + "/end-photograph.png");
        test::saveFrame(std::string(keep) + "/end-framed.png");
    }
}

// The part of a whole-window capture under `area` (window units, origin at the lower left).
petal::FrameCapture cropped(const petal::FrameCapture& whole, const petal::Rect& area) {
    petal::FrameCapture part;
    part.width = static_cast<int>(std::lround(area.size.width));
    part.height = static_cast<int>(std::lround(area.size.height));
    const int left = static_cast<int>(std::lround(area.getMinX()));
    const int top = whole.height - static_cast<int>(std::lround(area.getMaxY()));
    for (int row = top; row < top + part.height; ++row) {
        const auto start = whole.rgba.begin() + (row * whole.width + left) * 4;
        part.rgba.insert(part.rgba.end(), start, start + part.width * 4);
    }
    return part;
}

// The family's photograph is the room with the girl in it, on every window shape: no icon banner
// (the publisher's games), nothing the kit lays over the scene (a house ad), and on a wide window
// no black band beside the room. Banner and overlay are back as soon as the picture is taken.
// Where the room is fitted beside the banner's strip it is that smaller room, in whole pixels.
struct PhotographCase {
    petal::Size window;
    BannerPosition bannerPosition;
    petal::Rect room;
};

class EndGameScenePhotographTest : public EndGameSceneTest,
                                   public testing::WithParamInterface<PhotographCase> {
protected:
    EndGameScenePhotographTest() : EndGameSceneTest(GetParam().window) {}
    void TearDown() override {
        game()->isHouseAdBannerOn = false;
        game()->bannerPosition = BannerPosition::Top;
        EndGameSceneTest::TearDown();
    }
};

TEST_P(EndGameScenePhotographTest, IsTheRoomAloneWithoutBannerOverlaysOrBands) {
    const PhotographCase& c = GetParam();
    game()->isHouseAdBannerOn = true;
    game()->bannerPosition = c.bannerPosition;
    std::vector<petal::FrameCapture> photographs;
    HostBridge::registerMethod(HostBridge::kAdsHandler, "saveScreenshotToGallery",
                               "(Ljava/lang/String;)V", [&](const std::vector<HostArg>&) {
                                   photographs.push_back(director()->captureFrame());
                                   return HostValue::none();
                               });
    EndGameScene* end = runEndScene();
    petal::Node* banner = end->getIconBanner();
    ASSERT_NE(banner, nullptr);
    petal::LayerColor* houseAd = petal::LayerColor::create(petal::Color4B(0, 0, 0, 200),
                                                           c.window.width, 0.3f * c.window.height);
    scene->addChild(houseAd, 50);
    advanceTo(0.5);
    banner->setVisible(false);
    houseAd->setVisible(false);
    const petal::FrameCapture room = cropped(test::capture(), c.room);
    banner->setVisible(true);
    houseAd->setVisible(true);
    EXPECT_FALSE(cropped(test::capture(), c.room).rgba == room.rgba);  // both in sight

    advanceTo(2.05);
    ASSERT_EQ(photographs.size(), 1u);
    EXPECT_EQ(photographs[0].width, static_cast<int>(c.room.size.width));
    EXPECT_EQ(photographs[0].height, static_cast<int>(c.room.size.height));
    EXPECT_TRUE(photographs[0].rgba == room.rgba);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(houseAd->isVisible());
    EXPECT_EQ(director()->getCaptureArea(), petal::Rect());
    if (const char* keep = std::getenv("PETAL_KEEP_FRAMES")) {
        photographs[0].savePNG(std::string(keep) + "/end-photograph-" +
                               std::to_string(static_cast<int>(c.window.width)) + "x" +
                               std::to_string(static_cast<int>(c.window.height)) + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, EndGameScenePhotographTest,
    // 3:4, the strip (102.4 high) along the top, then the bottom: the room 920 high below or
    // above it, centred across
    testing::Values(
        PhotographCase{petal::Size(768, 1024), BannerPosition::Top, petal::Rect(39, 0, 690, 920)},
        PhotographCase{petal::Size(768, 1024), BannerPosition::Bottom,
                       petal::Rect(39, 103, 690, 920)},
        // landscape: a black band each side of the room, which makes room too
        PhotographCase{petal::Size(1024, 768), BannerPosition::Top, petal::Rect(254, 1, 516, 688)},
        // a tall phone: the room goes on above and below the background, and the
        // strip lies over that
        PhotographCase{petal::Size(450, 975), BannerPosition::Top, petal::Rect(0, 0, 450, 975)}),
    [](const testing::TestParamInfo<PhotographCase>& info) {
        return std::to_string(static_cast<int>(info.param.window.width)) + "x" +
               std::to_string(static_cast<int>(info.param.window.height)) +
               (info.param.bannerPosition == BannerPosition::Top ? "Top" : "Bottom");
    });

TEST_F(EndGameSceneTest, EveryVisitAsksForTheEndInterstitialOnce) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_InterstitialReady(AdNetwork::kChartboost,
                                                                      "game_end");
        runEndScene();
        advanceTo(1.45);
        EXPECT_TRUE(timesOf(kShowEndInterstitial).empty());
        advanceTo(4);
        EXPECT_EQ(timesOf(kShowEndInterstitial).size(), 1u);
    }
}

// Home and the back key both start a new game from the main menu, the back key even before
// the first photograph or during its flash (it is then never taken: saved while the scene slides
// away, it showed the title coming in).
TEST_F(EndGameSceneTest, HomeAndTheBackKeyGoToTheMainMenu) {
    struct Case {
        const char* name;
        double at;
        void (*press)(EndGameScene*);
    };
    const std::vector<Case> cases = {
        {"home", 2.5, [](EndGameScene* end) { test::tapCentre(end->getHomeButton()); }},
        {"back key after the photograph", 2.5, [](EndGameScene*) { test::pressBack(); }},
        {"back key before the photograph", 0.5, [](EndGameScene*) { test::pressBack(); }},
        {"back key just before the flash", 0.8, [](EndGameScene*) { test::pressBack(); }},
        {"back key during the flash", 1.6, [](EndGameScene*) { test::pressBack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game()->player->hair = catalogueItem<Hair>(game()->hairItems, 2);
        EndGameScene* end = runEndScene();
        advanceTo(c.at);
        sounds->forgetRecentRequests();
        const std::size_t saves = timesOf(kSavePhotograph).size();
        c.press(end);
        test::frame();
        auto* transition = dynamic_cast<petal::TransitionMoveInL*>(director()->getRunningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_EQ(dynamic_cast<petal::TransitionMoveInR*>(transition), nullptr);
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
        EXPECT_NE(test::findFirst<MainMenuScene>(transition->getInScene()), nullptr);
        EXPECT_EQ(played(SoundManager::kButtonClick), 1);
        test::advance(3);
        EXPECT_EQ(timesOf(kSavePhotograph).size(), saves);
        EXPECT_EQ(shutters(), 0);
        EXPECT_EQ(game()->player->hair.get(), nullptr);  // a new game
    }
}

// On a 9:19.5 phone the photograph is the whole window: the room goes on above and below the
// background, the flash covers all of it, and the picture taken has no black band.
class EndGameSceneOnATallPhoneTest : public EndGameSceneTest {
protected:
    EndGameSceneOnATallPhoneTest() : EndGameSceneTest(petal::Size(450, 975)) {}
};

TEST_F(EndGameSceneOnATallPhoneTest, ThePhotographIsTheWholeWindowFilledByTheRoom) {
    EndGameScene* end = runEndScene();
    const petal::Rect flash = test::worldBox(end->getWhiteLayer());
    EXPECT_NEAR(flash.getMinX(), 0, 0.5);
    EXPECT_NEAR(flash.getMinY(), 0, 0.5);
    EXPECT_NEAR(flash.getMaxX(), 450, 0.5);
    EXPECT_NEAR(flash.getMaxY(), 975, 0.5);
    advanceTo(1.5);
    EXPECT_GT(end->getWhiteLayer()->getOpacity(), 100);
    advanceTo(2.02);
    ASSERT_EQ(timesOf(kSavePhotograph).size(), 1u);
    const petal::FrameCapture photo = test::capture();
    ASSERT_EQ(photo.width, 450);
    ASSERT_EQ(photo.height, 975);
    for (int y : {0, 100, 187, 788, 900, 974}) {  // above, at the edges of and below the background
        for (int x : {0, 225, 449}) {
            const petal::Color4B pixel = photo.pixelAtView(x, y);
            EXPECT_GT(pixel.r + pixel.g + pixel.b, 60) << "black at " << x << ", " << y;
        }
    }
    if (const char* keep = std::getenv("PETAL_KEEP_FRAMES"))
        test::saveFrame(std::string(keep) + "/end-tall-phone.png");
}

}  // namespace

// The scenes' interstitial requests reach the ad mediation: mode selection shows "game_start"
// on every visit but the first after launch, the end scene "game_end" on every visit once its
// photograph is saved; a request whose scene is being left shows nothing, and a minimum interval
// keeps two interstitials apart.

#include <gtest/gtest.h>

#include "AdNetwork.h"
#include "EndGameScene.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "InterstitialPacing.h"
#include "KiwoAdServiceX.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "petal/Scene.h"

namespace test = petal::test;

namespace {

class AdPlacementsTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        ads->NAS_Initialize();
        HostBridge::setTraceHook([this](const HostCall& call, bool) {
            if (call.method == "showInterstitial" || call.method == "showHZInterstitial") {
                shown.push_back(call.method + " " + call.args[0].text);
            }
        });
    }
    void TearDown() override {
        InterstitialPacing::reset();
        HostBridge::setTraceHook(nullptr);
        test::OffscreenTest::TearDown();
    }

    KiwoAdServiceX* ads = KiwoAdServiceX::sharedKiwoAdServiceX();
    std::vector<std::string> shown;
};

TEST_F(AdPlacementsTest, ModeSelectionShowsGameStartFromTheSecondVisitOn) {
    ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_start");
    ads->NAS_InterstitialReady(AdNetwork::kChartboost, "game_start");
    GameManager::sharedGameManager()->isFirstModeSelectionEntry = true;

    test::run(ModeSelectionScene::scene());
    test::advance(3);
    EXPECT_TRUE(shown.empty());

    test::run(ModeSelectionScene::scene());
    test::advance(1.45);
    EXPECT_TRUE(shown.empty());
    test::advance(0.1);
    EXPECT_EQ(shown, std::vector<std::string>{"showInterstitial cb_rev_loop"});

    test::run(ModeSelectionScene::scene());
    test::advance(1.6);
    EXPECT_EQ(shown, (std::vector<std::string>{"showInterstitial cb_rev_loop",
                                               "showHZInterstitial main_menu"}));
    EXPECT_TRUE(ads->readyNetworks["game_start"].empty());
}

TEST_F(AdPlacementsTest, TheEndSceneShowsGameEndOnEveryVisit) {
    ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_end");
    ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_end");
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        shown.clear();
        test::run(EndGameScene::scene());
        // Asked for once the photograph, 2 s in, has been saved.
        test::advance(EndGameScene::kFlashDelay + EndGameScene::kFlashSeconds - 0.05);
        EXPECT_TRUE(shown.empty());
        test::advance(0.1);
        EXPECT_EQ(shown, std::vector<std::string>{"showHZInterstitial main_menu"});
    }
}

// With a 60 s interval the mode selection's request and the end scene's inside it show one
// interstitial; the next after the interval shows again.
TEST_F(AdPlacementsTest, AMinimumIntervalKeepsTwoInterstitialsApart) {
    InterstitialPacing::setBuildSeconds(60);
    for (int i = 0; i < 3; ++i) {
        ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_start");
        ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_end");
    }
    GameManager::sharedGameManager()->isFirstModeSelectionEntry = false;
    test::run(ModeSelectionScene::scene());
    test::advance(2);
    EXPECT_EQ(shown, std::vector<std::string>{"showHZInterstitial main_menu"});

    test::run(EndGameScene::scene());
    test::advance(5);
    EXPECT_EQ(shown.size(), 1u);

    test::advance(55);
    test::run(ModeSelectionScene::scene());
    test::advance(2);
    EXPECT_EQ(shown.size(), 2u);
}

// A request made 1.5 s after the scene started is dropped once the child has left it: it would
// open over the next scene.
TEST_F(AdPlacementsTest, ARequestWhoseSceneIsBeingLeftShowsNothing) {
    ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_start");
    ads->NAS_InterstitialReady(AdNetwork::kHeyzap, "game_end");
    GameManager::sharedGameManager()->isFirstModeSelectionEntry = false;
    petal::Scene* modes = ModeSelectionScene::scene();
    test::run(modes);
    test::advance(1.2);
    test::findFirst<ModeSelectionScene>(modes)->onFacialButtonClicked(nullptr);
    test::advance(3);
    EXPECT_TRUE(shown.empty());

    // The end scene left before its photograph asks for nothing either.
    petal::Scene* end = EndGameScene::scene();
    test::run(end);
    test::advance(1.5);
    test::findFirst<EndGameScene>(end)->mainButtonCallback(nullptr);
    test::advance(3);
    EXPECT_TRUE(shown.empty());
}

}  // namespace

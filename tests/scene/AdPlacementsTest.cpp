// The scenes' interstitial requests reach the ad mediation: mode selection shows "game_start"
// on every visit but the first after launch, the end scene "game_end" on every visit.

#include <gtest/gtest.h>

#include "EndGameScene.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "KiwoAdServiceX.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"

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
        HostBridge::setTraceHook(nullptr);
        test::OffscreenTest::TearDown();
    }

    KiwoAdServiceX* ads = KiwoAdServiceX::sharedKiwoAdServiceX();
    std::vector<std::string> shown;
};

TEST_F(AdPlacementsTest, ModeSelectionShowsGameStartFromTheSecondVisitOn) {
    ads->NAS_InterstitialReady(KiwoAdServiceX::kHeyzap, "game_start");
    ads->NAS_InterstitialReady(KiwoAdServiceX::kChartboost, "game_start");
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
    ads->NAS_InterstitialReady(KiwoAdServiceX::kHeyzap, "game_end");
    ads->NAS_InterstitialReady(KiwoAdServiceX::kHeyzap, "game_end");
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        shown.clear();
        test::run(EndGameScene::scene());
        test::advance(1.45);
        EXPECT_TRUE(shown.empty());
        test::advance(0.1);
        EXPECT_EQ(shown, std::vector<std::string>{"showHZInterstitial main_menu"});
    }
}

}  // namespace

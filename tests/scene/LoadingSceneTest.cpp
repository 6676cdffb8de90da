// The loading scene: its splash by brand and orientation, the spinner, no banner, the ignored
// back key, and leaving exactly once (after its wait, or on the cross-promotion answer) to the
// next scene or through the play-game promotion, and an answer after it is gone.

#include "LoadingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "CrossPromoFixture.h"
#include "HouseIconsBannerLayer.h"
#include "KiwoAdServiceX.h"
#include "LogCapture.h"
#include "PlayGameScene.h"
#include "TempDirectory.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"

namespace test = petal::test;
using petal::RefPtr;

namespace {

// The two RefPtrs keep the destination and the loading scene alive whatever the director holds, so
// a test can still compare running() with either after a scene change. A test that wants the
// loading scene destroyed has to clear `loadingScene` itself.
class LoadingSceneTest : public test::CrossPromoFixture {
protected:
    void SetUp() override {
        CrossPromoFixture::SetUp();
        // an offline start reads the configuration cache from here
        previousWritable = petal::FileUtils::sharedFileUtils()->getWritablePath();
        petal::FileUtils::sharedFileUtils()->setWritablePath(data.path());
        next = petal::Scene::create();
    }
    // The writable path belongs to a process-wide singleton, so the saved value goes back here;
    // otherwise later tests would read their cache from a directory that goes away with `data`.
    void TearDown() override {
        petal::FileUtils::sharedFileUtils()->setWritablePath(previousWritable);
        CrossPromoFixture::TearDown();
    }

    // Runs a loading scene that moves on to `next`; returns its layer.
    LoadingScene* runLoading() {
        // The scene comes from the promotion singleton and not from a constructor, because that
        // call also registers it as the one waiting for an answer, which
        // CPX_setGamesItemsOnResponse later moves on.
        loadingScene = promotion->CPX_showLoadingScene(next);
        test::run(loadingScene);
        return test::findFirst<LoadingScene>(loadingScene);
    }
    petal::Scene* running() const { return petal::Director::sharedDirector()->getRunningScene(); }

    TempDirectory data;
    std::string previousWritable;
    RefPtr<petal::Scene> next;
    RefPtr<petal::Scene> loadingScene;
};

TEST_F(LoadingSceneTest, ShowsTheSplashOfBrandAndOrientationWithASpinnerAndNoBanner) {
    // House ads are switched on so that the missing banner below is the scene's own refusal and
    // not just the result of ads being off.
    manager->isHouseAdBannerOn = true;
    using B = PublisherBrand;
    using O = Orientation;
    // Orientation 3 has to give the portrait picture, as Portrait does. Neighbouring rows expect
    // different files, so a splash kept from the previous pass would fail.
    for (auto [brand, orientation, expected] :
         {std::tuple<B, O, const char*>{B::LumzoGames, O::Landscape,
                                        "CrossPromoX/splash-lumzo-landscape.png"},
          {B::KiwoApps, static_cast<O>(3), "CrossPromoX/splash-kiwoapps-portrait.png"},
          {B::KiwoApps, O::Landscape, "CrossPromoX/splash-kiwoapps-landscape.png"},
          {B::LumzoGames, O::Portrait, "CrossPromoX/splash-lumzo-portrait.png"}}) {
        SCOPED_TRACE(expected);
        manager->publisherBrand = brand;
        manager->orientation = orientation;
        LoadingScene* loading = runLoading();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getBackground()->getFileName(), expected);
        EXPECT_FALSE(manager->sceneAdmitsBanner);
        EXPECT_EQ(test::findFirst<HouseIconsBannerLayer>(), nullptr);
        petal::Sprite* spinner = test::findSprite(LoadingScene::kSpinnerPicture);
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->getParent(), loading->getBackground());
        const petal::Size size = loading->getBackgroundSize();
        // The spinner is a child of the background, so its place is a fraction of the background's
        // size and not of the window's: halfway across and 22.5 % up.
        test::expectNear(spinner->getPosition(),
                         petal::Point(0.5f * size.width, 0.225f * size.height));
        EXPECT_FLOAT_EQ(spinner->getScale(), 0.45f);
        // The turn is measured as a difference, since the spinner may already have moved while the
        // scene was started. 90 degrees in 0.25 s is one full turn a second; the tolerance of 1
        // degree absorbs frame steps.
        const float before = spinner->getRotation();
        test::advance(0.25);
        EXPECT_NEAR(spinner->getRotation() - before, 90, 1);
    }
}

TEST_F(LoadingSceneTest, TheBackKeyIsIgnored) {
    runLoading();
    test::pressBack();
    test::frame();
    EXPECT_EQ(running(), loadingScene.get());
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
}

TEST_F(LoadingSceneTest, TheAnswerMovesItOnThroughWhiteToTheNextSceneOrThePromotion) {
    manager->isConfigRequestPending = false;  // asked already: the wait alone does nothing
    for (bool promotes : {false, true}) {
        SCOPED_TRACE(promotes);
        manager->showPlayGamePromo = promotes;
        // Both passes share this record, so it is emptied to let the second one count its own
        // screens alone.
        screens.clear();
        runLoading();
        test::advance(LoadingScene::kWaitSeconds + 0.5);
        EXPECT_EQ(running(), loadingScene.get());

        // An empty list is answer enough: the scene waits for the response, not for games in it.
        promotion->CPX_setGamesItemsOnResponse(petal::Array::create());
        test::frame();
        // While the fade lasts, the running scene is the transition itself, so the target can be
        // checked only once the 0.6 s below have outlasted it.
        auto* fade = dynamic_cast<petal::TransitionFade*>(running());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), LoadingScene::kFadeSeconds);
        test::advance(0.6);
        if (promotes) {
            EXPECT_NE(test::findFirst<PlayGameScene>(running()), nullptr);
            EXPECT_EQ(screens, std::vector<std::string>{"CrossPromoX Scene"});
        } else {
            EXPECT_EQ(running(), next.get());
            EXPECT_TRUE(screens.empty());
        }
    }
}

TEST_F(LoadingSceneTest, AnOfflineStartLeavesOnceWhenTheCachedAnswerComesDuringTheStart) {
    manager->showPlayGamePromo = true;
    LogCapture log;
    runLoading();
    // Stops 0.1 s short of the wait; the next step ends 0.1 s past it, which brackets the moment
    // of leaving.
    test::advance(LoadingScene::kWaitSeconds - 0.1);
    EXPECT_EQ(running(), loadingScene.get());
    test::advance(0.2);
    EXPECT_FALSE(manager->isConfigRequestPending);
    // Both ways out are taken here, the cached answer and the move without a load, each logged
    // once, and yet a single scene change may follow.
    EXPECT_EQ(log.count("GRPSDK::Delegate Received"), 1);
    EXPECT_EQ(log.count("GPS>> moveWithoutLoadComplete"), 1);
    test::advance(1);
    EXPECT_NE(test::findFirst<PlayGameScene>(running()), nullptr);
    // one promotion scene made, not two
    EXPECT_EQ(screens, std::vector<std::string>{"CrossPromoX Scene"});
}

TEST_F(LoadingSceneTest, AnAnswerAfterTheSceneIsGoneReachesNothing) {
    manager->isConfigRequestPending = false;
    runLoading();
    EXPECT_NE(promotion->getWaitingLoadingScene(), nullptr);
    promotion->CPX_setGamesItemsOnResponse(petal::Array::create());
    test::advance(1);
    // Dropping the test's reference and draining the pool lets the scene really die. Without both
    // steps it could still be alive, and the null check below would not show that the promotion
    // forgets a destroyed scene.
    loadingScene = nullptr;
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(promotion->getWaitingLoadingScene(), nullptr);
    promotion->CPX_setGamesItemsOnResponse(petal::Array::create());
    test::frame();
    EXPECT_EQ(running(), next.get());
}

// Last in this file: the sign-in flag stays set for the rest of the process.
TEST_F(LoadingSceneTest, AfterTheGamesServiceAnsweredTheWaitStartsTheServiceAndLeavesOnce) {
    LogCapture log;
    runLoading();
    KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_signInStatus(2);  // suspended: no outcome yet
    EXPECT_FALSE(promotion->isSignedIn());
    KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_signInStatus(1);  // failed is an outcome too
    EXPECT_TRUE(promotion->isSignedIn());
    test::advance(LoadingScene::kWaitSeconds + 0.1);
    EXPECT_FALSE(manager->isConfigRequestPending);
    // With a sign-in outcome known, the wait takes the service's path: its line appears once, and
    // the line of the offline start not at all.
    EXPECT_EQ(log.count("GPS>> onSignedInResponse"), 1);
    EXPECT_EQ(log.count("GPS>> moveWithoutLoadComplete"), 0);
    test::advance(1);
    EXPECT_EQ(running(), next.get());
}

// A 4:3 landscape window is 1365 x 1024 of the design: the landscape splash fills it.
class LoadingSceneLandscapeTest : public test::OffscreenTest {
protected:
    // The design height is 1024, so the width becomes 1024 × 1024 / 768 = 1365.33.
    LoadingSceneLandscapeTest() : OffscreenTest(petal::Size(1024, 768)) {}
    void TearDown() override {
        // Orientation and the held loading scene live in singletons and would otherwise leak into
        // later tests.
        GameManager::sharedGameManager()->orientation = Orientation::Portrait;
        CrossPromoX::sharedCrossPromoX()->CPX_releaseLoading();
        OffscreenTest::TearDown();
    }
};

TEST_F(LoadingSceneLandscapeTest, TheLandscapeSplashFillsTheWindow) {
    GameManager::sharedGameManager()->orientation = Orientation::Landscape;
    RefPtr<petal::Scene> scene =
        CrossPromoX::sharedCrossPromoX()->CPX_showLoadingScene(petal::Scene::create());
    test::run(scene);
    auto* loading = test::findFirst<LoadingScene>(scene);
    ASSERT_NE(loading, nullptr);
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    // The width may miss by up to one unit, room for the fraction in 1365.33; the height has to
    // match almost exactly.
    EXPECT_NEAR(loading->getBackgroundSize().width, window.width, 1);
    EXPECT_NEAR(loading->getBackgroundSize().height, window.height, 1e-3);
}

}  // namespace

/*
 * Checks the behaviour that scenes inherit from BaseScene: set-up side effects, background layout,
 * navigation buttons, the back key and scene changes. A small probe scene stands in for a real one
 * and either counts navigation presses or passes them to the base. Most tests run it through the
 * fixture, which clears the recorded sound requests once the scene is running, so each later check
 * sees just what its own action asked for. The tall-frame tests use a separate fixture and inspect
 * the probe without running it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "BaseScene.h"
#include "GameManager.h"
#include "LogCapture.h"
#include "OffscreenTest.h"
#include "SoundManager.h"
#include "petal/Director.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace {

using petal::Point;
namespace test = petal::test;

// The smallest scene on the base: a background, and navigation that counts or falls back to
// the base's own operations.
class ProbeScene : public BaseScene {
public:
    static ProbeScene* create() { return petal::createAutoreleased<ProbeScene>(); }
    petal::Scene* inScene() {
        petal::Scene* scene = petal::Scene::create();
        scene->addChild(this);
        return scene;
    }

    void nextBtnPressed() override {
        if (overridesNavigation)
            ++nextPresses;
        else
            BaseScene::nextBtnPressed();
    }
    void prevBtnPressed() override {
        if (overridesNavigation)
            ++prevPresses;
        else
            BaseScene::prevBtnPressed();
    }

    using BaseScene::goBack;
    using BaseScene::goForward;
    using BaseScene::goHome;

    // While true, a press only raises its counter and no base operation runs. A test that wants
    // the base's own handling clears it after creating the probe.
    bool overridesNavigation = true;
    int nextPresses = 0;
    int prevPresses = 0;
};

class BaseSceneTest : public test::OffscreenTest {
protected:
    // Runs a probe scene on the gameplay background, with navigation buttons when asked.
    ProbeScene* runProbe(bool withNavButtons, bool showNext = false) {
        ProbeScene* probe = ProbeScene::create();
        probe->setBackground("Common/background_gameplay.png");
        // The background has to be set by now, because the buttons' menu is a child of it.
        if (withNavButtons)
            probe->setNavButtons(showNext);
        scene = probe->inScene();
        test::run(scene);
        // Set-up has already asked for the background music; forgetting that here lets tests
        // expect an empty list or exactly one request.
        sounds->forgetRecentRequests();
        return probe;
    }

    GameManager* game = GameManager::sharedGameManager();
    SoundManager* sounds = SoundManager::sharedSoundManager();
    // Replaced by each runProbe call, so it stands for the latest probe's scene. Tests compare it
    // with the running scene to show that no navigation took place.
    petal::RefPtr<petal::Scene> scene;
};

TEST_F(BaseSceneTest, EverySetUpClearsTheMenuFlagAdmitsTheBannerAndAsksForTheMusic) {
    // Both flags are put to the wrong value before each pass, so the second pass shows that set-up
    // resets them every time and not just on first use. Creating the probe is enough; it is never
    // run.
    for (int entry = 0; entry < 2; ++entry) {
        game->isMainMenuShowing = true;
        game->sceneAdmitsBanner = false;
        sounds->forgetRecentRequests();
        ProbeScene* probe = ProbeScene::create();
        EXPECT_FALSE(game->isMainMenuShowing);
        EXPECT_TRUE(game->sceneAdmitsBanner);
        EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{"music Sounds/background.wav"});
        EXPECT_TRUE(probe->isKeypadEnabled());
        EXPECT_FALSE(probe->isTouchEnabled());
    }
}

// On a 720 × 1280 frame the design background is 720 × 960 window units, centred, with its taller
// picture behind it filling the window above and below.
class BaseSceneOnTallFrameTest : public test::OffscreenTest {
protected:
    BaseSceneOnTallFrameTest() : OffscreenTest(petal::Size(720, 1280)) {}
};

TEST_F(BaseSceneOnTallFrameTest, BackgroundIsCentredAndItsSizeIsTheFrame) {
    ProbeScene* probe = ProbeScene::create();
    probe->setBackground("Common/background_gameplay.png");
    petal::Sprite* background = probe->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getParent(), probe);
    EXPECT_EQ(background->getZOrder(), 0);
    EXPECT_EQ(background->getPosition(), Point(360, 640));
    EXPECT_EQ(background->getAnchorPoint(), Point(0.5f, 0.5f));
    // The 3:4 design spans the full width, so its height is 720 × 4 / 3 = 960, leaving 160 units
    // uncovered above and 160 below.
    EXPECT_NEAR(probe->getBackgroundSize().width, 720, 1e-3);
    EXPECT_NEAR(probe->getBackgroundSize().height, 960, 1e-3);
    ASSERT_EQ(probe->getChildrenCount(), 2u);
    // The index relies on the tall picture coming ahead of the background among the children, in
    // line with its z-order of -1 against 0.
    auto* tall = dynamic_cast<petal::Sprite*>(probe->getChildren()[0]);
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->getFileName(), "Common/background_gameplay_tall.png");
    EXPECT_EQ(tall->getZOrder(), -1);
    EXPECT_EQ(tall->getPosition(), Point(360, 640));
    EXPECT_GE(tall->getContentSize().height, 1280);
}

TEST_F(BaseSceneTest, TallPictureOnlyWhereTheWindowIsTallerAndThePictureExists) {
    EXPECT_EQ(BaseScene::tallBackgroundPath("Common/background_gameplay.png"),
              "Common/background_gameplay_tall.png");
    // The dot belongs to the directory, not to a file extension, so the suffix goes at the very
    // end instead of before the dot.
    EXPECT_EQ(BaseScene::tallBackgroundPath("a.b/c"), "a.b/c_tall");
    // 3:4: the background fills the window, nothing goes behind it.
    ProbeScene* probe = runProbe(false);
    EXPECT_EQ(probe->getChildrenCount(), 1u);
}

// The window is tall enough here to want a second picture, so the single child comes from the
// missing file and not from the window's shape.
TEST_F(BaseSceneOnTallFrameTest, ABackgroundWithoutATallPictureStandsAlone) {
    ProbeScene* probe = ProbeScene::create();
    probe->setBackground("Common/grid_background.png");
    EXPECT_EQ(probe->getChildrenCount(), 1u);
}

TEST_F(BaseSceneTest, NavButtonsStandOnTheBackgroundInOneMenu) {
    ProbeScene* probe = runProbe(true);
    petal::MenuItemImage* next = probe->getNextButton();
    petal::MenuItemImage* back = probe->getBackButton();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(back, nullptr);
    // W = 768, H = 1024, both buttons 136 wide.
    EXPECT_EQ(next->getPosition(), Point(564, 184.32f));
    EXPECT_EQ(back->getPosition(), Point(210.8f, 184.32f));
    EXPECT_EQ(next->getParent(), back->getParent());
    auto* menu = dynamic_cast<petal::Menu*>(next->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), probe->getBackground());
    EXPECT_EQ(menu->getZOrder(), 15);
    EXPECT_EQ(menu->getPosition(), Point(0, 0));
    EXPECT_EQ(test::findSprite("Common/next_default.png", next)->getParent(), next);
    EXPECT_EQ(test::findSprite("Common/back_default.png", back)->getParent(), back);
    EXPECT_TRUE(test::isShown(back));
}

TEST_F(BaseSceneTest, NextButtonSwaysWhileInvisibleAndShowsOnlyWhenAsked) {
    ProbeScene* probe = runProbe(true, false);
    petal::MenuItemImage* next = probe->getNextButton();
    EXPECT_FALSE(next->isVisible());
    // Out to W − 1.8 w, back to W − 1.6 w, each in 0.5 s, again and again.
    for (auto [seconds, x] : {std::pair{0.5, 523.2f}, {0.5, 550.4f}, {0.5, 523.2f}}) {
        test::advance(seconds);
        EXPECT_NEAR(next->getPositionX(), x, 0.5f);
        EXPECT_FLOAT_EQ(next->getPositionY(), 184.32f);
    }
    EXPECT_FALSE(next->isVisible());

    EXPECT_TRUE(runProbe(true, true)->getNextButton()->isVisible());
}

TEST_F(BaseSceneTest, BackKeyGoesBackLikeThePreviousButton) {
    ProbeScene* probe = runProbe(true);
    test::pressBack();
    EXPECT_EQ(probe->prevPresses, 1);
    test::tapCentre(probe->getBackButton());
    EXPECT_EQ(probe->prevPresses, 2);
    EXPECT_EQ(probe->nextPresses, 0);
    // The probe's override replaces the base operation, so the click that goes with a real scene
    // change is not requested.
    EXPECT_TRUE(sounds->recentRequests().empty());
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
}

TEST_F(BaseSceneTest, BackKeyWithoutNavButtonsPausesTheMusicAndEndsTheDirector) {
    ProbeScene* probe = runProbe(false);
    test::pressBack();
    test::frame();
    EXPECT_EQ(probe->prevPresses, 0);
    EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{"pause music"});
    EXPECT_TRUE(petal::Director::sharedDirector()->isEnded());
}

TEST_F(BaseSceneTest, DefaultNavigationReportsAnAssertErrorAndCarriesOn) {
    // Next is shown because this test taps it.
    ProbeScene* probe = runProbe(true, true);
    probe->overridesNavigation = false;
    LogCapture log;
    test::tapCentre(probe->getNextButton());
    test::pressBack();
    test::frame();
    std::vector<std::string> reports;
    for (const std::string& line : log.lines()) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (line.rfind("Assert error: ", 0) == 0)
            reports.push_back(line);
    }
    ASSERT_EQ(reports.size(), 2u);
    // The comparison stops at "line:", so moving code about in BaseScene does not break the test.
    // The reports come in press order, next before previous.
    const std::string prefix = "Assert error: jni/Classes/BaseScene function:";
    EXPECT_EQ(reports[0].rfind(prefix + "nextBtnPressed line:", 0), 0u) << reports[0];
    EXPECT_EQ(reports[1].rfind(prefix + "prevBtnPressed line:", 0), 0u) << reports[1];
    EXPECT_EQ(petal::Director::sharedDirector()->getRunningScene(), scene.get());
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
}

TEST_F(BaseSceneTest, NavigationMovesTheSceneInFromItsSideAndSkipsAMissingScene) {
    struct Case {
        const char* name;
        void (*go)(petal::Scene*);
        bool fromRight;
    };
    const std::vector<Case> cases = {
        {"forward", [](petal::Scene* to) { ProbeScene::goForward(to); }, true},
        {"back", [](petal::Scene* to) { ProbeScene::goBack(to); }, false},
        {"home", [](petal::Scene* to) { ProbeScene::goHome(to); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before runProbe on purpose: creating a probe requests the music, and runProbe
        // then forgets that request. In the other order the empty check after the null call would
        // fail.
        petal::RefPtr<petal::Scene> next = ProbeScene::create()->inScene();
        runProbe(true);
        // A null target must leave the running scene in place and make no click.
        c.go(nullptr);
        test::frame();
        EXPECT_EQ(petal::Director::sharedDirector()->getRunningScene(), scene.get());
        EXPECT_TRUE(sounds->recentRequests().empty());

        c.go(next.get());
        test::frame();
        auto* transition = dynamic_cast<petal::TransitionMoveInL*>(
            petal::Director::sharedDirector()->getRunningScene());
        ASSERT_NE(transition, nullptr);
        // The cast to the left-hand type succeeds for both directions, so only this second cast
        // tells them apart: forward must be the right-hand type, back and home must not.
        EXPECT_EQ(dynamic_cast<petal::TransitionMoveInR*>(transition) != nullptr, c.fromRight);
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
        EXPECT_EQ(transition->getInScene(), next.get());
        EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{"effect Sounds/btn_click.wav"});
        // Outlasts the 0.5 s transition, so the next case does not start in the middle of it.
        test::advance(0.6);
    }
}

}  // namespace

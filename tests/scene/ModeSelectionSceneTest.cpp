/*
 * Runs the mode selection scene offscreen against a clock measured from its start and checks the
 * staged entrance of its buttons, the sparkles, the interstitial request and the back key. A
 * subclass counts interstitial requests, and the fixture sets the first-visit flag before building
 * the scene, since that flag decides whether a request follows. Timed events are often checked
 * just before and just after they are due, so the clock steps in a test must stay in ascending
 * order.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "GameManager.h"
#include "MainMenuScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "SoundManager.h"
#include "petal/Director.h"
#include "petal/MenuItemImage.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace {

using petal::Point;
namespace test = petal::test;

// Mode selection, counting its interstitial requests instead of making them.
class CountingModeSelection : public ModeSelectionScene {
public:
    // Hides the base's static scene(), so that the layer placed in the scene is the counting one
    // and its override is used.
    static petal::Scene* scene() {
        auto* layer = petal::createAutoreleased<CountingModeSelection>();
        petal::Scene* scene = petal::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    void AdDelayCallback() override { ++interstitialRequests; }

    int interstitialRequests = 0;
};

class ModeSelectionSceneTest : public test::OffscreenTest {
protected:
    // The flag lives in the shared game manager and entering the scene clears it, so it is set
    // anew for each run and before the scene is created. Sounds requested on entry are forgotten
    // afterwards.
    CountingModeSelection* runModeSelection(bool firstVisit = false) {
        game->isFirstModeSelectionEntry = firstVisit;
        scene = CountingModeSelection::scene();
        test::run(scene);
        sounds->forgetRecentRequests();
        return test::findFirst<CountingModeSelection>();
    }

    GameManager* game = GameManager::sharedGameManager();
    SoundManager* sounds = SoundManager::sharedSoundManager();
    // Keeps the scene alive after the director has moved on to another.
    petal::RefPtr<petal::Scene> scene;
};

// Advances the clock to `seconds` after the scene started.
void advanceTo(double seconds) {
    // Steps by the difference, so successive calls do not add up: at 1.02, advanceTo(1.5) moves
    // the clock by 0.48. The time given must not lie in the past.
    test::advance(seconds - petal::Director::sharedDirector()->getTotalTime());
}

TEST_F(ModeSelectionSceneTest, ButtonsEnterInStages) {
    CountingModeSelection* mode = runModeSelection();
    petal::MenuItemImage* facial = mode->getFacialButton();
    petal::MenuItemImage* makeup = mode->getMakeupButton();
    petal::MenuItemImage* dressup = mode->getDressupButton();
    ASSERT_EQ(mode->getBackgroundSize(), petal::Size(768, 1024));
    EXPECT_NE(test::findSprite("1_ModeSelectionScene/mode_1.png", facial), nullptr);
    EXPECT_NE(test::findSprite("1_ModeSelectionScene/mode_2.png", makeup), nullptr);
    EXPECT_NE(test::findSprite("1_ModeSelectionScene/mode_3.png", dressup), nullptr);
    petal::Node* menu = facial->getParent();
    EXPECT_EQ(menu->getParent(), mode->getBackground());
    EXPECT_EQ(menu->getZOrder(), 1);
    EXPECT_EQ(menu->getPosition(), Point(0, 0));
    EXPECT_EQ(menu->getChildren(), (std::vector<petal::Node*>{facial, makeup, dressup}));

    // Waiting beyond the edges, invisible, while the dress-up button grows.
    EXPECT_EQ(facial->getPosition(), Point(1113.6f, 768));
    // Outside the 768-point width: -230.4 is -0.3 of it, and the 1113.6 of the other two buttons
    // is 1.45 of it.
    EXPECT_EQ(makeup->getPosition(), Point(-230.4f, 476.16f));
    EXPECT_EQ(dressup->getPosition(), Point(1113.6f, 163.84f));
    EXPECT_FLOAT_EQ(dressup->getScale(), 0.84f);
    advanceTo(0.5);
    // The scale grows evenly from 0.84 to 1 over the first second, so halfway it is 0.92.
    EXPECT_NEAR(dressup->getScale(), 0.92f, 1e-3);
    EXPECT_FLOAT_EQ(facial->getScale(), 0.87f);
    EXPECT_FLOAT_EQ(makeup->getScale(), 0.87f);
    // 0.98 and 1.02 enclose the one-second mark at which the buttons appear.
    advanceTo(0.98);
    for (petal::MenuItemImage* button : {facial, makeup, dressup})
        EXPECT_FALSE(button->isVisible());

    // Shown at full size and sliding in for half a second.
    advanceTo(1.02);
    EXPECT_FLOAT_EQ(dressup->getScale(), 1.0f);
    for (petal::MenuItemImage* button : {facial, makeup, dressup})
        EXPECT_TRUE(test::isShown(button));
    EXPECT_TRUE(test::findSprites("5_Endscreen/camera_splash_animation.png").empty());
    advanceTo(1.5);
    EXPECT_NEAR(facial->getPositionX(), 345.6f, 0.5f);
    EXPECT_FLOAT_EQ(facial->getPositionY(), 768);
    EXPECT_NEAR(makeup->getPositionX(), 499.2f, 0.5f);
    EXPECT_FLOAT_EQ(makeup->getPositionY(), 476.16f);
    EXPECT_NEAR(dressup->getPositionX(), 345.6f, 0.5f);
    EXPECT_FLOAT_EQ(dressup->getPositionY(), 163.84f);
    EXPECT_FLOAT_EQ(facial->getScale(), 0.87f);

    // Then the idle animations: the outer two sway to x / 1.04 and back, the middle one pulses.
    advanceTo(1.9);
    // The pulse swings around the resting scale of 0.87, up to 0.89 here and down to 0.85 at 2.3
    // seconds.
    EXPECT_NEAR(makeup->getScale(), 0.89f, 2e-3);
    advanceTo(2.0);
    // 345.6 / 1.04 = 332.31, reached half a second after the slide ends; another half second
    // brings the buttons back to 345.6.
    EXPECT_NEAR(facial->getPositionX(), 332.31f, 0.5f);
    EXPECT_NEAR(dressup->getPositionX(), 332.31f, 0.5f);
    EXPECT_FLOAT_EQ(facial->getPositionY(), 768);
    advanceTo(2.3);
    EXPECT_NEAR(makeup->getScale(), 0.85f, 2e-3);
    advanceTo(2.5);
    EXPECT_NEAR(facial->getPositionX(), 345.6f, 0.5f);
    EXPECT_NEAR(dressup->getPositionX(), 345.6f, 0.5f);
}

TEST_F(ModeSelectionSceneTest, ThreeSparklesTwinkleOnTheBackgroundOnceTheButtonsAreIn) {
    CountingModeSelection* mode = runModeSelection();
    advanceTo(1.55);
    std::vector<petal::Sprite*> sparkles =
        test::findSprites("5_Endscreen/camera_splash_animation.png");
    ASSERT_EQ(sparkles.size(), 3u);
    // Fractions of the 768 by 1024 background: (0.6, 0.9), (0.8, 0.6) and (0.6, 0.3).
    const std::vector<Point> places = {Point(460.8f, 921.6f), Point(614.4f, 614.4f),
                                       Point(460.8f, 307.2f)};
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        EXPECT_EQ(sparkles[i]->getParent(), mode->getBackground());
        EXPECT_EQ(sparkles[i]->getZOrder(), 10);
        EXPECT_EQ(sparkles[i]->getPosition(), places[i]);
    }
    // Three blinks, then away for 5, 6 and 15 s.
    advanceTo(1.5 + 1.1 + 2.5);
    // The twinkling starts at 1.5 seconds and the blinks take 1.1, so at 5.1 seconds all three
    // sparkles are 2.5 seconds into their rest.
    for (petal::Sprite* sparkle : sparkles)
        EXPECT_FLOAT_EQ(sparkle->getScale(), 0);
    // At 7.65 seconds the first sparkle's five-second rest ended 0.05 ago and it is growing again,
    // while the second rests until 1.5 + 1.1 + 6 = 8.6.
    advanceTo(1.5 + 1.1 + 5.05);
    EXPECT_NEAR(sparkles[0]->getScale(), 0.35f, 0.02f);
    EXPECT_FLOAT_EQ(sparkles[1]->getScale(), 0);
}

TEST_F(ModeSelectionSceneTest, FirstVisitAfterLaunchRequestsNoInterstitial) {
    CountingModeSelection* mode = runModeSelection(true);
    EXPECT_FALSE(game->isFirstModeSelectionEntry);
    // Twice the delay after which a later visit makes its request.
    advanceTo(3);
    EXPECT_EQ(mode->interstitialRequests, 0);
}

TEST_F(ModeSelectionSceneTest, LaterVisitsRequestTheInterstitialAfterOneAndAHalfSeconds) {
    CountingModeSelection* mode = runModeSelection(false);
    advanceTo(1.45);
    EXPECT_EQ(mode->interstitialRequests, 0);
    advanceTo(1.55);
    EXPECT_EQ(mode->interstitialRequests, 1);
    // Waiting well past the first request shows that it does not repeat.
    advanceTo(5);
    EXPECT_EQ(mode->interstitialRequests, 1);
}

TEST_F(ModeSelectionSceneTest, BackKeyReturnsToTheMainMenuFromTheLeftWithoutASound) {
    CountingModeSelection* mode = runModeSelection();
    EXPECT_FALSE(mode->isTouchEnabled());
    test::pressBack();
    // The transition is read as the director's next scene, before another frame runs and makes it
    // current.
    petal::Scene* next = petal::Director::sharedDirector()->getNextScene();
    ASSERT_NE(dynamic_cast<petal::TransitionMoveInL*>(next), nullptr);
    // TransitionMoveInR derives from TransitionMoveInL, so the first cast alone would accept an
    // entry from either side.
    EXPECT_EQ(dynamic_cast<petal::TransitionMoveInR*>(next), nullptr);
    auto* transition = static_cast<petal::TransitionMoveInL*>(next);
    EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
    EXPECT_NE(test::findFirst<MainMenuScene>(transition->getInScene()), nullptr);
    // Only the new main menu's own request for the music.
    EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{"music Sounds/background.wav"});
    // Just longer than the half-second transition, so the main menu is then the running scene.
    test::advance(0.6);
    EXPECT_NE(test::findFirst<MainMenuScene>(), nullptr);
    // Here the back key changes the scene and does not end the application.
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
}

}  // namespace

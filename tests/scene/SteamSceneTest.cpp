/*
 * Plays through the steaming step of a facial game in simulated frames and checks layout, timing,
 * touch handling, sounds and scene changes. The fixture brings up a fresh SteamScene for each
 * test, and the tests drive it with taps, finger strokes and advanced time, then read its sprites
 * back. The order of play matters: the steamer arrives after a second, its button starts a run
 * with touches off, the run's end brings the wipe, and wiping the steam away reveals the next
 * button. A test that starts midway must therefore first spend the time of the earlier stages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AcnneScene.h"
#include "CharacterLayer.h"
#include "FacialDecor.h"
#include "Finger.h"
#include "GameManager.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "ToolRectangle.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/Scene.h"
#include "petal/SimpleAudioEngine.h"
#include "petal/Sprite.h"
#include "petal/Texture2D.h"

namespace {

using petal::Point;
using petal::Rect;
using petal::Sprite;
namespace test = petal::test;

using test::expectNear;
using test::keepFrame;
using test::particlesOn;

// Compares only the end of the texture's path, so a picture name matches whatever directory it was
// loaded from. The size check must come first: with a path shorter than the name, the unsigned
// subtraction in compare would wrap round to a huge offset.
bool shows(const Sprite* sprite, const char* picture) {
    const std::string path = sprite->getTexture()->getPath();
    return path.size() >= std::string(picture).size() &&
           path.compare(path.size() - std::string(picture).size(), std::string::npos, picture) == 0;
}

class SteamSceneTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A fatal failure in here has to end SetUp as well, since the tests use steamScene without
        // a null check. GoogleTest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(runScene(steamScene));
        // Drops the sounds requested while the scene came up, so that later counts begin at zero.
        sounds->forgetRecentRequests();
    }

    // Takes fractions of the screen, not pixels. Values outside 0 to 1 are valid and mean off
    // screen: the steamer waits at x -0.5 and the wipe at x 1.5.
    Point at(float x, float y) const { return Point(x * W, y * H); }
    Sprite* background() const { return steamScene->getBackground(); }
    Sprite* steamer() const { return steamScene->getSteamer(); }
    // Runs from 0, no steam, to 255, the fullest. A move of the wipe that meets the steam takes 2
    // off, which is the measure the wiping tests count with.
    int steam() const { return steamScene->getSteam()->getOpacity(); }
    // Inside the steam's rectangle, where the wipe always meets it.
    Rect face() const { return Rect(at(0.3f, 0.3f), petal::Size(0.4f * W, 0.3f * H)); }

    // The button is a child of the steamer, so its position is in the steamer's space and the tap
    // has to be given in that space too. It still hits while the steamer is somewhere else on the
    // screen.
    void pressSteamerButton() {
        test::tap(steamer(), steamScene->getSteamerButton()->getPosition());
    }
    // Frames until `reached` holds (at most `limit` seconds); the seconds that took.
    static double secondsUntil(const std::function<bool()>& reached, double limit = 20) {
        int frames = 0;
        while (!reached() && frames < limit * 60) {
            test::frame();
            ++frames;
        }
        return frames * static_cast<double>(test::kFrameSeconds);
    }
    // From the start to the wipe in place, the steam at its fullest.
    void steamAndBringTheWipe() {
        // One second until the steamer appears and half a second for it to slide in; only then is
        // its button pressed.
        test::advance(1.5);
        pressSteamerButton();
        // The run takes 10.5 seconds from the press, so by now touches are on again and the wipe
        // has been sent in.
        test::advance(11.1);
    }

    SteamScene* steamScene = nullptr;
};

TEST_F(SteamSceneTest, LaysOutTheSteamerTheSteamAndTheWipe) {
    // The expected places below partly use the literal 1024, so nothing after this makes sense
    // with another background size.
    ASSERT_EQ(steamScene->getBackgroundSize(), petal::Size(768, 1024));
    EXPECT_EQ(test::findSprite(SteamScene::kBackground), background());

    // One row per sprite. The position is in the parent's space, which is why the button and the
    // light are given as fractions of the steamer's own size.
    struct Placed {
        Sprite* sprite;
        const char* picture;
        petal::Node* parent;
        Point position;
        int zOrder;
        float scale;
    };
    const petal::Size steamerSize = steamer()->getContentSize();
    const std::vector<Placed> table = {
        {steamer(), SteamScene::kSteamerPicture, background(), at(-0.5f, 0.45f), 50, 1},
        {steamScene->getSteamerButton(), SteamScene::kSteamerButtonPicture, steamer(),
         Point(0.5f * steamerSize.width, 0.5f * steamerSize.height), 1, 1},
        {steamScene->getLight(), SteamScene::kGreenLightPicture, steamer(),
         Point(0.7f * steamerSize.width, 0.5f * steamerSize.height), 1, 1},
        {steamScene->getSteam(), SteamScene::kSteamPicture, background(), at(0.48f, 0.42f), 10, 1},
        {steamScene->getWipe(), SteamScene::kWipePicture, background(), at(1.5f, 0.17f), 50, 0.8f},
    };
    for (const Placed& placed : table) {
        SCOPED_TRACE(placed.picture);
        // Fatal, because the checks that follow dereference the sprite.
        ASSERT_NE(placed.sprite, nullptr);
        EXPECT_TRUE(shows(placed.sprite, placed.picture));
        EXPECT_EQ(placed.sprite->getParent(), placed.parent);
        EXPECT_EQ(placed.sprite->getZOrder(), placed.zOrder);
        expectNear(placed.sprite->getPosition(), placed.position);
        EXPECT_FLOAT_EQ(placed.sprite->getScale(), placed.scale);
    }
    // Placed off screen and hidden as well; it is shown when its arrival begins.
    EXPECT_FALSE(steamer()->isVisible());
    EXPECT_EQ(steam(), 0);

    // The decoration of the soap scene, here all at z-order 1.
    struct Decoration {
        const char* picture;
        std::vector<Point> positions;
    };
    const std::vector<Decoration> decorations = {
        {FacialDecor::kPimpleLeftPicture, {at(0.35f, 0.35f)}},
        {FacialDecor::kPimpleRightPicture, {at(0.65f, 0.35f)}},
        {FacialDecor::kPimpleFrontPicture, {at(0.5f, 0.6f)}},
        {FacialDecor::kPimpleBottomPicture, {at(0.5f, 0.22f)}},
        {FacialDecor::kHairPicture,
         {at(0.35f, 0.52f), at(0.6f, 0.51f), at(0.42f, 0.515f), at(0.7f, 0.51f), at(0.37f, 0.505f),
          at(0.65f, 0.505f)}},
    };
    for (const Decoration& decoration : decorations) {
        SCOPED_TRACE(decoration.picture);
        const std::vector<Sprite*> found = test::findSprites(decoration.picture, background());
        // Fatal, since the loop indexes the expected positions with the found sprites. The match
        // goes by index, so the order in the table has to be the order in which findSprites
        // returns them.
        ASSERT_EQ(found.size(), decoration.positions.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i]->getParent(), background());
            EXPECT_EQ(found[i]->getZOrder(), 1);
            expectNear(found[i]->getPosition(), decoration.positions[i]);
            // Only the hair has more than four sprites, so this picks its last two, at x 0.37 and
            // 0.65; they are smaller and turned by 10 degrees. Each pimple stands at index 0 and
            // keeps scale 1 and no rotation.
            const bool small = i >= 4;
            EXPECT_FLOAT_EQ(found[i]->getScale(), small ? 0.7f : 1);
            EXPECT_FLOAT_EQ(found[i]->getRotation(), small ? 10 : 0);
        }
    }

    // A girl of its own, in her towel; the home button pulses in its own menu.
    CharacterLayer* girl = steamScene->getCharacterLayer();
    EXPECT_NE(girl, GameManager::sharedGameManager()->player->getCharacterLayer());
    EXPECT_EQ(girl->getParent(), background());
    EXPECT_EQ(girl->getZOrder(), 0);
    EXPECT_EQ(girl->getPosition(), Point(0.5f * W, 0.2f * 1024));
    Sprite* towel = test::findSprite(FacialDecor::kTowelPicture, girl);
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(towel->getParent(), girl);
    EXPECT_EQ(towel->getZOrder(), 1);
    EXPECT_FLOAT_EQ(towel->getPositionX(), 0.015f * 1024);
    EXPECT_FLOAT_EQ(towel->getPositionY(), 0.45f * 1024);
    auto* homeItem =
        dynamic_cast<petal::MenuItemImage*>(test::menuItemShowing(SteamScene::kHomePicture));
    ASSERT_NE(homeItem, nullptr);
    EXPECT_EQ(homeItem->getPosition(), at(0.8f, 0.8f));
    // The item's parent is the menu, and the menu's parent is the background.
    EXPECT_EQ(homeItem->getParent()->getParent(), background());
    EXPECT_EQ(homeItem->numberOfRunningActions(), 1u);

    // The arrow does not exist yet at the start, so code that asks for it before the steamer
    // arrives gets null.
    EXPECT_EQ(steamScene->getPointingArrow(), nullptr);
    EXPECT_FALSE(steamScene->getNextButton()->isVisible());
    EXPECT_FLOAT_EQ(steamScene->getNextButton()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(steamScene->getBackButton()->getScale(), 0.7f);
}

TEST_F(SteamSceneTest, AfterASecondTheSteamerArrivesWithTheArrowPointingAtIt) {
    // This and the next step close in on the moment of arrival: nothing yet at 0.95 seconds,
    // everything there at 1.
    test::advance(0.95);
    EXPECT_FALSE(steamScene->isTouchEnabled());
    EXPECT_FALSE(steamer()->isVisible());
    test::advance(0.05);
    EXPECT_TRUE(steamScene->isTouchEnabled());
    EXPECT_EQ(steamScene->getTouchMode(), petal::TouchMode::AllAtOnce);
    EXPECT_TRUE(steamer()->isVisible());

    Sprite* arrow = steamScene->getPointingArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(shows(arrow, SteamScene::kArrowPicture));
    EXPECT_EQ(arrow->getParent(), steamScene);
    EXPECT_EQ(arrow->getZOrder(), 10);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180);
    expectNear(arrow->getPosition(), at(0.18f, 0.5f));

    // Its left edge meets the background's in half a second; the arrow bobs 20 up and back.
    test::advance(0.5);
    // With the centre at half its own width, the steamer's left edge lies at x 0.
    expectNear(steamer()->getPosition(),
               Point(0.5f * steamer()->getContentSize().width, 0.45f * H));
    expectNear(arrow->getPosition(), at(0.18f, 0.5f) + Point(0, 20));
    test::advance(0.5);
    expectNear(arrow->getPosition(), at(0.18f, 0.5f));
    keepFrame("steam-start.png");
}

// Follows the whole run by waiting for each turning point instead of advancing fixed times, so the
// check covers both the path and its timing.
TEST_F(SteamSceneTest, TheButtonStartsTenAndAHalfSecondsOfSteamingWithoutTouches) {
    test::advance(1.5);
    // Beside the button nothing happens.
    test::tap(steamer(), Point(10, 10));
    EXPECT_FALSE(steamScene->isSteamerStarted());

    pressSteamerButton();
    EXPECT_TRUE(steamScene->isSteamerStarted());
    EXPECT_FALSE(steamScene->getPointingArrow()->isVisible());
    EXPECT_TRUE(shows(steamScene->getLight(), SteamScene::kRedLightPicture));
    EXPECT_FALSE(steamScene->isTouchEnabled());
    const std::vector<petal::ParticleSystem*> showers =
        particlesOn(steamer(), "puff.png");  // steam
    ASSERT_EQ(showers.size(), 1u);
    EXPECT_EQ(showers[0]->getZOrder(), 0);
    EXPECT_FLOAT_EQ(showers[0]->getDuration(), 9);
    expectNear(showers[0]->getPosition(),
               Point(steamer()->getContentSize().width, 0.5f * steamer()->getContentSize().height));

    // Up, down, up, to the middle at its own x, then away to the left.
    const float x = steamer()->getPositionX();
    struct Leg {
        double endsAfter;  // seconds after the press
        float y;
    };
    const double frame = test::kFrameSeconds;
    double elapsed = 0;
    // Heights are waited for in order, which tells the two visits to 0.8 of the height apart: the
    // second counts only after 0.2 has been reached. The times are counted from the press, so the
    // legs last 2, 3, 3 and 1.5 seconds.
    for (const Leg& leg :
         {Leg{2, 0.8f * H}, Leg{5, 0.2f * H}, Leg{8, 0.8f * H}, Leg{9.5, 0.5f * H}}) {
        SCOPED_TRACE(leg.endsAfter);
        // The tolerance is narrow, so the wait ends at the turning point itself and not on the way
        // to it.
        elapsed +=
            secondsUntil([&] { return std::fabs(steamer()->getPositionY() - leg.y) < 1e-3f; });
        // Waiting in whole frames makes small errors that add up over the legs, hence a margin of
        // a few frames.
        EXPECT_NEAR(elapsed, leg.endsAfter, 4 * frame);
        EXPECT_NEAR(steamer()->getPositionX(), x, 1e-3);
        EXPECT_FALSE(steamScene->isTouchEnabled());
        if (leg.endsAfter == 8) {
            EXPECT_EQ(steam(), 255);
            keepFrame("steam-steaming.png");
        }
        // One frame more lets the run go on from the turning point; after the last leg it is what
        // turns the light green before the check below. It is added to the elapsed time so that
        // the sum stays true.
        test::frame();
        elapsed += frame;
    }
    EXPECT_TRUE(shows(steamScene->getLight(), SteamScene::kGreenLightPicture));
    // The last second goes from the middle height out to the left, to the x at which the steamer
    // first waited.
    elapsed +=
        secondsUntil([&] { return std::fabs(steamer()->getPositionX() + 0.5f * W) < 1e-3f; });
    EXPECT_NEAR(elapsed, 10.5, 5 * frame);
    EXPECT_NEAR(steamer()->getPositionY(), 0.5f * H, 1e-3);

    // Touches are back; the wipe slides in over a second, sparkles burst below the girl.
    EXPECT_TRUE(steamScene->isTouchEnabled());
    EXPECT_TRUE(steamScene->getWipe()->isVisible());
    const std::vector<petal::ParticleSystem*> sparkles = particlesOn(background(), "sparkle.png");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getZOrder(), 10);
    expectNear(sparkles[0]->getPosition(), at(0.5f, 0.2f));
    test::advance(1);
    expectNear(steamScene->getWipe()->getPosition(), at(0.5f, 0.17f));
    EXPECT_FALSE(steamScene->getPointingArrow()->isVisible());
}

TEST_F(SteamSceneTest, TheSteamTakes113WipeMovesThenNextShows) {
    steamAndBringTheWipe();
    ASSERT_EQ(steam(), 255);
    Sprite* wipe = steamScene->getWipe();
    test::Finger finger(background());
    finger.down(wipe->getPosition());
    EXPECT_TRUE(steamScene->isWipeTouched());

    // Of the 130 points, 60 and then 52 are used before the steam clears, the 113th clears it, and
    // 17 are left for rubbing on afterwards.
    const std::vector<Point> path = test::scribble(face(), 130, 3);
    finger.moveAlong(std::vector<Point>(path.begin(), path.begin() + 60));
    keepFrame("steam-wiping.png");
    finger.moveAlong(std::vector<Point>(path.begin() + 60, path.begin() + 112));
    // 112 moves leave 255 - 224 = 31, which still shows. The next one leaves 29 and hides the
    // steam, so the limit lies between the two. Putting the finger down costs nothing.
    EXPECT_EQ(steam(), 255 - 2 * 112);
    EXPECT_TRUE(steamScene->getSteam()->isVisible());
    expectNear(wipe->getPosition(), path[111]);
    finger.moveTo(path[112]);
    EXPECT_EQ(steam(), 29);
    EXPECT_FALSE(steamScene->getSteam()->isVisible());
    EXPECT_FALSE(steamScene->getNextButton()->isVisible());

    // The wiping is over: rubbing on, or another stroke from the wipe, neither holds it back nor
    // starts its exit again; it leaves once, a second after the steam cleared.
    finger.moveAlong(std::vector<Point>(path.begin() + 113, path.end()));
    finger.up();
    EXPECT_FALSE(steamScene->isWipeTouched());
    EXPECT_FALSE(steamScene->getSteam()->isVisible());
    // The finger went on to the end of the path, but the wipe no longer follows it.
    EXPECT_NE(wipe->getPosition(), path.back());
    finger.down(wipe->getPosition());
    finger.moveAlong(test::scribble(face(), 20, 4));
    finger.up();
    // A single running action is the one exit; a restarted exit would have added another or begun
    // the second anew.
    EXPECT_EQ(wipe->numberOfRunningActions(), 1u);
    // Each move takes a frame, so the 17 left over and the 20 of the new stroke have used 37 / 60,
    // about 0.62 seconds. The remaining 0.43 brings the total since the steam cleared to 1.05,
    // just past the one-second exit.
    test::advance(1.05 - (130 - 113 + 20) / 60.0);
    EXPECT_TRUE(steamScene->getNextButton()->isVisible());
    EXPECT_EQ(steam(), 0);
    EXPECT_NEAR(wipe->getPositionX(), 1.5f * W, 1e-3);
    EXPECT_FALSE(steamScene->getPointingArrow()->isVisible());
    keepFrame("steam-done.png");
}

// A cancelled touch lets go of the wipe: the next touch, wherever it begins, drags nothing.
// The button clicks and the steam hisses; the wipe answers every few strokes; the cleared step
// chimes when the next button appears.
TEST_F(SteamSceneTest, TheSteamerAndTheWipeAnswerWithSoundAndTheDoneStepChimes) {
    test::advance(1.5);
    pressSteamerButton();
    EXPECT_EQ(test::timesPlayed(SoundManager::kButtonClick), 1);
    EXPECT_EQ(test::timesPlayed(SoundManager::kSteam), 1);
    test::advance(11.1);
    // Forgets the click and the hiss, so that what is counted next comes from the wiping.
    sounds->forgetRecentRequests();
    test::Finger finger(background());
    finger.down(steamScene->getWipe()->getPosition());
    finger.moveAlong(test::scribble(face(), 113, 3));
    finger.up();
    // 113 moves at 60 frames a second make a stroke of about 1.88 seconds, the length the wipe
    // sounds are judged against.
    test::expectStrokeSounds(SoundManager::kWipe, 113 / 60.0);
    // The steam is gone already, but the chime waits for the next button a second later.
    EXPECT_EQ(test::timesPlayed(SoundManager::kStepDone), 0);
    test::advance(1.1);
    ASSERT_TRUE(steamScene->getNextButton()->isVisible());
    EXPECT_EQ(test::timesPlayed(SoundManager::kStepDone), 1);
}

// The hiss lasts the steamer's run; a child leaving before it ends takes no hiss along.
TEST_F(SteamSceneTest, LeavingWhileTheSteamerRunsSilencesItsHiss) {
    test::advance(1.5);
    pressSteamerButton();
    // Read while the scene is still running; the check after leaving then needs just the id and
    // the audio engine. An id of 0 means that no sound was started, so there would be nothing to
    // silence.
    const unsigned hiss = steamScene->getSteamSoundId();
    if (hiss == 0) {
        GTEST_SKIP() << "no audio device";
    }
    petal::SimpleAudioEngine* audio = petal::SimpleAudioEngine::sharedEngine();
    // Two seconds into a run of 10.5, so the hiss stops later because of the leaving and not
    // because it has ended by itself.
    test::advance(2);
    EXPECT_TRUE(audio->isEffectPlaying(hiss));
    steamScene->prevBtnPressed();
    test::advance(0.6);
    EXPECT_FALSE(audio->isEffectPlaying(hiss));
}

TEST_F(SteamSceneTest, ACancelledTouchLetsGoOfTheWipe) {
    steamAndBringTheWipe();
    test::advance(1.1);  // the wipe is in place
    Sprite* wipe = steamScene->getWipe();
    test::Finger finger(background());
    finger.down(wipe->getPosition());
    finger.moveAlong(test::scribble(face(), 10));
    finger.cancel();
    EXPECT_FALSE(steamScene->isWipeTouched());
    const Point left = wipe->getPosition();
    // Begins far from the wipe and then crosses the steam. If the cancelled touch still held the
    // wipe, it would follow the finger and the steam would fall below 235, the value left by the
    // first 10 moves.
    finger.down(at(0.1f, 0.9f));
    finger.moveAlong(test::scribble(face(), 10));
    finger.up();
    EXPECT_EQ(wipe->getPosition(), left);
    EXPECT_EQ(steam(), 255 - 2 * 10);
}

TEST_F(SteamSceneTest, TheWipeCountsWithItsScaledBox) {
    steamAndBringTheWipe();
    Sprite* wipe = steamScene->getWipe();
    const Rect steamRect = getRectForSprite(steamScene->getSteam());
    const petal::Size unscaled = wipe->getContentSize();
    // Above the steam by less than half the unscaled height, more than half the scaled one.
    const float y = steamRect.getMaxY() + 0.45f * unscaled.height;
    ASSERT_GT(y - 0.4f * unscaled.height, steamRect.getMaxY());

    test::Finger finger(background());
    finger.down(wipe->getPosition());
    finger.moveAlong(test::line(Point(0.3f * W, y), Point(0.7f * W, y), 30));
    EXPECT_EQ(steam(), 255);
    // Lowers the centre to 0.35 of the unscaled height above the edge, less than the scaled half
    // of 0.4. The boxes now overlap, and this single move takes the steam from 255 to 253.
    finger.moveTo(Point(0.7f * W, y - 0.1f * unscaled.height));
    EXPECT_EQ(steam(), 253);
    finger.up();

    // A touch that begins off the wipe leaves it where it is.
    const Point resting = wipe->getPosition();
    finger.down(at(0.1f, 0.9f));
    finger.moveAlong(test::scribble(face(), 20));
    finger.up();
    EXPECT_EQ(wipe->getPosition(), resting);
    EXPECT_EQ(steam(), 253);
}

TEST_F(SteamSceneTest, ButtonsLeadToTheirNeighbours) {
    // The lambdas capture nothing, so they convert to plain function pointers. The scene to press
    // is passed in because each case runs its own.
    struct Case {
        const char* name;
        void (*press)(SteamScene*);
        bool fromRight;
        bool (*arrived)(petal::Scene*);
    };
    const std::vector<Case> cases = {
        {"next", [](SteamScene* s) { s->nextBtnPressed(); }, true,
         [](petal::Scene* in) { return test::findFirst<AcnneScene>(in) != nullptr; }},
        {"previous", [](SteamScene* s) { s->prevBtnPressed(); }, false,
         [](petal::Scene* in) { return test::findFirst<SoapScene>(in) != nullptr; }},
        {"back key", [](SteamScene*) { test::pressBack(); }, false,
         [](petal::Scene* in) { return test::findFirst<SoapScene>(in) != nullptr; }},
        {"home", [](SteamScene* s) { s->mainButtonCallback(s); }, false,
         [](petal::Scene* in) { return test::findFirst<ModeSelectionScene>(in) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, since the previous one has moved on to a neighbour. For the
        // same reason the scene is looked up again and the fixture's pointer is left alone.
        test::run(SteamScene::scene());
        SteamScene* current = test::findFirst<SteamScene>();
        sounds->forgetRecentRequests();
        c.press(current);
        // The change of scene is looked at one frame after the press, while the new scene is still
        // moving in.
        test::frame();
        ASSERT_NO_FATAL_FAILURE(
            test::expectMoveIn(c.fromRight, c.arrived, "effect Sounds/btn_click.wav"));
        // Lets the move finish before the next case puts up its scene.
        test::advance(0.6);
    }
}

// The back key pressed twice before a frame makes two soap scenes; the one shown has the girl,
// who is the player's own, and the other one lets go of her and of itself.
TEST_F(SteamSceneTest, TheBackKeyTwiceInOneFrameShowsTheSoapSceneWithTheGirl) {
    CharacterLayer* girl = CharacterLayer::create();
    // Has to happen before the key is pressed, because the soap scene takes its girl from the
    // player. The player's reference also keeps her alive through the changes of scene.
    GameManager::sharedGameManager()->player->setCharacterLayer(girl);
    test::pressBack();
    test::pressBack();
    // Time enough for the transition to end and for the scene that is not shown to be released
    // with its references.
    test::advance(1);
    auto* soap = test::findFirst<SoapScene>();
    ASSERT_NE(soap, nullptr);
    EXPECT_EQ(soap->getCharacterLayer(), girl);
    EXPECT_EQ(girl->getParent(), soap->getBackground());
    // A third reference would mean that the soap scene not shown still holds her.
    EXPECT_EQ(girl->referenceCount(), 2u);  // the player's and the scene's
}

}  // namespace

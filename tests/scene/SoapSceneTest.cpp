#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterLayer.h"
#include "FacialDecor.h"
#include "Finger.h"
#include "GameManager.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "ProgressBarHandler.h"
#include "SceneTestSupport.h"
#include "SoapScene.h"
#include "SteamScene.h"
#include "petal/Director.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/ProgressTimer.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace {

using petal::Point;
using petal::Rect;
using petal::Sprite;
namespace test = petal::test;

using test::expectNear;
using test::keepFrame;
using test::particlesOn;

class SoapSceneTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The girl of a new game.
        GameManager::sharedGameManager()->player->setCharacterLayer(CharacterLayer::create());
        ASSERT_NO_FATAL_FAILURE(runScene(soapScene));
        ASSERT_EQ(soapScene->getCharacterLayer()->getParent(), background());
        sounds->forgetRecentRequests();
    }

    Point at(float x, float y) const { return Point(x * W, y * H); }
    Sprite* background() const { return soapScene->getBackground(); }
    float foam() const { return soapScene->getFoam()->getOpacity(); }
    float water() const { return soapScene->getWater()->getOpacity(); }
    float percentage() const { return soapScene->getProgressBar()->getPercentage(); }

    // The right half of her face: every tool's rectangle meets the girl's layer anywhere here.
    Rect face() const { return Rect(at(0.45f, 0.35f), petal::Size(0.25f * W, 0.2f * H)); }

    // Grabs `tool` where it stands; the finger stays down.
    test::Finger grab(Sprite* tool) {
        test::Finger finger(background());
        finger.down(tool->getPosition());
        return finger;
    }
    // Grabs `tool`, scribbles `moves` moves over `area`, lets go.
    void rub(Sprite* tool, const Rect& area, int moves, unsigned seed = 1) {
        test::Finger finger = grab(tool);
        finger.moveAlong(test::scribble(area, moves, seed));
        finger.up();
    }
    // From the start to the bottle in place, or to the wipe in place.
    void finishSoapStep() {
        test::advance(1);
        rub(soapScene->getSoap(), face(), 255);
        test::advance(1.5);
    }
    void finishBottleStep() {
        rub(soapScene->getBottle(), face(), 128);
        test::advance(1.5);
    }

    SoapScene* soapScene = nullptr;
};

TEST_F(SoapSceneTest, LaysOutTheGirlHerFaceTheToolsAndTheBar) {
    ASSERT_EQ(soapScene->getBackgroundSize(), petal::Size(768, 1024));
    EXPECT_EQ(test::findSprite(SoapScene::kBackground), background());
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kSoapStep);
    EXPECT_TRUE(soapScene->isTouchEnabled());
    EXPECT_EQ(soapScene->getTouchMode(), petal::TouchMode::AllAtOnce);

    struct Placed {
        const char* picture;
        std::size_t nth;  // among the background's sprites of that picture
        Point position;
        int zOrder;
        float scale;
        float rotation;
    };
    const std::vector<Placed> table = {
        {SoapScene::kFoamPicture, 0, at(0.5f, 0.435f), 3, 1, 0},
        {SoapScene::kSoapPicture, 0, at(1.3f, 0.2f), 15, 1, 0},
        {SoapScene::kBottlePicture, 0, at(1.3f, 0.2f), 15, 1, 0},
        {SoapScene::kWipePicture, 0, at(1.3f, 0.2f), 15, 1, 0},
        {FacialDecor::kPimpleLeftPicture, 0, at(0.35f, 0.35f), 6, 1, 0},
        {FacialDecor::kPimpleRightPicture, 0, at(0.65f, 0.35f), 6, 1, 0},
        {FacialDecor::kPimpleFrontPicture, 0, at(0.5f, 0.6f), 6, 1, 0},
        {FacialDecor::kPimpleBottomPicture, 0, at(0.5f, 0.22f), 6, 1, 0},
        {FacialDecor::kHairPicture, 0, at(0.35f, 0.52f), 1, 1, 0},
        {FacialDecor::kHairPicture, 1, at(0.6f, 0.51f), 1, 1, 0},
        {FacialDecor::kHairPicture, 2, at(0.42f, 0.515f), 1, 1, 0},
        {FacialDecor::kHairPicture, 3, at(0.7f, 0.51f), 1, 1, 0},
        {FacialDecor::kHairPicture, 4, at(0.37f, 0.505f), 1, 0.7f, 10},
        {FacialDecor::kHairPicture, 5, at(0.65f, 0.505f), 1, 0.7f, 10},
        {SoapScene::kWaterPicture, 0, at(0.5f, 0.45f), 6, 1, 0},
    };
    for (const Placed& placed : table) {
        SCOPED_TRACE(std::string(placed.picture) + " #" + std::to_string(placed.nth));
        std::vector<Sprite*> found;
        for (petal::Node* child : background()->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite != nullptr && test::findSprite(placed.picture, sprite) == sprite)
                found.push_back(sprite);
        }
        ASSERT_GT(found.size(), placed.nth);
        Sprite* sprite = found[placed.nth];
        EXPECT_EQ(sprite->getZOrder(), placed.zOrder);
        EXPECT_FLOAT_EQ(sprite->getPositionX(), placed.position.x);
        EXPECT_FLOAT_EQ(sprite->getPositionY(), placed.position.y);
        EXPECT_FLOAT_EQ(sprite->getScale(), placed.scale);
        EXPECT_FLOAT_EQ(sprite->getRotation(), placed.rotation);
    }
    EXPECT_EQ(test::findSprite(SoapScene::kFoamPicture), soapScene->getFoam());
    EXPECT_EQ(test::findSprite(SoapScene::kSoapPicture), soapScene->getSoap());
    EXPECT_EQ(test::findSprite(SoapScene::kBottlePicture), soapScene->getBottle());
    EXPECT_EQ(test::findSprite(SoapScene::kWipePicture), soapScene->getWipe());
    EXPECT_EQ(test::findSprite(SoapScene::kWaterPicture), soapScene->getWater());
    EXPECT_EQ(foam(), 0);
    EXPECT_EQ(water(), 0);

    // The player's own girl, in her towel; the home button pulses in its own menu.
    CharacterLayer* girl = soapScene->getCharacterLayer();
    EXPECT_EQ(girl, GameManager::sharedGameManager()->player->getCharacterLayer());
    EXPECT_EQ(girl->getZOrder(), 0);
    EXPECT_EQ(girl->getPosition(), Point(0.5f * W, 0.2f * 1024));
    Sprite* towel = test::findSprite(FacialDecor::kTowelPicture, girl);
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(towel->getParent(), girl);
    EXPECT_EQ(towel->getZOrder(), 1);
    EXPECT_FLOAT_EQ(towel->getPositionX(), 0.015f * 1024);
    EXPECT_FLOAT_EQ(towel->getPositionY(), 0.45f * 1024);
    Sprite* home = test::findSprite(SoapScene::kHomePicture);
    ASSERT_NE(home, nullptr);
    auto* homeItem = dynamic_cast<petal::MenuItemImage*>(home->getParent());
    ASSERT_NE(homeItem, nullptr);
    EXPECT_EQ(homeItem->getPosition(), at(0.8f, 0.8f));
    EXPECT_EQ(homeItem->getParent()->getParent(), background());
    EXPECT_EQ(homeItem->numberOfRunningActions(), 1u);

    // The bar's frame on the scene's own layer, the bar growing upwards from empty inside it.
    Sprite* frame = soapScene->getProgressFrame();
    EXPECT_EQ(test::findSprite(ProgressBarHandler::kFramePicture), frame);
    EXPECT_EQ(frame->getParent(), soapScene);
    EXPECT_EQ(frame->getZOrder(), 8);
    EXPECT_EQ(frame->getPosition(), Point(frame->getContentSize().width, 0.75f * 1024));
    petal::ProgressTimer* bar = soapScene->getProgressBar();
    EXPECT_EQ(bar->getParent(), frame);
    EXPECT_EQ(bar->getSprite()->getFileName(), ProgressBarHandler::kBarPicture);
    EXPECT_EQ(bar->getType(), petal::ProgressTimerType::Bar);
    EXPECT_EQ(bar->getBarChangeRate(), Point(0, 1));
    EXPECT_EQ(bar->getMidpoint(), Point(0, 0));
    EXPECT_FLOAT_EQ(bar->getPositionX(), frame->getContentSize().width / 1.965f);
    EXPECT_FLOAT_EQ(bar->getPositionY(), frame->getContentSize().height * 0.5f);
    EXPECT_EQ(percentage(), 0);

    EXPECT_FALSE(soapScene->getNextButton()->isVisible());
    EXPECT_FLOAT_EQ(soapScene->getNextButton()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(soapScene->getBackButton()->getScale(), 0.7f);
}

// The girl is the player's own from visit to visit: she comes back in one towel, not in one more
// each time.
TEST_F(SoapSceneTest, EveryVisitFindsTheGirlInOneTowel) {
    CharacterLayer* girl = soapScene->getCharacterLayer();
    for (int visit = 0; visit < 3; ++visit) {
        test::run(SoapScene::scene());
        test::advance(0.1);
    }
    ASSERT_EQ(test::findFirst<SoapScene>()->getCharacterLayer(), girl);
    EXPECT_EQ(test::findSprites(FacialDecor::kTowelPicture, girl).size(), 1u);
}

TEST_F(SoapSceneTest, TheSoapSlidesInThenSparklesBurstAndEveryToolWobbles) {
    test::advance(0.5);
    EXPECT_GT(soapScene->getSoap()->getPositionX(), 0.5f * W);
    EXPECT_LT(soapScene->getSoap()->getPositionX(), 1.3f * W);
    EXPECT_TRUE(particlesOn(background(), "sparkle.png").empty());
    test::advance(0.5);
    EXPECT_EQ(soapScene->getSoap()->getPosition(), at(0.5f, 0.2f));
    const std::vector<petal::ParticleSystem*> sparkles = particlesOn(background(), "sparkle.png");
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->getPosition(), at(0.5f, 0.23f));
    EXPECT_EQ(sparkles[0]->getZOrder(), 18);
    // All three wobble, even the two still off screen: 10° out in half a second.
    test::advance(0.5);
    for (Sprite* tool : {soapScene->getSoap(), soapScene->getBottle(), soapScene->getWipe()}) {
        EXPECT_EQ(tool->numberOfRunningActions(), 1u);
        EXPECT_NEAR(tool->getRotation(), 10, 0.01);
    }
    keepFrame("soap-start.png");
}

TEST_F(SoapSceneTest, RubbingAwayFromTheGirlOnlyMovesTheSoap) {
    test::advance(1);
    // Above her head, on the left and on the right, the whole soap in the room: her body
    // picture's box is nowhere met.
    const Rect aboveLeft(at(0.15f, 0.8f), petal::Size(0.3f * W, 0.12f * H));
    const Rect aboveRight(at(0.55f, 0.8f), petal::Size(0.3f * W, 0.12f * H));
    for (const Rect& area : {aboveLeft, aboveRight}) {
        test::Finger finger = grab(soapScene->getSoap());
        const std::vector<Point> path = test::scribble(area, 300);
        finger.moveAlong(path);
        expectNear(soapScene->getSoap()->getPosition(), path.back());
        finger.up();
    }
    EXPECT_EQ(soapScene->getSoap()->numberOfRunningActions(), 0u);
    EXPECT_EQ(foam(), 0);
    EXPECT_EQ(percentage(), 0);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kSoapStep);
}

// The girl stands with her centre line at the middle of the background: her left cheek counts
// as much as her right, and from her feet to the top of her head. Each step keeps its count.
TEST_F(SoapSceneTest, EveryToolCountsAllOverTheGirlAsDrawn) {
    const Rect leftCheek(at(0.25f, 0.35f), petal::Size(0.12f * W, 0.15f * H));
    test::advance(1);
    rub(soapScene->getSoap(), leftCheek, 120);
    EXPECT_EQ(foam(), 120);
    rub(soapScene->getSoap(), Rect(at(0.3f, 0.05f), petal::Size(0.4f * W, 0.1f * H)), 134);
    EXPECT_EQ(foam(), 254);
    rub(soapScene->getSoap(), leftCheek, 1);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kBottleStep);
    test::advance(1.5);
    rub(soapScene->getBottle(), leftCheek, 127);
    EXPECT_EQ(foam(), 1);
    rub(soapScene->getBottle(), leftCheek, 1);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kWipeStep);
    test::advance(1.5);
    rub(soapScene->getWipe(), leftCheek, 117);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kWipeStep);
    rub(soapScene->getWipe(), leftCheek, 1);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kDoneStep);
}

// Grabbing a tool stops its actions: a grab during the bottle's or the wipe's entrance would end
// it without the bar coming back empty or the wobble. A tool is taken once it has come.
TEST_F(SoapSceneTest, AToolArrivingIsTakenOnlyOnceItsEntranceHasEnded) {
    const auto grabDuringEntrance = [this](Sprite* tool, const Point& rest) {
        test::advance(0.7 + 0.3);  // the last tool's exit, then 0.3 s of this one's entrance
        ASSERT_NE(tool->getPosition(), rest);
        test::Finger early = grab(tool);
        EXPECT_FALSE(soapScene->isBottleTouched() || soapScene->isWipeTouched());
        early.moveAlong(test::scribble(face(), 5));
        early.up();
        test::advance(0.45);
        EXPECT_EQ(tool->getPosition(), rest);
        EXPECT_EQ(percentage(), 0);
        EXPECT_EQ(soapScene->getProgressFrame()->numberOfRunningActions(), 1u);  // coming in
        EXPECT_GE(tool->numberOfRunningActions(), 1u);                           // wobbling
    };
    test::advance(1);
    rub(soapScene->getSoap(), face(), 255);
    ASSERT_NO_FATAL_FAILURE(grabDuringEntrance(soapScene->getBottle(), at(0.7f, 0.2f)));
    rub(soapScene->getBottle(), face(), 128);
    ASSERT_EQ(soapScene->getCurrentStep(), SoapScene::kWipeStep);
    ASSERT_NO_FATAL_FAILURE(grabDuringEntrance(soapScene->getWipe(), at(0.5f, 0.2f)));
    rub(soapScene->getWipe(), face(), 118);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kDoneStep);
}

// A cancelled touch lets go of the tool: the next touch, wherever it begins, drags nothing.
TEST_F(SoapSceneTest, ACancelledTouchLetsGoOfTheTool) {
    test::advance(1);
    test::Finger finger = grab(soapScene->getSoap());
    finger.moveAlong(test::scribble(face(), 10));
    finger.cancel();
    EXPECT_FALSE(soapScene->isSoapTouched());
    const Point left = soapScene->getSoap()->getPosition();
    test::Finger other(background());
    other.stroke(test::line(at(0.1f, 0.9f), at(0.3f, 0.9f), 10));
    EXPECT_EQ(soapScene->getSoap()->getPosition(), left);
    EXPECT_EQ(foam(), 10);
}

TEST_F(SoapSceneTest, TheFoamTakes255MovesAndTheBarFillsOnThe239th) {
    test::advance(1);
    const std::vector<Point> path = test::scribble(face(), 290);
    auto next = path.begin();
    test::Finger finger = grab(soapScene->getSoap());
    const auto moveOn = [&](int moves) {
        finger.moveAlong(std::vector<Point>(next, next + moves));
        next += moves;
    };

    moveOn(238);
    EXPECT_EQ(foam(), 238);
    EXPECT_LT(percentage(), 100);
    EXPECT_EQ(soapScene->getProgressFrame()->numberOfRunningActions(), 0u);
    moveOn(1);
    EXPECT_EQ(percentage(), 100);
    EXPECT_EQ(soapScene->getProgressFrame()->numberOfRunningActions(), 1u);

    moveOn(15);
    EXPECT_EQ(foam(), 254);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kSoapStep);
    expectNear(soapScene->getSoap()->getPosition(), *(next - 1));
    moveOn(1);
    EXPECT_EQ(foam(), 255);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kBottleStep);
    keepFrame("soap-foam.png");

    // The soap no longer follows the finger: it slides out and is gone.
    moveOn(35);
    EXPECT_EQ(foam(), 255);
    EXPECT_NE(soapScene->getSoap()->getPosition(), *(next - 1));
    finger.up();
    test::advance(0.75);
    EXPECT_EQ(soapScene->getSoap(), nullptr);
    EXPECT_EQ(test::findSprite(SoapScene::kSoapPicture), nullptr);
    expectNear(soapScene->getProgressFrame()->getPosition(),
               Point(-1.3f * soapScene->getProgressFrame()->getContentSize().width, 0.75f * 1024));
}

TEST_F(SoapSceneTest, TheBarRestsOutUntilTheNextToolHasEntered) {
    test::advance(1);
    rub(soapScene->getSoap(), face(), 255);
    ASSERT_EQ(soapScene->getCurrentStep(), SoapScene::kBottleStep);
    Sprite* frame = soapScene->getProgressFrame();
    const Point out(-1.3f * frame->getContentSize().width, frame->getPositionY());
    const Point in(frame->getContentSize().width, frame->getPositionY());

    // The soap leaves (0.7 s), the bottle comes (0.7 s); meanwhile the bar stays out, full.
    test::advance(1.3);
    expectNear(frame->getPosition(), out);
    EXPECT_EQ(percentage(), 100);
    EXPECT_NE(soapScene->getBottle()->getPosition(), at(0.7f, 0.2f));
    test::advance(0.2);
    EXPECT_EQ(soapScene->getBottle()->getPosition(), at(0.7f, 0.2f));
    EXPECT_EQ(percentage(), 0);
    test::advance(1);
    expectNear(frame->getPosition(), in);
}

TEST_F(SoapSceneTest, ATouchBeginningOffTheToolMovesNothing) {
    test::advance(1);
    // A touch that begins beside the soap and then passes over it drags nothing.
    test::Finger finger(background());
    finger.down(at(0.2f, 0.6f));
    finger.moveAlong(test::line(at(0.2f, 0.6f), at(0.5f, 0.2f), 10));
    finger.moveAlong(test::scribble(face(), 60));
    finger.up();
    EXPECT_FALSE(soapScene->isSoapTouched());
    EXPECT_EQ(soapScene->getSoap()->getPosition(), at(0.5f, 0.2f));
    EXPECT_EQ(foam(), 0);

    // Once the soap is done, the bottle cannot be had at its place before it has come.
    rub(soapScene->getSoap(), face(), 255);
    ASSERT_EQ(soapScene->getCurrentStep(), SoapScene::kBottleStep);
    finger.down(at(0.7f, 0.2f));
    EXPECT_FALSE(soapScene->isBottleTouched());
    finger.moveAlong(test::scribble(face(), 20));
    finger.up();
    EXPECT_EQ(foam(), 255);
    EXPECT_GT(soapScene->getBottle()->getPositionX(), 0.7f * W);
}

// A shower leaves once its last drop has fallen (0.5 s of pouring, drops living at most 1 s): a
// bottle rubbed away from the girl for as long as the child likes carries only the last 1.5 s.
TEST_F(SoapSceneTest, FinishedShowersLeaveTheBottle) {
    finishSoapStep();
    Sprite* bottle = soapScene->getBottle();
    test::Finger finger = grab(bottle);
    for (int move = 0; move < 1200; ++move)
        finger.moveTo(at(move % 2 ? 0.1f : 0.15f, 0.9f));
    EXPECT_LE(particlesOn(bottle, "drop.png").size(), 92u);
    finger.up();
    test::advance(1.6);
    EXPECT_TRUE(particlesOn(bottle, "drop.png").empty());
    EXPECT_EQ(foam(), 255);
}

TEST_F(SoapSceneTest, TheBottleRinsesIn128MovesWithAShowerOnEveryMove) {
    finishSoapStep();
    Sprite* bottle = soapScene->getBottle();
    ASSERT_EQ(bottle->getPosition(), at(0.7f, 0.2f));
    EXPECT_TRUE(particlesOn(bottle, "drop.png").empty());

    // A move away from the girl pours a shower and changes nothing else.
    test::Finger finger = grab(bottle);
    finger.moveTo(at(0.1f, 0.9f));
    EXPECT_EQ(bottle->numberOfRunningActions(), 0u);
    std::vector<petal::ParticleSystem*> showers = particlesOn(bottle, "drop.png");
    ASSERT_EQ(showers.size(), 1u);
    EXPECT_FLOAT_EQ(showers[0]->getDuration(), 0.5f);
    EXPECT_EQ(showers[0]->getZOrder(), 20);
    EXPECT_FLOAT_EQ(showers[0]->getPositionX(), GameManager::getWidthAdjustedPoint(5));
    EXPECT_FLOAT_EQ(showers[0]->getPositionY(), 0.92f * bottle->getContentSize().height);
    EXPECT_EQ(foam(), 255);
    EXPECT_EQ(water(), 0);
    EXPECT_EQ(percentage(), 0);

    // Over the face the foam falls by two and the water rises by one per move.
    const std::vector<Point> path = test::scribble(face(), 128);
    finger.moveAlong(std::vector<Point>(path.begin(), path.begin() + 111));
    EXPECT_EQ(foam(), 255 - 2 * 111);
    EXPECT_EQ(water(), 111);
    EXPECT_LT(percentage(), 100);
    finger.moveTo(path[111]);
    EXPECT_EQ(percentage(), 100);
    finger.moveAlong(std::vector<Point>(path.begin() + 112, path.begin() + 127));
    EXPECT_EQ(foam(), 1);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kBottleStep);
    keepFrame("soap-rinse.png");
    finger.moveTo(path[127]);
    EXPECT_EQ(foam(), 0);
    EXPECT_EQ(water(), 128);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kWipeStep);
    finger.up();

    // The bottle leaves with its showers; the face is wet all over, whatever it poured.
    test::advance(0.75);
    EXPECT_EQ(soapScene->getBottle(), nullptr);
    EXPECT_EQ(test::findSprite(SoapScene::kBottlePicture), nullptr);
    EXPECT_EQ(water(), 255);
    test::advance(0.75);
    EXPECT_EQ(soapScene->getWipe()->getPosition(), at(0.5f, 0.2f));
    EXPECT_EQ(percentage(), 0);
}

TEST_F(SoapSceneTest, TheWipeDriesIn118MovesThenNextAndSparklesShow) {
    finishSoapStep();
    finishBottleStep();
    ASSERT_EQ(water(), 255);
    Sprite* wipe = soapScene->getWipe();
    ASSERT_EQ(wipe->getPosition(), at(0.5f, 0.2f));

    test::Finger finger = grab(wipe);
    const std::vector<Point> path = test::scribble(face(), 140, 7);
    finger.moveAlong(std::vector<Point>(path.begin(), path.begin() + 117));
    EXPECT_EQ(water(), 21);
    EXPECT_EQ(percentage(), 100);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kWipeStep);
    finger.moveTo(path[117]);
    EXPECT_EQ(water(), 19);
    EXPECT_EQ(soapScene->getCurrentStep(), SoapScene::kDoneStep);
    // Done: moves change nothing any more.
    finger.moveAlong(std::vector<Point>(path.begin() + 118, path.end()));
    finger.up();
    EXPECT_EQ(water(), 19);
    EXPECT_FALSE(soapScene->getNextButton()->isVisible());

    test::advance(0.75);
    EXPECT_EQ(soapScene->getWipe(), nullptr);
    EXPECT_EQ(test::findSprite(SoapScene::kWipePicture), nullptr);
    EXPECT_TRUE(soapScene->getNextButton()->isVisible());

    // Three sparkles twinkle, each away for its own hold time after three blinks and a shrink.
    struct Twinkle {
        Point position;
        float hold;
    };
    const std::vector<Twinkle> twinkles = {
        {at(0.33f, 0.35f), 2}, {at(0.6f, 0.35f), 1}, {at(0.5f, 0.6f), 5}};
    const std::vector<Sprite*> stars = test::findSprites("5_Endscreen/camera_splash_animation.png");
    ASSERT_EQ(stars.size(), twinkles.size());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i]->getParent(), background());
        EXPECT_EQ(stars[i]->getZOrder(), 10);
        expectNear(stars[i]->getPosition(), twinkles[i].position);
    }
    keepFrame("soap-done.png");
    test::advance(1.1 + 1.5);
    EXPECT_EQ(stars[0]->getScale(), 0);
    EXPECT_NEAR(stars[1]->getScale(), 0.7f, 1e-5);
    EXPECT_EQ(stars[2]->getScale(), 0);
    test::advance(0.75);
    EXPECT_NEAR(stars[0]->getScale(), 0.7f, 1e-5);
    EXPECT_EQ(stars[2]->getScale(), 0);
    // the last of the water has faded from her dry face: no faint drops are left
    EXPECT_EQ(water(), 0);
}

// Each tool's rub answers with its own soft sound, one every few strokes; the finished step
// chimes when the next button appears.
TEST_F(SoapSceneTest, EveryToolAnswersWithASoundAndTheDoneStepChimes) {
    test::advance(1);
    sounds->forgetRecentRequests();
    rub(soapScene->getSoap(), face(), 255);
    test::expectStrokeSounds(SoundManager::kSoapRub, 255 / 60.0);
    test::advance(1.5);
    sounds->forgetRecentRequests();
    finishBottleStep();
    test::expectStrokeSounds(SoundManager::kRinse, 128 / 60.0);
    sounds->forgetRecentRequests();
    rub(soapScene->getWipe(), face(), 118);
    test::expectStrokeSounds(SoundManager::kWipe, 118 / 60.0);
    EXPECT_EQ(test::timesPlayed(SoundManager::kStepDone), 0);
    test::advance(0.75);
    ASSERT_TRUE(soapScene->getNextButton()->isVisible());
    EXPECT_EQ(test::timesPlayed(SoundManager::kStepDone), 1);
}

TEST_F(SoapSceneTest, ButtonsLeadToTheirNeighbours) {
    struct Case {
        const char* name;
        void (*press)(SoapScene*);
        bool fromRight;
        bool (*arrived)(petal::Scene*);
        const char* sound;
    };
    const auto steam = [](petal::Scene* in) { return test::findFirst<SteamScene>(in) != nullptr; };
    const auto modes = [](petal::Scene* in) {
        return test::findFirst<ModeSelectionScene>(in) != nullptr;
    };
    const std::vector<Case> cases = {
        {"next", [](SoapScene* s) { s->nextBtnPressed(); }, true, steam,
         "effect Sounds/btn_click.wav"},
        {"previous", [](SoapScene* s) { s->prevBtnPressed(); }, false, modes,
         "effect Sounds/btn_click.wav"},
        {"back key", [](SoapScene*) { test::pressBack(); }, false, modes,
         "effect Sounds/btn_click.wav"},
        {"home", [](SoapScene* s) { s->mainButtonCallback(s); }, false, modes,
         "effect Sounds/btn_click.wav"},
    };
    // The player's girl can be in one scene only: each case starts once the last soap scene
    // has gone with its transition, as in the game, where touches wait for transitions.
    scene = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front())
            test::run(SoapScene::scene());
        SoapScene* current = test::findFirst<SoapScene>();
        ASSERT_EQ(current->getCharacterLayer()->getParent(), current->getBackground());
        sounds->forgetRecentRequests();
        c.press(current);
        test::frame();
        ASSERT_NO_FATAL_FAILURE(test::expectMoveIn(c.fromRight, c.arrived, c.sound));
        test::advance(0.6);
    }
}

TEST_F(SoapSceneTest, TheModeSelectionsFacialButtonStartsTheChainHere) {
    test::run(ModeSelectionScene::scene());
    test::findFirst<ModeSelectionScene>()->onFacialButtonClicked(nullptr);
    test::frame();
    auto* transition = dynamic_cast<petal::TransitionMoveInR*>(
        petal::Director::sharedDirector()->getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_NE(test::findFirst<SoapScene>(transition->getInScene()), nullptr);
}

}  // namespace

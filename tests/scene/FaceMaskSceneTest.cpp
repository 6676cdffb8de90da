#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AcnneScene.h"
#include "CharacterLayer.h"
#include "FaceMaskScene.h"
#include "FacialDecor.h"
#include "Finger.h"
#include "GameManager.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "Sparkle.h"
#include "petal/Director.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/ProgressTimer.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

using petal::Point;
using petal::Rect;
using petal::Size;
using petal::Sprite;
namespace test = petal::test;

using test::expectNear;
using test::keepFrame;

class FaceMaskSceneTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Forgotten before the set-up, which must ask for no music.
        sounds->forgetRecentRequests();
        ASSERT_NO_FATAL_FAILURE(runScene(mask));
    }

    Point at(float x, float y) const { return Point(x * W, y * H); }
    int opacity() const { return mask->getFaceMask()->getOpacity(); }
    float percentage() const { return mask->getProgressBar()->getPercentage(); }

    // Taps the shelf cucumber and waits until the brush shelf has risen.
    void startBrushMode() {
        test::advance(2.1);
        test::tapCentre(mask->getShelfCucumber());
        test::advance(1.5 + 1.5 + 0.65);
        ASSERT_EQ(mask->getMode(), FaceMaskScene::kBrushMode);
    }

    // Where the finger goes, in the current shelf's frame, to put a tool held at its centre
    // over the middle of the face.
    Rect faceInShelf() const {
        const Point low = mask->getShelf()->convertToNodeSpace(Point(270, 300));
        return Rect(low, Size(230, 330));
    }

    // Paints the mask on with the brush held at its centre and waits for the sponge.
    void paintMask() {
        startBrushMode();
        test::Finger finger(mask->getShelf());
        finger.down(mask->getBrush()->getPosition());
        finger.moveAlong(test::scribble(faceInShelf(), 251, 7));
        finger.up();
        ASSERT_TRUE(mask->isMaskDone());
        test::advance(1.1);
        ASSERT_EQ(mask->getMode(), FaceMaskScene::kSpongeMode);
    }

    FaceMaskScene* mask = nullptr;
};

TEST_F(FaceMaskSceneTest, SetsTheSceneWithoutRestartingTheMusic) {
    // The engine layer's own set-up: no music request, touches and keys on at once.
    EXPECT_TRUE(sounds->recentRequests().empty());
    GameManager* game = GameManager::sharedGameManager();
    game->isMainMenuShowing = true;
    game->sceneAdmitsBanner = false;
    petal::RefPtr<FaceMaskScene> another(FaceMaskScene::create());
    EXPECT_TRUE(game->isMainMenuShowing);
    EXPECT_FALSE(game->sceneAdmitsBanner);
    EXPECT_TRUE(sounds->recentRequests().empty());
    EXPECT_TRUE(mask->isTouchEnabled());
    EXPECT_EQ(mask->getTouchMode(), petal::TouchMode::AllAtOnce);
    EXPECT_TRUE(mask->isKeypadEnabled());
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kNoMode);
    ASSERT_EQ(mask->getBackgroundSize(), Size(768, 1024));
    EXPECT_FALSE(mask->getNextButton()->isVisible());
    EXPECT_FLOAT_EQ(mask->getNextButton()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(mask->getBackButton()->getScale(), 0.7f);

    // The girl on top of the background, towel and blinking closed eyes on her.
    CharacterLayer* girl = mask->getCharacterLayer();
    EXPECT_EQ(girl->getParent(), mask->getBackground());
    EXPECT_EQ(girl->getZOrder(), 10);
    EXPECT_EQ(girl->getPosition(), Point(384, 0.2f * 1024));
    Sprite* towel = test::findSprite(FacialDecor::kTowelPicture, girl);
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(towel->getZOrder(), 1);
    expectNear(towel->getPosition(), Point(0.015f * 1024, 0.45f * 1024));
    Sprite* eyes = test::findSprite(FaceMaskScene::kClosedEyesPicture, girl);
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(eyes->getParent(), girl);
    EXPECT_EQ(eyes->getZOrder(), 11);
    expectNear(eyes->getPosition(), Point(0.01f * 768, 0.263f * 1024));
    test::advance(2.1);
    EXPECT_FALSE(eyes->isVisible());  // the first half of its blink
    test::advance(0.3);
    EXPECT_TRUE(eyes->isVisible());

    // The transparent mask over the face; its box kept in window coordinates.
    Sprite* face = mask->getFaceMask();
    EXPECT_EQ(face->getParent(), mask->getBackground());
    EXPECT_EQ(face->getZOrder(), 11);
    EXPECT_EQ(face->getOpacity(), 0);
    expectNear(face->getPosition(), at(0.5f, 0.455f));
    const Rect& box = mask->getMaskRect();
    expectNear(box.origin, Point(384 - 210, 0.455f * 1024 - 280));
    EXPECT_EQ(box.size, Size(420, 560));

    // The eye cucumbers wait, hidden, above the mask.
    for (auto [cucumber, x] :
         {std::pair{mask->getLeftCucumber(), 0.38f}, std::pair{mask->getRightCucumber(), 0.635f}}) {
        EXPECT_EQ(cucumber->getParent(), mask->getBackground());
        EXPECT_EQ(cucumber->getZOrder(), 12);
        EXPECT_FALSE(cucumber->isVisible());
        expectNear(cucumber->getPosition(), at(x, 0.435f));
    }

    // The progress frame at its place on the scene's layer, the bar growing from the bottom.
    Sprite* frame = mask->getProgressFrame();
    EXPECT_EQ(frame->getParent(), mask);
    EXPECT_EQ(frame->getZOrder(), 8);
    EXPECT_EQ(frame->getPosition(), Point(70, 768));
    petal::ProgressTimer* bar = mask->getProgressBar();
    EXPECT_EQ(bar->getParent(), frame);
    EXPECT_EQ(bar->getBarChangeRate(), Point(0, 1));
    EXPECT_EQ(bar->getMidpoint(), Point(0, 0));
    expectNear(bar->getPosition(), Point(70 / 1.965f, 180));
    EXPECT_EQ(bar->getPercentage(), 0);

    // The home button pulses in its own menu on the background.
    Sprite* home = test::findSprite(FaceMaskScene::kHomePicture);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getParent()->getPosition(), at(0.8f, 0.8f));
    EXPECT_EQ(home->getParent()->getParent()->getParent(), mask->getBackground());
}

TEST_F(FaceMaskSceneTest, TheCucumberSlidesOntoTheShelfAndWobbles) {
    Sprite* shelf = mask->getShelf();
    EXPECT_EQ(shelf->getParent(), mask);
    EXPECT_EQ(shelf->getPosition(), Point(384, 55));
    Sprite* cucumber = mask->getShelfCucumber();
    EXPECT_EQ(cucumber->getParent(), shelf);
    EXPECT_EQ(cucumber->getZOrder(), 12);
    EXPECT_EQ(cucumber->getPosition(), Point(2 * 768, 110));
    test::advance(1);
    expectNear(cucumber->getPosition(), Point(960, 123.75f), 0.01f);
    test::advance(1);
    expectNear(cucumber->getPosition(), Point(384, 137.5f));
    test::advance(0.7);
    EXPECT_NEAR(cucumber->getRotation(), 10, 0.01);
    test::advance(1.4);
    EXPECT_NEAR(cucumber->getRotation(), -10, 0.01);
}

TEST_F(FaceMaskSceneTest, TappingTheSlidingCucumberPutsSlicesOnTheEyesAndBringsTheBrush) {
    test::advance(1.6);
    Sprite* first = mask->getShelf();
    test::tapCentre(mask->getShelfCucumber());
    EXPECT_EQ(mask->getShelfCucumber(), nullptr);
    EXPECT_EQ(test::findSprites(FaceMaskScene::kCucumberPicture).size(), 2u);
    EXPECT_FALSE(mask->isTouchEnabled());
    for (Sprite* cucumber : {mask->getLeftCucumber(), mask->getRightCucumber()}) {
        EXPECT_TRUE(cucumber->isVisible());
        auto* stars = test::findFirst<petal::ParticleSystem>(cucumber);
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->getParent(), cucumber);
        EXPECT_FLOAT_EQ(stars->getDuration(), 0.7f);
        expectNear(stars->getPosition(), Point(72, 0.2f * 144));
    }
    keepFrame("facial-mask-cucumbers.png");

    // 1.5 s later a second shelf waits below the screen with the bowl and the swinging brush.
    test::advance(1.45);
    EXPECT_EQ(mask->getBrush(), nullptr);
    test::advance(0.1);
    Sprite* shelf = mask->getShelf();
    ASSERT_NE(shelf, first);
    EXPECT_EQ(first->getPosition(), Point(384, 55));
    EXPECT_EQ(shelf->getParent(), mask);
    EXPECT_EQ(shelf->getPosition(), Point(384, -1.5f * 1024));
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kBrushMode);
    EXPECT_TRUE(mask->isTouchEnabled());
    EXPECT_EQ(mask->getBowl()->getParent(), shelf);
    expectNear(mask->getBowl()->getPosition(), Point(384, 99));
    EXPECT_EQ(mask->getBrush()->getParent(), shelf);
    expectNear(mask->getBrush()->getPosition(), Point(384, 154));
    EXPECT_EQ(mask->getBrushColor()->getParent(), mask->getBrush());
    EXPECT_FALSE(mask->getBrushColor()->isVisible());
    expectNear(mask->getBrushColor()->getPosition(), Point(30, 20));
    EXPECT_EQ(percentage(), 0);
    float lowest = 0;
    float highest = 0;
    for (int i = 0; i < 80; ++i) {
        test::frame();
        lowest = std::min(lowest, mask->getBrush()->getRotation());
        highest = std::max(highest, mask->getBrush()->getRotation());
    }
    EXPECT_FLOAT_EQ(lowest, -10);
    EXPECT_FLOAT_EQ(highest, 10);
    EXPECT_EQ(mask->getProgressFrame()->getPosition(), Point(70, 768));

    // It rises after a 1.5 s wait, in 0.6 s.
    test::advance(0.05);
    EXPECT_EQ(shelf->getPosition(), Point(384, -1.5f * 1024));
    test::advance(0.8);
    expectNear(shelf->getPosition(), Point(384, 110));
}

TEST_F(FaceMaskSceneTest, PaintingTakes251BrushMovesWhileTheBarFillsAfter239) {
    startBrushMode();
    Sprite* brush = mask->getBrush();
    const Point grip = brush->getPosition() + Point(16, -14);
    test::Finger finger(mask->getShelf());
    finger.down(grip);
    EXPECT_TRUE(mask->isBrushHeld());
    EXPECT_EQ(brush->getRotation(), 0);
    EXPECT_EQ(brush->numberOfRunningActions(), 0u);

    const std::vector<Point> path = test::scribble(faceInShelf(), 251, 3);
    finger.moveAlong(std::vector<Point>(path.begin(), path.begin() + 238));
    // The tool keeps the offset it was grabbed with.
    expectNear(brush->getPosition(), finger.position() + Point(-16, 14));
    EXPECT_TRUE(mask->getBrushColor()->isVisible());
    EXPECT_EQ(opacity(), 238);
    EXPECT_LT(percentage(), 100);
    const Point frameIn = mask->getProgressFrame()->getPosition();
    finger.moveTo(path[238]);
    EXPECT_EQ(percentage(), 100);
    test::advance(1);
    EXPECT_EQ(mask->getProgressFrame()->getPosition(), Point(-1.3f * 70, frameIn.y));

    finger.moveAlong(std::vector<Point>(path.begin() + 239, path.begin() + 250));
    EXPECT_EQ(opacity(), 250);
    EXPECT_FALSE(mask->isMaskDone());
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kBrushMode);
    finger.moveTo(path[250]);
    EXPECT_EQ(opacity(), 255);
    EXPECT_TRUE(mask->isMaskDone());
    EXPECT_FALSE(mask->isBrushHeld());
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kNoMode);
    keepFrame("facial-mask-painted.png");

    // Further moves do nothing; the brush goes to the shelf's top edge, then the sponge comes.
    const Point dropped = brush->getPosition();
    finger.moveTo(path[0]);
    finger.up();
    test::advance(0.25);
    EXPECT_NE(brush->getPosition(), dropped);
    test::advance(0.3);
    expectNear(brush->getPosition(), Point(384, 110));
    EXPECT_EQ(mask->getSponge(), nullptr);
    test::advance(0.5);
    EXPECT_EQ(mask->getBrush(), nullptr);
    EXPECT_EQ(mask->getBowl(), nullptr);
    EXPECT_TRUE(test::findSprites(FaceMaskScene::kBrushPicture).empty());
    Sprite* sponge = mask->getSponge();
    ASSERT_NE(sponge, nullptr);
    EXPECT_EQ(sponge->getParent(), mask->getShelf());
    EXPECT_EQ(sponge->getPosition(), Point(384, 55));
    EXPECT_FLOAT_EQ(sponge->getScale(), 0.8f);
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kSpongeMode);
    EXPECT_FALSE(mask->isMaskDone());
    EXPECT_EQ(percentage(), 0);
    petal::ParticleSystem* stars = nullptr;
    for (petal::Node* child : mask->getChildren()) {
        if (auto* system = dynamic_cast<petal::ParticleSystem*>(child))
            stars = system;
    }
    ASSERT_NE(stars, nullptr);
    expectNear(stars->getPosition(), Point(384, 0.2f * 1024));
    EXPECT_FLOAT_EQ(stars->getDuration(), 0.7f);
    EXPECT_EQ(mask->getShelf()->getPosition(), Point(384, 110));
}

// The brush's box lives in the shelf's frame and the mask's in the background's; the shelf's
// corner is not the window's. Just below the chin the brush meets the mask as drawn, and the bar
// fills with the mask; just above the forehead it does not, and neither counts (the boxes taken as
// they stand would have met there, and stayed apart below the chin).
TEST_F(FaceMaskSceneTest, TheBarCountsWhereTheBrushMeetsTheMaskAsDrawn) {
    startBrushMode();
    const petal::Point shelfCorner = mask->getShelf()->convertToWorldSpace(Point());
    ASSERT_GT(shelfCorner.y, 30);
    const Rect& drawn = mask->getMaskRect();
    const float halfBrush = 0.5f * mask->getBrush()->getContentSize().height;
    const Rect aboveForehead(Point(drawn.getMidX() - 100, drawn.getMaxY() + halfBrush + 5),
                             Size(200, shelfCorner.y - 10));
    const Rect belowChin(Point(280, 95), Size(210, 30));
    const auto inShelf = [this](const Rect& world) {
        return Rect(mask->getShelf()->convertToNodeSpace(world.origin), world.size);
    };

    test::Finger finger(mask->getShelf());
    finger.down(mask->getBrush()->getPosition());
    finger.moveAlong(test::scribble(inShelf(aboveForehead), 40, 5));
    EXPECT_EQ(opacity(), 0);
    EXPECT_EQ(percentage(), 0);
    finger.moveAlong(test::scribble(inShelf(belowChin), 239, 5));
    EXPECT_EQ(opacity(), 239);
    EXPECT_EQ(percentage(), 100);
    finger.moveAlong(test::scribble(inShelf(belowChin), 12, 6));
    EXPECT_TRUE(mask->isMaskDone());
}

// A cancelled touch sends the brush back like a lifted finger; the next touch drags nothing.
TEST_F(FaceMaskSceneTest, ACancelledTouchLetsGoOfTheBrush) {
    startBrushMode();
    test::Finger finger(mask->getShelf());
    finger.down(mask->getBrush()->getPosition());
    finger.moveAlong(test::scribble(faceInShelf(), 10));
    finger.cancel();
    EXPECT_FALSE(mask->isBrushHeld());
    test::advance(0.55);
    expectNear(mask->getBrush()->getPosition(), Point(384, 99));
    finger.down(Point(100, 500));
    finger.moveAlong(test::scribble(faceInShelf(), 10));
    finger.up();
    EXPECT_EQ(opacity(), 10);
    expectNear(mask->getBrush()->getPosition(), Point(384, 99));
}

TEST_F(FaceMaskSceneTest, WipingTakes113SpongeMovesCountedWhereTheSpongeWas) {
    paintMask();
    Sprite* sponge = mask->getSponge();
    test::Finger finger(mask->getShelf());
    finger.down(sponge->getPosition());
    EXPECT_TRUE(mask->isSpongeHeld());
    EXPECT_EQ(sponge->getRotation(), 0);

    // The first move carries the sponge onto the face but counts where it was: on the shelf.
    const std::vector<Point> path = test::scribble(faceInShelf(), 114, 11);
    finger.moveTo(path[0]);
    EXPECT_EQ(opacity(), 255);
    ASSERT_NE(mask->getLeftCucumber(), nullptr);
    // The first counted stroke takes both cucumbers off the eyes.
    finger.moveTo(path[1]);
    EXPECT_EQ(opacity(), 253);
    EXPECT_EQ(mask->getLeftCucumber(), nullptr);
    EXPECT_EQ(mask->getRightCucumber(), nullptr);
    EXPECT_TRUE(test::findSprites(FaceMaskScene::kCucumberPicture).empty());

    finger.moveAlong(std::vector<Point>(path.begin() + 2, path.begin() + 91));
    EXPECT_LT(percentage(), 100);  // 90 counted moves
    finger.moveTo(path[91]);
    EXPECT_EQ(percentage(), 100);
    finger.moveAlong(std::vector<Point>(path.begin() + 92, path.begin() + 113));
    EXPECT_EQ(opacity(), 31);  // 112 counted moves
    EXPECT_FALSE(mask->isMaskDone());
    finger.moveTo(path[113]);
    EXPECT_EQ(opacity(), 0);
    EXPECT_TRUE(mask->isMaskDone());
    EXPECT_FALSE(mask->isSpongeHeld());
    EXPECT_EQ(mask->getMode(), FaceMaskScene::kNoMode);
    finger.up();

    // Her eyes open: the closed eyes fade away, and then her own eyes sparkle and she smiles.
    CharacterLayer* girl = mask->getCharacterLayer();
    Sprite* closedEyes = test::findSprite(FaceMaskScene::kClosedEyesPicture, girl);
    ASSERT_NE(closedEyes, nullptr);
    EXPECT_TRUE(closedEyes->isVisible());
    EXPECT_FALSE(girl->sparkleSprite->isVisible());
    test::advance(FaceMaskScene::kEyesOpenSeconds + 0.05);
    EXPECT_EQ(test::findSprite(FaceMaskScene::kClosedEyesPicture, girl), nullptr);
    EXPECT_TRUE(girl->sparkleSprite->isVisible());
    EXPECT_NE(girl->lipstickSprite->getChildByTag(CharacterLayer::kSmileTag), nullptr);

    // The sponge goes back to the shelf; then the next button and three sparkles.
    test::advance(0.45 - FaceMaskScene::kEyesOpenSeconds - 0.05);
    EXPECT_FALSE(mask->getNextButton()->isVisible());
    test::advance(0.1);
    expectNear(sponge->getPosition(), Point(384, 55));
    EXPECT_TRUE(mask->getNextButton()->isVisible());
    std::vector<Sprite*> sparkles = test::findSprites(Sparkle::kPicture);
    ASSERT_EQ(sparkles.size(), 3u);
    const std::vector<Point> places = {at(0.33f, 0.35f), at(0.6f, 0.35f), at(0.5f, 0.6f)};
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        EXPECT_EQ(sparkles[i]->getParent(), mask->getBackground());
        EXPECT_EQ(sparkles[i]->getZOrder(), 10);
        expectNear(sparkles[i]->getPosition(), places[i]);
    }
    // Hold times 2, 1 and 5 s: after blinking and shrinking, only the second is back by 2.3 s.
    test::advance(2.3);
    EXPECT_EQ(sparkles[0]->getScale(), 0);
    EXPECT_GT(sparkles[1]->getScale(), 0);
    EXPECT_EQ(sparkles[2]->getScale(), 0);
    keepFrame("facial-mask-done.png");
}

// The cucumbers plop, brush and sponge answer every few strokes, and the finished mask chimes
// when the next button appears.
TEST_F(FaceMaskSceneTest, EveryToolAnswersWithASoundAndTheDoneStepChimes) {
    test::advance(2.1);
    sounds->forgetRecentRequests();
    test::tapCentre(mask->getShelfCucumber());
    EXPECT_EQ(test::timesPlayed(SoundManager::kCucumber), 1);
    test::advance(1.5 + 1.5 + 0.65);
    sounds->forgetRecentRequests();
    test::Finger brush(mask->getShelf());
    brush.down(mask->getBrush()->getPosition());
    brush.moveAlong(test::scribble(faceInShelf(), 251, 7));
    brush.up();
    test::expectStrokeSounds(SoundManager::kBrush, 251 / 60.0);
    test::advance(1.1);
    sounds->forgetRecentRequests();
    test::Finger sponge(mask->getShelf());
    sponge.down(mask->getSponge()->getPosition());
    sponge.moveAlong(test::scribble(faceInShelf(), 114, 11));
    sponge.up();
    test::expectStrokeSounds(SoundManager::kWipe, 114 / 60.0);
    EXPECT_EQ(test::timesPlayed(SoundManager::kStepDone), 0);
    test::advance(0.6);
    ASSERT_TRUE(mask->getNextButton()->isVisible());
    EXPECT_EQ(test::timesPlayed(SoundManager::kStepDone), 1);
}

TEST_F(FaceMaskSceneTest, ALetGoToolGoesBackAndStaysStill) {
    startBrushMode();
    test::Finger finger(mask->getShelf());
    finger.down(mask->getBrush()->getPosition());
    finger.moveAlong(test::scribble(faceInShelf(), 20));
    finger.up();
    EXPECT_FALSE(mask->isBrushHeld());
    test::advance(0.55);
    expectNear(mask->getBrush()->getPosition(), Point(384, 99));
    test::advance(1);
    EXPECT_EQ(mask->getBrush()->getRotation(), 0);
    EXPECT_EQ(opacity(), 20);

    // A touch away from the brush moves nothing.
    finger.down(Point(100, 500));
    finger.moveAlong(test::scribble(faceInShelf(), 10));
    finger.up();
    EXPECT_EQ(opacity(), 20);
    expectNear(mask->getBrush()->getPosition(), Point(384, 99));
}

TEST_F(FaceMaskSceneTest, SpongeLetGoReturnsToTheShelfMiddle) {
    paintMask();
    test::Finger finger(mask->getShelf());
    finger.down(mask->getSponge()->getPosition());
    finger.moveAlong(test::scribble(faceInShelf(), 10));
    finger.up();
    EXPECT_FALSE(mask->isSpongeHeld());
    test::advance(0.55);
    expectNear(mask->getSponge()->getPosition(), Point(384, 55));
    EXPECT_EQ(mask->getSponge()->numberOfRunningActions(), 0u);
    EXPECT_EQ(opacity(), 255 - 2 * 9);
}

TEST_F(FaceMaskSceneTest, TheBackKeyIsIgnoredAndButtonsLeadToTheirNeighbours) {
    test::pressBack();
    test::frame();
    EXPECT_EQ(petal::Director::sharedDirector()->getRunningScene(), scene.get());
    EXPECT_TRUE(sounds->recentRequests().empty());

    struct Case {
        const char* name;
        void (*press)(FaceMaskScene*);
        bool fromRight;
        bool (*arrived)(petal::Scene*);
    };
    const std::vector<Case> cases = {
        {"previous", [](FaceMaskScene* s) { s->prevBtnPressed(); }, false,
         [](petal::Scene* in) { return test::findFirst<AcnneScene>(in) != nullptr; }},
        {"home", [](FaceMaskScene* s) { s->mainButtonCallback(s); }, false,
         [](petal::Scene* in) { return test::findFirst<ModeSelectionScene>(in) != nullptr; }},
        {"next", [](FaceMaskScene* s) { s->nextBtnPressed(); }, true,
         [](petal::Scene* in) { return test::findFirst<MakeupScene>(in) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::run(FaceMaskScene::scene());
        FaceMaskScene* current = test::findFirst<FaceMaskScene>();
        sounds->forgetRecentRequests();
        c.press(current);
        test::frame();
        ASSERT_NO_FATAL_FAILURE(
            test::expectMoveIn(c.fromRight, c.arrived, "effect Sounds/btn_click.wav"));
        test::advance(0.6);
    }
}

}  // namespace

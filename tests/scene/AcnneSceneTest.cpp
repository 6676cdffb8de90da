#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "AcnneScene.h"
#include "CharacterLayer.h"
#include "FaceMaskScene.h"
#include "FacialDecor.h"
#include "Finger.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "SteamScene.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

using petal::Point;
using petal::Sprite;
namespace test = petal::test;

using test::expectNear;
using test::keepFrame;

class AcnneSceneTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(runScene(acne));
        sounds->forgetRecentRequests();
    }

    Point at(float x, float y) const { return Point(x * W, y * H); }
    petal::Sprite* background() const { return acne->getBackground(); }

    // The finger point that puts the hair plucker's tip, or the pimple plucker's, on `target`:
    // the tip is where the tool's picture draws it, the tool turned as it is now.
    Point fingerForHairTip(const Point& target) const {
        return target - tipFromTool(acne->getHairPlucker(), AcnneScene::kHairTipOnTool);
    }
    Point fingerForPimpleTip(const Point& target) const {
        return target - tipFromTool(acne->getPimplePlucker(), AcnneScene::kPimpleTipOnTool);
    }
    static Point tipFromTool(const Sprite* tool, const Point& onTool) {
        const petal::Size size = tool->getContentSize();
        return tool->nodeToParentTransform().apply(
                   Point(onTool.x * size.width, onTool.y * size.height)) -
               tool->getPosition();
    }

    // Grabs the pimple plucker and squeezes each pimple once, then lets go.
    void squeezeAllPimples() {
        test::Finger finger(background());
        finger.down(acne->getPimplePlucker()->getPosition());
        for (Sprite* pimple : {acne->getPimpleLeft(), acne->getPimpleRight(),
                               acne->getPimpleFront(), acne->getPimpleBottom()}) {
            finger.moveTo(fingerForPimpleTip(pimple->getPosition()));
        }
        finger.up();
    }

    // Grabs the hair plucker and plucks the given hairs (0-based), one move each, then lets go.
    void pluckHairs(const std::vector<int>& indices) {
        test::Finger finger(background());
        finger.down(acne->getHairPlucker()->getPosition());
        for (int index : indices) {
            finger.moveTo(fingerForHairTip(acne->getHairs()[index]->getPosition()));
        }
        finger.up();
    }

    void tapEmptySpot() { test::tap(background(), at(0.1f, 0.9f)); }

    AcnneScene* acne = nullptr;
};

TEST_F(AcnneSceneTest, LaysOutTheFaceTheToolsAndTheGirl) {
    ASSERT_EQ(acne->getBackgroundSize(), petal::Size(768, 1024));
    EXPECT_EQ(test::findSprite(AcnneScene::kBackground), background());

    struct Placed {
        Sprite* sprite;
        const char* picture;
        Point position;
        float scale;
        float rotation;
    };
    const std::array<Sprite*, 6>& hairs = acne->getHairs();
    const std::vector<Placed> table = {
        {acne->getPimpleLeft(), FacialDecor::kPimpleLeftPicture, at(0.35f, 0.35f), 1, 0},
        {acne->getPimpleRight(), FacialDecor::kPimpleRightPicture, at(0.65f, 0.35f), 1, 0},
        {acne->getPimpleFront(), FacialDecor::kPimpleFrontPicture, at(0.5f, 0.6f), 1, 0},
        {acne->getPimpleBottom(), FacialDecor::kPimpleBottomPicture, at(0.5f, 0.22f), 1, 0},
        {hairs[0], FacialDecor::kHairPicture, at(0.35f, 0.52f), 1, 0},
        {hairs[1], FacialDecor::kHairPicture, at(0.6f, 0.51f), 1, 0},
        {hairs[2], FacialDecor::kHairPicture, at(0.42f, 0.515f), 1, 0},
        {hairs[3], FacialDecor::kHairPicture, at(0.7f, 0.51f), 1, 0},
        {hairs[4], FacialDecor::kHairPicture, at(0.37f, 0.505f), 0.7f, 10},
        {hairs[5], FacialDecor::kHairPicture, at(0.65f, 0.505f), 0.7f, 10},
        {acne->getPimplePlucker(), AcnneScene::kPimplePluckerPicture, at(0.38f, 0.22f), 1, 0},
        {acne->getHairPlucker(), AcnneScene::kHairPluckerPicture, at(0.58f, 0.22f), 1, 0},
        {acne->getHairTip(), AcnneScene::kTipPicture, at(0.58f, 0.11f), 0.7f, 0},
        {acne->getPimpleTip(), AcnneScene::kTipPicture, at(0.38f, 0.11f), 0.7f, 0},
    };
    // Added in this order, all on the background at z-order 1.
    std::vector<petal::Node*> order;
    for (const Placed& placed : table) {
        SCOPED_TRACE(placed.picture);
        ASSERT_NE(placed.sprite, nullptr);
        EXPECT_EQ(test::findSprites(placed.picture, placed.sprite).front(), placed.sprite);
        EXPECT_EQ(placed.sprite->getParent(), background());
        EXPECT_EQ(placed.sprite->getZOrder(), 1);
        EXPECT_FLOAT_EQ(placed.sprite->getPositionX(), placed.position.x);
        EXPECT_FLOAT_EQ(placed.sprite->getPositionY(), placed.position.y);
        EXPECT_FLOAT_EQ(placed.sprite->getScale(), placed.scale);
        EXPECT_FLOAT_EQ(placed.sprite->getRotation(), placed.rotation);
        order.push_back(placed.sprite);
    }
    std::vector<petal::Node*> zOne;
    for (petal::Node* child : background()->getChildren()) {
        if (child->getZOrder() == 1)
            zOne.push_back(child);
    }
    EXPECT_EQ(zOne, order);

    // The girl with her towel, the home button pulsing in its own menu.
    CharacterLayer* girl = acne->getCharacterLayer();
    EXPECT_EQ(girl->getParent(), background());
    EXPECT_EQ(girl->getZOrder(), 0);
    EXPECT_EQ(girl->getPosition(), Point(384, 0.2f * 1024));
    Sprite* towel = test::findSprite(FacialDecor::kTowelPicture, girl);
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(towel->getParent(), girl);
    EXPECT_EQ(towel->getZOrder(), 1);
    EXPECT_FLOAT_EQ(towel->getPositionX(), 0.015f * 1024);
    EXPECT_FLOAT_EQ(towel->getPositionY(), 0.45f * 1024);
    Sprite* home = test::findSprite(AcnneScene::kHomePicture);
    ASSERT_NE(home, nullptr);
    auto* homeItem = dynamic_cast<petal::MenuItemImage*>(home->getParent());
    ASSERT_NE(homeItem, nullptr);
    EXPECT_EQ(homeItem->getPosition(), at(0.8f, 0.8f));
    EXPECT_EQ(homeItem->getParent()->getParent(), background());
    EXPECT_EQ(homeItem->numberOfRunningActions(), 1u);

    // Next hidden, both navigation buttons at 0.7; both tools wobble.
    EXPECT_FALSE(acne->getNextButton()->isVisible());
    EXPECT_FLOAT_EQ(acne->getNextButton()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(acne->getBackButton()->getScale(), 0.7f);
    test::advance(0.7);
    keepFrame("acne-start.png");
    EXPECT_NEAR(acne->getPimplePlucker()->getRotation(), 5, 0.01);
    EXPECT_NEAR(acne->getHairPlucker()->getRotation(), -5, 0.01);
}

TEST_F(AcnneSceneTest, TouchesAreOffForTheFirstSecond) {
    EXPECT_FALSE(acne->isTouchEnabled());
    test::advance(0.95);
    test::touchDown(background(), acne->getHairPlucker()->getPosition());
    EXPECT_FALSE(acne->isHairPluckerHeld());
    test::touchUp(background(), acne->getHairPlucker()->getPosition());
    test::advance(0.05);
    EXPECT_TRUE(acne->isTouchEnabled());
    test::touchDown(background(), acne->getHairPlucker()->getPosition());
    EXPECT_TRUE(acne->isHairPluckerHeld());
}

TEST_F(AcnneSceneTest, GrabbingAToolStopsItsWobbleForGood) {
    test::advance(1);
    // Where the two tools overlap, the hair plucker wins.
    const Point overlap(0.5f * (acne->getHairPlucker()->boundingBox().getMinX() +
                                acne->getPimplePlucker()->boundingBox().getMaxX()),
                        0.22f * H);
    ASSERT_TRUE(acne->getPimplePlucker()->boundingBox().containsPoint(overlap));
    test::Finger finger(background());
    finger.down(overlap);
    EXPECT_TRUE(acne->isHairPluckerHeld());
    EXPECT_FALSE(acne->isPimplePluckerHeld());
    EXPECT_EQ(acne->getHairPlucker()->numberOfRunningActions(), 0u);
    EXPECT_GT(acne->getPimplePlucker()->numberOfRunningActions(), 0u);

    // The tool follows the finger, carrying its tip where its picture draws it; released, it
    // stays.
    finger.moveAlong(test::line(overlap, at(0.3f, 0.8f), 5));
    expectNear(acne->getHairPlucker()->getPosition(), at(0.3f, 0.8f));
    const petal::Size hairTool = acne->getHairPlucker()->getContentSize();
    expectNear(acne->getHairPlucker()->convertToNodeSpace(
                   background()->convertToWorldSpace(acne->getHairTip()->getPosition())),
               Point(AcnneScene::kHairTipOnTool.x * hairTool.width,
                     AcnneScene::kHairTipOnTool.y * hairTool.height));
    finger.up();
    EXPECT_FALSE(acne->isHairPluckerHeld());
    const float rotation = acne->getHairPlucker()->getRotation();
    test::advance(3);
    expectNear(acne->getHairPlucker()->getPosition(), at(0.3f, 0.8f));
    EXPECT_EQ(acne->getHairPlucker()->getRotation(), rotation);
    EXPECT_EQ(acne->getHairPlucker()->numberOfRunningActions(), 0u);

    // The pimple plucker's tip at its own drawn tip.
    finger.down(acne->getPimplePlucker()->getPosition());
    EXPECT_TRUE(acne->isPimplePluckerHeld());
    finger.moveTo(at(0.8f, 0.8f));
    const petal::Size pimpleTool = acne->getPimplePlucker()->getContentSize();
    expectNear(acne->getPimplePlucker()->convertToNodeSpace(
                   background()->convertToWorldSpace(acne->getPimpleTip()->getPosition())),
               Point(AcnneScene::kPimpleTipOnTool.x * pimpleTool.width,
                     AcnneScene::kPimpleTipOnTool.y * pimpleTool.height));
    finger.up();
    EXPECT_FALSE(acne->isPimplePluckerHeld());
}

TEST_F(AcnneSceneTest, ATouchBeginningOffTheToolsMovesNothing) {
    test::advance(1);
    const Point plucker = acne->getPimplePlucker()->getPosition();
    test::Finger finger(background());
    finger.down(at(0.1f, 0.05f));
    // Across the pimple plucker, then over every pimple's squeezing point.
    finger.moveAlong(test::line(at(0.1f, 0.05f), plucker, 8));
    for (Sprite* pimple : {acne->getPimpleLeft(), acne->getPimpleRight(), acne->getPimpleFront(),
                           acne->getPimpleBottom()}) {
        finger.moveTo(fingerForPimpleTip(pimple->getPosition()));
    }
    finger.up();
    EXPECT_EQ(acne->getPimplePlucker()->getPosition(), plucker);
    for (Sprite* pimple : {acne->getPimpleLeft(), acne->getPimpleRight(), acne->getPimpleFront(),
                           acne->getPimpleBottom()}) {
        EXPECT_EQ(pimple->numberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(pimple->getScale(), 1);
    }
}

// A cancelled touch lets go of the plucker: the next touch, wherever it begins, drags nothing.
TEST_F(AcnneSceneTest, ACancelledTouchLetsGoOfThePlucker) {
    test::advance(1);
    Sprite* plucker = acne->getPimplePlucker();
    test::Finger finger(background());
    finger.down(plucker->getPosition());
    finger.moveTo(at(0.3f, 0.15f));
    finger.cancel();
    EXPECT_FALSE(acne->isPimplePluckerHeld());
    finger.down(at(0.9f, 0.9f));
    finger.moveAlong(test::line(at(0.9f, 0.9f), at(0.6f, 0.8f), 5));
    finger.up();
    test::expectNear(plucker->getPosition(), at(0.3f, 0.15f));
}

TEST_F(AcnneSceneTest, NextShowsInTheFrameTheLastTargetIsGoneWithoutATouch) {
    test::advance(1);
    sounds->forgetRecentRequests();
    squeezeAllPimples();
    EXPECT_EQ(test::timesPlayed(SoundManager::kPluck), 4);  // one pop per spot taken
    test::advance(0.55);
    for (Sprite* pimple : {acne->getPimpleLeft(), acne->getPimpleRight(), acne->getPimpleFront(),
                           acne->getPimpleBottom()}) {
        EXPECT_EQ(pimple->getScale(), 0);
    }
    // A hair jumps off by its own position, 20 high, and shrinks away in 2 s.
    Sprite* first = acne->getHairs()[0];
    const Point start = first->getPosition();
    pluckHairs({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(test::timesPlayed(SoundManager::kPluck), 4 + 6);  // and one per hair
    test::advance(1);
    EXPECT_NEAR(first->getPositionX(), 2 * start.x, 0.01);
    EXPECT_NEAR(first->getPositionY(), 2 * start.y, 0.01);
    EXPECT_GT(first->getScale(), 0);
    // Frame by frame up to the one in which the last hair reaches scale 0: the next button is
    // shown in that same frame, with no touch.
    Sprite* last = acne->getHairs()[5];
    while (last->getScale() > 0) {
        EXPECT_FALSE(acne->getNextButton()->isVisible());
        test::frame();
    }
    for (Sprite* hair : acne->getHairs())
        EXPECT_EQ(hair->getScale(), 0);
    EXPECT_TRUE(acne->isAllDone());
    EXPECT_TRUE(acne->getNextButton()->isVisible());
    EXPECT_TRUE(acne->isTouchEnabled());
    EXPECT_EQ(sounds->recentRequests().back(), std::string("effect ") + SoundManager::kStepDone);
    keepFrame("acne-done.png");
}

TEST_F(AcnneSceneTest, AShrinkingTargetKeepsTheSceneFromBeingDone) {
    test::advance(1);
    squeezeAllPimples();
    pluckHairs({0, 1, 2, 3, 4});
    test::advance(1);
    // The last hair is plucked now: it is still shrinking until 2 s later.
    pluckHairs({5});
    test::advance(1.9);
    tapEmptySpot();
    EXPECT_GT(acne->getHairs()[5]->getScale(), 0);
    EXPECT_FALSE(acne->isAllDone());
    EXPECT_FALSE(acne->getNextButton()->isVisible());
    test::advance(0.15);
    EXPECT_TRUE(acne->isAllDone());
    EXPECT_TRUE(acne->getNextButton()->isVisible());
}

TEST_F(AcnneSceneTest, OneHairPerMoveInTheFixedOrder) {
    test::advance(1);
    // Hairs 1 and 5 lie close together; the tip is put on both at once and kept there.
    const std::array<Sprite*, 6>& hairs = acne->getHairs();
    const Point both = (hairs[0]->getPosition() + hairs[4]->getPosition()) * 0.5f;
    test::Finger finger(background());
    finger.down(acne->getHairPlucker()->getPosition());
    std::vector<int> firstHits;
    for (int move = 0; move < 60; ++move) {
        std::array<unsigned, 6> before{};
        for (int i = 0; i < 6; ++i)
            before[i] = hairs[i]->numberOfRunningActions();
        // A little wobble of the hand around the same spot.
        const Point wobble(move % 2 == 0 ? 1.f : -1.f, move % 3 == 0 ? 1.f : 0.f);
        finger.moveTo(fingerForHairTip(both + wobble));
        if (move == 0) {
            ASSERT_TRUE(hairs[0]->boundingBox().intersectsRect(acne->getHairTip()->boundingBox()));
            ASSERT_TRUE(hairs[4]->boundingBox().intersectsRect(acne->getHairTip()->boundingBox()));
        }
        int started = 0;
        for (int i = 0; i < 6; ++i) {
            if (before[i] == 0 && hairs[i]->numberOfRunningActions() > 0) {
                ++started;
                firstHits.push_back(i);
            }
        }
        EXPECT_LE(started, 1) << "move " << move;
    }
    finger.up();
    EXPECT_EQ(firstHits, (std::vector<int>{0, 4}));
}

// A plucker works where its picture draws its tip (the pimple plucker's loop, the points of the
// hair plucker's arms, at the lower left of the picture), the tip riding on the tool: it lies as
// far from the finger, in the room's own lengths, wherever the finger is, on every window shape.
TEST(AcnneSceneTipTest, TheTipKeepsOnePlaceBesideTheFingerEverywhere) {
    struct Tool {
        const char* name;
        Sprite* (AcnneScene::*tool)() const;
        Sprite* (AcnneScene::*tip)() const;
    };
    const Tool tools[] = {
        {"pimple plucker", &AcnneScene::getPimplePlucker, &AcnneScene::getPimpleTip},
        {"hair plucker", &AcnneScene::getHairPlucker, &AcnneScene::getHairTip}};
    // Fractions of the room from its lower-left corner, across the face and far from it.
    const Point fingers[] = {
        {0.5f, 0.5f}, {0.2f, 0.22f}, {0.8f, 0.8f}, {0.22f, 0.8f}, {0.8f, 0.25f}};
    std::vector<Point> firstOffsets;
    for (const petal::Size window : {petal::Size(576, 768), petal::Size(450, 975),
                                     petal::Size(1024, 768), petal::Size(1080, 2520)}) {
        SCOPED_TRACE(::testing::Message() << window.width << " x " << window.height);
        test::startOffscreen(window);
        petal::RefPtr<petal::Scene> scene = AcnneScene::scene();
        test::run(scene);
        AcnneScene* acne = test::findFirst<AcnneScene>(scene);
        ASSERT_NE(acne, nullptr);
        const petal::Size room = acne->getBackgroundSize();
        test::advance(1);
        std::size_t t = 0;
        for (const Tool& each : tools) {
            SCOPED_TRACE(each.name);
            Sprite* tool = (acne->*each.tool)();
            Sprite* tip = (acne->*each.tip)();
            test::Finger finger(acne->getBackground());
            finger.down(tool->getPosition());
            for (const Point& at : fingers) {
                const Point place(at.x * room.width, at.y * room.height);
                finger.moveTo(place);
                const Point offset = (tip->getPosition() - place) / room.width;
                if (firstOffsets.size() <= t)
                    firstOffsets.push_back(offset);
                expectNear(offset, firstOffsets[t], 2e-3);
                // On the tool, at the lower left of its picture (the pimple plucker's loop
                // stands in from the corner, clear of the back button where the tool rests).
                const Point onTool = tool->convertToNodeSpace(
                    acne->getBackground()->convertToWorldSpace(tip->getPosition()));
                const petal::Size picture = tool->getContentSize();
                EXPECT_LT(onTool.x, 0.45f * picture.width);
                EXPECT_LT(onTool.y, 0.25f * picture.height);
                EXPECT_GT(onTool.x, 0);
                EXPECT_GT(onTool.y, 0);
            }
            finger.up();
            ++t;
        }
        test::resetOffscreen();
    }
}

TEST_F(AcnneSceneTest, ButtonsLeadToTheirNeighbours) {
    struct Case {
        const char* name;
        void (*press)(AcnneScene*);
        bool fromRight;
        bool (*arrived)(petal::Scene*);
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"next", [](AcnneScene* s) { s->nextBtnPressed(); }, true,
         [](petal::Scene* in) { return test::findFirst<FaceMaskScene>(in) != nullptr; },
         "effect Sounds/btn_click.wav"},
        {"home", [](AcnneScene* s) { s->mainButtonCallback(s); }, false,
         [](petal::Scene* in) { return test::findFirst<ModeSelectionScene>(in) != nullptr; },
         "effect Sounds/btn_click.wav"},
        {"previous", [](AcnneScene* s) { s->prevBtnPressed(); }, false,
         [](petal::Scene* in) { return test::findFirst<SteamScene>(in) != nullptr; },
         "effect Sounds/btn_click.wav"},
        {"back key", [](AcnneScene*) { test::pressBack(); }, false,
         [](petal::Scene* in) { return test::findFirst<SteamScene>(in) != nullptr; },
         "effect Sounds/btn_click.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::run(AcnneScene::scene());
        AcnneScene* current = test::findFirst<AcnneScene>();
        sounds->forgetRecentRequests();
        c.press(current);
        test::frame();
        ASSERT_NO_FATAL_FAILURE(test::expectMoveIn(c.fromRight, c.arrived, c.sound));
        test::advance(0.6);
    }
}

}  // namespace

/*
 * Drives the dress-up scene with simulated taps, drags and clock steps, and checks its layout, the
 * choosing of items, the dragging of the crown and the hand-over to and from neighbouring scenes.
 * The fixture starts a scene before each test; a test that changes the player's choices first has
 * to enter again, because the scene on screen was built from the earlier ones. Choices live on the
 * player as pointers to catalogue items, and a crown item also carries its own position, which is
 * how a dragged crown reaches the end scene. Most steps depend on enough time having passed, so
 * the waits belong to the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterLayer.h"
#include "DressupScene.h"
#include "EndGameScene.h"
#include "Finger.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "PopupLayer.h"
#include "SceneTestSupport.h"
#include "Sparkle.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemSprite.h"
#include "petal/ParticleSystem.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/String.h"
#include "petal/Texture2D.h"
#include "petal/Transition.h"

namespace {

using petal::Point;
using petal::Sprite;
namespace test = petal::test;

// The cast is unchecked, so Item has to be the type the list really holds; a wrong pairing still
// compiles.
template <class Item>
Item* catalogueItem(petal::Array* list, std::size_t index) {
    return static_cast<Item*>(list->objectAtIndex(index));
}

using test::expectNear;
using test::forgetChoices;
using test::inGamePicture;
using test::keepFrame;
using test::runningMoveIn;

class DressupSceneTest : public test::NewPlayerSceneTest {
protected:
    void SetUp() override {
        NewPlayerSceneTest::SetUp();
        enter();
    }

    // Starts a fresh scene and points dressup at it, so sprites and buttons fetched earlier belong
    // to the previous scene. Sounds requested on entry are dropped, leaving later checks with only
    // what the test caused. A fatal failure in here ends this helper, not the test that called it.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(runScene(dressup));
        sounds->forgetRecentRequests();
    }
    // Lets the girl's start-up second and any slide pass.
    void settle() { test::advance(1); }

    // Worked out in double precision like the scene.
    Point at(double x, double y) const {
        // Tests compare these points for exact equality, so multiplying in float instead could
        // miss by the last bit.
        return Point(static_cast<float>(x * W), static_cast<float>(y * H));
    }

    petal::MenuItemSprite* tableButton(const char* picture) const {
        return test::menuItemShowing(picture, dressup->getTable());
    }
    // Chooses the item in the cell `index` of a category's grid, as a player does, and waits
    // until the table is down again.
    void choose(const char* buttonPicture, std::size_t index) {
        // The table rests below the screen until the flower is tapped, so its buttons can be hit
        // only after it has had time to rise.
        test::tap(dressup->getBackground(), dressup->getFlower()->getPosition());
        test::advance(0.5);
        test::tapCentre(tableButton(buttonPicture));
        test::advance(3);
        PopupLayer* popup = dressup->getPopup();
        // This stops choose() alone; the calling test carries on and fails at its own
        // expectations.
        ASSERT_NE(popup, nullptr);
        // Cells follow catalogue order: cell 4 of the hair grid gives item 4 of hairItems.
        test::tapCentre(static_cast<petal::Node*>(popup->gridCells->objectAtIndex(index)));
        test::advance(0.55);
    }

public:  // picked from a table of cases
    // These three are public because TEST_F bodies are members of a derived class, and C++ does
    // not let such a class form &DressupSceneTest::chooseHair while the member is protected.
    void chooseHair(std::size_t index) { choose(DressupScene::kHairButtonPicture, index); }
    void chooseNeclace(std::size_t index) { choose(DressupScene::kNeclaceButtonPicture, index); }
    void chooseCrown(std::size_t index) { choose(DressupScene::kCrownButtonPicture, index); }

protected:
    // Counts the splashes still in the tree, so bursts add up: 3 after a crown, 6 when another
    // choice soon brings three more.
    std::size_t cameraSplashes() const {
        return test::findSprites(Sparkle::kPicture, dressup->getBackground()).size();
    }
    // Comparing the whole list against one expected point checks the number of bursts as well as
    // the place.
    std::vector<Point> sparkleSpots() const {
        std::vector<Point> spots;
        for (auto* s : test::findAll<petal::ParticleSystem>(dressup->getBackground()))
            spots.push_back(s->getPosition());
        return spots;
    }

    DressupScene* dressup = nullptr;
};

TEST_F(DressupSceneTest, LaysOutTheDressupTableAndAHiddenCrownAboveTheGirl) {
    EXPECT_EQ(player()->currentStage, 2);
    EXPECT_TRUE(dressup->isTouchEnabled());
    EXPECT_EQ(dressup->getTouchMode(), petal::TouchMode::AllAtOnce);
    EXPECT_FLOAT_EQ(dressup->getBackButton()->getPositionY(), 0.85f * 1024);
    EXPECT_FLOAT_EQ(dressup->getBackButton()->getScale(), 0.7f);
    EXPECT_FALSE(dressup->getNextButton()->isVisible());
    EXPECT_FALSE(dressup->getNextSpriteButton()->isVisible());
    EXPECT_EQ(dressup->getNextSpriteButton()->getPosition(), at(0.8, 0.85));
    // A y of -0.5 window heights puts the table's position below the bottom edge.
    EXPECT_EQ(dressup->getTable()->getPosition(), at(0.5, -0.5));
    EXPECT_EQ(dressup->getFlower()->getPosition(), at(0.8, 0.25));

    // The buttons are children of the table, so their x is a fraction of the table's width, not of
    // the window's.
    const float tableWidth = dressup->getTable()->getContentSize().width;
    const char* pictures[] = {DressupScene::kHairButtonPicture, DressupScene::kNeclaceButtonPicture,
                              DressupScene::kCrownButtonPicture};
    const float places[] = {0.28f, 0.48f, 0.68f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pictures[i]);
        ASSERT_NE(tableButton(pictures[i]), nullptr);
        expectNear(tableButton(pictures[i])->getPosition(), Point(places[i] * tableWidth, 70));
    }

    Sprite* crown = dressup->getCrownSprite();
    EXPECT_EQ(crown->getParent(), dressup->getBackground());
    EXPECT_EQ(crown->getZOrder(), 10);
    EXPECT_EQ(crown->getPosition(), at(0.485, 0.7));
    // The sprite holds the default crown's picture from the start, even though nothing is chosen
    // and it is hidden.
    EXPECT_EQ(crown->getFileName(), "Character/crown_1.png");
    EXPECT_FALSE(crown->isVisible());
    EXPECT_FALSE(dressup->getIsCrownGrabbed());
}

TEST_F(DressupSceneTest, TheEarlierLookComesBackWithOnlyTheNecklaceSliding) {
    Player* p = player();
    p->neclace = catalogueItem<Neclace>(game()->neclaceItems, 2);
    p->blush = catalogueItem<Blush>(game()->blushItems, 1);
    p->eyeshade = catalogueItem<Eyeshade>(game()->eyeshadeItems, 3);
    p->lipstick = catalogueItem<Lipstick>(game()->lipstickItems, 4);
    p->crown = catalogueItem<Crown>(game()->crownItems, 5);
    // Deliberately not the scene's own crown place, so the last check would notice if entering
    // overwrote it.
    p->crown->setPosition(Point(100, 900));
    p->currentStage = 1;  // coming from the makeup scene
    enter();

    CharacterLayer* girl = dressup->getCharacterLayer();
    const petal::Size body = girl->characterSprite->getContentSize();
    for (Sprite* placed : {girl->blushSprite, girl->eyeshadeSprite, girl->lipstickSprite}) {
        EXPECT_TRUE(placed->isVisible());
        // No running action means the item was put straight in its place, unlike the necklace
        // below.
        EXPECT_EQ(placed->numberOfRunningActions(), 0u);
    }
    EXPECT_EQ(girl->blushSprite->getFileName(), inGamePicture(p->blush));
    EXPECT_EQ(girl->eyeshadeSprite->getFileName(), inGamePicture(p->eyeshade));
    expectNear(girl->eyeshadeSprite->getPosition(), Point(0.5f * body.width, 0.647f * body.height),
               0.01f);
    // No hair was chosen above, so the default hair has to remain.
    EXPECT_EQ(girl->hairSprite->getFileName(), "Character/hair_default.png");
    EXPECT_TRUE(girl->hairSprite->isVisible());

    Sprite* necklace = girl->neclaceSprite;
    EXPECT_EQ(necklace->getFileName(), inGamePicture(p->neclace));
    // Has to be read before the clock moves: the necklace starts below 0.15 of the body's height
    // and is at 0.28 half a second later.
    EXPECT_LT(necklace->getPositionY(), 0.15f * body.height);
    test::advance(0.5);
    expectNear(necklace->getPosition(), Point(0.5f * body.width, 0.28f * body.height), 0.01f);

    // A crown chosen before is not shown here, and keeps its place for the end scene.
    EXPECT_FALSE(dressup->getCrownSprite()->isVisible());
    EXPECT_EQ(dressup->getCrownSprite()->getPosition(), at(0.485, 0.7));
    EXPECT_EQ(p->crown->getPosition(), Point(100, 900));
}

// Each case makes a single choice from a clean start. The crown brings three splashes even when
// nothing else is chosen, while hair or a necklace alone brings none.
TEST_F(DressupSceneTest, HairAloneDoesNotShowNextANecklaceOrACrownDoes) {
    struct Case {
        const char* name;
        void (DressupSceneTest::*choose)(std::size_t);
        bool next;
        std::size_t splashes;
        Point sparkle;
    };
    const std::vector<Case> cases = {
        {"hair", &DressupSceneTest::chooseHair, false, 0, at(0.5, 0.65)},
        {"necklace", &DressupSceneTest::chooseNeclace, true, 0, at(0.5, 0.15)},
        {"crown", &DressupSceneTest::chooseCrown, true, 3, at(0.5, 0.6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the necklace of the second case would still be worn in the third, and the
        // next button could be showing before the crown was chosen.
        forgetChoices();
        enter();
        settle();
        (this->*c.choose)(1);
        EXPECT_EQ(dressup->getNextSpriteButton()->isVisible(), c.next);
        EXPECT_EQ(cameraSplashes(), c.splashes);
        EXPECT_EQ(sparkleSpots(), std::vector<Point>{c.sparkle});
        EXPECT_TRUE(dressup->isTouchEnabled());
        EXPECT_TRUE(dressup->getFlower()->isVisible());
    }
    // Hair shows on the girl at once.
    forgetChoices();
    enter();
    settle();
    chooseHair(3);
    Sprite* hair = dressup->getCharacterLayer()->hairSprite;
    EXPECT_EQ(hair->getFileName(), inGamePicture(catalogueItem<Hair>(game()->hairItems, 3)));
    EXPECT_EQ(hair->numberOfRunningActions(), 0u);
}

// Hair brings no splashes while the set is incomplete, but three more once necklace and crown are
// there too. Each category uses a different index, so a choice stored from the wrong cell shows up
// in the final checks.
TEST_F(DressupSceneTest, WithAllThreeChosenAnotherHairBringsTheSplashesAgain) {
    settle();
    chooseHair(0);
    chooseNeclace(1);
    EXPECT_EQ(cameraSplashes(), 0u);
    chooseCrown(2);
    EXPECT_EQ(cameraSplashes(), 3u);
    chooseHair(4);
    EXPECT_EQ(cameraSplashes(), 6u);
    EXPECT_TRUE(dressup->getNextSpriteButton()->isVisible());
    EXPECT_EQ(player()->hair.get(), catalogueItem<Hair>(game()->hairItems, 4));
    EXPECT_EQ(player()->neclace.get(), catalogueItem<Neclace>(game()->neclaceItems, 1));
    EXPECT_EQ(player()->crown.get(), catalogueItem<Crown>(game()->crownItems, 2));
    test::advance(1);
    keepFrame("dressup-all-three.png");
}

TEST_F(DressupSceneTest, TheHiddenCrownCannotBeGrabbed) {
    settle();
    Sprite* crown = dressup->getCrownSprite();
    const Point home = crown->getPosition();
    // The stroke starts exactly on the crown's position, so only its being hidden can keep it from
    // being taken.
    test::drag(dressup->getBackground(), home, at(0.3, 0.8));
    EXPECT_FALSE(dressup->getIsCrownGrabbed());
    EXPECT_EQ(crown->getPosition(), home);
    EXPECT_FALSE(crown->isVisible());
}

TEST_F(DressupSceneTest, TheChosenCrownFollowsTheFingerAndRemembersWhereItWasPut) {
    settle();
    chooseCrown(3);
    Crown* chosen = player()->crown;
    ASSERT_EQ(chosen, catalogueItem<Crown>(game()->crownItems, 3));
    Sprite* crown = dressup->getCrownSprite();
    EXPECT_TRUE(crown->isVisible());
    // The chosen crown's picture in the default crown's rectangle, which fits every crown.
    EXPECT_NE(crown->getTexture()->getPath().find(inGamePicture(chosen)), std::string::npos);
    EXPECT_EQ(crown->getTextureRect().size, petal::Size(300, 200));
    // Choosing also sets the catalogue item's position to the crown's starting place, so it is
    // valid even if the player never drags it.
    EXPECT_EQ(chosen->getPosition(), at(0.485, 0.7));

    test::Finger finger(dressup->getBackground());
    // The finger lands off-centre on purpose. The crown still ends with its position exactly on
    // the last touch point, so the offset of the grab is not kept.
    finger.down(crown->getPosition() + Point(20, -10));
    EXPECT_TRUE(dressup->getIsCrownGrabbed());
    finger.moveAlong(test::line(crown->getPosition(), at(0.3, 0.8), 12));
    EXPECT_EQ(crown->getPosition(), at(0.3, 0.8));
    EXPECT_EQ(chosen->getPosition(), at(0.3, 0.8));

    // Lifting the finger lets go: a later stroke elsewhere leaves the crown where it is.
    finger.up();
    EXPECT_FALSE(dressup->getIsCrownGrabbed());
    test::Finger other(dressup->getBackground());
    other.stroke(test::line(at(0.2, 0.4), at(0.4, 0.45), 6));
    EXPECT_EQ(crown->getPosition(), at(0.3, 0.8));
    EXPECT_EQ(chosen->getPosition(), at(0.3, 0.8));

    // Another crown starts at home while the sprite stays; the next drag joins them again.
    chooseCrown(5);
    Crown* second = player()->crown;
    EXPECT_EQ(second->getPosition(), at(0.485, 0.7));
    EXPECT_EQ(crown->getPosition(), at(0.3, 0.8));
    test::drag(dressup->getBackground(), at(0.3, 0.8), at(0.6, 0.75), 5);
    EXPECT_EQ(second->getPosition(), at(0.6, 0.75));
    EXPECT_EQ(crown->getPosition(), at(0.6, 0.75));
    // A drag writes only to the crown chosen at that time; the first item keeps the place it was
    // given.
    EXPECT_EQ(chosen->getPosition(), at(0.3, 0.8));
}

// The crown is drawn above the home and next buttons: a touch on it there takes the crown, and
// the hidden button stays quiet.
TEST_F(DressupSceneTest, TheCrownDroppedOverAButtonIsGrabbedThere) {
    settle();
    chooseCrown(1);
    Sprite* crown = dressup->getCrownSprite();
    petal::Node* home = test::menuItemShowing("5_Endscreen/home.png", dressup->getBackground());
    ASSERT_NE(home, nullptr);
    const struct {
        const char* name;
        petal::Node* button;
    } buttons[] = {{"home", home}, {"next", dressup->getNextSpriteButton()}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // The button's box is in world coordinates while the crown's position is in the
        // background's, so the centre is converted before it can serve as a drag target.
        const Point over = dressup->getBackground()->convertToNodeSpace(
            test::worldBox(b.button).origin + Point(test::worldBox(b.button).size.width / 2,
                                                    test::worldBox(b.button).size.height / 2));
        // On the second pass the crown starts where the first left it, 40 below the home button.
        test::drag(dressup->getBackground(), crown->getPosition(), over, 6);
        ASSERT_EQ(crown->getPosition(), over);
        // Forgets whatever placing the crown requested, so the empty list below speaks only for
        // the touch that starts on the button.
        sounds->forgetRecentRequests();
        test::drag(dressup->getBackground(), over, over + Point(0, -40), 4);
        EXPECT_EQ(crown->getPosition(), over + Point(0, -40));
        test::advance(0.6);
        EXPECT_EQ(test::runningMoveIn(), nullptr);
        // A scene change could be over after 0.6 seconds and leave no transition running, so the
        // scene itself is checked as well.
        EXPECT_EQ(test::findFirst<DressupScene>(), dressup);
        EXPECT_TRUE(sounds->recentRequests().empty());
    }
}

TEST_F(DressupSceneTest, TheEndSceneShowsTheCrownWhereItWasDragged) {
    settle();
    chooseCrown(0);
    const Point put = at(0.3, 0.8);
    test::drag(dressup->getBackground(), dressup->getCrownSprite()->getPosition(), put, 8);
    // The next button is visible here because a crown was chosen; hair alone would not have shown
    // it.
    test::tapCentre(dressup->getNextSpriteButton());
    test::advance(0.6);
    auto* end = test::findFirst<EndGameScene>();
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->getCrownSprite(), nullptr);
    EXPECT_EQ(end->getCrownSprite()->getParent(), end->getBackground());
    // Both crown sprites hang on their scene's background, so the dragged position can be compared
    // without conversion.
    EXPECT_EQ(end->getCrownSprite()->getPosition(), put);
    EXPECT_EQ(end->getCrownSprite()->getFileName(), inGamePicture(player()->crown));
}

TEST_F(DressupSceneTest, ModeSelectionsDressupButtonStartsTheChainHere) {
    game()->isFirstModeSelectionEntry = true;  // no interstitial request
    test::run(ModeSelectionScene::scene());
    test::advance(1.6);
    auto* mode = test::findFirst<ModeSelectionScene>();
    ASSERT_NE(mode, nullptr);
    test::tapCentre(mode->getDressupButton());
    test::frame();
    petal::TransitionMoveInL* transition = runningMoveIn();
    ASSERT_NE(transition, nullptr);
    // The right-hand transition derives from the left-hand one, so the pointer's type does not
    // tell the direction; the cast does.
    EXPECT_NE(dynamic_cast<petal::TransitionMoveInR*>(transition), nullptr);
    EXPECT_NE(test::findFirst<DressupScene>(transition->getInScene()), nullptr);
    // Lets the slide finish before the test is torn down.
    test::advance(0.6);
}

}  // namespace

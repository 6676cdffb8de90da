/*
 * Plays the makeup scene offscreen with simulated taps, key presses and clock steps, then checks
 * positions, pictures, sounds and the player's stored choices. The fixture enters the scene before
 * each test body, and tests that loop over cases clear the choices and enter again, which replaces
 * the scene behind `makeup`. A choice runs as a chain of helpers: raise the table with the flower,
 * open a category's grid from a table button, wait for it to settle, tap a cell. Clock steps
 * matter as much as taps, since state is read in the middle of a slide as well as after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterLayer.h"
#include "DressupScene.h"
#include "FaceMaskScene.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "PopupLayer.h"
#include "SceneTestSupport.h"
#include "Sparkle.h"
#include "petal/Director.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemSprite.h"
#include "petal/ParticleSystem.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/String.h"
#include "petal/Transition.h"

namespace {

using petal::Point;
using petal::Sprite;
namespace test = petal::test;

// The cast is unchecked, so the list must hold BaseItem objects. Some callers cast the result down
// again to the kind their list holds.
BaseItem* itemAt(petal::Array* list, std::size_t index) {
    return static_cast<BaseItem*>(list->objectAtIndex(index));
}

using test::expectNear;
using test::forgetChoices;
using test::inGamePicture;
using test::keepFrame;
using test::runningMoveIn;

class MakeupSceneTest : public test::NewPlayerSceneTest {
protected:
    void SetUp() override {
        NewPlayerSceneTest::SetUp();
        enter();
    }

    // Runs from SetUp and again in tests that change the player first, so that the new scene
    // starts from that state. A fatal failure while the scene is started returns from here before
    // the clock moves.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(runScene(makeup));
        // The girl's start-up wait turns touches on again after a second, so play starts then.
        test::advance(1);
        // Drops the sounds requested during start-up, so that later counts cover the test's own
        // actions.
        sounds->forgetRecentRequests();
    }

    // Worked out in double precision like the scene.
    Point at(double x, double y) const {
        // Takes fractions of the stage: at(0.5, -0.5) is (384, -512) on 768 by 1024. Narrowing to
        // float after the product gives the same rounding as the scene, which is why tests can
        // compare positions exactly.
        return Point(static_cast<float>(x * W), static_cast<float>(y * H));
    }

    // A category button on the table, found by its picture.
    petal::MenuItemSprite* tableButton(const char* picture) const {
        return test::menuItemShowing(picture, makeup->getTable());
    }
    petal::MenuItemSprite* cross() const { return tableButton(WardrobeScene::kCrossPicture); }

    // The tap goes to the flower's place in the background, not to the flower node, so this also
    // works while the flower is hidden. Half a second covers the table's whole rise.
    void raiseTable() {
        test::tap(makeup->getBackground(), makeup->getFlower()->getPosition());
        test::advance(0.5);
    }
    // Raises the table, opens a category's grid and lets it settle.
    PopupLayer* openGrid(const char* buttonPicture) {
        raiseTable();
        test::tapCentre(tableButton(buttonPicture));
        // The grid drops in with an elastic bounce that lasts three seconds; after that its cells
        // stand still.
        test::advance(3);
        return makeup->getPopup();
    }
    // Chooses the item in the cell `index` of a category's grid.
    void choose(const char* buttonPicture, std::size_t index) {
        // Cells follow catalogue order, so `index` also names the item in the category's list.
        PopupLayer* popup = openGrid(buttonPicture);
        ASSERT_NE(popup, nullptr);
        test::tapCentre(static_cast<petal::Node*>(popup->gridCells->objectAtIndex(index)));
        // A single frame leaves a sliding picture near its start and the table still up or on its
        // way. Tests that need the end state advance the clock themselves.
        test::frame();
    }

    std::size_t cameraSplashes() const {
        // Counts by picture, so splashes still present from earlier choices are included: a second
        // lipstick brings the count from 3 to 6.
        return test::findSprites(Sparkle::kPicture, makeup->getBackground()).size();
    }
    std::vector<petal::ParticleSystem*> sparkles() const {
        return test::findAll<petal::ParticleSystem>(makeup->getBackground());
    }

    // Replaced by every enter(). Nodes taken from the previous scene, such as the girl or a
    // button, have to be fetched again afterwards.
    MakeupScene* makeup = nullptr;
};

TEST_F(MakeupSceneTest, LaysOutTheGirlTheFlowerTheHiddenTableAndTheButtons) {
    EXPECT_EQ(player()->currentStage, 1);
    EXPECT_TRUE(makeup->isTouchEnabled());
    EXPECT_EQ(makeup->getTouchMode(), petal::TouchMode::AllAtOnce);
    ASSERT_EQ(makeup->getBackgroundSize(), petal::Size(768, 1024));

    EXPECT_EQ(makeup->getCharacterLayer()->getParent(), makeup->getBackground());
    EXPECT_EQ(makeup->getCharacterLayer()->getPosition(), Point(384, 0.2f * 1024));
    EXPECT_EQ(makeup->getFlower()->getPosition(), at(0.8, 0.25));
    // Half the stage height below the bottom edge, y = -512, is where the lowered table rests;
    // raised, it stands at y = 150.
    EXPECT_EQ(makeup->getTable()->getPosition(), at(0.5, -0.5));
    EXPECT_EQ(makeup->getTable()->getParent(), makeup->getBackground());

    // Blush, eye shade and lipstick stand on the table's lower edge, the cross above its right.
    const float tableWidth = makeup->getTable()->getContentSize().width;
    struct Button {
        const char* picture;
        // The units are mixed: x is a fraction of the table's width and is multiplied by it below,
        // while y is already in points.
        Point place;
    };
    for (const Button& b : {Button{MakeupScene::kBlushButtonPicture, Point(0.28f, 70)},
                            Button{MakeupScene::kEyeShadeButtonPicture, Point(0.48f, 70)},
                            Button{MakeupScene::kLipstickButtonPicture, Point(0.68f, 70)},
                            Button{WardrobeScene::kCrossPicture, Point(0.845f, 90)}}) {
        SCOPED_TRACE(b.picture);
        petal::MenuItemSprite* button = tableButton(b.picture);
        ASSERT_NE(button, nullptr);
        expectNear(button->getPosition(), Point(b.place.x * tableWidth, b.place.y));
    }
    EXPECT_FLOAT_EQ(cross()->getScale(), 1.4f);

    // Previous moves up beside the next sprite button; the base's next never shows.
    EXPECT_FLOAT_EQ(makeup->getBackButton()->getPositionY(), 0.85f * 1024);
    EXPECT_FLOAT_EQ(makeup->getBackButton()->getScale(), 0.7f);
    EXPECT_FALSE(makeup->getNextButton()->isVisible());
    petal::MenuItemSprite* next = makeup->getNextSpriteButton();
    EXPECT_EQ(next->getPosition(), at(0.8, 0.85));
    EXPECT_FALSE(next->isVisible());
    // Its actions run even while it is hidden, so the later tests look at visibility alone.
    EXPECT_GT(next->numberOfRunningActions(), 0u);
    // A null result means that the home button is absent or is not a MenuItemImage.
    auto* home = dynamic_cast<petal::MenuItemImage*>(
        test::menuItemShowing(WardrobeScene::kHomePicture, makeup->getBackground()));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getPosition(), at(0.8, 0.77));
}

TEST_F(MakeupSceneTest, ShowsTheCurrentHairButOnlyTheDefaultMakeupOnEveryVisit) {
    struct Case {
        const char* name;
        bool chosenBefore;
    };
    for (const Case& c : {Case{"new game", false}, Case{"back from dress-up", true}}) {
        SCOPED_TRACE(c.name);
        // Clears what the previous pass stored, so that the cases do not depend on their order.
        forgetChoices();
        // The choices must be in place before enter(), because the girl is checked as the new
        // scene first shows her. Hair number 3 has to appear on her, while the makeup items at
        // index 2 must not.
        if (c.chosenBefore) {
            player()->hair = static_cast<Hair*>(itemAt(game()->hairItems, 3));
            player()->lipstick = static_cast<Lipstick*>(itemAt(game()->lipstickItems, 2));
            player()->eyeshade = static_cast<Eyeshade*>(itemAt(game()->eyeshadeItems, 2));
            player()->blush = static_cast<Blush*>(itemAt(game()->blushItems, 2));
            player()->currentStage = 2;
        }
        enter();
        CharacterLayer* girl = makeup->getCharacterLayer();
        EXPECT_TRUE(girl->hairSprite->isVisible());
        EXPECT_EQ(girl->hairSprite->getFileName(),
                  c.chosenBefore ? inGamePicture(player()->hair) : "Character/hair_default.png");
        EXPECT_EQ(girl->lipstickSprite->getFileName(), "Character/lipstick_1.png");
        EXPECT_FALSE(girl->eyeshadeSprite->isVisible());
        EXPECT_FALSE(girl->blushSprite->isVisible());
        EXPECT_FALSE(makeup->getNextSpriteButton()->isVisible());
        // The earlier choices stay with the player for the later scenes.
        EXPECT_EQ(player()->lipstick != nullptr, c.chosenBefore);
    }
}

TEST_F(MakeupSceneTest, TheFlowerRaisesTheTableWhichStaysUpUntilTheCross) {
    test::tap(makeup->getBackground(), at(0.2, 0.6));  // not the flower
    test::advance(0.5);
    EXPECT_EQ(makeup->getTable()->getPosition(), at(0.5, -0.5));

    raiseTable();
    EXPECT_EQ(makeup->getTable()->getPosition(), Point(384, 150));  // lower edge on the bottom
    EXPECT_FALSE(makeup->getFlower()->isVisible());

    // The hidden flower still answers, and sends the table where it already is.
    raiseTable();
    EXPECT_EQ(makeup->getTable()->getPosition(), Point(384, 150));
    EXPECT_FALSE(makeup->getFlower()->isVisible());

    test::tapCentre(cross());
    // Halfway through the half-second descent the table must lie strictly between its raised y of
    // 150 and its resting y of -512. This tells a slide from a jump.
    test::advance(0.25);
    EXPECT_LT(makeup->getTable()->getPositionY(), 150);
    EXPECT_GT(makeup->getTable()->getPositionY(), -512);
    test::advance(0.25);
    EXPECT_EQ(makeup->getTable()->getPosition(), at(0.5, -0.5));
    EXPECT_TRUE(makeup->getFlower()->isVisible());
    EXPECT_TRUE(makeup->isTouchEnabled());
}

// Each kind: its grid, the picture on the girl, where it comes from, its sparkles, and whether
// it adds camera splashes.
TEST_F(MakeupSceneTest, EachChoiceGoesOnTheGirlWithSparklesAndShowsNext) {
    struct Case {
        const char* button;
        // A function instead of a list, so the catalogue is looked up when the case runs. The
        // lambdas capture nothing, which is what lets them convert to this plain pointer type.
        petal::Array* (*catalogue)();
        // A pointer to member picks the sprite on whichever girl the latest enter() created; a
        // pointer to the sprite itself would belong to one scene.
        petal::ObserverPtr<Sprite> CharacterLayer::*sprite;
        // True when the picture starts low on the body and moves up to `place`; false when it is
        // there one frame after the tap.
        bool slides;
        Point place;  // fractions of the body
        std::vector<Point> sparkles;
        std::size_t splashes;
    };
    // Sparkles are listed left before right because the test compares them as an ordered sequence.
    const std::vector<Case> cases = {
        {MakeupScene::kLipstickButtonPicture,
         [] { return game()->lipstickItems.get(); },
         &CharacterLayer::lipstickSprite,
         false,
         Point(0.51f, 0.4f),
         {at(0.515, 0.3)},
         3},
        {MakeupScene::kEyeShadeButtonPicture,
         [] { return game()->eyeshadeItems.get(); },
         &CharacterLayer::eyeshadeSprite,
         true,
         Point(0.5f, 0.647f),
         {at(0.35, 0.5), at(0.65, 0.5)},
         0},
        {MakeupScene::kBlushButtonPicture,
         [] { return game()->blushItems.get(); },
         &CharacterLayer::blushSprite,
         true,
         Point(0.5f, 0.45f),
         {at(0.3, 0.35), at(0.65, 0.35)},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        forgetChoices();
        enter();
        // In a grid of three columns, cell 4 is the middle of the second row (4 / 3 = 1, 4 % 3 =
        // 1).
        choose(c.button, 4);

        BaseItem* item = itemAt(c.catalogue(), 4);
        Sprite* onGirl = makeup->getCharacterLayer()->*c.sprite;
        EXPECT_EQ(onGirl->getFileName(), inGamePicture(item));
        EXPECT_TRUE(onGirl->isVisible());
        const petal::Size body = makeup->getCharacterLayer()->characterSprite->getContentSize();
        const Point place(c.place.x * body.width, c.place.y * body.height);
        if (c.slides) {
            // This must be read before the clock moves on. The blush, for example, is still under
            // 0.15 of the body's height here and ends at 0.45 half a second later.
            EXPECT_LT(onGirl->getPositionY(), 0.15f * body.height);
            test::advance(0.5);
        }
        expectNear(onGirl->getPosition(), place, 0.01f);

        std::vector<Point> sparkleSpots;
        for (petal::ParticleSystem* s : sparkles()) {
            EXPECT_EQ(s->getZOrder(), 10);
            sparkleSpots.push_back(s->getPosition());
        }
        EXPECT_EQ(sparkleSpots, c.sparkles);
        EXPECT_EQ(cameraSplashes(), c.splashes);
        // The log was emptied in enter(), so a count of one also rules out a chime for each of two
        // sparkles.
        EXPECT_EQ(test::timesPlayed(SoundManager::kSparkle), 1) << "a chime as it lands on her";
        EXPECT_TRUE(makeup->getNextSpriteButton()->isVisible());
        EXPECT_TRUE(makeup->isTouchEnabled());
        // A choice also sends the table down. The lipstick case has run just one frame since its
        // tap, so it needs this half second for the descent.
        test::advance(0.5);
        EXPECT_EQ(makeup->getTable()->getPosition(), at(0.5, -0.5));
        EXPECT_TRUE(makeup->getFlower()->isVisible());
    }
}

TEST_F(MakeupSceneTest, EyeShadeFirstShowsNextWithoutSplashesAndALaterLipstickAddsThem) {
    choose(MakeupScene::kEyeShadeButtonPicture, 0);
    EXPECT_EQ(player()->eyeshade.get(), itemAt(game()->eyeshadeItems, 0));
    EXPECT_TRUE(makeup->getNextSpriteButton()->isVisible());
    EXPECT_EQ(cameraSplashes(), 0u);

    // Lets the table finish sinking and the flower return before the next choice raises the table
    // again.
    test::advance(0.5);
    choose(MakeupScene::kLipstickButtonPicture, 1);
    EXPECT_EQ(cameraSplashes(), 3u);
    std::vector<Point> spots;
    for (Sprite* splash : test::findSprites(Sparkle::kPicture, makeup->getBackground())) {
        EXPECT_EQ(splash->getZOrder(), 10);
        EXPECT_GT(splash->numberOfRunningActions(), 0u);
        spots.push_back(splash->getPosition());
    }
    // Order counts here too: the splashes are compared in the order in which the search finds
    // them.
    EXPECT_EQ(spots, (std::vector<Point>{at(0.33, 0.35), at(0.6, 0.35), at(0.5, 0.6)}));
    // The eye shade stays; a second lipstick adds three more splashes.
    EXPECT_EQ(makeup->getCharacterLayer()->eyeshadeSprite->getFileName(),
              inGamePicture(player()->eyeshade));
    test::advance(0.5);
    choose(MakeupScene::kLipstickButtonPicture, 2);
    EXPECT_EQ(cameraSplashes(), 6u);
    test::advance(0.5);
    // Asserts nothing; it keeps a picture to look at when PETAL_KEEP_FRAMES names a directory.
    keepFrame("makeup-eyeshade-and-lipstick.png");
}

TEST_F(MakeupSceneTest, OpeningAnotherGridWhileOneIsOpenSwapsThem) {
    // The reference keeps the first grid alive after it leaves the scene, so its parent can still
    // be read. It also means that the second grid cannot be created at the same address, which the
    // comparison of the two pointers relies on.
    petal::RefPtr<PopupLayer> lipsticks = openGrid(MakeupScene::kLipstickButtonPicture);
    ASSERT_NE(lipsticks.get(), nullptr);
    EXPECT_FALSE(makeup->isTouchEnabled());
    EXPECT_EQ(lipsticks->getParent(), makeup);
    EXPECT_EQ(lipsticks->getZOrder(), 9);

    // The open panel covers most of the table: the blush button answers below its frame.
    sounds->forgetRecentRequests();
    petal::MenuItemSprite* blush = tableButton(MakeupScene::kBlushButtonPicture);
    // The point is at the middle of the button's width and a tenth of its height up. The assertion
    // below guards it, because a touch inside the panel's frame would be taken by the panel and
    // not reach the button.
    const Point belowPanel = test::toWorld(
        blush, Point(blush->getContentSize().width / 2, blush->getContentSize().height / 10));
    ASSERT_FALSE(test::worldBox(lipsticks->gridBackground).containsPoint(belowPanel));
    test::tap(nullptr, belowPanel);
    PopupLayer* blushes = makeup->getPopup();
    ASSERT_NE(blushes, lipsticks.get());
    EXPECT_EQ(blushes->items.get(), game()->blushItems.get());
    EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{"effect Sounds/btn_click.wav"});
    // The old grid needs half a second to leave; the rest is slack.
    test::advance(0.55);
    EXPECT_EQ(lipsticks->getParent(), nullptr);  // slid up and away
    EXPECT_EQ(blushes->getParent(), makeup);
    EXPECT_FALSE(makeup->isTouchEnabled());

    // The new grid drops in and its choice is a blush.
    test::advance(2.5);
    // 0.55 + 2.5 = 3.05 seconds since the swap, just past the three-second drop.
    EXPECT_EQ(blushes->getPosition(), Point(0, 0));
    test::tapCentre(static_cast<petal::Node*>(blushes->gridCells->objectAtIndex(2)));
    test::frame();
    EXPECT_EQ(player()->blush.get(), itemAt(game()->blushItems, 2));
    // The first grid was dismissed without a choice, so no lipstick may be stored.
    EXPECT_EQ(player()->lipstick.get(), nullptr);
}

// A category opened while the table sinks, then closed by the grid's own button: the table is
// down, so only the flower can bring it back, and it must answer.
TEST_F(MakeupSceneTest, AGridClosedByItsOwnCloseButtonGivesTheSceneItsTouchesBack) {
    raiseTable();
    test::tapCentre(cross());
    // A tenth of a second into the half-second descent, the table is still moving when its button
    // is tapped.
    test::advance(0.1);
    test::tapCentre(tableButton(MakeupScene::kBlushButtonPicture));
    // held here: once it has slid away the scene lets go of it
    petal::RefPtr<PopupLayer> popup = makeup->getPopup();
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_FALSE(makeup->isTouchEnabled());
    test::advance(3);
    petal::Sprite* close = test::findSprite("Common/cross.png", popup.get());
    ASSERT_NE(close, nullptr);
    // The cross picture is a child of the menu item, so the tap is aimed at its parent, the button
    // itself.
    test::tapCentre(close->getParent());
    test::advance(0.55);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(makeup->getPopup(), nullptr);
    EXPECT_EQ(makeup->getTable()->getPosition(), at(0.5, -0.5));
    EXPECT_TRUE(makeup->isTouchEnabled());

    // choose() begins with the flower, so a stored blush shows that the flower raised the table
    // again.
    choose(MakeupScene::kBlushButtonPicture, 1);
    EXPECT_EQ(player()->blush.get(), itemAt(game()->blushItems, 1));
    EXPECT_TRUE(makeup->getNextSpriteButton()->isVisible());
}

TEST_F(MakeupSceneTest, TheBackKeyGoesToTheFaceMaskAlsoWhenTheChainStartedAtModeSelection) {
    game()->isFirstModeSelectionEntry = true;  // no interstitial request
    test::run(ModeSelectionScene::scene());
    // The mode buttons finish sliding in at 1.5 seconds; tapping later finds the makeup button in
    // its place.
    test::advance(1.6);
    auto* mode = test::findFirst<ModeSelectionScene>();
    ASSERT_NE(mode, nullptr);
    test::tapCentre(mode->getMakeupButton());
    test::frame();
    petal::TransitionMoveInL* toMakeup = runningMoveIn();
    ASSERT_NE(toMakeup, nullptr);
    // TransitionMoveInR is a kind of TransitionMoveInL, so the second cast tells the directions
    // apart: non-null here is an entry from the right, and null on the way back is one from the
    // left.
    EXPECT_NE(dynamic_cast<petal::TransitionMoveInR*>(toMakeup), nullptr);
    EXPECT_NE(test::findFirst<MakeupScene>(toMakeup->getInScene()), nullptr);
    // The transition has to end before the key is pressed, so that the makeup scene is the one
    // running.
    test::advance(0.6);

    test::pressBack();
    test::frame();
    petal::TransitionMoveInL* back = runningMoveIn();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<petal::TransitionMoveInR*>(back), nullptr);
    EXPECT_NE(test::findFirst<FaceMaskScene>(back->getInScene()), nullptr);
    test::advance(0.6);
}

}  // namespace

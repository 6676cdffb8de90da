// The play-game and free-game promotion scenes: background and title card, the strip of games
// not installed (its width in icon slots, tags of the whole list, what an icon opens), the
// notice, the ignored back key and play fading to the next scene.

#include <gtest/gtest.h>

#include <string>

#include "CrossPromoFixture.h"
#include "FreeGamePromoScene.h"
#include "PlayGameScene.h"
#include "PromoTitleCard.h"
#include "petal/FileUtils.h"
#include "petal/LabelTTF.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ScrollView.h"

namespace test = petal::test;
using petal::RefPtr;

namespace {

// Compares two sizes as points, within a hundredth, since the expected sizes are products of float
// fractions and may not come out exact.
void expectSize(const petal::Size& actual, const petal::Size& expected) {
    test::expectNear(petal::Point(actual.width, actual.height),
                     petal::Point(expected.width, expected.height), 1e-2);
}

class PromotionScenesTest : public test::CrossPromoFixture {
protected:
    void SetUp() override {
        CrossPromoFixture::SetUp();
        next = petal::Scene::create();
    }
    // Shows the scene and returns the layer found inside it, or null if there is none, so callers
    // assert first. The pointer is not owned: promoScene keeps the scene alive until the next run
    // replaces it.
    PlayGameScene* runPlayGame() {
        promoScene = promotion->CPX_showPlayGameSceneFromServer(next);
        test::run(promoScene);
        return test::findFirst<PlayGameScene>(promoScene);
    }
    FreeGamePromoScene* runFreeGame() {
        promoScene = promotion->CPX_showFreeGamePromoScene(next);
        test::run(promoScene);
        return test::findFirst<FreeGamePromoScene>(promoScene);
    }
    // Looks the button up afresh at each call, so in a loop over both scenes it finds the one now
    // shown. Null when no such item is showing.
    petal::MenuItemImage* playButton() const {
        return test::menuItemShowing(PromoTitleCard::kPlayPicture) != nullptr
                   ? static_cast<petal::MenuItemImage*>(
                         test::menuItemShowing(PromoTitleCard::kPlayPicture))
                   : nullptr;
    }
    petal::Scene* running() const { return petal::Director::sharedDirector()->getRunningScene(); }

    // Held for the whole test, because the last test compares the running scene with this same
    // object after each fade.
    RefPtr<petal::Scene> next;
    RefPtr<petal::Scene> promoScene;
};

TEST_F(PromotionScenesTest, BothShowTheTitleCardOnTheBackgroundOfBrandAndOrientation) {
    manager->publisherBrand = PublisherBrand::LumzoGames;
    manager->orientation = Orientation::Landscape;
    for (bool playGame : {true, false}) {
        SCOPED_TRACE(playGame);
        // The check below wants a list of exactly one screen, so the record of the previous pass
        // must go first.
        screens.clear();
        // The two branches give different pointer types; casting one to the common base lets the
        // conditional compile.
        BaseScene* scene = playGame ? static_cast<BaseScene*>(runPlayGame()) : runFreeGame();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getBackground()->getFileName(),
                  "CrossPromoX/cpx_scene_lumzo_landscape.png");
        EXPECT_EQ(screens, std::vector<std::string>{"CrossPromoX Scene"});
        EXPECT_FALSE(manager->sceneAdmitsBanner);
        const petal::Size size = scene->getBackgroundSize();
        petal::Sprite* icon = test::findSprite(PromoTitleCard::kIconPicture);
        ASSERT_NE(icon, nullptr);
        petal::Node* card = icon->getParent();
        EXPECT_EQ(card->getParent(), scene->getBackground());
        test::expectNear(card->getPosition(),
                         petal::Point(0.2f * size.width, 0.535f * size.height));
        expectSize(card->getContentSize(), petal::Size(0.6f * size.width, 0.2f * size.height));
        auto* title = test::findFirst<petal::LabelTTF>(card);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Velora");
        EXPECT_EQ(title->getFontName(), PromoTitleCard::kTitleFont);
        ASSERT_NE(playButton(), nullptr);
    }
}

TEST_F(PromotionScenesTest, EveryGameInstalledLeavesTheTitleCardAlone) {
    // Nothing is left out, so no game remains to advertise. The strip is then not created at all,
    // while the array of menu items still exists and is empty.
    installAllBut({});
    PlayGameScene* scene = runPlayGame();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getScrollView(), nullptr);
    EXPECT_EQ(test::findFirst<petal::ScrollView>(), nullptr);
    EXPECT_EQ(scene->getMenuItems()->count(), 0u);
}

// A server list that is empty, or whose icons do not all load, gives way to the built-in list.
TEST_F(PromotionScenesTest, AnEmptyOrUnusableServerListShowsTheBuiltInGames) {
    // Three built-in games are left for the strip. Neither server list below could give three
    // icons, one having no entry and the other a single one, so a count of 3 shows that the
    // built-in list was used.
    installAllBut({1, 5, 9});
    RefPtr<petal::Array> unusable = petal::Array::create();
    unusable->addObject(CrossPromo::create(1, "Gone", "", "/nowhere/Gone.png", "market://x", "",
                                           "com.kiwoapps.gone"));
    // The list has to be set before the scene is made, as the strip is already filled when
    // runPlayGame returns.
    for (petal::Array* list : {petal::Array::create(), unusable.get()}) {
        SCOPED_TRACE(list->count());
        promotion->CPX_setGamesItemsOnResponse(list);
        PlayGameScene* scene = runPlayGame();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getMenuItems()->count(), 3u);
    }
}

// A server list's link that leads to no store opens nothing and records nothing.
TEST_F(PromotionScenesTest, ALinkThatLeadsToNoStoreOpensNothing) {
    // With every built-in game installed, falling back to the built-in list would give an empty
    // strip. The two items counted below can therefore come only from the server list.
    installAllBut({});
    RefPtr<petal::Array> games = petal::Array::create();
    // A full path to a picture that exists, so that both icons load and the list is accepted.
    const std::string icon =
        petal::FileUtils::sharedFileUtils()->fullPathForFilename("CrossPromoX/Icon-PP.png");
    games->addObject(
        CrossPromo::create(1, "Evil", "", icon, "http://evil.example/page", "", "com.evil"));
    games->addObject(
        CrossPromo::create(2, "Good", "", icon, "market://details?id=com.good", "", "com.good"));
    promotion->CPX_setGamesItemsOnResponse(games);
    PlayGameScene* scene = runPlayGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getMenuItems()->count(), 2u);
    test::tapCentre(static_cast<petal::Node*>(scene->getMenuItems()->objectAtIndex(0)));
    // Checked before the second tap, which does open a link.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(events.empty());
    test::tapCentre(static_cast<petal::Node*>(scene->getMenuItems()->objectAtIndex(1)));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.good"});
}

TEST_F(PromotionScenesTest, TheStripIsAtLeastFiveIconSlotsWideAndScrollsSideways) {
    // Three games still get five slots, while seven games get seven: the width follows the larger
    // of five and the number of games.
    for (auto [notInstalled, slots] :
         {std::pair<std::vector<std::size_t>, int>{{1, 5, 9}, 5}, {{0, 1, 2, 3, 4, 5, 6}, 7}}) {
        installAllBut(notInstalled);
        PlayGameScene* scene = runPlayGame();
        ASSERT_NE(scene, nullptr);
        petal::ScrollView* strip = scene->getScrollView();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->getDirection(), petal::ScrollViewDirection::Horizontal);
        EXPECT_FALSE(strip->isBounceable());
        const petal::Size size = scene->getBackgroundSize();
        expectSize(strip->getViewSize(), petal::Size(0.6f * size.width, 0.18f * size.height));
        ASSERT_EQ(scene->getMenuItems()->count(), notInstalled.size());
        auto* first = static_cast<petal::Node*>(scene->getMenuItems()->objectAtIndex(0));
        // A slot is 1.4 icon widths. With icons 100 wide, three games give 1.4 * 100 * 5 = 700 and
        // seven give 980.
        EXPECT_NEAR(strip->getContentSize().width, 1.4 * first->getContentSize().width * slots,
                    1e-2);
        // each icon carries its game's name just below it
        auto* name = test::findFirst<petal::LabelTTF>(first);
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->getString().empty());
        // In the icon's own coordinates its bottom edge is at 0. Adding the full height to the
        // label's position puts even a label anchored at its bottom wholly under the icon.
        EXPECT_LT(name->getPositionY() + name->getContentSize().height, 0);
    }
}

TEST_F(PromotionScenesTest, AnIconAfterSkippedEntriesOpensItsOwnEntry) {
    installAllBut({0, 6});
    PlayGameScene* scene = runPlayGame();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getMenuItems()->count(), 2u);
    auto* sixth = static_cast<petal::MenuItemImage*>(scene->getMenuItems()->objectAtIndex(1));
    // Entries 1 to 5 are installed and skipped, so entry 6 is second in the strip. Its tag must
    // stay 6 and not become 1, or the tap would open another game's page.
    EXPECT_EQ(sixth->getTag(), 6);
    test::tapCentre(sixth);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.kiwoapps.bubbletownbath"});
    EXPECT_EQ(events, std::vector<std::string>{
                          "CrossPromoX Scene>MarketAppURL com.kiwoapps.bubbletownbath"});
    // Opening the store leaves the promotion on screen; only play moves on to the next scene.
    EXPECT_EQ(running(), promoScene.get());
}

TEST_F(PromotionScenesTest, TheFreeGameSceneShowsTheNoticeInPlaceOfTheStrip) {
    FreeGamePromoScene* scene = runFreeGame();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(test::findFirst<petal::ScrollView>(), nullptr);
    // The checks on place and colour run only for a matching label. Without this flag the test
    // would pass when the notice is missing.
    bool found = false;
    for (auto* label : test::findAll<petal::LabelTTF>()) {
        if (label->getString() == "Promotion Coming soon....") {
            found = true;
            const petal::Size size = scene->getBackgroundSize();
            test::expectNear(label->getParent()->getPosition(),
                             petal::Point(0.2f * size.width, 0.225f * size.height));
            EXPECT_EQ(label->getColor(), petal::Color3B(0, 0, 0));
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(PromotionScenesTest, BackIsIgnoredAndPlayFadesToTheNextScene) {
    for (bool playGame : {true, false}) {
        SCOPED_TRACE(playGame);
        events.clear();
        if (playGame) {
            runPlayGame();
        } else {
            runFreeGame();
        }
        test::pressBack();
        // One frame is run so that a scene change or an exit asked for by the key would have taken
        // effect before the checks.
        test::frame();
        EXPECT_EQ(running(), promoScene.get());
        EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());

        test::tapCentre(playButton());
        EXPECT_EQ(events, std::vector<std::string>{"CrossPromoX Scene>PlayNow Clicked"});
        test::frame();
        // During the fade the running scene is the transition itself, not yet the next scene.
        auto* fade = dynamic_cast<petal::TransitionFade*>(running());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
        // 0.6 s outlasts the 0.5 s fade, after which the transition has handed over to the next
        // scene.
        test::advance(0.6);
        EXPECT_EQ(running(), next.get());
    }
}

}  // namespace

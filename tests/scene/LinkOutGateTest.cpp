// Every way out of the game with the build's default setting: the parental gate stands in front
// of each, nothing opens (and no link-out is counted) on Cancel or a wrong answer, and a right
// answer opens the one page (and counts it) once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CrossPromoFixture.h"
#include "HouseIconsBannerLayer.h"
#include "KiwoHouseAdsX.h"
#include "KiwoParentalGateX.h"
#include "KiwoPrivacyPolicyX.h"
#include "MainMenuScene.h"
#include "PlayGameScene.h"
#include "VeloraSettings.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemLabel.h"

namespace test = petal::test;
using petal::RefPtr;

namespace {

// Drives each link-out through the same three passes: cancelled, answered wrongly, answered
// rightly. A table gives for each one a function that shows it and returns the item to tap, with
// the page and the analytics event expected. `opened` and `events`, which the base fixture
// provides, are compared after each pass. The gate is found by searching the running scene, so one
// pass's gate must be gone before the next pass begins.
class LinkOutGateTest : public test::CrossPromoFixture {
protected:
    void SetUp() override {
        CrossPromoFixture::SetUp();
        // Comes after the base's SetUp so that the build's setting is the one in force during the
        // test.
        KiwoParentalGateX::setLinkOutsGated(VeloraSettings::kGateLinkOuts);
        // Rating calls a host method instead of opening an address. Recording its name in `opened`
        // lets the table treat it like any other page.
        HostBridge::registerMethod(HostBridge::kAdsHandler, "rateApp", "(Ljava/lang/String;)V",
                                   [this](const std::vector<HostArg>&) {
                                       opened.push_back("rateApp");
                                       return HostValue::none();
                                   });
        manager->isFirstMainMenuEntry = false;
    }
    void TearDown() override {
        // The ads object is shared and outlives the test, so what it shows is taken down before
        // the base fixture ends.
        KiwoHouseAdsX::sharedKiwoHouseAdsX()->NHA_hideHouseInterstitialAd();
        KiwoHouseAdsX::sharedKiwoHouseAdsX()->NHA_hideHouseBannerAd();
        CrossPromoFixture::TearDown();
    }

    // A plain running scene.
    petal::Scene* runPlain() {
        // Replaces the reference to the scene of the pass before, so items taken from that scene
        // must not be used after this call.
        host = petal::Scene::create();
        test::run(host);
        return host;
    }
    static petal::MenuItem* firstItemOf(petal::Menu* menu) {
        // The cast is unchecked: the menu must exist, hold at least one child, and have a menu
        // item as its first.
        return static_cast<petal::MenuItem*>(menu->getChildren()[0]);
    }

    // Answers the gate now dropping in: its sum is 2 + 2, `digit` the answer given.
    static void answer(int digit) {
        auto* gate = test::findFirst<KiwoParentalGateX>();
        // An ASSERT leaves only this helper, not the test, which is why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(gate, nullptr);
        test::advance(KiwoParentalGateX::kDropSeconds);
        gate->setCase(0, 1, 1);
        test::tapCentre(gate->getKey(digit));
        test::tapCentre(gate->getDoneKey());
        // Waits out the display of the result and the gate's departure, with 0.1 seconds to spare,
        // so that the next search can't find this gate again.
        test::advance(KiwoParentalGateX::kResultSeconds + KiwoParentalGateX::kLeaveSeconds + 0.1);
    }
    static void cancel() {
        auto* gate = test::findFirst<KiwoParentalGateX>();
        ASSERT_NE(gate, nullptr);
        test::advance(KiwoParentalGateX::kDropSeconds);
        test::tapCentre(gate->getCancelKey());
        // Shorter than the wait after an answer, as Cancel has no result to show.
        test::advance(KiwoParentalGateX::kLeaveSeconds + 0.1);
    }

    // Keeps the current pass's scene alive. The main menu cases don't use it and hold their scene
    // in a local reference.
    RefPtr<petal::Scene> host;
};

TEST_F(LinkOutGateTest, EveryLinkOutOpensNothingUntilTheRightAnswer) {
    // With the gate off, the first tap would open its page at once and fail the checks that
    // nothing has opened.
    if (!VeloraSettings::kGateLinkOuts) {
        GTEST_SKIP() << "this build opens link-outs at once";
    }
    struct Case {
        const char* name;
        // Shows what leads out and returns the item that does.
        std::function<petal::MenuItem*()> show;
        // Exactly what `opened` must hold after the right answer: an address, or "rateApp" for the
        // host call.
        std::string opens;
        std::string counted;  // the link-out's analytics event, or empty
    };
    const std::string publisherPage = "market://search?q=pub:Kiwo Apps";
    // The game with index 0, the one installAllBut({0}) leaves uninstalled. It is therefore the
    // game that the first icon offers.
    const std::string firstGame = "com.kiwoapps.puddlepals";
    const Case cases[] = {
        {"more fun",
         [] {
             // This reference ends with the lambda, but the button returned is still tapped
             // afterwards: the scene lives on because it is the running one.
             RefPtr<petal::Scene> menu = MainMenuScene::scene();
             test::run(menu);
             return test::findFirst<MainMenuScene>()->getMoreFunButton();
         },
         publisherPage, ""},
        {"feedback (rating)",
         [] {
             RefPtr<petal::Scene> menu = MainMenuScene::scene();
             test::run(menu);
             return test::findFirst<MainMenuScene>()->getFeedbackButton();
         },
         "rateApp", ""},
        {"the notice's link",
         [this] {
             petal::Scene* scene = runPlain();
             KiwoPrivacyPolicyX* notice =
                 KiwoPrivacyPolicyX::create(nullptr, petal::MenuCallback());
             scene->addChild(notice);
             // The link has to be at rest before it is tapped, so the entrance is waited out
             // first.
             test::advance(KiwoPrivacyPolicyX::kDropSeconds);
             return static_cast<petal::MenuItem*>(notice->getLink());
         },
         VeloraSettings::kPrivacyPageUrl, ""},
        {"a banner icon",
         [this] {
             installAllBut({0});
             petal::Scene* scene = runPlain();
             HouseIconsBannerLayer* banner = promotion->CPX_showHouseIconsBannerFromServer();
             scene->addChild(banner, 100);
             test::advance(0.5);
             return static_cast<petal::MenuItem*>(banner->getMenuItems()->objectAtIndex(0));
         },
         "market://details?id=" + firstGame, "CrossPromoX Banner>MarketAppURL " + firstGame},
        {"the banner's publisher picture (every game installed)",
         [this] {
             // With no game left to offer, the banner's first item is the publisher picture, so
             // both the page and the event differ from the case above.
             installAllBut({});
             petal::Scene* scene = runPlain();
             HouseIconsBannerLayer* banner = promotion->CPX_showHouseIconsBannerFromServer();
             scene->addChild(banner, 100);
             test::advance(0.5);
             return static_cast<petal::MenuItem*>(banner->getMenuItems()->objectAtIndex(0));
         },
         publisherPage, "CrossPromoX Banner>MarketPubURL Kiwo Apps"},
        {"a promotion icon",
         [this] {
             installAllBut({0});
             // The scene to run is the one this call returns, and `host` holds it in place of a
             // plain scene.
             host = promotion->CPX_showPlayGameSceneFromServer(petal::Scene::create());
             test::run(host);
             return static_cast<petal::MenuItem*>(
                 test::findFirst<PlayGameScene>()->getMenuItems()->objectAtIndex(0));
         },
         "market://details?id=" + firstGame, "CrossPromoX Scene>MarketAppURL " + firstGame},
        {"the house banner",
         [this] {
             runPlain();
             KiwoHouseAdsX::sharedKiwoHouseAdsX()->NHA_showHouseBannerAd();
             test::frame();
             return firstItemOf(KiwoHouseAdsX::sharedKiwoHouseAdsX()->getBannerMenu());
         },
         publisherPage, ""},
        {"the house interstitial",
         [this] {
             runPlain();
             KiwoHouseAdsX* ads = KiwoHouseAdsX::sharedKiwoHouseAdsX();
             // The shared object may still have the interstitial from the pass before, whose scene
             // has just been replaced. Hiding it first makes the show below start afresh in the
             // new scene.
             ads->NHA_hideHouseInterstitialAd();
             ads->NHA_showHouseInterstitialAd();
             test::advance(1.1);
             return firstItemOf(ads->getInterstitialMenu());
         },
         publisherPage, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cancel comes first, then the wrong answer: 5 where 2 + 2 asks for 4.
        for (bool wrong : {false, true}) {
            opened.clear();
            events.clear();
            petal::MenuItem* item = c.show();
            ASSERT_NE(item, nullptr);
            test::tapCentre(item);
            // The tap by itself may only bring up the gate, so this is checked before the gate is
            // answered.
            EXPECT_TRUE(opened.empty());
            ASSERT_NO_FATAL_FAILURE(wrong ? answer(5) : cancel());
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(events.empty());
        }
        // Shown anew, since the earlier gates were used up. The lists need no clearing, as the
        // pass before has just checked that they are empty.
        petal::MenuItem* item = c.show();
        ASSERT_NE(item, nullptr);
        test::tapCentre(item);
        ASSERT_NO_FATAL_FAILURE(answer(4));
        EXPECT_EQ(opened, std::vector<std::string>{c.opens});
        EXPECT_EQ(events, c.counted.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c.counted});
        // Done after every case, whichever it was, so that a banner kept by the shared object
        // doesn't carry over into the next one.
        KiwoHouseAdsX::sharedKiwoHouseAdsX()->NHA_hideHouseBannerAd();
    }
}

}  // namespace

// The house banner and interstitial on the off-screen director: placement, the banner following
// scene changes, the interstitial taking every touch but its two buttons, and its close, click
// and scene-change paths.

#include "KiwoHouseAdsX.h"
#include "VeloraSettings.h"

#include <gtest/gtest.h>

#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "OffscreenTest.h"
#include "SceneTestSupport.h"
#include "petal/Director.h"
#include "petal/Layer.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TouchDispatcher.h"
#include "petal/Transition.h"

namespace test = petal::test;
using petal::Point;

namespace {

// One shared object serves every test here, so a banner or interstitial left up would carry over
// into the next test. TearDown hides both for that reason.
KiwoHouseAdsX* houseAds() {
    return KiwoHouseAdsX::sharedKiwoHouseAdsX();
}

petal::Director* director() {
    return petal::Director::sharedDirector();
}

// A scene with a menu button in its lower-left corner (the usual priority), under a layer that
// takes touches all at once: what a touch must not reach while the interstitial is up.
class GameplayLayer : public petal::Layer {
public:
    // Used for both x and y, and public so that tests can aim a touch at the button.
    static constexpr float kButtonCentre = 40;

    bool init() override {
        if (!petal::Layer::init()) {
            return false;
        }
        auto* button =
            petal::MenuItemImage::create("Common/next_default.png", "Common/next_default.png",
                                         std::string(), [this](petal::Ref*) { ++buttonPresses; });
        button->setPosition(Point(kButtonCentre, kButtonCentre));
        addChild(petal::Menu::create(button, nullptr));
        // Makes the layer itself a touch target beside the menu. A tap on the button is taken by
        // the menu and does not reach the layer, so the two counters tell which of them got a
        // touch.
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const petal::TouchSet&) override { ++layerTouches; }

    int buttonPresses = 0;
    int layerTouches = 0;
};

// The scene is declared first because the constructor adds the layer to it. The layer starts out
// autoreleased and belongs to the scene once added, so the raw pointer is good for as long as this
// struct lives.
struct GameplayScene {
    petal::RefPtr<petal::Scene> scene{petal::Scene::create()};
    GameplayLayer* layer = petal::createAutoreleased<GameplayLayer>();

    GameplayScene() { scene->addChild(layer); }
};

class KiwoHouseAdsXTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // Link-outs open at once unless a test gates them.
        KiwoParentalGateX::setLinkOutsGated(false);
        test::recordOpenedURLs(opened);
        test::run(first.scene);
    }
    void TearDown() override {
        KiwoParentalGateX::setLinkOutsGated(VeloraSettings::kGateLinkOuts);
        KiwoParentalGateX::setLinkOutsGated(false);
        // Both calls do nothing when nothing is shown, so they can run after any test. They come
        // before the base class's TearDown, while the fixture's scenes still exist.
        houseAds()->NHA_hideHouseBannerAd();
        houseAds()->NHA_hideHouseInterstitialAd();
        HostBridge::unregisterAllMethods();
        test::OffscreenTest::TearDown();
    }

    // Call it only while the interstitial is up: getInterstitialMenu gives null otherwise, and it
    // is dereferenced here without a check.
    petal::MenuItem* interstitialItem() const {
        return static_cast<petal::MenuItem*>(houseAds()->getInterstitialMenu()->getChildren()[0]);
    }
    // The close button sits in a second menu nested inside the interstitial's own item. The search
    // looks for that menu among the item's children and gives null if there is none.
    petal::MenuItem* closeItem() const {
        for (petal::Node* child : interstitialItem()->getChildren()) {
            if (auto* menu = dynamic_cast<petal::Menu*>(child)) {
                return static_cast<petal::MenuItem*>(menu->getChildren()[0]);
            }
        }
        return nullptr;
    }
    // Either part counts as up, so a test expecting false demands that both the menu and the dark
    // background are gone.
    bool interstitialIsUp() const {
        return houseAds()->getInterstitialMenu() != nullptr ||
               houseAds()->getBackground() != nullptr;
    }
    // Shows the interstitial and lets it settle.
    void showInterstitial() {
        houseAds()->NHA_showHouseInterstitialAd();
        test::advance(KiwoHouseAdsX::kDropSeconds + 0.1);
    }

    // A member of the fixture, so it is built before SetUp runs. SetUp only makes it the running
    // scene.
    GameplayScene first;
    std::vector<std::string> opened;
};

TEST_F(KiwoHouseAdsXTest, TheBannerTouchesTheTopEdgeCentredAndOpensThePublisherPage) {
    houseAds()->NHA_showHouseBannerAd();
    petal::Menu* banner = houseAds()->getBannerMenu();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(director()->getNotificationNode(), houseAds());
    // Showing the banner creates the menu and makes houseAds the director's notification node. The
    // menu is put into the running scene during the next frame, so its parent can be checked only
    // after this.
    test::frame();
    EXPECT_EQ(banner->getParent(), first.scene.get());
    auto* item = static_cast<petal::MenuItem*>(banner->getChildren()[0]);
    EXPECT_FLOAT_EQ(item->getPosition().x, 384);
    // The item is placed by its centre: with a height of 100 it stands at y = 974, and its top
    // edge meets the window's at 1024.
    EXPECT_FLOAT_EQ(item->getPosition().y, 1024 - 0.5f * item->getContentSize().height);
    EXPECT_FLOAT_EQ(test::worldBox(item).getMaxY(), 1024);

    // A second show keeps the first banner.
    houseAds()->NHA_showHouseBannerAd();
    EXPECT_EQ(houseAds()->getBannerMenu(), banner);
    EXPECT_EQ(banner->getChildrenCount(), 1u);

    test::tapCentre(item);
    EXPECT_EQ(opened, std::vector<std::string>{KiwoHouseAdsX::kPublisherPageURL});
    EXPECT_EQ(first.layer->buttonPresses, 0);
}

TEST_F(KiwoHouseAdsXTest, TheBannerIsAddedToTheNewSceneOnTheNextFrame) {
    houseAds()->NHA_showHouseBannerAd();
    test::frame();
    petal::Menu* banner = houseAds()->getBannerMenu();
    GameplayScene second;
    director()->replaceScene(second.scene);
    // replaceScene takes effect with the next frame, so the banner still belongs to the old scene
    // here.
    EXPECT_EQ(banner->getParent(), first.scene.get());
    test::frame();
    EXPECT_EQ(banner->getParent(), second.scene.get());
    EXPECT_TRUE(banner->isRunning());

    // Also through a transition: the banner leaves with the old scene and comes back on the
    // new one once it runs.
    GameplayScene third;
    director()->replaceScene(petal::TransitionMoveInR::create(0.5f, third.scene));
    // The transition lasts 0.5 seconds. The extra 0.2 leaves frames for the new scene to start
    // running and for the banner to be added to it.
    test::advance(0.7);
    EXPECT_EQ(banner->getParent(), third.scene.get());
    EXPECT_TRUE(banner->isRunning());

    houseAds()->NHA_hideHouseBannerAd();
    EXPECT_EQ(houseAds()->getBannerMenu(), nullptr);
    EXPECT_EQ(director()->getNotificationNode(), nullptr);
    // The gameplay layer is the one child left, so hiding took the banner out of the scene as well
    // as clearing the pointer and the notification node.
    EXPECT_EQ(third.scene->getChildrenCount(), 1u);
    houseAds()->NHA_hideHouseBannerAd();  // nothing shown: nothing happens
}

TEST_F(KiwoHouseAdsXTest, TheInterstitialDropsInOverADarkBackground) {
    houseAds()->NHA_showHouseInterstitialAd();
    KiwoHouseAdsBGX* background = houseAds()->getBackground();
    petal::Menu* menu = houseAds()->getInterstitialMenu();
    ASSERT_NE(background, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(background->getParent(), first.scene.get());
    EXPECT_EQ(background->getOpacity(), 140);
    EXPECT_EQ(background->getColor(), petal::Color3B(0, 0, 0));
    EXPECT_EQ(background->getContentSize(), petal::Size(768, 1024));
    EXPECT_EQ(menu->getParent(), first.scene.get());
    EXPECT_EQ(menu->getZOrder(), 1);
    // The menu starts one window height up while its item stays at (384, 512) inside it. The
    // item's centre therefore begins at y = 1536 in the window and comes to 512 when the menu
    // reaches 0.
    EXPECT_EQ(menu->getPosition(), Point(0, 1024));

    petal::MenuItem* item = interstitialItem();
    EXPECT_EQ(item->getPosition(), Point(384, 512));
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 0.8f);
    const petal::Size size = item->getContentSize();
    petal::MenuItem* close = closeItem();
    ASSERT_NE(close, nullptr);
    // The offset is 0.6 of the button's own size from the item's right and top edges. For a
    // centred button 50 wide that is 30, which leaves a margin of 5. The sizes are unscaled, since
    // the item's 0.8 vertical scale applies to its children too.
    EXPECT_FLOAT_EQ(close->getPosition().x, size.width - 0.6f * close->getContentSize().width);
    EXPECT_FLOAT_EQ(close->getPosition().y, size.height - 0.6f * close->getContentSize().height);
    petal::Sprite* badge = test::findSprite(KiwoHouseAdsX::kBadgePicture, item);
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->getPosition().x, 1.85f * badge->getContentSize().width);
    EXPECT_FLOAT_EQ(badge->getPosition().y, 0.32f * size.height);

    // Down from above with a slight overshoot, settled after one second.
    test::advance(0.5);
    EXPECT_LT(menu->getPosition().y, 1024);
    // The lowest point is sampled frame by frame, because the overshoot below 0 lies between two
    // frames a single check could miss. The menu must then rest at exactly 0.
    float lowest = menu->getPosition().y;
    for (int i = 0; i < 40; ++i) {
        test::frame();
        lowest = std::min(lowest, menu->getPosition().y);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_EQ(menu->getPosition(), Point(0, 0));

    // A second show while it is up changes nothing.
    houseAds()->NHA_showHouseInterstitialAd();
    EXPECT_EQ(houseAds()->getBackground(), background);
    EXPECT_EQ(houseAds()->getInterstitialMenu(), menu);
    // Three children: the gameplay layer, the background and the menu. A repeated show that added
    // another pair would make five.
    EXPECT_EQ(first.scene->getChildrenCount(), 3u);
}

TEST_F(KiwoHouseAdsXTest, WhileTheInterstitialIsUpATouchOutsideItsButtonsReachesNothing) {
    const Point onTheButton(GameplayLayer::kButtonCentre, GameplayLayer::kButtonCentre);
    // Taps before the interstitial show that both targets are live: the first goes to the button,
    // the second to the layer. Without this, unchanged counters later could just mean that nothing
    // was listening.
    test::tap(nullptr, onTheButton);
    test::tap(nullptr, Point(384, 512));
    EXPECT_EQ(first.layer->buttonPresses, 1);
    EXPECT_EQ(first.layer->layerTouches, 1);

    showInterstitial();
    for (const Point& outside : {onTheButton, Point(384, 1010), Point(740, 512)}) {
        test::tap(nullptr, outside);
    }
    // This drag begins outside the interstitial and ends on it. It must not count as a press, so
    // no page may open.
    test::drag(nullptr, onTheButton, Point(384, 512));
    EXPECT_EQ(first.layer->buttonPresses, 1);
    EXPECT_EQ(first.layer->layerTouches, 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(interstitialIsUp());
}

TEST_F(KiwoHouseAdsXTest, TheCloseButtonRemovesInterstitialAndBackground) {
    showInterstitial();
    // The close button lies on top of the larger item. That opened stays empty shows that the
    // touch went to the button and did not also press the item beneath.
    test::tapCentre(closeItem());
    EXPECT_FALSE(interstitialIsUp());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(first.scene->getChildrenCount(), 1u);
    EXPECT_EQ(first.layer->buttonPresses, 0);

    // The scene takes touches again.
    test::tap(nullptr, Point(GameplayLayer::kButtonCentre, GameplayLayer::kButtonCentre));
    EXPECT_EQ(first.layer->buttonPresses, 1);
    houseAds()->NHA_hideHouseInterstitialAd();  // nothing shown: nothing happens
}

TEST_F(KiwoHouseAdsXTest, ATouchOnTheInterstitialOpensThePublisherPageThenRemovesIt) {
    showInterstitial();
    // A point towards the item's lower left, well away from the close button in its upper right
    // corner.
    test::tap(interstitialItem(), Point(100, 100));
    EXPECT_EQ(opened, std::vector<std::string>{"market://search?q=pub:Kiwo Apps"});
    EXPECT_FALSE(interstitialIsUp());
    EXPECT_EQ(first.scene->getChildrenCount(), 1u);
    EXPECT_EQ(first.layer->buttonPresses, 0);
}

// The interstitial goes with the scene it was shown over; the next scene takes touches.
TEST_F(KiwoHouseAdsXTest, AnInterstitialStillUpLeavesWithItsScene) {
    showInterstitial();
    // Counted while the interstitial is up. The second scene brings the same layer and menu as the
    // first, so a lower count after the change means that the interstitial's own touch handlers
    // were removed.
    const std::size_t handlers = director()->getTouchDispatcher()->delegateCount();
    GameplayScene second;
    test::run(second.scene);
    EXPECT_FALSE(interstitialIsUp());
    // The fixture still holds the first scene, so its children can be counted after it was
    // replaced. The background and menu must have been taken out of it, not just left behind in a
    // scene no longer running.
    EXPECT_EQ(first.scene->getChildrenCount(), 1u);
    EXPECT_LT(director()->getTouchDispatcher()->delegateCount(), handlers);
    test::tap(nullptr, Point(GameplayLayer::kButtonCentre, GameplayLayer::kButtonCentre));
    EXPECT_EQ(second.layer->buttonPresses, 1);

    // It can be shown again over the new scene.
    showInterstitial();
    EXPECT_EQ(houseAds()->getBackground()->getParent(), second.scene.get());
}

// With link-outs gated, the store opens only on a right answer; the interstitial makes way for
// the gate at once, whatever the answer.
TEST_F(KiwoHouseAdsXTest, WithLinkOutsGatedTheStoreWaitsForTheGate) {
    KiwoParentalGateX::setLinkOutsGated(true);
    houseAds()->NHA_showHouseBannerAd();
    test::frame();
    auto* banner = static_cast<petal::MenuItem*>(houseAds()->getBannerMenu()->getChildren()[0]);
    showInterstitial();
    test::tap(interstitialItem(), Point(100, 100));
    EXPECT_FALSE(interstitialIsUp());
    auto* gate = test::findFirst<KiwoParentalGateX>();
    ASSERT_NE(gate, nullptr);
    test::advance(KiwoParentalGateX::kDropSeconds);
    test::tapCentre(gate->getCancelKey());
    // The first gate must be gone before the banner is tapped, because a gate still leaving would
    // swallow that touch, and the search below could find the old gate.
    test::advance(KiwoParentalGateX::kLeaveSeconds + 0.1);
    EXPECT_TRUE(opened.empty());

    test::tapCentre(banner);
    gate = test::findFirst<KiwoParentalGateX>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(opened.empty());
    test::advance(KiwoParentalGateX::kDropSeconds);
    // Operation 1 subtracts, and equal values give equal operands, here 21 - 21 = 0. The answer
    // starts at 0, so Done is right without pressing a digit.
    gate->setCase(1, 20, 20);
    test::tapCentre(gate->getDoneKey());
    EXPECT_EQ(opened, std::vector<std::string>{KiwoHouseAdsX::kPublisherPageURL});
}

}  // namespace

// The cross-promotion icon banner: which list it is built from, which icons show and where,
// the publisher picture, what a touch opens and records, its slide to the window's edge, touches
// beside its icons reaching the scene, and hiding once its scene has gone.

#include "HouseIconsBannerLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "CrossPromoFixture.h"
#include "KiwoAdServiceX.h"
#include "KiwoParentalGateX.h"
#include "LogCapture.h"
#include "ModeSelectionScene.h"
#include "TempDirectory.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"
#include "petal/Image.h"
#include "petal/Layer.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"

namespace test = petal::test;
using petal::Point;
using petal::RefPtr;

namespace {

// The tests share one order: set which games are installed or what the server answered, then call
// showBanner, since the banner takes its list and pictures when it is made. The opened and events
// lists collect what a touch did, and a test that taps more than once has to clear them itself.
class HouseIconsBannerLayerTest : public test::CrossPromoFixture {
protected:
    // A banner from the server list (or the built-in one), added to a running plain scene and
    // slid in.
    HouseIconsBannerLayer* showBanner() {
        // Each call makes a new host scene and runs it in place of the last one, so a test may
        // call this in a loop. Banner pointers from an earlier pass must not be used after that,
        // because nothing here keeps their scene alive.
        host = petal::Scene::create();
        HouseIconsBannerLayer* banner = promotion->CPX_showHouseIconsBannerFromServer();
        host->addChild(banner, 100);
        test::run(host);
        // Half a second is longer than the slide, so positions and touches are tested on a banner
        // at rest.
        test::advance(0.5);
        return banner;
    }
    // The cast is unchecked: the index must be below the menu's count and the entry must be a
    // picture item. Tests that rely on a slot assert the count first.
    static petal::MenuItemImage* item(HouseIconsBannerLayer* banner, std::size_t index) {
        return static_cast<petal::MenuItemImage*>(banner->getMenuItems()->objectAtIndex(index));
    }
    static std::string picture(petal::MenuItemImage* item) {
        return static_cast<petal::Sprite*>(item->getNormalImage())->getFileName();
    }

    // Holds the scene that holds the banner, which keeps the raw pointer returned by showBanner
    // valid until the next call or the end of the test.
    RefPtr<petal::Scene> host;
};

TEST_F(HouseIconsBannerLayerTest, IsABlackStripATenthOfTheWindowWithStarsAndItsMenuAbove) {
    // The indices name the games left uninstalled. One is enough to give the banner an icon
    // instead of the publisher picture.
    installAllBut({0});
    HouseIconsBannerLayer* banner = showBanner();
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    EXPECT_EQ(banner->getContentSize().width, window.width);
    EXPECT_FLOAT_EQ(banner->getContentSize().height, window.height / 10);
    EXPECT_EQ(banner->getOpacity(), 255);
    EXPECT_EQ(banner->getColor(), petal::Color3B(0, 0, 0));
    auto* stars = test::findFirst<petal::ParticleSystem>(banner);
    ASSERT_NE(stars, nullptr);
    // A twentieth of the window's height is half the strip's tenth, so the stars sit on the
    // strip's middle line, near its left end.
    test::expectNear(stars->getPosition(), Point(0.05f * window.width, 0.05f * window.height));
    auto* menu = test::findFirst<petal::Menu>(banner);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), HouseIconsBannerLayer::kMenuZOrder);
}

TEST_F(HouseIconsBannerLayerTest, EveryGameInstalledShowsThePublisherPictureOfBrandAndOrientation) {
    // With no game left to promote there are no icons, and the menu holds the publisher picture as
    // its single item.
    installAllBut({});
    using B = PublisherBrand;
    using O = Orientation;
    // These casts pin the fallbacks: brand 3 gets the Kiwo Apps picture and name, while
    // orientation 3 gets the landscape picture.
    const auto brand3 = static_cast<B>(3);
    const auto orientation3 = static_cast<O>(3);
    for (auto [brand, orientation, expected, publisher] :
         {std::tuple<B, O, const char*, const char*>{B::KiwoApps, O::Portrait,
                                                     "CrossPromoX/cpx_banner_kiwoapps_portrait.png",
                                                     "Kiwo Apps"},
          {B::KiwoApps, O::Landscape, "CrossPromoX/cpx_banner_kiwoapps_landscape.png", "Kiwo Apps"},
          {brand3, O::Portrait, "CrossPromoX/cpx_banner_kiwoapps_portrait.png", "Kiwo Apps"},
          {B::LumzoGames, O::Portrait, "CrossPromoX/cpx_banner_lumzo_portrait.png", "Lumzo Games"},
          {B::LumzoGames, orientation3, "CrossPromoX/cpx_banner_lumzo_landscape.png",
           "Lumzo Games"}}) {
        SCOPED_TRACE(expected);
        manager->publisherBrand = brand;
        manager->orientation = orientation;
        HouseIconsBannerLayer* banner = showBanner();
        ASSERT_EQ(banner->getMenuItems()->count(), 1u);
        petal::MenuItemImage* publisherItem = item(banner, 0);
        EXPECT_EQ(picture(publisherItem), expected);
        EXPECT_EQ(publisherItem->getPosition(), Point(0, 0));
        EXPECT_EQ(publisherItem->getAnchorPoint(), Point(0, 0));
        // Both records grow across the rows and are compared whole, so without clearing them the
        // second row would find the first row's entries as well.
        opened.clear();
        events.clear();
        test::tapCentre(publisherItem);
        EXPECT_EQ(opened,
                  std::vector<std::string>{std::string("market://search?q=pub:") + publisher});
        EXPECT_EQ(events, std::vector<std::string>{std::string("CrossPromoX Banner>MarketPubURL ") +
                                                   publisher});
    }
}

TEST_F(HouseIconsBannerLayerTest, ShowsTheFirstFourNotInstalledAtTheirFractionsTaggedByListIndex) {
    // Six games are left uninstalled for four slots, so entries 8 and 9 must be dropped, and the
    // gaps at 2, 3 and 5 must be skipped without leaving an empty slot.
    installAllBut({0, 1, 4, 6, 8, 9});
    HouseIconsBannerLayer* banner = showBanner();
    const petal::Size size = banner->getContentSize();
    ASSERT_EQ(banner->getMenuItems()->count(), 4u);
    const int tags[] = {0, 1, 4, 6};
    // The slots are 0.22 of the strip's width apart. On a strip 1000 wide the icons stand at x =
    // 100, 320, 540 and 760, whatever their list indices are.
    const double fractions[] = {0.10, 0.32, 0.54, 0.76};
    RefPtr<petal::Array> games = promotion->getGameItemsFromLocal();
    for (std::size_t i = 0; i < 4; ++i) {
        petal::MenuItemImage* icon = item(banner, i);
        EXPECT_EQ(icon->getTag(), tags[i]);
        test::expectNear(icon->getPosition(),
                         Point(static_cast<float>(fractions[i] * size.width), 0.1f * size.height));
        // The tag, not the slot number, leads back to the list. The last icon is in slot 3 but has
        // tag 6, so its picture must be that of entry 6.
        auto* entry = static_cast<CrossPromo*>(games->objectAtIndex(tags[i]));
        EXPECT_EQ(picture(icon), entry->localImagePath());
    }
    // the third icon stands for the fifth entry, after the two installed ones
    test::tapCentre(item(banner, 2));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.kiwoapps.sunnyseaside"});
    EXPECT_EQ(events, std::vector<std::string>{
                          "CrossPromoX Banner>MarketAppURL com.kiwoapps.sunnyseaside"});
}

TEST_F(HouseIconsBannerLayerTest, UsesTheServerListOnlyWhenEveryIconLoads) {
    const std::string good = "CrossPromoX/Icon-GG.png";
    // The list is taken whole or not at all: one missing icon among five discards the four good
    // ones too. The same icon given twice is shown twice. An empty list has no icon that could
    // fail, so it does not bring back the packaged games and leaves the publisher picture.
    struct Case {
        const char* what;
        std::vector<std::string> icons;
        std::vector<std::string> expected;  // pictures shown
    } cases[] = {
        {"every icon there", {good, good}, {good, good}},
        {"one icon missing",
         {good, good, "CrossPromoX/missing.png", good, good},
         {"CrossPromoX/Icon-PP.png", "CrossPromoX/Icon-MB.png", "CrossPromoX/Icon-PPS.png",
          "CrossPromoX/Icon-SB.png"}},
        {"an empty list", {}, {"CrossPromoX/cpx_banner_kiwoapps_portrait.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        promotion->CPX_setGamesItemsOnResponse(listWithIcons(c.icons));
        HouseIconsBannerLayer* banner = showBanner();
        std::vector<std::string> shown;
        // Collecting the pictures into one vector lets a single comparison check their number,
        // their order and their names.
        for (std::size_t i = 0; i < banner->getMenuItems()->count(); ++i) {
            shown.push_back(picture(item(banner, i)));
        }
        EXPECT_EQ(shown, c.expected);
    }
}

// A server's icon of 512 pixels is shrunk into the slot the packaged 90-pixel icons fill, so it
// stays inside the strip; one smaller than the slot keeps its size.
TEST_F(HouseIconsBannerLayerTest, AServersLargeIconIsShrunkIntoItsSlot) {
    TempDirectory folder;
    const std::string large = folder.file("large.png");
    // Four bytes for each of the 512 × 512 pixels, 1,048,576 in all, which is the size
    // initWithRGBAData needs for these dimensions.
    std::vector<std::uint8_t> pixels(512 * 512 * 4, 200);
    petal::Image image;
    ASSERT_TRUE(image.initWithRGBAData(pixels.data(), 512, 512));
    ASSERT_TRUE(image.savePNG(large, true));
    promotion->CPX_setGamesItemsOnResponse(listWithIcons({large, "CrossPromoX/Icon-GG.png"}));
    HouseIconsBannerLayer* banner = showBanner();
    ASSERT_EQ(banner->getMenuItems()->count(), 2u);
    const float strip = banner->getContentSize().height;
    const petal::Rect shrunk = item(banner, 0)->boundingBox();
    // The height is measured on the bounding box, which includes the scale. In a strip 100 high
    // the icon comes to 88, a scale of about 0.17 for 512 pixels. The next check adds the icon's
    // offset from the strip's bottom, which must not push its top out.
    EXPECT_NEAR(shrunk.size.height, 0.88f * strip, 0.01f);
    EXPECT_LE(shrunk.getMaxY(), strip);
    EXPECT_FLOAT_EQ(item(banner, 1)->getScale(), 1.0f);
}

// On the first offline launch the server's icons were never downloaded: the banner takes the
// packaged list without asking the texture cache for the missing files (which logged "cannot
// read picture"). An icon on disk but unreadable is still a fault worth its line.
TEST_F(HouseIconsBannerLayerTest, IconsNeverDownloadedAreNotAskedForAndThePackagedListShows) {
    TempDirectory data;
    std::error_code error;
    // A real picture copied to a path outside the package stands in for a finished download. Its
    // path differs from the packaged icons' names, so the picture shown later tells which list the
    // banner used. The error code keeps a failed copy from throwing and gives the assertion its
    // message.
    ASSERT_TRUE(std::filesystem::copy_file(
        petal::FileUtils::sharedFileUtils()->fullPathForFilename("CrossPromoX/Icon-GG.png"),
        data.file("Downloaded.png"), error))
        << error.message();
    // This file exists but cannot be decoded, so a check for the file's presence lets it through
    // and the failure shows up on loading.
    ASSERT_TRUE(data.write("Broken.png", "not a picture"));
    // Two results are told apart: serverList says which list the first icon must come from, and
    // complaints is the exact number of log lines. Missing files and a broken file both lead to
    // the packaged list, but only the broken one may be logged.
    struct Case {
        const char* what;
        std::vector<std::string> icons;
        bool serverList;
        int complaints;
    } cases[] = {
        {"none downloaded",
         {data.file("PuddlePals.png"), data.file("MoonberryBakery.png")},
         false,
         0},
        {"one of two downloaded",
         {data.file("Downloaded.png"), data.file("PuddlePals.png")},
         false,
         0},
        {"all downloaded", {data.file("Downloaded.png")}, true, 0},
        {"one downloaded broken", {data.file("Downloaded.png"), data.file("Broken.png")}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        promotion->CPX_setGamesItemsOnResponse(listWithIcons(c.icons));
        // Made anew in each pass, after the list is set and before the banner is built, so the
        // count covers this case's banner alone.
        LogCapture log;
        HouseIconsBannerLayer* banner = showBanner();
        EXPECT_EQ(log.count("cannot read picture"), c.complaints);
        EXPECT_EQ(picture(item(banner, 0)),
                  c.serverList ? data.file("Downloaded.png") : "CrossPromoX/Icon-PP.png");
    }
}

TEST_F(HouseIconsBannerLayerTest, SlidesInWhenShownAndEndsFlushWithItsEdge) {
    const float windowHeight = petal::Director::sharedDirector()->getWinSize().height;
    // The value 0 takes the same path as Bottom. With a window 1000 high and a strip of 100, Top
    // slides from y = 1000 down to 900, and the other two slide from -100 up to 0.
    for (BannerPosition position :
         {BannerPosition::Top, BannerPosition::Bottom, static_cast<BannerPosition>(0)}) {
        SCOPED_TRACE(static_cast<int>(position));
        manager->bannerPosition = position;
        // The banner has no parent while the frames below run, so this reference is what keeps it
        // from being released with the autorelease pool.
        RefPtr<HouseIconsBannerLayer> banner = promotion->CPX_showHouseIconsBanner();
        const float height = banner->getContentSize().height;
        const float start = position == BannerPosition::Top ? windowHeight : -height;
        EXPECT_FLOAT_EQ(banner->getPositionY(), start);
        test::advance(1);  // not shown yet: it waits
        EXPECT_FLOAT_EQ(banner->getPositionY(), start);
        host = petal::Scene::create();
        host->addChild(banner, 100);
        test::run(host);
        // At 0.15 seconds the banner must have left its start by more than one unit, which proves
        // that entering the scene set it moving. By 0.35 seconds it must be at rest.
        test::advance(0.15);
        EXPECT_GT(std::abs(banner->getPositionY() - start), 1);
        test::advance(0.2);
        EXPECT_NEAR(banner->getPositionY(),
                    position == BannerPosition::Top ? windowHeight - height : 0, 1e-3);
        EXPECT_EQ(banner->getPositionX(), 0);
    }
}

TEST_F(HouseIconsBannerLayerTest, WithLinkOutsGatedAnIconOpensItsPageOnlyBehindTheGate) {
    installAllBut({3});
    KiwoParentalGateX::setLinkOutsGated(true);
    HouseIconsBannerLayer* banner = showBanner();
    test::tapCentre(item(banner, 0));
    // The setting is static and would outlast this test, so it is put back as soon as the tap has
    // been handled. The gate already raised stays up for the check below.
    KiwoParentalGateX::setLinkOutsGated(false);
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(test::findFirst<KiwoParentalGateX>(), nullptr);
    // Counted only once the page opens.
    EXPECT_TRUE(events.empty());
}

// A scene whose button lies under the banner, between the first two icons.
class ButtonUnderBanner : public petal::Layer {
public:
    bool init() override {
        if (!petal::Layer::init()) {
            return false;
        }
        const petal::Size window = petal::Director::sharedDirector()->getWinSize();
        // The menu owns the item and this layer owns the menu, so the raw pointer kept in button
        // and the captured this stay valid as long as the layer does.
        button = petal::MenuItemImage::create("Common/next_default.png", "Common/next_default.png",
                                              std::string(), [this](petal::Ref*) { ++presses; });
        button->setScale(0.3f);
        // The first icons start from 0.10 and 0.32 of the width, and a strip at the top covers the
        // upper tenth of the window. At 0.26 and 0.95, scaled to 0.3, the button fits in the gap
        // at the strip's mid-height.
        button->setPosition(0.26f * window.width, 0.95f * window.height);
        addChild(petal::Menu::create(button, nullptr));
        return true;
    }
    petal::MenuItemImage* button = nullptr;
    int presses = 0;
};

TEST_F(HouseIconsBannerLayerTest, ATouchOnTheStripBesideTheIconsReachesTheSceneBeneath) {
    installAllBut({0, 1});
    host = petal::Scene::create();
    auto* scene = petal::createAutoreleased<ButtonUnderBanner>();
    host->addChild(scene);
    HouseIconsBannerLayer* banner = promotion->CPX_showHouseIconsBanner();
    host->addChild(banner, 100);
    test::run(host);
    // Boxes are taken after the slide, because until then the strip lies partly or wholly outside
    // the window and would not cover the button.
    test::advance(0.5);
    // the button is under the strip and clear of both icons
    const petal::Rect button = test::worldBox(scene->button);
    // These checks secure the setup. If the strip missed the button, or an icon overlapped it, the
    // tap below would say nothing about touches passing through the strip.
    EXPECT_TRUE(test::worldBox(banner).intersectsRect(button));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(test::worldBox(item(banner, i)).intersectsRect(button));
    }
    test::tapCentre(scene->button);
    EXPECT_EQ(scene->presses, 1);
    EXPECT_TRUE(opened.empty());
    // The counterpart of the tap before: a touch on an icon opens its page and stays with the
    // banner, so the button's count remains 1.
    test::tapCentre(item(banner, 1));
    EXPECT_EQ(scene->presses, 1);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HouseIconsBannerLayerTest, HidingReachesOnlyABannerStillInItsScene) {
    // Set before the scene is built, because here ModeSelectionScene puts up the banner itself
    // instead of the test adding it.
    manager->isHouseAdBannerOn = true;
    test::run(ModeSelectionScene::scene());
    RefPtr<HouseIconsBannerLayer> banner = test::findFirst<HouseIconsBannerLayer>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getZOrder(), BaseScene::kIconBannerZOrder);
    EXPECT_EQ(promotion->getBanner(), banner.get());

    // Hiding depends on this flag: while it is false the call leaves the banner visible. Once it
    // is true, the same call makes the banner invisible but does not destroy it.
    manager->sceneAdmitsBanner = false;
    promotion->CPX_hideHouseIconsBanner();
    EXPECT_TRUE(banner->isVisible());
    manager->sceneAdmitsBanner = true;
    promotion->CPX_hideHouseIconsBanner();
    EXPECT_FALSE(banner->isVisible());

    // the title takes the place of the banner's scene: the banner is gone, hiding does nothing
    manager->isHouseAdBannerOn = false;
    test::run(petal::Scene::create());
    // The test's own reference has to go as well, or the banner would outlive its scene. The two
    // frames then let pending releases happen, after which getBanner must give null, so promotion
    // does not keep the banner alive.
    banner = nullptr;
    test::frames(2);
    EXPECT_EQ(promotion->getBanner(), nullptr);
    KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_HideBanner();
    promotion->CPX_hideHouseIconsBanner();
}

TEST_F(HouseIconsBannerLayerTest, ABannerDestroyedWithoutEverBeingShownIsForgotten) {
    {
        RefPtr<HouseIconsBannerLayer> banner = promotion->CPX_showHouseIconsBanner();
        EXPECT_EQ(promotion->getBanner(), banner.get());
    }
    // Leaving the block drops the test's reference, but the autorelease pool still holds one.
    // Draining it destroys the banner, and the pointer that promotion hands out must be null from
    // then on.
    petal::AutoreleasePool::shared().drain();
    EXPECT_EQ(promotion->getBanner(), nullptr);
    promotion->CPX_hideHouseIconsBanner();
}

}  // namespace

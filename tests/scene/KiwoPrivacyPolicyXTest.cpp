// The privacy notice on the off-screen director, on its own in a scene: its panel, its text and
// font sizes at each content scale, the text box, the link (behind a gate when link-outs are
// gated), okay with its stored key, the entrance and the closing flight.

#include "KiwoPrivacyPolicyX.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "OffscreenTest.h"
#include "PackagedPicture.h"
#include "SceneTestSupport.h"
#include "TempSettings.h"
#include "VeloraSettings.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemLabel.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/ScrollView.h"
#include "petal/Sprite.h"
#include "petal/UserDefault.h"

namespace test = petal::test;
using petal::Point;

namespace {

// Checks the privacy notice by laying it out, dragging its text and tapping its buttons in a scene
// with nothing else in it. The fixture runs a fresh scene and collects opened addresses in
// `opened`, and most tests begin with showNotice, which adds a notice and waits out its entrance.
// Tests that don't need the notice at rest create it themselves, with null arguments. The link-out
// gate is a static setting shared by all notices, so SetUp opens it and TearDown puts the build's
// setting back.
class KiwoPrivacyPolicyXTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // Link-outs open at once unless a test gates them.
        KiwoParentalGateX::setLinkOutsGated(false);
        test::recordOpenedURLs(opened);
        scene = petal::Scene::create();
        test::run(scene);
    }
    void TearDown() override {
        KiwoParentalGateX::setLinkOutsGated(VeloraSettings::kGateLinkOuts);
        // Done while the fixture, and with it `opened`, still exists.
        HostBridge::unregisterAllMethods();
        test::OffscreenTest::TearDown();
    }

    // A notice added to the scene and at rest after its entrance.
    KiwoPrivacyPolicyX* showNotice() {
        // The first argument becomes the notice's target. The returned pointer is not owned: the
        // scene keeps the notice alive, so a test that removes it from the scene has to hold its
        // own reference.
        KiwoPrivacyPolicyX* notice = KiwoPrivacyPolicyX::create(scene.get(), nullptr);
        scene->addChild(notice);
        test::advance(KiwoPrivacyPolicyX::kDropSeconds);
        return notice;
    }

    TempSettings settings;
    petal::RefPtr<petal::Scene> scene;
    // Addresses in the order they were opened. A test that taps the link twice clears the list in
    // between, so each check sees one tap only.
    std::vector<std::string> opened;
};

TEST_F(KiwoPrivacyPolicyXTest, PanelHoldsHeaderIconLinkOkayAndTheTextBox) {
    KiwoPrivacyPolicyX* notice = showNotice();
    EXPECT_EQ(notice->getTarget(), scene.get());
    petal::Sprite* panel = notice->getPanel();
    ASSERT_EQ(panel->getContentSize(), petal::Size(640, 640));
    EXPECT_EQ(panel->getPosition(), Point(384, 512));
    petal::Sprite* header = test::findSprite(KiwoPrivacyPolicyX::kHeaderPicture, panel);
    ASSERT_NE(header, nullptr);
    // 580 leaves 60 points up to the panel's top at 640, which is half of a header 120 points
    // high. The icon's y of 60 is the middle of that same height.
    EXPECT_EQ(header->getPosition(), Point(320, 580));  // flush with the panel's top
    petal::Sprite* icon = test::findSprite("Icon@2x.png", header);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), Point(0.9f * 114, 60));

    // Okay 10 points above the panel's lower edge; the link in the lower-left corner; one menu
    // ahead of the scene's own menus.
    petal::MenuItemImage* okay = notice->getOkayButton();
    // 52 is the 10 points of margin plus 42, half of the button's height of 84.
    EXPECT_EQ(okay->getPosition(), Point(320, 52));
    petal::MenuItemLabel* link = notice->getLink();
    const petal::Size linkSize = link->getContentSize();
    // Measured in the link's own size because that depends on the font. Placed by its centre, the
    // link has its left edge at 0.1 of its width and its lower edge at 0.3 of its height, so it
    // stays inside the corner whatever the text measures.
    test::expectNear(link->getPosition(), Point(0.6f * linkSize.width, 0.8f * linkSize.height));
    auto* linkLabel = dynamic_cast<petal::LabelTTF*>(link->getLabel());
    ASSERT_NE(linkLabel, nullptr);
    EXPECT_EQ(linkLabel->getString(), "Privacy Policy");
    EXPECT_EQ(linkLabel->getColor(), petal::Color3B(0, 0, 255));
    auto* menu = dynamic_cast<petal::Menu*>(okay->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(link->getParent(), menu);
    EXPECT_EQ(menu->getParent(), panel);
    EXPECT_EQ(menu->getZOrder(), 1);
    EXPECT_LT(menu->getTouchPriority(), petal::Menu::kDefaultTouchPriority);

    // The text box: (0.94 BW, 0.4 BH) at (0.1 OW, 1.9 OH), scrolling up and down only.
    petal::ScrollView* box = notice->getTextBox();
    EXPECT_EQ(box->getParent(), panel);
    // BW and BH are the panel's 640 by 640, OW and OH the okay button's 220 by 84: 0.1 * 220 = 22
    // and 1.9 * 84 = 159.6. The view is 0.94 * 640 = 601.6 wide and 0.4 * 640 = 256 high.
    test::expectNear(box->getPosition(), Point(22, 159.6f));
    test::expectNear(Point(box->getViewSize().width, box->getViewSize().height),
                     Point(601.6f, 256));
    // As wide as the view, so there is nothing to scroll sideways, but 576 high against 256, which
    // leaves 320 points to scroll.
    test::expectNear(Point(box->getContentSize().width, box->getContentSize().height),
                     Point(601.6f, 576));
    EXPECT_EQ(box->getDirection(), petal::ScrollViewDirection::Vertical);
    EXPECT_TRUE(box->isBounceable());
    EXPECT_EQ(notice->getText()->getColor(), petal::Color3B(0, 0, 0));
    EXPECT_EQ(notice->getText()->getHorizontalAlignment(), petal::TextAlignment::Left);
}

// The panel's picture holds what the notice lays on it: round the text's view a margin of its
// white box (so the text stands in from the box's rounded edge and a line scrolled half out is
// cut inside the box, not on its rim), and the policy link wholly on the panel.
TEST_F(KiwoPrivacyPolicyXTest, TheTextStandsInItsBoxAndTheLinkOnThePanel) {
    KiwoPrivacyPolicyX* notice = showNotice();
    const petal::test::PackagedPicture picture =
        petal::test::readPackagedPicture(KiwoPrivacyPolicyX::kPanelPicture);
    // An empty picture has to stop the test here: the clamps below would otherwise get an upper
    // bound of -1, under their lower bound of 0.
    ASSERT_GT(picture.width, 0);
    const petal::Size panel = notice->getPanel()->getContentSize();
    // the picture's pixel under a point of the panel (y upwards)
    auto pixel = [&](double x, double y) {
        // Scales panel points to picture pixels and turns y over, since the picture's rows run
        // from the top. A point at y 640 falls in row 0; one at y 0 gives py equal to the height,
        // one past the last row, and fails the check below.
        const int px = static_cast<int>(x * picture.width / panel.width);
        const int py = static_cast<int>((panel.height - y) * picture.height / panel.height);
        // This check doesn't end the lambda, and an ASSERT can't be used in a function that
        // returns a value. The clamps therefore keep the read inside the buffer after a point off
        // the picture has been reported.
        EXPECT_TRUE(px >= 0 && py >= 0 && px < picture.width && py < picture.height);
        return &picture.rgba[(static_cast<std::size_t>(std::clamp(py, 0, picture.height - 1)) *
                                  picture.width +
                              std::clamp(px, 0, picture.width - 1)) *
                             4];
    };
    petal::ScrollView* box = notice->getTextBox();
    const Point view = box->getPosition();
    const petal::Size size = box->getViewSize();
    // With the view at (22, 159.6) and 601.6 by 256 in size, the frame tested runs from x 14 to
    // 626.6 and from y 151.6 to 423.6. The margin is 8 points on three sides but only 3 on the
    // right.
    const double left = view.x - 8, right = view.x + size.width + 3;
    const double bottom = view.y - 8, top = view.y + size.height + 8;
    auto inTheBox = [&](double x, double y) {
        const std::uint8_t* p = pixel(x, y);
        // Fully opaque and near white in all three colours, so a pixel of a soft or coloured rim
        // doesn't pass as box.
        return p[3] == 255 && p[0] > 200 && p[1] > 200 && p[2] > 200;
    };
    // Only the frame round the view is sampled, every 2 points: first the lower and upper edges,
    // then the left and right ones.
    for (double x = left; x <= right; x += 2) {
        EXPECT_TRUE(inTheBox(x, bottom) && inTheBox(x, top)) << "the box's edge at x " << x;
    }
    for (double y = bottom; y <= top; y += 2) {
        EXPECT_TRUE(inTheBox(left, y) && inTheBox(right, y)) << "the box's edge at y " << y;
    }
    const petal::Rect link = notice->getLink()->boundingBox();
    // Tries the four corners, each one point inside the link's box so that a corner lying exactly
    // on an edge isn't read from the neighbouring pixel. Only opacity counts here; the panel may
    // have any colour under the link.
    for (double x : {link.getMinX() + 1, link.getMaxX() - 1}) {
        for (double y : {link.getMinY() + 1, link.getMaxY() - 1}) {
            EXPECT_EQ(pixel(x, y)[3], 255)
                << "the link reaches off the panel at " << x << ", " << y;
        }
    }
}

TEST_F(KiwoPrivacyPolicyXTest, TextIsTheTwoParagraphsWithTheAddressesOfTheBuild) {
    const std::string address = VeloraSettings::kPrivacyPageAddress;
    // The text shows the bare address while the link opens the full URL, so the two settings have
    // to name the same page.
    EXPECT_EQ(std::string(VeloraSettings::kPrivacyPageUrl), "https://" + address);
    // The wording is fixed here but address and mail come from the settings, so a build with other
    // addresses still passes. The whole string is compared, line breaks included.
    const std::string expected =
        "PRIVACY POLICY:\nAs a designer of kids games, we understand how important privacy is in "
        "this modern, digital world. You can read our privacy policy here: " +
        address +
        ".\n\nADVERTISEMENT:\nThis app contains advertisements which may take you outside of our "
        "app.\n\nNEED HELP?\nContact us with any questions or comments: " +
        VeloraSettings::kFeedbackEmail;
    EXPECT_EQ(showNotice()->getText()->getString(), expected);
}

TEST_F(KiwoPrivacyPolicyXTest, FontSizesFollowTheContentScale) {
    struct Case {
        float scale, text, link;
    };
    // Both sizes are 20 divided by the scale, but the text's is cut to a whole number: at scale 3,
    // 20 / 3 = 6.67 gives 6 for the text and stays 6.67 for the link.
    for (const Case& c : {Case{1, 20, 20}, Case{2, 10, 10}, Case{3, 6, 20.f / 3}}) {
        SCOPED_TRACE(c.scale);
        // Set before the notice is created, and a new notice is made for each scale, because the
        // sizes are read straight after creation.
        petal::Director::sharedDirector()->setContentScaleFactor(c.scale);
        KiwoPrivacyPolicyX* notice = KiwoPrivacyPolicyX::create(nullptr, nullptr);
        EXPECT_FLOAT_EQ(notice->getText()->getFontSize(), c.text);
        EXPECT_FLOAT_EQ(static_cast<petal::LabelTTF*>(notice->getLink()->getLabel())->getFontSize(),
                        c.link);
    }
}

TEST_F(KiwoPrivacyPolicyXTest, TextShowsItsTopFirstAndBouncesAtBothEnds) {
    KiwoPrivacyPolicyX* notice = showNotice();
    petal::ScrollView* box = notice->getTextBox();
    // The offset runs from this negative minimum, where the top of the text shows, up to 0, where
    // its end shows.
    const float top = box->minContainerOffset().y;
    EXPECT_LT(top, 0);
    EXPECT_FLOAT_EQ(box->getContentOffset().y, top);
    const petal::Rect view = test::worldBox(box);
    EXPECT_NEAR(test::worldBox(notice->getText()).getMaxY(),
                view.origin.y + box->getViewSize().height, 0.5);

    // Pulled down past the top, it springs back to the top.
    const float x = 0.5f * box->getViewSize().width;
    test::touchDown(box, Point(x, 200));
    // Five moves take the finger 100 points down from 200. The offset is checked before the finger
    // lifts, because the spring back follows the release.
    for (float y = 180; y >= 100; y -= 20) {
        test::touchMove(box, Point(x, y));
        test::frame();
    }
    EXPECT_LT(box->getContentOffset().y, top);
    test::touchUp(box, Point(x, 100));
    test::advance(1);
    EXPECT_FLOAT_EQ(box->getContentOffset().y, top);

    // Pushed up past the end, it springs back to the end.
    test::touchDown(box, Point(x, 10));
    // The finger travels 750 points, far more than the text has left to scroll, so the drag is
    // sure to pass the end. Most of these points lie above the 256-point view: the box keeps
    // following a touch that began inside it.
    for (float y = 60; y <= 760; y += 50) {
        test::touchMove(box, Point(x, y));
        test::frame();
    }
    EXPECT_GT(box->getContentOffset().y, 0);
    test::touchUp(box, Point(x, 760));
    test::advance(1);
    EXPECT_FLOAT_EQ(box->getContentOffset().y, 0);
}

TEST_F(KiwoPrivacyPolicyXTest, DropsInOverThreeSeconds) {
    KiwoPrivacyPolicyX* notice = KiwoPrivacyPolicyX::create(nullptr, nullptr);
    scene->addChild(notice);
    EXPECT_EQ(notice->getPosition(), Point(0, 1024));
    // Plain seconds instead of kDropSeconds, so that the length of the entrance is itself tested.
    // Halfway through, the notice only has to be somewhere other than its resting place.
    test::advance(1.5);
    EXPECT_NE(notice->getPosition(), Point(0, 0));
    test::advance(1.5);
    test::expectNear(notice->getPosition(), Point(0, 0), 0.5);
}

TEST_F(KiwoPrivacyPolicyXTest, OkayStoresTheKeyAndParksTheNoticeAboveTheWindow) {
    // Holds a reference of its own, because the notice is still read after the scene has let go of
    // it.
    petal::RefPtr<KiwoPrivacyPolicyX> notice(showNotice());
    test::tapCentre(notice->getOkayButton());
    // Reloaded between the tap and the read, so the key has to survive a reload.
    settings.reload();
    EXPECT_TRUE(petal::UserDefault::sharedUserDefault()->getBoolForKey("KiwoPrivacyPolicy"));

    test::advance(KiwoPrivacyPolicyX::kFlySeconds);
    test::expectNear(notice->getPosition(), Point(0, 960), 0.5);  // 1.5 panel heights
    EXPECT_EQ(notice->getParent(), scene.get());
    // Plain removeFromParent leaves the notice in the scene; it takes removeFromParentAndCleanup
    // to detach it. Code that wants to be rid of a notice has to call the latter.
    notice->removeFromParent();
    EXPECT_EQ(notice->getParent(), scene.get());
    notice->removeFromParentAndCleanup(true);
    EXPECT_EQ(notice->getParent(), nullptr);
}

TEST_F(KiwoPrivacyPolicyXTest, ShowPrivacyPolicyAddsANoticeUntilOneWasRead) {
    KiwoPrivacyPolicyX::showPrivacyPolicy(scene.get());
    auto* first = test::findFirst<KiwoPrivacyPolicyX>();
    ASSERT_NE(first, nullptr);
    test::advance(KiwoPrivacyPolicyX::kDropSeconds);
    test::tapCentre(first->getOkayButton());
    // Okay only parks the notice and leaves it in the scene, so without this the search below
    // would find the first one again.
    first->removeFromParentAndCleanup(true);
    KiwoPrivacyPolicyX::showPrivacyPolicy(scene.get());
    EXPECT_EQ(test::findFirst<KiwoPrivacyPolicyX>(), nullptr);
}

TEST_F(KiwoPrivacyPolicyXTest, LinkOpensThePrivacyPageBehindTheGateWhenGated) {
    KiwoPrivacyPolicyX* notice = showNotice();
    test::tapCentre(notice->getLink());
    EXPECT_EQ(opened, std::vector<std::string>{VeloraSettings::kPrivacyPageUrl});
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);

    opened.clear();
    // Switched after the notice was built, so this also shows that the setting is looked up at the
    // tap and not at creation.
    KiwoParentalGateX::setLinkOutsGated(true);
    test::tapCentre(notice->getLink());
    EXPECT_TRUE(opened.empty());
    auto* gate = test::findFirst<KiwoParentalGateX>();
    ASSERT_NE(gate, nullptr);
    test::advance(KiwoParentalGateX::kDropSeconds);
    // Done alone answers this case, so no digit is tapped before it. The page has to be open right
    // after that tap, with no further time advanced.
    gate->setCase(1, 9, 9);
    test::tapCentre(gate->getDoneKey());
    EXPECT_EQ(opened, std::vector<std::string>{VeloraSettings::kPrivacyPageUrl});
}

}  // namespace

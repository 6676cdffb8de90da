// The parental gate on the off-screen director: its keypad, the question drawn from injected
// values, digit entry and the check through real touches on the keys, its callbacks and their
// timing, its entrance and leaving, how it holds every touch and the back key while it is up, and
// runGuarded.

#include "KiwoParentalGateX.h"
#include "VeloraSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "OffscreenTest.h"
#include "PackagedPicture.h"
#include "SceneTestSupport.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/Layer.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace test = petal::test;
using petal::Point;

namespace {

// What lies beneath the gate: a layer taking touches all at once and a menu button (at the
// usual priority) standing where the gate's key 5 comes to rest.
class BeneathLayer : public petal::Layer {
public:
    bool init() override {
        if (!petal::Layer::init()) {
            return false;
        }
        button =
            petal::MenuItemImage::create("Common/next_default.png", "Common/next_default.png",
                                         std::string(), [this](petal::Ref*) { ++buttonPresses; });
        addChild(petal::Menu::create(button, nullptr));
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const petal::TouchSet&) override { ++layerTouches; }
    void keyBackClicked() override { ++backPresses; }

    petal::MenuItemImage* button = nullptr;
    int buttonPresses = 0;
    int layerTouches = 0;
    int backPresses = 0;
};

class KiwoParentalGateXTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        test::OffscreenTest::SetUp();
        // Link-outs open at once unless a test gates them.
        KiwoParentalGateX::setLinkOutsGated(false);
        scene = petal::Scene::create();
        beneath = petal::createAutoreleased<BeneathLayer>();
        scene->addChild(beneath);
        test::run(scene);
    }
    void TearDown() override {
        KiwoParentalGateX::setLinkOutsGated(VeloraSettings::kGateLinkOuts);
        KiwoParentalGateX::setLinkOutsGated(false);
        test::OffscreenTest::TearDown();
    }

    // A gate asking the question of the three values, dropped in and at rest.
    KiwoParentalGateX* showGate(std::uint32_t operation, std::uint32_t first,
                                std::uint32_t second) {
        KiwoParentalGateX* gate = KiwoParentalGateX::create([this] { calls.push_back("done"); },
                                                            [this] { calls.push_back("cancel"); });
        gate->setCase(operation, first, second);
        scene->addChild(gate, KiwoParentalGateX::kZOrder);
        test::advance(KiwoParentalGateX::kDropSeconds);
        return gate;
    }

    void press(KiwoParentalGateX* gate, const std::string& digits) {
        for (char digit : digits)
            test::tapCentre(gate->getKey(digit - '0'));
    }

    petal::RefPtr<petal::Scene> scene;
    BeneathLayer* beneath = nullptr;  // owned by the scene
    std::vector<std::string> calls;
};

TEST_F(KiwoParentalGateXTest, KeypadHasThreeRowsOfThreeAndZeroCentredBelow) {
    KiwoParentalGateX* gate = showGate(0, 0, 0);
    // A key is 92 × 72, the base 392 wide: columns at 0.9, 2.125 and 3.35 key widths, rows at
    // 0.75 + 1.3 × (3, 2, 1) key heights, 0 at half the base's width and 0.8 key heights.
    const float columns[] = {82.8f, 195.5f, 308.2f};
    const float rows[] = {334.8f, 241.2f, 147.6f};
    for (int digit = 1; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        petal::MenuItemImage* key = gate->getKey(digit);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->getTag(), digit);
        test::expectNear(key->getPosition(),
                         Point(columns[(digit - 1) % 3], rows[(digit - 1) / 3]));
        EXPECT_EQ(key->getParent()->getParent(), gate->getKeypad());
    }
    test::expectNear(gate->getKey(0)->getPosition(), Point(196, 57.6f));
    EXPECT_EQ(gate->getKey(0)->getParent(), gate->getKey(5)->getParent());
    EXPECT_NEAR(gate->getKey(0)->getPosition().x, gate->getKey(5)->getPosition().x, 1);

    // Cancel at the base's lower left, Done at its lower right; the labels in the gate's font.
    test::expectNear(gate->getCancelKey()->getPosition(), Point(82.8f, 57.6f));
    test::expectNear(gate->getDoneKey()->getPosition(), Point(308.28f, 57.6f));
    auto* doneLabel = test::findFirst<petal::LabelTTF>(gate->getDoneKey());
    ASSERT_NE(doneLabel, nullptr);
    EXPECT_EQ(doneLabel->getString(), "Done");
    EXPECT_EQ(doneLabel->getFontName(), "fonts/Roboto-Bold.ttf");
    EXPECT_FLOAT_EQ(doneLabel->getFontSize(), 25);
    EXPECT_EQ(gate->getQuestionLabel()->getColor(), petal::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(gate->getQuestionLabel()->getFontSize(), 50);
}

TEST_F(KiwoParentalGateXTest, QuestionComesFromTheThreeValues) {
    struct Case {
        std::uint32_t operation, first, second;
        const char* question;
        int answer;
    };
    const Case cases[] = {
        {0, 5, 7, "6 + 8 =", 14},
        {2, 98, 49, "99 + 50 =", 149},         // the largest sum; only the lowest bit counts
        {1, 3, 3, "4 - 4 =", 0},               // equal operands
        {3, 2, 40, "41 - 3 =", 38},            // the larger first
        {1, 0xFFFFFFFFu, 99, "50 - 4 =", 46},  // 2^32 − 1 = 3 mod 99; 99 = 49 mod 50
    };
    KiwoParentalGateX* gate = KiwoParentalGateX::create(nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        gate->setCase(c.operation, c.first, c.second);
        EXPECT_EQ(gate->getQuestionLabel()->getString(), c.question);
        EXPECT_EQ(gate->getCorrectAnswer(), c.answer);
        EXPECT_EQ(gate->getAnswerLabel()->getString(), "0");
    }
}

TEST_F(KiwoParentalGateXTest, DigitsAreEnteredUpToThreeAndALeadingZeroIsIgnored) {
    struct Case {
        const char* pressed;
        const char* shown;
        int counted;
    };
    const Case cases[] = {
        {"0", "0", 0},     {"00", "0", 0},     {"5073", "507", 3},
        {"149", "149", 3}, {"1490", "149", 3}, {"0149", "149", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        KiwoParentalGateX* gate = showGate(0, 98, 49);
        press(gate, c.pressed);
        EXPECT_EQ(gate->getAnswerLabel()->getString(), c.shown);
        EXPECT_EQ(gate->getDigitCount(), c.counted);
        gate->removeFromParent();
    }
}

// WCAG contrast ratio of two colours.
double contrast(const std::uint8_t* a, const std::uint8_t* b) {
    auto luminance = [](const std::uint8_t* c) {
        double channel[3];
        for (int i = 0; i < 3; ++i) {
            const double v = c[i] / 255.0;
            channel[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return 0.2126 * channel[0] + 0.7152 * channel[1] + 0.0722 * channel[2];
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The result's label reads on the panel where it stands (0.5 PW, 0.74 PH), and Cancel is a key
// as large as the digits'.
TEST_F(KiwoParentalGateXTest, TheResultReadsOnThePanelAndCancelIsAFullKey) {
    const petal::test::PackagedPicture panel =
        petal::test::readPackagedPicture(KiwoParentalGateX::kPanelPicture);
    ASSERT_GT(panel.width, 0);
    const std::uint8_t* behind =
        &panel.rgba[(static_cast<std::size_t>(panel.height * (1 - 0.74)) * panel.width +
                     panel.width / 2) *
                    4];
    for (auto [first, digits, text] : {std::tuple<std::uint32_t, const char*, const char*>{
                                           98, "149", "Verification Successful!"},
                                       {98, "14", "Verification Failed!"}}) {
        SCOPED_TRACE(text);
        KiwoParentalGateX* gate = showGate(0, first, 49);
        petal::RefPtr<KiwoParentalGateX> kept(gate);
        press(gate, digits);
        test::tapCentre(gate->getDoneKey());
        petal::LabelTTF* result = nullptr;
        for (auto* label : test::findAll<petal::LabelTTF>(gate->getPanel()))
            result = label->getString() == text ? label : result;
        ASSERT_NE(result, nullptr);
        const petal::Color3B colour = result->getColor();
        const std::uint8_t shown[3] = {colour.r, colour.g, colour.b};
        EXPECT_GE(contrast(shown, behind), 4.5);
        EXPECT_EQ(gate->getCancelKey()->getContentSize(), gate->getKey(5)->getContentSize());
        EXPECT_EQ(gate->getCancelKey()->getScale(), gate->getKey(5)->getScale());
        test::advance(2.5);
    }
}

TEST_F(KiwoParentalGateXTest, CallbacksOfEachEnding) {
    struct Case {
        const char* name;
        std::uint32_t operation, first, second;
        const char* digits;
        bool cancel;  // Cancel instead of Done
        std::vector<std::string> atOnce;
        const char* result;  // the label shown, or null
    };
    const Case cases[] = {
        {"equal operands, nothing entered",
         1,
         6,
         6,
         "",
         false,
         {"done"},
         "Verification Successful!"},
        {"right sum", 0, 98, 49, "149", false, {"done"}, "Verification Successful!"},
        {"wrong sum", 0, 98, 49, "14", false, {}, "Verification Failed!"},
        {"cancel", 0, 98, 49, "149", true, {"cancel"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        KiwoParentalGateX* gate = showGate(c.operation, c.first, c.second);
        petal::RefPtr<KiwoParentalGateX> kept(gate);  // looked at once it has left
        press(gate, c.digits);
        test::tapCentre(c.cancel ? gate->getCancelKey() : gate->getDoneKey());
        EXPECT_EQ(calls, c.atOnce);
        if (c.result != nullptr) {
            bool shown = false;
            for (auto* label : test::findAll<petal::LabelTTF>(gate->getPanel()))
                shown = shown || label->getString() == c.result;
            EXPECT_TRUE(shown);
            // The label blinks for a second, then the gate leaves and reports it is closed.
            test::advance(0.95);
            EXPECT_EQ(calls, c.atOnce);
            test::advance(0.1);
            std::vector<std::string> closed = c.atOnce;
            closed.push_back("cancel");
            EXPECT_EQ(calls, closed);
        }
        // The gate answers once: its keys no longer react while it leaves.
        const std::vector<std::string> before = calls;
        test::tapCentre(gate->getDoneKey());
        test::tapCentre(gate->getCancelKey());
        test::advance(2.5);
        EXPECT_EQ(calls, before);
        EXPECT_EQ(gate->getParent(), nullptr);
    }
}

TEST_F(KiwoParentalGateXTest, DropsInThenFliesUpAndDetaches) {
    KiwoParentalGateX* gate = KiwoParentalGateX::create(nullptr, nullptr);
    petal::RefPtr<KiwoParentalGateX> kept(gate);
    scene->addChild(gate);
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    EXPECT_EQ(gate->getPosition(), Point(0, window.height));
    EXPECT_EQ(gate->getPanel()->getPosition(), Point(0.5f * window.width, 0.5f * window.height));
    test::advance(KiwoParentalGateX::kDropSeconds);
    test::expectNear(gate->getPosition(), Point(0, 0.05f * window.height), 0.5);

    test::tapCentre(gate->getCancelKey());
    test::advance(KiwoParentalGateX::kLeaveSeconds - 0.1);
    EXPECT_EQ(gate->getParent(), scene.get());
    EXPECT_GT(gate->getPositionY(),
              0.05f * window.height + 1.4f * gate->getPanel()->getContentSize().height);
    test::advance(0.2);
    EXPECT_EQ(gate->getParent(), nullptr);
}

// From its entrance until it has gone, only the keys react: a touch anywhere else in the window
// (on the panel beside the keys, outside it, on a button beneath) reaches nothing, whether the
// gate is dropping in, waiting, or showing its result.
TEST_F(KiwoParentalGateXTest, ModalOverTheWholeWindowUntilItHasGone) {
    KiwoParentalGateX* gate = KiwoParentalGateX::create([this] { calls.push_back("done"); },
                                                        [this] { calls.push_back("cancel"); });
    petal::RefPtr<KiwoParentalGateX> kept(gate);
    gate->setCase(0, 98, 49);
    scene->addChild(gate, KiwoParentalGateX::kZOrder);
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    auto tapsReachNothing = [&](const char* when) {
        SCOPED_TRACE(when);
        const petal::Rect panel = test::worldBox(gate->getPanel());
        const petal::Rect keypad = test::worldBox(gate->getKeypad());
        const Point points[] = {
            Point(panel.getMidX(), keypad.getMaxY() + 10),  // the panel above the keys
            Point(keypad.origin.x + 3, keypad.getMidY()),   // the keypad between keys
            Point(10, 10),                                  // far outside the panel
            Point(window.width - 10, window.height - 10),
        };
        for (const Point& point : points) {
            beneath->button->setPosition(point);
            test::tap(nullptr, point);
            test::drag(nullptr, point, point + Point(40, -80), 6);
        }
        EXPECT_EQ(beneath->buttonPresses, 0);
        EXPECT_EQ(beneath->layerTouches, 0);
    };
    test::advance(0.2);
    tapsReachNothing("dropping in");
    test::advance(KiwoParentalGateX::kDropSeconds);
    tapsReachNothing("waiting");
    EXPECT_EQ(gate->getAnswerLabel()->getString(), "0");

    // A key lying over a button beneath is the key.
    beneath->button->setPosition(
        test::toWorld(gate->getKey(5)->getParent(), gate->getKey(5)->getPosition()));
    test::tapCentre(gate->getKey(5));
    EXPECT_EQ(gate->getAnswerLabel()->getString(), "5");
    EXPECT_EQ(beneath->buttonPresses, 0);

    test::tapCentre(gate->getDoneKey());
    tapsReachNothing("showing its result");
    test::advance(KiwoParentalGateX::kResultSeconds + 0.2);
    tapsReachNothing("leaving");
    test::advance(KiwoParentalGateX::kLeaveSeconds);
    ASSERT_EQ(gate->getParent(), nullptr);
    test::tap(nullptr, Point(10, 10));
    EXPECT_EQ(beneath->layerTouches, 1);
    test::tapCentre(beneath->button);
    EXPECT_EQ(beneath->buttonPresses, 1);
}

// Back closes a waiting gate exactly as Cancel does; it never reaches the scene beneath (where
// the main menu would quit on it) while the gate is there, answered or not.
TEST_F(KiwoParentalGateXTest, BackClosesAWaitingGateLikeCancelAndReachesNothingBeneath) {
    beneath->setKeypadEnabled(true);
    KiwoParentalGateX* gate = showGate(0, 98, 49);
    petal::RefPtr<KiwoParentalGateX> kept(gate);
    test::pressBack();
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(beneath->backPresses, 0);
    test::pressBack();  // while it flies away
    test::advance(KiwoParentalGateX::kLeaveSeconds + 0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(beneath->backPresses, 0);
    EXPECT_EQ(gate->getParent(), nullptr);
    test::pressBack();
    EXPECT_EQ(beneath->backPresses, 1);

    // Dropping in, back closes it too; showing a right answer, back does nothing more.
    calls.clear();
    KiwoParentalGateX* early =
        KiwoParentalGateX::create(nullptr, [this] { calls.push_back("cancel"); });
    scene->addChild(early, KiwoParentalGateX::kZOrder);
    test::advance(0.3);
    test::pressBack();
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    test::advance(3);
    calls.clear();
    KiwoParentalGateX* right = showGate(1, 7, 7);
    test::tapCentre(right->getDoneKey());
    test::pressBack();
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    test::advance(KiwoParentalGateX::kResultSeconds + 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "cancel"}));
    test::advance(KiwoParentalGateX::kLeaveSeconds);
    EXPECT_EQ(beneath->backPresses, 1);
}

TEST_F(KiwoParentalGateXTest, RunGuardedRunsAtOnceUnlessLinkOutsAreGated) {
    int runs = 0;
    EXPECT_EQ(KiwoParentalGateX::runGuarded([&runs] { ++runs; }), nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(test::findFirst<KiwoParentalGateX>(), nullptr);

    KiwoParentalGateX::setLinkOutsGated(true);
    KiwoParentalGateX* wrong = KiwoParentalGateX::runGuarded([&runs] { ++runs; });
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->getParent(), scene.get());
    EXPECT_EQ(wrong->getZOrder(), KiwoParentalGateX::kZOrder);
    test::advance(KiwoParentalGateX::kDropSeconds);
    wrong->setCase(0, 98, 49);
    press(wrong, "148");
    test::tapCentre(wrong->getDoneKey());
    test::advance(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(test::findFirst<KiwoParentalGateX>(), nullptr);

    // A second request while a gate waits replaces it.
    KiwoParentalGateX* first = KiwoParentalGateX::runGuarded([&runs] { runs += 10; });
    petal::RefPtr<KiwoParentalGateX> kept(first);
    KiwoParentalGateX* right = KiwoParentalGateX::runGuarded([&runs] { runs += 100; });
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(test::findAll<KiwoParentalGateX>(), std::vector<KiwoParentalGateX*>{right});
    test::advance(KiwoParentalGateX::kDropSeconds);
    right->setCase(1, 6, 6);
    test::tapCentre(right->getDoneKey());
    EXPECT_EQ(runs, 101);
    test::advance(3);
    EXPECT_EQ(runs, 101);
}

}  // namespace

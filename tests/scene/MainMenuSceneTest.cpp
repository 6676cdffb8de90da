#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "GameManager.h"
#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "KiwoPrivacyPolicyX.h"
#include "MainMenuScene.h"
#include "ModeSelectionScene.h"
#include "OffscreenTest.h"
#include "PrivacyConsent.h"
#include "SceneTestSupport.h"
#include "SoundManager.h"
#include "TempSettings.h"
#include "VeloraSettings.h"
#include "petal/Director.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemLabel.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"
#include "petal/ScrollView.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"
#include "petal/UserDefault.h"

namespace {

using petal::Point;
namespace test = petal::test;

// An entry in the sound record is its kind followed by the file. Tests compare the whole record,
// so an extra sound or a different order fails as much as a missing one.
const std::string kMusic = "music Sounds/background.wav";
const std::string kClick = "effect Sounds/btn_click.wav";

class MainMenuSceneTest : public test::OffscreenTest {
protected:
    // Not the run's first entry unless a test says so: no privacy notice drops in.
    void SetUp() override {
        OffscreenTest::SetUp();
        // Link-outs open at once unless a test gates them.
        KiwoParentalGateX::setLinkOutsGated(false);
        game->isFirstMainMenuEntry = false;
    }
    // The gate switch is static and goes back to the build's own setting. The host methods have to
    // be unregistered because their lambdas hold `this`, which dangles once the fixture is
    // destroyed.
    void TearDown() override {
        KiwoParentalGateX::setLinkOutsGated(VeloraSettings::kGateLinkOuts);
        HostBridge::unregisterAllMethods();
        OffscreenTest::TearDown();
    }

    // State that entering reads has to be set before this call. The sounds of entering itself are
    // forgotten, so a test sees just what its own input caused. It can be called repeatedly in one
    // test; layers and buttons obtained from an earlier run must not be used afterwards.
    MainMenuScene* runMainMenu() {
        scene = MainMenuScene::scene();
        test::run(scene);
        sounds->forgetRecentRequests();
        return test::findFirst<MainMenuScene>();
    }

    // The host calls made to `method`, each with its arguments' texts.
    std::vector<std::vector<std::string>>& recordHostMethod(const char* classPath,
                                                            const char* method) {
        // The signature is the JNI form of a method taking one String and returning nothing. Calls
        // are appended to `hostCalls` whichever method was registered, so two recorders in one
        // test return the same vector, and the reference stays live: calls made later show up in
        // it.
        HostBridge::registerMethod(classPath, method, "(Ljava/lang/String;)V",
                                   [this](const std::vector<HostArg>& args) {
                                       std::vector<std::string> texts;
                                       for (const HostArg& arg : args)
                                           texts.push_back(arg.text);
                                       hostCalls.push_back(texts);
                                       return HostValue::none();
                                   });
        return hostCalls;
    }

    // The scene the director is about to show, through a move-in from the right (or left).
    template <class Transition>
    petal::Scene* sceneMovingIn() {
        // The cast gives null both when no scene is pending and when the pending one is another
        // kind of transition, so callers can test for either with one null check. The duration is
        // checked with EXPECT because ASSERT needs a function returning void.
        auto* transition =
            dynamic_cast<Transition*>(petal::Director::sharedDirector()->getNextScene());
        if (transition == nullptr)
            return nullptr;
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.5f);
        return transition->getInScene();
    }

    // GoogleTest builds a new fixture for each test, but these two pointers lead to singletons
    // whose state carries over from one test to the next.
    GameManager* game = GameManager::sharedGameManager();
    SoundManager* sounds = SoundManager::sharedSoundManager();
    TempSettings settings;
    petal::RefPtr<petal::Scene> scene;
    std::vector<std::vector<std::string>> hostCalls;
};

TEST_F(MainMenuSceneTest, EnteringStartsANewGame) {
    Player* player = game->player.get();
    // Each field gets a value other than the one expected after entering, so the checks below
    // can't pass on a player that was blank to begin with.
    player->currentStage = 2;
    player->hair = static_cast<Hair*>(game->hairItems->objectAtIndex(3));
    player->neclace = static_cast<Neclace*>(game->neclaceItems->objectAtIndex(1));
    player->crown = static_cast<Crown*>(game->crownItems->objectAtIndex(2));
    player->eyeshade = static_cast<Eyeshade*>(game->eyeshadeItems->objectAtIndex(4));
    player->lipstick = static_cast<Lipstick*>(game->lipstickItems->objectAtIndex(5));
    player->blush = static_cast<Blush*>(game->blushItems->objectAtIndex(6));
    CharacterLayer* previousLook = player->getCharacterLayer();

    runMainMenu();

    EXPECT_EQ(player->currentStage, -1);
    EXPECT_EQ(player->hair, nullptr);
    EXPECT_EQ(player->neclace, nullptr);
    EXPECT_EQ(player->crown, nullptr);
    EXPECT_EQ(player->eyeshade, nullptr);
    EXPECT_EQ(player->lipstick, nullptr);
    EXPECT_EQ(player->blush, nullptr);
    ASSERT_NE(player->getCharacterLayer(), nullptr);
    EXPECT_NE(player->getCharacterLayer(), previousLook);
}

TEST_F(MainMenuSceneTest, ShowsNoIconBannerEvenWhenHouseAdsHoldTheSlot) {
    // The flag has to be on while the scene is entered. It is cleared before the first ASSERT,
    // which could leave the test early with the singleton still changed.
    game->isHouseAdBannerOn = true;
    MainMenuScene* menu = runMainMenu();
    game->isHouseAdBannerOn = false;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(game->isMainMenuShowing);
    EXPECT_FALSE(game->sceneAdmitsBanner);
    EXPECT_EQ(menu->getChildrenCount(), 1u);  // the background only
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_EQ(menu->getTouchMode(), petal::TouchMode::AllAtOnce);
}

TEST_F(MainMenuSceneTest, TitleAndButtonsStandWhereTheDesignPutsThem) {
    MainMenuScene* menu = runMainMenu();
    petal::Sprite* background = menu->getBackground();
    // These two sizes carry the numbers below. If either picture is replaced, this stops the test
    // here instead of failing a row of positions.
    ASSERT_EQ(menu->getBackgroundSize(), petal::Size(768, 1024));
    ASSERT_EQ(menu->getTitle()->getContentSize().width, 560);

    // The title's centre is half its width below the top edge.
    EXPECT_EQ(menu->getTitle()->getParent(), background);
    // 0.45 × 768 = 345.6 across; 1024 − 560 / 2 = 744 up.
    EXPECT_EQ(menu->getTitle()->getPosition(), Point(345.6f, 744));
    struct Row {
        petal::MenuItemImage* button;
        const char* picture;
        Point position;
        float scale;
    };
    // The positions are fractions of the 768 × 1024 background: play at 0.75 and 0.485 (576,
    // 496.64), more fun at 0.73 and 0.15 (560.64, 153.6), feedback at 0.8 and 0.86 (614.4,
    // 880.64).
    for (const Row& row : std::vector<Row>{
             {menu->getPlayButton(), "0_MainMenuScene/play.png", Point(576, 496.64f), 0.7f},
             {menu->getMoreFunButton(), "0_MainMenuScene/more_fun.png", Point(560.64f, 153.6f), 1},
             {menu->getFeedbackButton(), "0_MainMenuScene/feedback.png", Point(614.4f, 880.64f),
              1}}) {
        ASSERT_NE(row.button, nullptr) << row.picture;
        EXPECT_EQ(row.button->getPosition(), row.position) << row.picture;
        EXPECT_FLOAT_EQ(row.button->getScale(), row.scale) << row.picture;
        EXPECT_NE(test::findSprite(row.picture, row.button), nullptr) << row.picture;
        EXPECT_EQ(row.button->getParent(), menu->getPlayButton()->getParent()) << row.picture;
    }
    petal::Node* buttons = menu->getPlayButton()->getParent();
    EXPECT_EQ(buttons->getParent(), background);
    EXPECT_EQ(buttons->getZOrder(), 1);
    // With the menu at the origin of the background, button positions read directly as background
    // coordinates. The four children are the three rows above and the privacy button.
    EXPECT_EQ(buttons->getPosition(), Point(0, 0));
    EXPECT_EQ(buttons->getChildrenCount(), 4u);

    // The privacy button (100 × 100) in the same menu, its own width from the left edge.
    petal::MenuItemImage* privacy = menu->getPrivacyButton();
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(privacy->getParent(), buttons);
    // The offset is the picture's full width of 100, not the 70 it covers at scale 0.7; the height
    // is 0.05 × 1024 = 51.2.
    EXPECT_EQ(privacy->getPosition(), Point(100, 51.2f));
    EXPECT_FLOAT_EQ(privacy->getScale(), 0.7f);
    EXPECT_NE(test::findSprite("KiwoParentalControls/ppx_showBtn.png", privacy), nullptr);

    // One sparkle on play (300 × 300) and one on more fun (260 × 150), in their own frames.
    std::vector<petal::Sprite*> sparkles =
        test::findSprites("5_Endscreen/camera_splash_animation.png");
    // The checks below rely on the order found: play's sparkle first, then more fun's. Each place
    // is a fraction of its button: 0.6 × 300 = 180 and 0.9 × 300 = 270 on play, 0.8 × 260 = 208
    // and 0.6 × 150 = 90 on more fun.
    ASSERT_EQ(sparkles.size(), 2u);
    EXPECT_EQ(sparkles[0]->getParent(), menu->getPlayButton());
    EXPECT_EQ(sparkles[0]->getPosition(), Point(180, 270));
    EXPECT_EQ(sparkles[1]->getParent(), menu->getMoreFunButton());
    EXPECT_EQ(sparkles[1]->getPosition(), Point(208, 90));
    for (petal::Sprite* sparkle : sparkles)
        EXPECT_EQ(sparkle->getZOrder(), 10);
}

TEST_F(MainMenuSceneTest, ButtonsSwingPulseAndWobble) {
    MainMenuScene* menu = runMainMenu();
    // The steps add up to 0.5, 0.7, 1.0 and 1.4 s. Play is at 8 degrees at 0.5 and at −8 at 1.0;
    // more fun has grown to 1.1 at 0.5 and is back to 1.0 at 1.0; feedback is at 7 degrees at 0.7
    // and level again at 1.4. The samples fall on the turning points, so changing one duration
    // shows up here.
    test::advance(0.5);
    EXPECT_NEAR(menu->getPlayButton()->getRotation(), 8, 0.1);
    EXPECT_NEAR(menu->getMoreFunButton()->getScale(), 1.1, 1e-3);
    test::advance(0.2);
    EXPECT_NEAR(menu->getFeedbackButton()->getRotation(), 7, 0.1);
    test::advance(0.3);
    EXPECT_NEAR(menu->getPlayButton()->getRotation(), -8, 0.1);
    EXPECT_NEAR(menu->getMoreFunButton()->getScale(), 1.0, 1e-3);
    test::advance(0.4);
    EXPECT_NEAR(menu->getFeedbackButton()->getRotation(), 0, 0.1);
}

TEST_F(MainMenuSceneTest, PlayGoesToModeSelectionWithOnlyTheTransitionSound) {
    MainMenuScene* menu = runMainMenu();
    test::tapCentre(menu->getPlayButton());
    // Read straight after the tap, while the transition is still pending; once time advances, the
    // director takes it over as the running scene.
    petal::Scene* next = sceneMovingIn<petal::TransitionMoveInR>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(test::findFirst<ModeSelectionScene>(next), nullptr);
    // The new scene asks for the music as it is made; the transition sound follows.
    EXPECT_EQ(sounds->recentRequests(), (std::deque<std::string>{kMusic, kClick}));
}

TEST_F(MainMenuSceneTest, TouchOnTheTitleClicksThenGoesOnLikePlay) {
    MainMenuScene* menu = runMainMenu();
    test::tap(menu->getBackground(), Point(150, 400));  // bare background
    EXPECT_EQ(petal::Director::sharedDirector()->getNextScene(), nullptr);
    EXPECT_TRUE(sounds->recentRequests().empty());

    test::tapCentre(menu->getTitle());
    petal::Scene* next = sceneMovingIn<petal::TransitionMoveInR>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(test::findFirst<ModeSelectionScene>(next), nullptr);
    // The first click is the title's own. The music and the second click are the same pair that
    // play produces, which shows that the title goes on through the same path.
    EXPECT_EQ(sounds->recentRequests(), (std::deque<std::string>{kClick, kMusic, kClick}));
    // 0.6 s outlasts the 0.5 s transition, after which the old layer may no longer be found in the
    // running scene.
    test::advance(0.6);
    EXPECT_NE(test::findFirst<ModeSelectionScene>(), nullptr);
    EXPECT_EQ(test::findFirst<MainMenuScene>(), nullptr);
}

TEST_F(MainMenuSceneTest, MoreFunClicksAndOpensThePublisherPage) {
    MainMenuScene* menu = runMainMenu();
    auto& opened = recordHostMethod(HostBridge::kActivity, "openURL");
    test::tapCentre(menu->getMoreFunButton());
    // The outer list holds calls and the inner one the arguments of a call, so this also proves
    // that the page was opened exactly once.
    EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{{"market://search?q=pub:Kiwo Apps"}}));
    EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{kClick});
    EXPECT_EQ(petal::Director::sharedDirector()->getNextScene(), nullptr);
}

TEST_F(MainMenuSceneTest, FeedbackAsksForTheRatingPageSilently) {
    MainMenuScene* menu = runMainMenu();
    auto& rated = recordHostMethod(HostBridge::kAdsHandler, "rateApp");
    test::tapCentre(menu->getFeedbackButton());
    EXPECT_EQ(rated, (std::vector<std::vector<std::string>>{{""}}));
    // Unlike more fun, feedback makes no click.
    EXPECT_TRUE(sounds->recentRequests().empty());
}

TEST_F(MainMenuSceneTest, BackKeyPausesTheMusicAndEndsTheGame) {
    runMainMenu();
    test::pressBack();
    test::frame();
    EXPECT_EQ(sounds->recentRequests(), std::deque<std::string>{"pause music"});
    EXPECT_TRUE(petal::Director::sharedDirector()->isEnded());
}

// ---- the privacy notice

TEST_F(MainMenuSceneTest, FirstEntryOfARunOffersTheNoticeUntilItWasRead) {
    struct Case {
        bool firstEntry, read, shown;
    };
    // The notice needs both conditions, a first entry and an unread policy; the second and third
    // cases each take one of them away.
    for (const Case& c :
         {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "first entry " << c.firstEntry << ", read " << c.read);
        game->isFirstMainMenuEntry = c.firstEntry;
        petal::UserDefault::sharedUserDefault()->setBoolForKey("KiwoPrivacyPolicy", c.read);
        MainMenuScene* menu = runMainMenu();
        EXPECT_EQ(menu->getPrivacyNotice() != nullptr, c.shown);
        EXPECT_EQ(test::findAll<KiwoPrivacyPolicyX>().size(), c.shown ? 1u : 0u);
        // Entering uses the flag up even when the notice was held back because it had been read,
        // so each pass has to set it anew.
        EXPECT_FALSE(game->isFirstMainMenuEntry);
    }
    // Once read, the button still opens the notice, every time.
    MainMenuScene* menu = runMainMenu();
    // The flag is already used up, so this entry brings no notice by itself and the one found
    // after the tap comes from the button.
    test::tapCentre(menu->getPrivacyButton());
    EXPECT_NE(menu->getPrivacyNotice(), nullptr);
}

// A build with a newer policy version asks again, once, whatever an older build stored; what it
// stores still reads as read to an older build.
TEST_F(MainMenuSceneTest, ANewerPolicyVersionShowsTheNoticeOnceOnSettingsOfAnOlderBuild) {
    struct Case {
        const char* writtenBy;
        int storedVersion;  // 0: no version stored (the first case, on fresh settings)
        bool shown;
    };
    const int older = PrivacyConsent::policyVersion();
    // Raising the version in the running process plays the part of the newer build. The new number
    // is taken relative to the current one, so the test holds whatever version the build carries.
    PrivacyConsent::setPolicyVersion(older + 1);
    // The order matters, because the cases share one settings file. The first needs settings
    // without a version; its okay then stores one, which the later cases overwrite. If `older`
    // were 1, the cases would start with nothing, 1 and 2 stored against a policy version of 2,
    // and just the last would stay quiet.
    for (const Case& c :
         {Case{"a build before versions", 0, true}, Case{"the older build", older, true},
          Case{"this build", older + 1, false}}) {
        SCOPED_TRACE(c.writtenBy);
        petal::UserDefault* stored = petal::UserDefault::sharedUserDefault();
        stored->setBoolForKey(PrivacyConsent::kAcceptedKey, true);
        if (c.storedVersion == 0) {
            // −1 is the default handed in, so getting it back means that no version is stored.
            ASSERT_EQ(stored->getIntegerForKey(PrivacyConsent::kVersionKey, -1), -1);
        } else {
            stored->setIntegerForKey(PrivacyConsent::kVersionKey, c.storedVersion);
        }
        game->isFirstMainMenuEntry = true;
        MainMenuScene* menu = runMainMenu();
        ASSERT_EQ(menu->getPrivacyNotice() != nullptr, c.shown);
        // Without a notice there is no okay to press, and nothing new to store.
        if (!c.shown) {
            continue;
        }
        auto* notice = static_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice());
        // Lets the notice come to rest first, so that okay is tapped where it finally stands.
        test::advance(KiwoPrivacyPolicyX::kDropSeconds);
        test::tapCentre(notice->getOkayButton());

        // The next launch: read again from the file.
        settings.reload();
        // The flag is set again so that the missing notice can be explained by the stored version
        // alone, not by a flag already used up.
        game->isFirstMainMenuEntry = true;
        EXPECT_EQ(runMainMenu()->getPrivacyNotice(), nullptr);
        // Okay leaves both keys behind: the accepted flag, which is what an older build reads, and
        // the version, which is what stops this build from asking again.
        EXPECT_TRUE(
            petal::UserDefault::sharedUserDefault()->getBoolForKey(PrivacyConsent::kAcceptedKey));
        EXPECT_EQ(
            petal::UserDefault::sharedUserDefault()->getIntegerForKey(PrivacyConsent::kVersionKey),
            older + 1);
    }
    // The version is process-wide, so later tests need the old one back.
    PrivacyConsent::setPolicyVersion(older);
}

// A second notice can only be asked for once the first was read (until then the notice holds
// every touch); it replaces the parked one and drops in again.
TEST_F(MainMenuSceneTest, PrivacyButtonReplacesTheNoticeWithOneDroppingInAgain) {
    MainMenuScene* menu = runMainMenu();
    test::tapCentre(menu->getPrivacyButton());
    // The menu lets go of this notice when the second one replaces it. The reference keeps it
    // alive, so that its missing parent can still be read.
    petal::RefPtr<petal::Node> first(menu->getPrivacyNotice());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), menu);
    test::advance(KiwoPrivacyPolicyX::kDropSeconds);
    // The notice is up, so this tap must not reach the button; the pointer staying the same proves
    // that no replacement was made.
    test::tapCentre(menu->getPrivacyButton());
    EXPECT_EQ(menu->getPrivacyNotice(), first.get());
    test::tapCentre(static_cast<KiwoPrivacyPolicyX*>(first.get())->getOkayButton());
    test::advance(KiwoPrivacyPolicyX::kFlySeconds);

    test::tapCentre(menu->getPrivacyButton());
    petal::Node* second = menu->getPrivacyNotice();
    EXPECT_NE(second, first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), menu);
    // No time has passed since the tap, so the new notice is still at its start, one window height
    // of 1024 above its resting place at (0, 0).
    EXPECT_EQ(second->getPosition(), Point(0, 1024));
    EXPECT_EQ(test::findAll<KiwoPrivacyPolicyX>().size(), 1u);
}

// The notice is modal over the whole window until okay: the play button standing under its text
// box, the title, more fun and feedback do nothing, whether the notice is still dropping in or at
// rest, tapped or scrolled over; its text still scrolls. After okay the title screen is back.
TEST_F(MainMenuSceneTest, TheNoticeHoldsEveryTouchUntilOkay) {
    // Both names refer to the same record, so a call to either method makes both look used; that
    // is enough here, where neither may happen.
    auto& opened = recordHostMethod(HostBridge::kActivity, "openURL");
    auto& rated = recordHostMethod(HostBridge::kAdsHandler, "rateApp");
    game->isFirstMainMenuEntry = true;
    MainMenuScene* menu = runMainMenu();
    auto* notice = static_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice());
    ASSERT_NE(notice, nullptr);
    // Taken in window coordinates, since the drags below pass no node and so aren't relative to
    // one.
    const petal::Rect play = test::worldBox(menu->getPlayButton());
    auto nothingHappens = [&](const char* when) {
        SCOPED_TRACE(when);
        test::tapCentre(menu->getPlayButton());
        test::tapCentre(menu->getTitle());
        test::tapCentre(menu->getMoreFunButton());
        test::tapCentre(menu->getFeedbackButton());
        const Point onPlay(play.getMidX(), play.getMidY());
        // One drag starts on the play button and the other ends on it, so neither pressing there
        // nor letting go there may trigger it. They run in opposite directions over the same 120
        // units.
        test::drag(nullptr, onPlay, onPlay + Point(0, 120), 8);
        test::drag(nullptr, onPlay + Point(0, 120), onPlay, 8);
        test::frame();
        EXPECT_EQ(petal::Director::sharedDirector()->getNextScene(), nullptr);
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(rated.empty());
        EXPECT_EQ(menu->getPrivacyNotice(), notice);
    };
    test::advance(0.3);
    nothingHappens("dropping in");
    // A full drop time on top of what has already passed, so the notice is surely at rest.
    test::advance(KiwoPrivacyPolicyX::kDropSeconds);
    // The play button lies under the text box, which scrolls.
    petal::ScrollView* box = notice->getTextBox();
    // Without this overlap the second round would not show that the text box covers the button.
    ASSERT_TRUE(test::worldBox(box).containsPoint(Point(play.getMidX(), play.getMidY())));
    // Read before the second round of taps and drags, so the comparison below covers their
    // scrolling as well as that of the longer drag.
    const float top = box->getContentOffset().y;
    nothingHappens("at rest");
    const Point inBox(0.5f * box->getViewSize().width, 0.3f * box->getViewSize().height);
    test::drag(box, inBox, inBox + Point(0, 150), 8);
    // Gives the scrolling a second to settle: the text has to stay scrolled, not spring back to
    // where it was.
    test::advance(1);
    EXPECT_GT(box->getContentOffset().y, top);

    test::tapCentre(notice->getOkayButton());
    test::advance(KiwoPrivacyPolicyX::kFlySeconds);
    // The same tap that did nothing before okay now starts the transition, so the silence above
    // was the notice's doing and not a missed button.
    test::tapCentre(menu->getPlayButton());
    EXPECT_NE(sceneMovingIn<petal::TransitionMoveInR>(), nullptr);
}

// Once read, the notice parked above the window goes when feedback is pressed.
TEST_F(MainMenuSceneTest, FeedbackClosesTheParkedNoticeFirst) {
    MainMenuScene* menu = runMainMenu();
    auto& rated = recordHostMethod(HostBridge::kAdsHandler, "rateApp");
    test::tapCentre(menu->getPrivacyButton());
    // The reference keeps the notice alive after the menu removes it, so its parent can be
    // checked.
    petal::RefPtr<KiwoPrivacyPolicyX> notice(
        static_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice()));
    test::advance(KiwoPrivacyPolicyX::kDropSeconds);
    test::tapCentre(notice->getOkayButton());
    // The flight isn't waited for: from okay on, touches reach the buttons again.
    test::tapCentre(menu->getFeedbackButton());
    EXPECT_EQ(notice->getParent(), nullptr);
    EXPECT_EQ(menu->getPrivacyNotice(), nullptr);
    EXPECT_EQ(rated.size(), 1u);
}

// Back never skips the notice nor quits past it; once it was read, back quits as ever.
TEST_F(MainMenuSceneTest, BackDoesNothingWhileTheNoticeIsUp) {
    game->isFirstMainMenuEntry = true;
    MainMenuScene* menu = runMainMenu();
    auto* notice = static_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice());
    // The first press comes during the drop and the second at rest, since both phases have to hold
    // the key.
    test::advance(0.5);
    test::pressBack();
    test::advance(KiwoPrivacyPolicyX::kDropSeconds);
    test::pressBack();
    test::frame();
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
    EXPECT_TRUE(sounds->recentRequests().empty());
    // Back must not have dismissed the notice either: it has arrived at its resting place as if no
    // key had been pressed.
    test::expectNear(notice->getPosition(), Point(0, 0), 0.5);
    test::tapCentre(notice->getOkayButton());
    // Pressed right after okay, without waiting for the notice to fly off: it is the reading that
    // frees the key, not the notice's position.
    test::pressBack();
    test::frame();
    EXPECT_TRUE(petal::Director::sharedDirector()->isEnded());
}

// A child's back press on a gate closes the gate, as Cancel does, and leaves her on the title
// screen (back used to reach the main menu too, which quits on it).
TEST_F(MainMenuSceneTest, BackClosesTheGateAndDoesNotQuit) {
    KiwoParentalGateX::setLinkOutsGated(true);
    auto& opened = recordHostMethod(HostBridge::kActivity, "openURL");
    MainMenuScene* menu = runMainMenu();
    test::tapCentre(menu->getMoreFunButton());
    auto* gate = test::findFirst<KiwoParentalGateX>();
    ASSERT_NE(gate, nullptr);
    test::advance(0.5);
    test::pressBack();
    // The 0.1 s beyond the leaving time makes sure that the gate has been removed, and isn't
    // merely on its way out.
    test::advance(KiwoParentalGateX::kLeaveSeconds + 0.1);
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
    EXPECT_EQ(test::findFirst<KiwoParentalGateX>(), nullptr);
    EXPECT_TRUE(opened.empty());
    // A gate over the notice: back closes the gate; the notice stays and holds back itself.
    test::tapCentre(menu->getPrivacyButton());
    auto* notice = static_cast<KiwoPrivacyPolicyX*>(menu->getPrivacyNotice());
    test::advance(KiwoPrivacyPolicyX::kDropSeconds);
    test::tapCentre(notice->getLink());
    ASSERT_NE(test::findFirst<KiwoParentalGateX>(), nullptr);
    // Here the gate gets no time to drop in, so back has to close it even just after it opened.
    test::pressBack();
    test::advance(KiwoParentalGateX::kLeaveSeconds + 0.1);
    EXPECT_EQ(test::findFirst<KiwoParentalGateX>(), nullptr);
    // With the gate gone, this second press goes to the notice, which has to swallow it; otherwise
    // the menu would quit.
    test::pressBack();
    test::frame();
    EXPECT_FALSE(petal::Director::sharedDirector()->isEnded());
    EXPECT_EQ(menu->getPrivacyNotice(), notice);
    EXPECT_TRUE(opened.empty());
}

// ---- leaving the game behind a parental gate

TEST_F(MainMenuSceneTest, MoreFunAndFeedbackWaitForTheGateWhenLinkOutsAreGated) {
    struct Case {
        const char* method;
        const char* classPath;
        // A pointer to the getter and not to a button, because each pass builds a new menu and the
        // button has to be fetched from that one.
        petal::MenuItemImage* (MainMenuScene::*button)() const;
        std::string argument;
    };
    const Case cases[] = {
        {"openURL", HostBridge::kActivity, &MainMenuScene::getMoreFunButton,
         "market://search?q=pub:Kiwo Apps"},
        {"rateApp", HostBridge::kAdsHandler, &MainMenuScene::getFeedbackButton, ""},
    };
    KiwoParentalGateX::setLinkOutsGated(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Both rows write to the same record, so the first row's call would otherwise count
        // against the second.
        hostCalls.clear();
        MainMenuScene* menu = runMainMenu();
        auto& calls = recordHostMethod(c.classPath, c.method);
        petal::MenuItemImage* button = (menu->*c.button)();

        // A wrong answer opens nothing and leaves the child on the main menu.
        test::tapCentre(button);
        auto* gate = test::findFirst<KiwoParentalGateX>();
        ASSERT_NE(gate, nullptr);
        test::advance(KiwoParentalGateX::kDropSeconds);
        // Fixes the question, so that the keys pressed have a known outcome: 5 is wrong for it and
        // 4, used further down, is right.
        gate->setCase(0, 1, 1);
        test::tapCentre(gate->getKey(5));
        test::tapCentre(gate->getDoneKey());
        // Leaves the gate time to react to the wrong answer and go away before its absence is
        // checked.
        test::advance(3);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(test::findFirst<KiwoParentalGateX>(), nullptr);
        EXPECT_EQ(petal::Director::sharedDirector()->getNextScene(), nullptr);

        // Pressed again, a right answer goes on at once.
        test::tapCentre(button);
        // The first gate is gone, so the pointer has to be fetched anew and the question fixed
        // again on the new one.
        gate = test::findFirst<KiwoParentalGateX>();
        ASSERT_NE(gate, nullptr);
        test::advance(KiwoParentalGateX::kDropSeconds);
        gate->setCase(0, 1, 1);
        test::tapCentre(gate->getKey(4));
        test::tapCentre(gate->getDoneKey());
        // No time is advanced after Done, so the call has to come from the key press itself and
        // not from the end of the gate's closing.
        EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{c.argument}}));
    }
}

}  // namespace

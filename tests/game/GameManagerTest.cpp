/*
 * Exercises the one shared GameManager: its initial values, item catalogue, design-size helpers,
 * configuration start, handling of ad placements and the fade to the main menu. The manager lives
 * as long as the process, so a value changed by one test is seen by the next one run in the same
 * process. The checks of initial values and of the pending configuration request therefore need to
 * run before anything has changed them, while later tests set the flags they depend on and put
 * shared switches, hooks and the window size back.
 */
#include <gtest/gtest.h>

#include "Crown.h"
#include "GameManager.h"
#include "Hair.h"
#include "HostBridge.h"
#include "KiwoGRPServer.h"
#include "LogCapture.h"
#include "MainMenuScene.h"
#include "NetworkAdObj.h"
#include "PrivacyConsent.h"
#include "Redaction.h"
#include "TempDirectory.h"
#include "petal/AutoreleasePool.h"
#include "petal/Dictionary.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/Log.h"
#include "petal/Scene.h"
#include "petal/Transition.h"

namespace {

using petal::Director;

GameManager* manager() {
    return GameManager::sharedGameManager();
}

class GameManagerTest : public ::testing::Test {
protected:
    void TearDown() override { petal::AutoreleasePool::shared().drain(); }
};

TEST_F(GameManagerTest, StartsWithItsSetUpValues) {
    GameManager* gm = manager();
    EXPECT_EQ(GameManager::sharedGameManager(), gm);
    EXPECT_FALSE(gm->isMainMenuShowing);
    EXPECT_EQ(static_cast<int>(gm->publisherBrand), 1);  // Kiwo Apps
    EXPECT_EQ(static_cast<int>(gm->orientation), 1);     // portrait
    EXPECT_EQ(static_cast<int>(gm->bannerPosition), 1);  // the top
    EXPECT_TRUE(gm->isGamesServiceDisabled);
    EXPECT_FALSE(gm->showPlayGamePromo);
    EXPECT_FALSE(gm->isHouseAdBannerOn);
    EXPECT_FALSE(gm->sceneAdmitsBanner);
    EXPECT_TRUE(gm->isFirstModeSelectionEntry);
    EXPECT_FALSE(gm->afterFirstSession);
    EXPECT_FALSE(gm->rateUsChecked);
    EXPECT_EQ(gm->grpServer, nullptr);

    ASSERT_NE(gm->player.get(), nullptr);
    EXPECT_EQ(gm->player->currentStage, 0);
    EXPECT_EQ(gm->player->hair.get(), nullptr);
    EXPECT_EQ(gm->player->crown.get(), nullptr);
    EXPECT_EQ(gm->player->blush.get(), nullptr);

    for (petal::Array* items :
         {gm->hairItems.get(), gm->crownItems.get(), gm->neclaceItems.get(),
          gm->eyeshadeItems.get(), gm->blushItems.get(), gm->lipstickItems.get()}) {
        // Stops the test before the count below is read through a null pointer.
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->count(), 10u);
    }
    // The hair names skip hair_2, so index 1 is already hair_3; the lipsticks have no gap, so the
    // last of ten is lipstick_10.
    EXPECT_STREQ(static_cast<BaseItem*>(gm->hairItems->objectAtIndex(1))->getName()->getCString(),
                 "hair_3");
    EXPECT_STREQ(static_cast<BaseItem*>(gm->lipstickItems->lastObject())->getName()->getCString(),
                 "lipstick_10");
}

// The catalogue outlives the autorelease pool, and a chosen item is the catalogue's own object.
TEST_F(GameManagerTest, ChosenCrownIsTheSharedCatalogueObject) {
    GameManager* gm = manager();
    // Drops the references the pool still holds, so the items used from here on live only through
    // the manager's own arrays.
    petal::AutoreleasePool::shared().drain();
    auto* chosen = static_cast<Crown*>(gm->crownItems->objectAtIndex(2));
    gm->player->crown = chosen;
    gm->player->crown->setPosition(petal::Point(300, 420));

    auto* seenLater =
        static_cast<Crown*>(GameManager::sharedGameManager()->crownItems->objectAtIndex(2));
    EXPECT_EQ(seenLater->getPosition(), petal::Point(300, 420));
    // The player's reference has to go first; the single one then left is the catalogue array's.
    gm->player->crown = nullptr;
    EXPECT_EQ(chosen->referenceCount(), 1u);
}

// Clearing the choices forgets all six items and leaves the stage and the girl's picture alone.
TEST_F(GameManagerTest, ClearingChoicesForgetsAllSixItems) {
    Player* player = manager()->player;
    player->hair = static_cast<Hair*>(manager()->hairItems->objectAtIndex(0));
    player->neclace = static_cast<Neclace*>(manager()->neclaceItems->objectAtIndex(0));
    player->crown = static_cast<Crown*>(manager()->crownItems->objectAtIndex(0));
    player->eyeshade = static_cast<Eyeshade*>(manager()->eyeshadeItems->objectAtIndex(0));
    player->lipstick = static_cast<Lipstick*>(manager()->lipstickItems->objectAtIndex(0));
    player->blush = static_cast<Blush*>(manager()->blushItems->objectAtIndex(0));
    player->currentStage = Player::kDressupStage;
    // Taken before the clearing, so the comparison at the end notices a layer that was exchanged
    // for another one.
    CharacterLayer* girl = player->getCharacterLayer();

    player->clearChosenItems();

    EXPECT_FALSE(player->hair || player->neclace || player->crown || player->eyeshade ||
                 player->lipstick || player->blush);
    EXPECT_EQ(player->currentStage, Player::kDressupStage);
    EXPECT_EQ(player->getCharacterLayer(), girl);
}

// Design lengths at the scale the art is drawn at: on 3:4 height ÷ 1024 and width ÷ 768 alike;
// on narrower windows the width sets it, on wider ones the height.
TEST_F(GameManagerTest, DesignHelpersFollowTheArtOnEveryShape) {
    // The scale is the smaller of width ÷ 768 and height ÷ 1024, and both helpers use it. For 720
    // by 1280 these are 0.9375 and 1.25, so 190 becomes 178.125 and 60 becomes 56.25. For 1024 by
    // 768 the height gives 0.75, hence 142.5 and 45.
    struct Case {
        int width, height;
        float height190, width60;
    } cases[] = {
        {768, 1024, 190, 60},
        {960, 1280, 237.5f, 75},
        {576, 768, 142.5f, 45},
        {720, 1280, 178.125f, 56.25f},
        {450, 975, 111.328125f, 35.15625f},
        {1024, 768, 142.5f, 45},
    };
    for (const Case& c : cases) {
        petal::GLView::sharedOpenGLView()->setFrameSize(c.width, c.height);
        EXPECT_FLOAT_EQ(GameManager::getHeightAdjustedPoint(190), c.height190) << c.width;
        EXPECT_FLOAT_EQ(GameManager::getWidthAdjustedPoint(60), c.width60) << c.width;
    }
    // The view is shared by the whole process, so the 3:4 size is put back for whatever runs next.
    petal::GLView::sharedOpenGLView()->setFrameSize(768, 1024);
}

TEST_F(GameManagerTest, CrossPromoResponseWithoutGamesOnlyLogs) {
    // Makes sure the manager exists before the capture starts. The test compares the complete list
    // of lines, so anything logged while the manager is created would make it fail.
    manager();
    LogCapture log;
    manager()->onCrossPromoResponse(nullptr, false);
    manager()->onCrossPromoResponse(nullptr, true);
    manager()->onAdMediationResponse(nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "GRPSDK::Delegate Received",
                               "GRPSDK::SuperCrossPromo Value : False",
                               "GRPSDK::Delegate Received",
                               "GRPSDK::SuperCrossPromo Value : True",
                               "SDK::Ad Mediation Dictionary Received",
                           }));
}

// The configuration client reads a cache in a folder of the test's own, with no packaged sample
// and no network (the host has no NetworkIsPresent method).
class ConfigurationStartTest : public GameManagerTest {
protected:
    void SetUp() override {
        // The described flow: nothing waits for the privacy notice.
        PrivacyConsent::setWaitsForNotice(false);
        // Both paths lead to the same fresh folder, so a lookup finds neither a cache nor a sample
        // there.
        petal::FileUtils::sharedFileUtils()->setWritablePath(folder.path());
        petal::FileUtils::sharedFileUtils()->setResourceDirectory(folder.path());
    }
    TempDirectory folder;
};

// One configuration request per run: pending from creation, cleared by the first start, which
// makes the game manager the client's delegate: offline and without a cache, it hears no
// placements and an empty list. With the games service disabled the host is not even asked
// whether the player is signed in.
TEST_F(ConfigurationStartTest, StartsOncePerRunAndDeliversToTheGameManager) {
    // Holds only if nothing in this process has started the configuration yet, because a start
    // clears the flag and this test doesn't set it again.
    ASSERT_TRUE(manager()->isConfigRequestPending);
    std::vector<std::string> hostCalls;
    // The hook keeps a reference to the local vector, so it has to be removed before the test
    // returns.
    HostBridge::setTraceHook(
        [&hostCalls](const HostCall& call, bool) { hostCalls.push_back(call.method); });
    LogCapture log;
    manager()->initiateKiwoGRPSDK();
    EXPECT_EQ(log.count("SDK::TEST::initiateKiwoGRPSDK()"), 1);
    EXPECT_FALSE(manager()->isConfigRequestPending);
    EXPECT_EQ(manager()->grpServer, KiwoGRPServer::instance());
    EXPECT_EQ(hostCalls, std::vector<std::string>{"NetworkIsPresent"});
    EXPECT_EQ(log.count("SDK::Ad Mediation Dictionary Received"), 1);
    EXPECT_EQ(log.count("GRPSDK::Delegate Received"), 1);
    // Forgets the lines of the first start, so that the empty log below speaks for the second call
    // alone.
    log.clear();
    manager()->initiateKiwoGRPSDK();
    EXPECT_TRUE(log.lines().empty());
    HostBridge::setTraceHook(nullptr);
}

// Neither a signed-in player's e-mail address nor the token reaches the log.
TEST_F(ConfigurationStartTest, LogsNeitherTheAddressNorTheToken) {
    Redaction::install();
    // JNI notation for a method without arguments that returns a String; "()Z" below is one that
    // returns a boolean.
    const char* signature = "()Ljava/lang/String;";
    HostBridge::registerMethod(HostBridge::kGameCenter, "isSignedIn", "()Z",
                               [](const std::vector<HostArg>&) { return HostValue::ofBool(true); });
    HostBridge::registerMethod(
        HostBridge::kGameCenter, "getUserEmailAddress", signature,
        [](const std::vector<HostArg>&) { return HostValue::ofText("kid@example.com"); });
    HostBridge::registerMethod(
        HostBridge::kGameCenter, "getUserGPAuthToken", signature,
        [](const std::vector<HostArg>&) { return HostValue::ofText("token-4711"); });
    manager()->isGamesServiceDisabled = false;
    // An earlier start in the same process leaves the flag cleared, and a start without it does
    // nothing. Setting it here makes the test independent of the order of tests.
    manager()->isConfigRequestPending = true;
    LogCapture log;
    manager()->initiateKiwoGRPSDK();
    manager()->isGamesServiceDisabled = true;
    HostBridge::unregisterAllMethods();

    // Shows that the address line was really written. Without this check the two zero counts below
    // would also pass if the sign-in branch had been skipped.
    EXPECT_EQ(log.count("SDK::email address == <redacted>"), 1);
    EXPECT_EQ(log.count("kid@example.com"), 0);
    EXPECT_EQ(log.count("token-4711"), 0);
    petal::setLogRedactor(nullptr);
    EXPECT_FALSE(manager()->isConfigRequestPending);
}

// The service's ad placements reach the ad mediation only when the build (or the desktop host)
// says so, and never as "no placements".
TEST_F(GameManagerTest, ServerAdPrioritiesConfigureTheMediationOnlyWhenOn) {
    // Three deliveries go into one capture: placements with the switch off, null with it on, then
    // placements with it on. The capture is not cleared in between, so the final count of 1 can
    // come only from the last delivery.
    petal::Array* launch = petal::Array::create();
    launch->addObject(NetworkAdObj::create("HEYZAP", 0, 1, "Interstitial"));
    petal::Dictionary* placements = petal::Dictionary::create();
    placements->setObject(launch, "at_launch");
    EXPECT_FALSE(manager()->usesServerAdPriorities);
    LogCapture log;
    manager()->onAdMediationResponse(placements);
    EXPECT_EQ(log.count("priority List Array Interstitals Start HEYZAP"), 0);
    manager()->usesServerAdPriorities = true;
    manager()->onAdMediationResponse(nullptr);
    EXPECT_EQ(log.count("priority List Array"), 0);
    manager()->onAdMediationResponse(placements);
    manager()->usesServerAdPriorities = false;
    EXPECT_EQ(log.count("priority List Array Interstitals Start HEYZAP"), 1);
}

// Runs the director on a small 96 by 128 window with an empty scene, so that each test can start a
// change of scene and step through it frame by frame.
class GotoMainMenuTest : public GameManagerTest {
protected:
    void SetUp() override {
        petal::GLView::sharedOpenGLView()->setFrameSize(96, 128);
        director->setOpenGLView(petal::GLView::sharedOpenGLView());
        director->runWithScene(petal::Scene::create());
        // One frame is run before the running scene is read, so that start is the scene just
        // handed to the director.
        director->mainLoop(1.0f / 60);
        start = director->getRunningScene();
    }
    void TearDown() override {
        // If the flag stayed set, gotoMainMenuScene would do nothing in the next test.
        manager()->isMainMenuShowing = false;
        director->reset();
        // Overriding TearDown replaces the base version, so the pool is drained only through this
        // explicit call. It comes after the reset, so objects the director autoreleases while
        // resetting are drained too.
        GameManagerTest::TearDown();
    }

    Director* director = Director::sharedDirector();
    // A borrowed pointer that holds no reference; the tests only compare its address and don't
    // read through it.
    petal::Scene* start = nullptr;
};

TEST_F(GotoMainMenuTest, LeavesTheMainMenuAlone) {
    // Set by hand while the empty start scene is running, which shows that the flag alone decides
    // and not the kind of scene on screen.
    manager()->isMainMenuShowing = true;
    manager()->gotoMainMenuScene();
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getNextScene(), nullptr);
    EXPECT_EQ(director->getRunningScene(), start);
}

TEST_F(GotoMainMenuTest, FadesThroughWhiteInHalfASecond) {
    manager()->gotoMainMenuScene();
    // Read before any further frame, while the transition is still waiting as the next scene.
    auto* fade = dynamic_cast<petal::TransitionFade*>(director->getNextScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);

    // 15 frames of 1/60 s make 0.25 s, the middle of the 0.5 s fade, where the screen is fully
    // white. The pixel read below is the centre of the 96 by 128 view.
    for (int frame = 0; frame < 15; ++frame) {
        director->mainLoop(1.0f / 60);
    }
    const petal::Color4B middle = director->captureFrame().pixelAtView(48, 64);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.g, 255);
    EXPECT_EQ(middle.b, 255);

    // 20 more frames bring the total to 35, about 0.58 s. That is past the end of the fade, so the
    // director has replaced the transition with the menu's own scene.
    for (int frame = 0; frame < 20; ++frame) {
        director->mainLoop(1.0f / 60);
    }
    petal::Scene* menu = director->getRunningScene();
    EXPECT_EQ(dynamic_cast<petal::TransitionScene*>(menu), nullptr);
    ASSERT_NE(menu, start);
    // The running scene is a container with the MainMenuScene as its one child, so the cast below
    // is made on the child. The check is fatal because index 0 is read next.
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(menu->getChildren()[0]), nullptr);
    EXPECT_TRUE(manager()->isMainMenuShowing);
}

}  // namespace

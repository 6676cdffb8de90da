// The launch handler's advertising start: the ads' audience told first, then the networks it
// starts itself, in order, with the Leadbolt section of the frame's height band, then the ad
// mediation on its built-in lists.

#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "HostBridge.h"
#include "KiwoAdServiceX.h"
#include "PetalRenderer.h"
#include "PrivacyConsent.h"
#include "TempDirectory.h"
#include "TempSettings.h"
#include "VeloraSettings.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"
#include "petal/UserDefault.h"

namespace {

TEST(LaunchAdvertisingTest, LeadboltSectionByFrameHeightBand) {
    const std::pair<int, const char*> bands[] = {
        {1280, VeloraSettings::kLeadboltSection720},
        {720, VeloraSettings::kLeadboltSection720},
        {719, VeloraSettings::kLeadboltSection640},
        {640, VeloraSettings::kLeadboltSection640},
        {639, VeloraSettings::kLeadboltSection468},
        {468, VeloraSettings::kLeadboltSection468},
        {467, VeloraSettings::kLeadboltSection320},
        {320, VeloraSettings::kLeadboltSection320},
        {319, nullptr},
        {0, nullptr},
    };
    for (const auto& [height, section] : bands) {
        SCOPED_TRACE(height);
        const char* chosen = AppDelegate::leadboltSectionForHeight(height);
        if (section == nullptr) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            EXPECT_STREQ(chosen, section);
        }
    }
}

// "method(text, 5)" for the advertising host classes; other host calls are left out.
std::string advertisingCall(const HostCall& call) {
    std::string line = call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        line += i == 0 ? "" : ", ";
        line += call.args[i].kind == HostArg::Kind::Text && !call.args[i].secret
                    ? call.args[i].text
                    : call.args[i].traceText();
    }
    return line + ")";
}

TEST(LaunchAdvertisingTest, LaunchStartsTheNetworksThenTheMediation) {
    // The described order: nothing waits for the privacy notice.
    PrivacyConsent::setWaitsForNotice(false);
    std::vector<std::string> calls;
    HostBridge::setTraceHook([&](const HostCall& call, bool) {
        if (call.classPath != HostBridge::kActivity) {
            calls.push_back(advertisingCall(call));
        }
    });
    // A frame 700 pixels high: the second Leadbolt band.
    Java_org_petal_lib_PetalRenderer_nativeInit(nullptr, nullptr, 525, 700);
    HostBridge::setTraceHook(nullptr);
    petal::AutoreleasePool::shared().drain();

    const std::string heyzap =
        "initHZInterstitial(main_menu, " + std::to_string(VeloraSettings::kHeyzapId) + ")";
    const std::string appId = "setAppId(" + std::string(VeloraSettings::kChartboostAppId) + ")";
    const std::string signature = "setAppSignature(<redacted>)";
    auto event = [](const std::string& category, const std::string& label) {
        return "GASendEvent(" + category + ", Ad Requested, " + label + ")";
    };
    std::vector<std::string> expected = {
        std::string("setChildDirected(") + (VeloraSettings::kChildDirected ? "true" : "false") +
            ")",
        heyzap,
        appId,
        signature,
        "initializePHInterstial(main_menu)",
        "startLeadBoltServices(" + std::string(VeloraSettings::kLeadboltSection640) + ")",
        "startSession()",
        "cacheInterstitial(cb_end_loop)",
        event("Monetization", "Banner_Requested_AdMob"),
        "adMobInitializeBanner(" + std::string(VeloraSettings::kAdMobBannerUnitId) + ")",
    };
    for (const auto& [category, placement] :
         {std::pair<std::string, std::string>("Monetization v2", "game_start"),
          {"CrossPromotion", "game_end"}}) {
        expected.insert(expected.end(),
                        {event(category, "Interstitial Chartboost " + placement), appId, signature,
                         "startSession()", "cacheInterstitial(cb_rev_loop)",
                         event(category, "Interstitial Heyzap " + placement), heyzap});
    }
    expected.push_back("cacheMoreApps()");
    EXPECT_EQ(calls, expected);

    KiwoAdServiceX* ads = KiwoAdServiceX::sharedKiwoAdServiceX();
    EXPECT_TRUE(ads->initialised);
    EXPECT_EQ(ads->bannerList, (KiwoAdServiceX::NetworkList{8}));
    PrivacyConsent::reset();
}

// The advertising start of a launch, then the configuration request and an analytics event of a
// scene, before and after the notice's okay: on a first launch with the defaults only the ads'
// audience is told before okay, then the described order; on a later launch, or with the wait
// turned off, the described order from the start.
TEST(LaunchAdvertisingTest, FirstLaunchStartsNothingButTheAudienceBeforeTheNoticesOkay) {
    TempSettings settings;
    TempDirectory resources;  // no packaged configuration: the request is answered offline
    petal::FileUtils::sharedFileUtils()->setResourceDirectory(resources.path());
    GameManager* manager = GameManager::sharedGameManager();

    std::vector<std::string> calls;
    HostBridge::setTraceHook([&](const HostCall& call, bool) {
        if (call.classPath != HostBridge::kActivity) {
            calls.push_back(call.method);
        }
    });
    auto launch = [&] {
        calls.clear();
        manager->isConfigRequestPending = true;
        AppDelegate::startAdvertisingAfterNotice(700);
        manager->initiateKiwoGRPSDK();
        GoogleAnalyticsX::GA_sendEvent("Scene", "Shown", "title");
        return calls;
    };
    PrivacyConsent::setWaitsForNotice(false);
    std::vector<std::string> described = launch();
    ASSERT_GT(described.size(), 3u);
    EXPECT_EQ(described.front(), "setChildDirected");
    EXPECT_EQ(described[described.size() - 2], "NetworkIsPresent");  // the configuration request
    EXPECT_EQ(described.back(), "GASendEvent");
    // After okay, what waited comes in the described order; the scene's event was not kept.
    std::vector<std::string> afterOkay(described.begin() + 1, described.end() - 1);
    PrivacyConsent::reset();

    struct Case {
        const char* name;
        bool acceptedBefore;
        bool waits;
        std::vector<std::string> beforeOkay, atOkay;
    };
    const Case cases[] = {
        {"first launch", false, true, {"setChildDirected"}, afterOkay},
        {"later launch", true, true, described, {}},
        {"VELORA_ADS_AFTER_NOTICE OFF", false, false, described, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.reload();
        petal::UserDefault::sharedUserDefault()->setBoolForKey(PrivacyConsent::kAcceptedKey,
                                                               c.acceptedBefore);
        PrivacyConsent::setWaitsForNotice(c.waits);
        EXPECT_EQ(launch(), c.beforeOkay);
        calls.clear();
        PrivacyConsent::accept();
        EXPECT_EQ(calls, c.atOkay);
        PrivacyConsent::reset();
    }
    HostBridge::setTraceHook(nullptr);
    petal::FileUtils::sharedFileUtils()->setResourceDirectory("Images");
    petal::AutoreleasePool::shared().drain();
}

}  // namespace

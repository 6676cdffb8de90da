// The launch handler's advertising start: the ads' audience told first, then the networks it
// starts itself, in order, with the Leadbolt section of the frame's height band, then the ad
// mediation on its built-in lists.

#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "HostBridge.h"
#include "KiwoAdServiceX.h"
#include "PetalRenderer.h"
#include "VeloraSettings.h"
#include "petal/AutoreleasePool.h"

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
}

}  // namespace

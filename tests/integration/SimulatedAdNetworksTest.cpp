// The desktop host's simulated ad networks: their plan, their answers through the host callbacks
// on the virtual clock, the full-screen card, and the game's own flow played by the headless
// host with the ads script.

#include "PrivacyConsent.h"
#include "SimulatedAdNetworks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AdMobX.h"
#include "ChartboostX.h"
#include "HeyZapX.h"
#include "HostBridge.h"
#include "HostCallbacks.h"
#include "InMobiX.h"
#include "LeadboltX.h"
#include "OffscreenTest.h"
#include "ProcessRun.h"
#include "SimulatedAdCard.h"
#include "TempDirectory.h"
#include "VeloraSettings.h"
#include "petal/Image.h"
#include "petal/Scene.h"

namespace test = petal::test;

namespace {

TEST(SimulatedAdNetworksPlanTest, NetworksBehavioursAndDelays) {
    SimulatedAdNetworks::Plan plan;
    std::string error;
    ASSERT_TRUE(SimulatedAdNetworks::parsePlan("heyzap=fills,chartboost=slow,admob=fails:1.5", plan,
                                               error));
    EXPECT_EQ(plan.size(), 3u);
    EXPECT_TRUE(plan["heyzap"].fills);
    EXPECT_DOUBLE_EQ(plan["heyzap"].delay, 0.5);
    EXPECT_TRUE(plan["chartboost"].fills);
    EXPECT_DOUBLE_EQ(plan["chartboost"].delay, 3);
    EXPECT_FALSE(plan["admob"].fills);
    EXPECT_DOUBLE_EQ(plan["admob"].delay, 1.5);

    plan.clear();
    ASSERT_TRUE(SimulatedAdNetworks::parsePlan("all=fails,leadbolt=fills:0", plan, error));
    EXPECT_EQ(plan.size(), SimulatedAdNetworks::networkNames().size());
    EXPECT_FALSE(plan["inmobi"].fills);
    EXPECT_TRUE(plan["leadbolt"].fills);

    for (const char* bad : {"", "heyzap", "heyzap=maybe", "vungle=fills", "Heyzap=fills",
                            "admob=fills:-1", "admob=fills:soon", "admob=fills:", ","}) {
        SCOPED_TRACE(bad);
        plan.clear();
        EXPECT_FALSE(SimulatedAdNetworks::parsePlan(bad, plan, error));
        EXPECT_FALSE(error.empty());
    }
}

class RecordingReceiver : public HostCallbackReceiver {
public:
    std::vector<std::string> received;

    void interstitialReady(int n, const std::string& p) override { add("ready", n, p); }
    void interstitialFailedToLoad(int n, const std::string& p) override { add("failed", n, p); }
    void bannerLoaded(int n) override { add("bannerLoaded", n); }
    void bannerFailedToLoad(int n) override { add("bannerFailed", n); }
    void rewardUser() override { received.push_back("reward"); }
    void showNativeMessageBox(const std::string&, const std::string&) override {}
    void checkApplicationInstalled(int) override {}
    void signInStatus(int) override {}

private:
    void add(const std::string& what, int n, const std::string& text = "") {
        received.push_back(what + " " + std::to_string(n) + (text.empty() ? "" : " " + text));
    }
};

using Lines = std::vector<std::string>;

class SimulatedAdNetworksTest : public test::OffscreenTest {
protected:
    void SetUp() override {
        // The described flow: nothing waits for the privacy notice.
        PrivacyConsent::setWaitsForNotice(false);
        test::OffscreenTest::SetUp();
        HostCallbacks::setReceiver(&receiver);
        test::run(petal::Scene::create());
    }
    void TearDown() override {
        networks.reset();
        HostBridge::unregisterAllMethods();
        HostCallbacks::setReceiver(nullptr);
        test::OffscreenTest::TearDown();
    }

    void simulate(const std::string& text) {
        SimulatedAdNetworks::Plan plan;
        std::string error;
        ASSERT_TRUE(SimulatedAdNetworks::parsePlan(text, plan, error)) << error;
        networks = std::make_unique<SimulatedAdNetworks>(
            plan, [this](const std::string& message) { reports.push_back(message); });
        networks->registerMethods();
    }
    Lines takeReceived() { return std::exchange(receiver.received, {}); }
    Lines takeReports() { return std::exchange(reports, {}); }
    SimulatedAdCard* card() const { return test::findFirst<SimulatedAdCard>(); }

    RecordingReceiver receiver;
    Lines reports;
    std::unique_ptr<SimulatedAdNetworks> networks;
};

TEST_F(SimulatedAdNetworksTest, AnInterstitialLoadIsAnsweredForEachPlacementAfterItsDelay) {
    simulate("heyzap=fills,chartboost=fails:1");
    HeyZapX::HZ_InitInterstitial("main_menu", 1);
    HeyZapX::HZ_InitInterstitial("main_menu", 1);  // already loading
    ChartboostX::sharedChartboostX()->cacheInterstitial("cb_rev_loop");
    test::advance(0.45);
    EXPECT_TRUE(takeReceived().empty());
    test::advance(0.1);
    EXPECT_EQ(takeReceived(), (Lines{"ready 5 game_start", "ready 5 game_end"}));
    HeyZapX::HZ_InitInterstitial("main_menu", 1);  // loaded and unshown
    test::advance(1);
    EXPECT_EQ(takeReceived(), (Lines{"failed 6 game_start", "failed 6 game_end"}));
    EXPECT_EQ(takeReports(), (Lines{"ads: Heyzap loads an interstitial, ready in 0.5 s",
                                    "ads: Chartboost loads an interstitial, failing in 1 s",
                                    "ads: Heyzap interstitial ready",
                                    "ads: Chartboost interstitial failed to load"}));

    // A failed network loads again when asked.
    ChartboostX::sharedChartboostX()->cacheInterstitial("cb_rev_loop");
    test::advance(1.1);
    EXPECT_EQ(takeReceived().size(), 2u);
}

TEST_F(SimulatedAdNetworksTest, EachShowUsesOneLoadedAdAndPutsUpACardThatAClickCloses) {
    simulate("heyzap=fills");
    HeyZapX::HZ_ShowInterstitial("main_menu");
    EXPECT_EQ(card(), nullptr);
    HeyZapX::HZ_InitInterstitial("main_menu", 1);
    test::advance(0.6);
    EXPECT_EQ(takeReceived(), (Lines{"ready 5 game_start", "ready 5 game_end"}));
    takeReports();

    HeyZapX::HZ_ShowInterstitial("main_menu");
    SimulatedAdCard* shown = card();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), SimulatedAdCard::kZOrder);
    EXPECT_EQ(test::worldBox(shown).size, petal::Size(768, 1024));
    test::tap(nullptr, petal::Point(100, 100));
    EXPECT_EQ(card(), nullptr);

    HeyZapX::HZ_ShowInterstitial("main_menu");
    ASSERT_NE(card(), nullptr);
    test::tap(nullptr, petal::Point(700, 900));
    HeyZapX::HZ_ShowInterstitial("main_menu");
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(takeReports(), (Lines{"ads: Heyzap interstitial shown (tag \"main_menu\")",
                                    "ads: Heyzap interstitial closed",
                                    "ads: Heyzap interstitial shown (tag \"main_menu\")",
                                    "ads: Heyzap interstitial closed",
                                    "ads: Heyzap has no interstitial to show"}));
}

TEST_F(SimulatedAdNetworksTest, TheIncentivisedAdRewardsOnlyWhenClosedByAClick) {
    simulate("heyzap=fills:0.2");
    HeyZapX::HZ_InitIncentiveAd();
    test::advance(0.3);
    EXPECT_EQ(takeReceived(), (Lines{"ready 5 game_incentive"}));
    HeyZapX::HZ_ShowIncentiveAd();
    test::tapCentre(card());
    EXPECT_EQ(takeReceived(), (Lines{"reward"}));

    HeyZapX::HZ_InitIncentiveAd();
    test::advance(0.3);
    takeReceived();
    HeyZapX::HZ_ShowIncentiveAd();
    ASSERT_NE(card(), nullptr);
    test::run(petal::Scene::create());
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(takeReceived().empty());
    EXPECT_EQ(takeReports().back(), "ads: Heyzap incentivised ad gone with its scene");
}

TEST_F(SimulatedAdNetworksTest, BannersLoadOrFailPerRequestAndUnnamedNetworksStayMissing) {
    simulate("admob=fails,leadbolt=fills,inmobi=slow");
    AdMobX::AM_initBanner("unit", 0);
    LeadboltX::sharedLeadboltX()->startAds("100000005");
    InMobiX::IM_initBanenr("app", 200000001);
    test::advance(0.6);
    EXPECT_EQ(takeReceived(), (Lines{"bannerFailed 8", "bannerLoaded 2"}));
    test::advance(2.5);
    EXPECT_EQ(takeReceived(), (Lines{"bannerLoaded 4"}));
    AdMobX::AM_hideBanner();
    EXPECT_EQ(takeReports().back(), "ads: AdMob banner hidden");

    bool found = true;
    HostBridge::setTraceHook([&](const HostCall&, bool wasFound) { found = wasFound; });
    HeyZapX::HZ_InitInterstitial("main_menu", 1);
    HostBridge::setTraceHook(nullptr);
    EXPECT_FALSE(found);
    test::advance(1);
    EXPECT_TRUE(takeReceived().empty());
}

// ---- the game's own flow with the headless host

const std::string kVelora = veloraProgram();

// The trace lines that matter here: host reports, callbacks, the mediation's show lines and
// the interstitial shows and their events.
Lines adTrace(const std::string& trace) {
    Lines kept;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const bool shows = line.find("showInterstitial(") != std::string::npos ||
                           line.find("showHZInterstitial(") != std::string::npos ||
                           line.find("Ad Show Call") != std::string::npos ||
                           line.find("| Method: Show |") != std::string::npos;
        if (line.rfind("host ads:", 0) == 0 || line.rfind("callback ", 0) == 0 || shows) {
            kept.push_back(line);
        }
    }
    return kept;
}

// Mode selection twice, then the dress-up chain to the end scene.
TEST(SimulatedAdNetworksHostTest, HeyzapReadyFirstChartboostLaterTheScenesShowChartboost) {
    ASSERT_EQ(access(kVelora.c_str(), X_OK), 0) << "build the velora target first";
    TempDirectory dir;
    // A later launch: the privacy notice was accepted before, so the networks start at once.
    ASSERT_TRUE(
        writeAcceptedNoticeSettings(dir.file("data"), VeloraSettings::kPrivacyPolicyVersion));
    const int status =
        runVelora(dir, {"--headless", "--ads", "heyzap=fills,chartboost=slow", "--script",
                        std::string(VELORA_SOURCE_DIR) + "/host/desktop/ads.script", "--data-dir",
                        dir.file("data"), "--shots-dir", dir.file("shots"), "--gallery-dir",
                        dir.file("gallery"), "--trace", dir.file("trace.txt")})
            .status;
    ASSERT_EQ(status, 0) << dir.read("output.txt");

    const std::string ads = "call com/kiwoapps/AdNetworks/AdsHandler.";
    const std::string showChartboost =
        "call com/kiwoapps/AdNetworks/ChartboostBridge.showInterstitial(Ljava/lang/String;)V "
        "\"cb_rev_loop\"";
    // The host's own line for the show comes during the call, between the call and its return.
    const std::string showChartboostReturns =
        "return com/kiwoapps/AdNetworks/ChartboostBridge.showInterstitial(Ljava/lang/String;)V";
    auto shownEvent = [&](const char* category, const char* placement) {
        return ads + "GASendEvent(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V \"" +
               category + "\", \"Ad Show Call\", \"Interstitial Chartboost " + placement +
               "\" -> no method";
    };
    const Lines expected = {
        "host ads: Heyzap loads an interstitial, ready in 0.5 s",
        "host ads: Chartboost loads an interstitial, ready in 3 s",
        "host ads: Heyzap interstitial ready",
        "callback interstitialReady 5, \"game_start\"",
        "callback interstitialReady 5, \"game_end\"",
        "host ads: Chartboost interstitial ready",
        "callback interstitialReady 6, \"game_start\"",
        "callback interstitialReady 6, \"game_end\"",
        // The second visit to mode selection: Chartboost, first in priority order.
        "log Kiwo Ad Services | Ad Type: Interstistial | Method: Show | Network: Chartboost | "
        "Placement: game_start",
        showChartboost,
        "host ads: Chartboost interstitial shown (location \"cb_rev_loop\")",
        showChartboostReturns,
        shownEvent("Monetization v2", "game_start"),
        "host ads: Chartboost interstitial closed",
        // The end scene: Chartboost again; Heyzap's entries stay unshown.
        "log Kiwo Ad Services | Ad Type: Interstistial | Method: Show | Network: Chartboost | "
        "Placement: game_end",
        showChartboost,
        "host ads: Chartboost interstitial shown (location \"cb_rev_loop\")",
        showChartboostReturns,
        shownEvent("CrossPromotion", "game_end"),
        "host ads: Chartboost interstitial closed",
    };
    EXPECT_EQ(adTrace(dir.read("trace.txt")), expected);

    // The photograph, taken while the card was up, shows the game and not the card.
    std::vector<std::string> photos;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("gallery"))) {
        photos.push_back(entry.path().string());
    }
    ASSERT_EQ(photos.size(), 1u);
    std::ifstream file(photos[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    petal::Image photo;
    ASSERT_TRUE(photo.initWithImageData(bytes.data(), bytes.size()));
    const std::size_t centre =
        4 *
        (static_cast<std::size_t>(photo.getHeight() / 2) * photo.getWidth() + photo.getWidth() / 2);
    const std::uint8_t* pixel = photo.getData().data() + centre;
    EXPECT_FALSE(pixel[0] == 32 && pixel[1] == 40 && pixel[2] == 96) << "the card's colour";
}

// The same flow with --min-interstitial-seconds 600: of the scenes' requests only the first
// shows an interstitial.
TEST(SimulatedAdNetworksHostTest, AMinimumIntervalFromTheCommandLineShowsOneInterstitial) {
    TempDirectory dir;
    ASSERT_TRUE(
        writeAcceptedNoticeSettings(dir.file("data"), VeloraSettings::kPrivacyPolicyVersion));
    const int status =
        runVelora(dir, {"--headless", "--ads", "heyzap=fills,chartboost=slow", "--script",
                        std::string(VELORA_SOURCE_DIR) + "/host/desktop/ads.script",
                        "--min-interstitial-seconds", "600", "--data-dir", dir.file("data"),
                        "--shots-dir", dir.file("shots"), "--gallery-dir", dir.file("gallery"),
                        "--trace", dir.file("trace.txt")})
            .status;
    ASSERT_EQ(status, 0) << dir.read("output.txt");
    std::size_t shows = 0;
    std::size_t paced = 0;
    for (const std::string& line : adTrace(dir.read("trace.txt"))) {
        shows += line.find("| Method: Show |") != std::string::npos;
    }
    std::istringstream trace(dir.read("trace.txt"));
    for (std::string line; std::getline(trace, line);) {
        paced += line.find("| Paced |") != std::string::npos;
    }
    EXPECT_EQ(shows, 1u);
    EXPECT_GE(paced, 1u);
}

}  // namespace

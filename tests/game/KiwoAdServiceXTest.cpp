// The ad mediation against a recording host (the bridge's in-process table): which networks are
// asked and shown, the ready and failure bookkeeping, the banner walk, configuration-driven
// lists, host notifications and the self-test, with every host call, log line and analytics
// event checked as text.

#include "KiwoAdServiceX.h"

#include <gtest/gtest.h>

#include <functional>

#include "GameManager.h"
#include "HostBridge.h"
#include "HostCallbacks.h"
#include "LogCapture.h"
#include "NetworkAdObj.h"
#include "PrivacyConsent.h"
#include "VeloraSettings.h"
#include "petal/Array.h"
#include "petal/AutoreleasePool.h"
#include "petal/Dictionary.h"
#include "petal/GLView.h"

namespace {

using Calls = std::vector<std::string>;
using Lines = std::vector<std::string>;

// The tests work on one shared instance, so lists, positions and ready entries changed by a test
// stay until NAS_Initialize runs again.
KiwoAdServiceX* ads() {
    return KiwoAdServiceX::sharedKiwoAdServiceX();
}

// "method(text, 5, <redacted>)"
std::string shortCall(const HostCall& call) {
    std::string line = call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const HostArg& arg = call.args[i];
        line += i == 0 ? "" : ", ";
        // The secret flag is looked at before the kind, so a secret shows as the placeholder
        // whether it is text or a number, and a failing comparison does not print it.
        line += arg.secret                        ? std::string("<redacted>")
                : arg.kind == HostArg::Kind::Text ? arg.text
                                                  : std::to_string(arg.number);
    }
    return line + ")";
}

// Analytics events go out through the host like other calls. They therefore land in the same
// recording, and the expectations fix their order relative to the network calls.
std::string event(const std::string& category, const std::string& action,
                  const std::string& label) {
    return "GASendEvent(" + category + ", " + action + ", " + label + ")";
}

const std::string kBannerUnit = VeloraSettings::kAdMobBannerUnitId;
const std::string kBannerSection = VeloraSettings::kLeadboltBannerSection;
const std::string kHeyzapId = std::to_string(VeloraSettings::kHeyzapId);

// The text in brackets is not the placement asked for: the Heyzap line is expected for game_start
// and for game_end alike.
const std::string kShowChartboost = "showInterstitial(cb_rev_loop)";
const std::string kShowHeyzap = "showHZInterstitial(main_menu)";

class KiwoAdServiceXTest : public ::testing::Test {
protected:
    // The service is initialised before the hook and the log capture are in place, so nothing that
    // initialisation logs or calls turns up in a test's first expectation.
    void SetUp() override {
        // The described flow: nothing waits for the privacy notice.
        PrivacyConsent::setWaitsForNotice(false);
        ads()->NAS_Initialize();
        // This flag lives in the game manager, a second shared object, and is put into a known
        // state separately.
        GameManager::sharedGameManager()->isHouseAdBannerOn = false;
        // The hook holds a pointer to this fixture and must be taken out before the fixture is
        // destroyed, which TearDown does.
        HostBridge::setTraceHook(
            [this](const HostCall& call, bool) { calls.push_back(shortCall(call)); });
        log = std::make_unique<LogCapture>();
    }
    // Undoes what would outlast the test: the privacy setting, the hook pointing at this fixture,
    // and host methods a test registered, one of which refers to a local variable of its test.
    // Draining the pool keeps its contents from piling up across tests.
    void TearDown() override {
        PrivacyConsent::reset();
        log.reset();
        HostBridge::setTraceHook(nullptr);
        HostBridge::unregisterAllMethods();
        petal::AutoreleasePool::shared().drain();
    }

    // Taking empties the recording, so an expectation covers just what happened since the previous
    // take. A test that skips a take sees the older calls in its next one.
    Calls takeCalls() { return std::exchange(calls, {}); }
    Lines takeLog() {
        Lines lines = log->lines();
        log->clear();
        return lines;
    }

    Calls calls;
    // Held by pointer so that capturing can begin after initialisation in SetUp and end at a
    // chosen point in TearDown.
    std::unique_ptr<LogCapture> log;
};

// ---- interstitials

TEST_F(KiwoAdServiceXTest, AskingForAPlacementAsksEveryNetworkOfItsListAtOnce) {
    // The default list is Chartboost, then Heyzap. For both networks the request event comes first
    // and the network's own start calls follow, so the order within the expected list matters.
    ads()->NAS_InitInterstitial("game_start");
    EXPECT_EQ(
        takeCalls(),
        (Calls{event("Monetization v2", "Ad Requested", "Interstitial Chartboost game_start"),
               "setAppId(" + std::string(VeloraSettings::kChartboostAppId) + ")",
               "setAppSignature(<redacted>)", "startSession()", "cacheInterstitial(cb_rev_loop)",
               event("Monetization v2", "Ad Requested", "Interstitial Heyzap game_start"),
               "initHZInterstitial(main_menu, " + kHeyzapId + ")"}));
    EXPECT_EQ(takeLog(), (Lines{"Kiwo Ad Services | Ad Type: Interstistial | Method: Init | "
                                "Network: Chartboost | Placement: game_start",
                                "Kiwo Ad Services | Ad Type: Interstistial | Method: Init | "
                                "Network: Heyzap | Placement: game_start"}));

    ads()->NAS_InitInterstitial("game_end");
    const Calls end = takeCalls();
    // Chartboost accounts for five calls, its event and four start calls, so the event for Heyzap
    // is at index 5. The event category also differs from that of game_start.
    ASSERT_EQ(end.size(), 7u);
    EXPECT_EQ(end[0], event("CrossPromotion", "Ad Requested", "Interstitial Chartboost game_end"));
    EXPECT_EQ(end[5], event("CrossPromotion", "Ad Requested", "Interstitial Heyzap game_end"));

    // No list for the other placements: nothing is asked.
    ads()->NAS_InitInterstitial("game_mid");
    ads()->NAS_InitInterstitial("game_incentive");
    EXPECT_TRUE(takeCalls().empty());
}

// One action with the exact host calls it must cause; an empty list demands that there are none.
struct ShowStep {
    std::function<void()> action;
    Calls calls;
};

struct ShowCase {
    const char* name;
    std::vector<ShowStep> steps;
    // What is left of the ready entries once the steps have run; an entry remains until a show
    // uses it up.
    KiwoAdServiceX::NetworkList readyAfter;  // of "game_start"
};

TEST_F(KiwoAdServiceXTest, ShowingTakesTheFirstReadyNetworkInPriorityOrder) {
    // The network is captured by value because the returned action runs later, from the case
    // table, when the parameter no longer exists.
    auto ready = [](int network) {
        return [network] { ads()->NAS_InterstitialReady(network, "game_start"); };
    };
    auto show = [] { ads()->NAS_ShowInterstitial("game_start"); };
    const std::string chartboostShown =
        event("Monetization v2", "Ad Show Call", "Interstitial Chartboost game_start");
    const std::string heyzapShown =
        event("Monetization v2", "Ad Show Call", "Interstitial Heyzap game_start");
    // Numbers are network ids: 5 Heyzap, 6 Chartboost, 8 AdMob. Ready entries are kept with
    // duplicates and a show removes one. Chartboost reported twice thus gives two shows and the
    // third finds nothing, while 8 is not in the list of game_start and stays behind.
    const ShowCase cases[] = {
        {"Heyzap ready before Chartboost: Chartboost is shown, Heyzap waits for the next show",
         {{ready(5), {}},
          {ready(6), {}},
          {show, {kShowChartboost, chartboostShown}},
          {show, {kShowHeyzap, heyzapShown}},
          {show, {}}},
         {}},
        {"the same network ready twice is shown twice",
         {{ready(6), {}},
          {ready(6), {}},
          {show, {kShowChartboost, chartboostShown}},
          {show, {kShowChartboost, chartboostShown}},
          {show, {}}},
         {}},
        {"nothing ready: nothing shown, no event", {{show, {}}}, {}},
        {"a network outside the list is never shown", {{ready(8), {}}, {show, {}}}, {8}},
        {"a failure does not remove a ready entry",
         {{ready(6), {}},
          {[] { ads()->NAS_InterstitialFailedToLoad(6, "game_start"); }, {}},
          {show, {kShowChartboost, chartboostShown}}},
         {}},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. The case with network 8 ends with {8} still ready,
        // which would make the last case end with {8} instead of an empty list.
        ads()->NAS_Initialize();
        for (const ShowStep& step : c.steps) {
            step.action();
            EXPECT_EQ(takeCalls(), step.calls);
        }
        // Indexing yields an empty list for a placement without entries, so {} also fits the case
        // in which nothing was ever ready.
        EXPECT_EQ(ads()->readyNetworks["game_start"], c.readyAfter);
    }
}

TEST_F(KiwoAdServiceXTest, ShowingLogsEachNetworkCheckedAndTheOneShown) {
    // Only Heyzap is ready, so the walk logs a check for Chartboost, moves on, logs a check for
    // Heyzap and shows it.
    ads()->NAS_InterstitialReady(5, "game_end");
    EXPECT_EQ(takeLog(), (Lines{"Kiwo Ad Services | Ad Type: Interstistial | Method: Ready | "
                                "Network: Heyzap | Placement: game_end"}));
    ads()->NAS_ShowInterstitial("game_end");
    EXPECT_EQ(takeLog(), (Lines{"Kiwo Ad Services | Ad Type: Interstistial | Check Ready | "
                                "Network: Chartboost | Placement: game_end",
                                "Kiwo Ad Services | Ad Type: Interstistial | Check Ready | "
                                "Network: Heyzap | Placement: game_end",
                                "Kiwo Ad Services | Ad Type: Interstistial | Method: Show | "
                                "Network: Heyzap | Placement: game_end"}));
    EXPECT_EQ(takeCalls(), (Calls{kShowHeyzap, event("CrossPromotion", "Ad Show Call",
                                                     "Interstitial Heyzap game_end")}));
}

// The incentive placement uses Heyzap's incentivised ad; a ready network the service cannot
// show (Leadbolt here) ends the walk without a show but with the event, and stays ready.
TEST_F(KiwoAdServiceXTest, IncentivePlacementAndNetworksWithoutAShow) {
    // This placement has no list by default, so the test supplies one. Asking AdMob sends the
    // event but no host call of its own, which is why its event ends the expectation.
    ads()->interstitialLists["game_incentive"] = {5, 8};
    ads()->NAS_InitInterstitial("game_incentive");
    EXPECT_EQ(
        takeCalls(),
        (Calls{event("Monetization v2", "Ad Requested", "Interstitial Heyzap game_incentive"),
               "initHZIncentivizedAd()",
               event("Monetization v2", "Ad Requested", "Interstitial AdMob game_incentive")}));
    // Reported ready in the order 8, 5 but shown as 5, 8: the placement's list decides, not the
    // order of arrival.
    ads()->NAS_InterstitialReady(8, "game_incentive");
    ads()->NAS_InterstitialReady(5, "game_incentive");
    ads()->NAS_ShowInterstitial("game_incentive");
    ads()->NAS_ShowInterstitial("game_incentive");
    EXPECT_EQ(
        takeCalls(),
        (Calls{"showHZIncentivizedAd()",
               event("Monetization v2", "Ad Show Call", "Interstitial Heyzap game_incentive"),
               "adMobPresentInterstaial()",
               event("Monetization v2", "Ad Show Call", "Interstitial AdMob game_incentive")}));

    // Leadbolt stands before Chartboost and both are ready. The walk stops at Leadbolt, so
    // Chartboost is not shown although it could be, and both entries are still there afterwards.
    ads()->interstitialLists["game_start"] = {2, 6};
    ads()->NAS_InterstitialReady(2, "game_start");
    ads()->NAS_InterstitialReady(6, "game_start");
    ads()->NAS_ShowInterstitial("game_start");
    EXPECT_EQ(
        takeCalls(),
        (Calls{event("Monetization v2", "Ad Show Call", "Interstitial Leadbolt game_start")}));
    EXPECT_EQ(ads()->readyNetworks["game_start"], (KiwoAdServiceX::NetworkList{2, 6}));
}

TEST_F(KiwoAdServiceXTest, OnlyAFailureOfTheNetworkInTurnAdvancesThePosition) {
    struct Step {
        int network;
        const char* placement;
        int positionAfter;  // of the placement; -1: none
    };
    // The position is an index into the list {6, 5}: 0 means Chartboost is in turn, 1 Heyzap, and
    // 2 that the list is used up. The steps build on one another, so their order matters.
    const Step steps[] = {
        {5, "game_start", 0},   // Heyzap is not in turn: Chartboost is
        {6, "game_start", 1},   // Chartboost fails in turn
        {6, "game_start", 1},   // again: Heyzap is in turn now
        {99, "game_start", 1},  // not in the list at all
        {5, "game_start", 2},   // Heyzap in turn
        {5, "game_start", 2},   // past the end: nothing is in turn
        {6, "game_mid", 0},     // no list for the placement
        {6, "no_placement", -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.network) + " " + step.placement);
        ads()->NAS_InterstitialFailedToLoad(step.network, step.placement);
        // Looked up with find because indexing would insert a 0 for the unknown placement and the
        // -1 case could not be told apart.
        const auto position = ads()->placementPositions.find(step.placement);
        EXPECT_EQ(position == ads()->placementPositions.end() ? -1 : position->second,
                  step.positionAfter);
    }
    // Positions are kept per placement: the failures of game_start leave game_end at its first
    // network.
    EXPECT_EQ(ads()->placementPositions["game_end"], 0);
    // A failure moves the position and nothing more; the next network is not asked from here.
    EXPECT_TRUE(takeCalls().empty());
    const Lines lines = takeLog();
    // All eight failures are logged, including those that moved nothing. The id 99 has no name and
    // appears as "No Ad Network found".
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "Kiwo Ad Services | Ad Type: Interstistial | Method: Failed to Load | "
              "Network: Heyzap | Placement: game_start");
    EXPECT_EQ(lines[3],
              "Kiwo Ad Services | Ad Type: Interstistial | Method: Failed to Load | "
              "Network: No Ad Network found | Placement: game_start");
}

TEST_F(KiwoAdServiceXTest, BeforeInitialisationNothingHappens) {
    // SetUp has already initialised the service, so the flag is cleared by hand while lists and
    // positions stay in place. Without the flag's check, Chartboost's failure would move
    // game_start to 1 and AdMob's would move the banner index to 1.
    ads()->initialised = false;
    ads()->NAS_InitInterstitial("game_start");
    ads()->NAS_InterstitialReady(6, "game_start");
    ads()->NAS_ShowInterstitial("game_start");
    ads()->NAS_InterstitialFailedToLoad(6, "game_start");
    ads()->NAS_InitBanner();
    ads()->NAS_ShowBanner();
    ads()->NAS_HideBanner();
    ads()->NAS_BannerFailedToLoad(8);
    ads()->NAS_BannerLoaded(8);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(ads()->readyNetworks.empty());
    EXPECT_EQ(ads()->placementPositions["game_start"], 0);
    EXPECT_EQ(ads()->bannerIndex, 0);
}

// ---- banner

struct BannerStep {
    const char* name;
    std::function<void()> action;
    Calls calls;
    Lines log;
    // Index into the banner list of the network in use; it equals the list's length once the list
    // is used up.
    int indexAfter;
};

// Runs the steps against one service without resetting it, so a step starts from the index the one
// before left. The two take functions are passed in because they are protected members of the
// fixture, which a free function cannot reach.
void runBannerSteps(const std::vector<BannerStep>& steps, const std::function<Calls()>& takeCalls,
                    const std::function<Lines()>& takeLog) {
    for (const BannerStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        EXPECT_EQ(takeCalls(), step.calls);
        EXPECT_EQ(takeLog(), step.log);
        EXPECT_EQ(ads()->bannerIndex, step.indexAfter);
    }
}

// Banner log lines end with the network; unlike the interstitial lines they carry no placement.
std::string bannerLine(const char* method, const char* network) {
    return std::string("Kiwo Ad Services | Ad Type: Banner | Method: ") + method +
           " | Network: " + network;
}

TEST_F(KiwoAdServiceXTest, TheAdMobOnlyBannerListRunsPastItsEnd) {
    // The default list holds AdMob alone, so its failure moves the index from 0 to 1, the end.
    // From there showing, hiding, another failure, a late load and a new init are silent, and the
    // index neither grows to 2 nor returns to 0.
    const std::vector<BannerStep> steps = {
        {"init",
         [] { ads()->NAS_InitBanner(); },
         {event("Monetization", "Ad Requested", "Banner_Requested_AdMob"),
          "adMobInitializeBanner(" + kBannerUnit + ")"},
         {bannerLine("Init", "AdMob")},
         0},
        {"AdMob fails: past the end, the show finds no network",
         [] { ads()->NAS_BannerFailedToLoad(8); },
         {},
         {},
         1},
        {"show", [] { ads()->NAS_ShowBanner(); }, {}, {}, 1},
        {"hide", [] { ads()->NAS_HideBanner(); }, {}, {}, 1},
        {"another failure", [] { ads()->NAS_BannerFailedToLoad(8); }, {}, {}, 1},
        {"a late load", [] { ads()->NAS_BannerLoaded(8); }, {}, {}, 1},
        {"init again", [] { ads()->NAS_InitBanner(); }, {}, {}, 1},
    };
    runBannerSteps(
        steps, [this] { return takeCalls(); }, [this] { return takeLog(); });
}

TEST_F(KiwoAdServiceXTest, AHigherBannerNetworkThatLoadsLateTakesTheSlotBack) {
    // Leadbolt is at index 0 and AdMob at 1. A failure of 2 moves the index to 1. A later load of
    // 2 is at a lower index than the one in use, so AdMob is hidden and the index returns to 0. A
    // load of 8 at index 1 changes nothing.
    ads()->bannerList = {2, 8};
    // For Leadbolt the same host call serves init and show, so the log line is what tells the two
    // apart.
    const std::string leadbolt = "startLeadBoltServices(" + kBannerSection + ")";
    const std::string admob = "adMobInitializeBanner(" + kBannerUnit + ")";
    const std::vector<BannerStep> steps = {
        {"init starts Leadbolt",
         [] { ads()->NAS_InitBanner(); },
         {event("Monetization", "Ad Requested", "Banner_Requested_Leadbolt"), leadbolt},
         {bannerLine("Init", "Leadbolt")},
         0},
        {"Leadbolt fails: AdMob is shown",
         [] { ads()->NAS_BannerFailedToLoad(2); },
         {admob},
         {bannerLine("Show", "AdMob")},
         1},
        {"AdMob loads: it is in use already", [] { ads()->NAS_BannerLoaded(8); }, {}, {}, 1},
        {"Leadbolt loads late: AdMob hidden, Leadbolt started again",
         [] { ads()->NAS_BannerLoaded(2); },
         {"adMobHideBanner()", leadbolt},
         {bannerLine("Hide", "AdMob"), bannerLine("Show", "Leadbolt")},
         0},
        {"a network outside the list loads", [] { ads()->NAS_BannerLoaded(4); }, {}, {}, 0},
        {"hide",
         [] { ads()->NAS_HideBanner(); },
         {"hideLeadBoltBannerAd()"},
         {bannerLine("Hide", "Leadbolt")},
         0},
    };
    runBannerSteps(
        steps, [this] { return takeCalls(); }, [this] { return takeLog(); });
}

// What each banner network does when it is the one in use.
TEST_F(KiwoAdServiceXTest, EachBannerNetworkInitShowAndHide) {
    // The three call lists hold what follows besides the request event, and the flags say whether
    // a show or hide writes a log line.
    struct Case {
        int network;
        Calls init, show, hide;
        bool logsShow, logsHide;
    };
    const std::string admob = "adMobInitializeBanner(" + kBannerUnit + ")";
    // A network may log a step without calling the host, as 1 and -1 do. Network 10 logs its show
    // but not its hide, and 7 logs nothing at all, yet its request event is still sent.
    const Case cases[] = {
        {1, {}, {}, {}, true, true},
        {4,
         {"IM_InitBanner(" + std::string(VeloraSettings::kInMobiAppId) + ", " +
          std::to_string(VeloraSettings::kInMobiBannerMediumId) + ")"},
         {},
         {},
         true,
         true},
        {10, {}, {}, {}, true, false},
        {-1, {}, {}, {}, true, true},
        {7, {}, {}, {}, false, false},
    };
    // A height of 700 lies between 468 and 719, the range that gives InMobi its medium banner, as
    // the case for network 4 expects.
    petal::GLView::sharedOpenGLView()->setFrameSize(768, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        // A list of one network puts it in use at index 0. No failure occurs in this test, so the
        // index stays there for the whole table.
        ads()->bannerList = {c.network};
        const std::string name = KiwoAdServiceX::getNetworkName(c.network);
        ads()->NAS_InitBanner();
        // The event precedes the network's own calls and is built from the display name, so it is
        // sent for networks without an init call too.
        Calls expected = {event("Monetization", "Ad Requested", "Banner_Requested_" + name)};
        expected.insert(expected.end(), c.init.begin(), c.init.end());
        EXPECT_EQ(takeCalls(), expected);
        EXPECT_EQ(takeLog().size(), c.network == 7 ? 0u : 1u);
        ads()->NAS_ShowBanner();
        EXPECT_EQ(takeCalls(), c.show);
        EXPECT_EQ(takeLog().size(), c.logsShow ? 1u : 0u);
        // Switched on before hiding to see who switches it off: hiding House Ads does, hiding
        // another network leaves it on.
        GameManager::sharedGameManager()->isHouseAdBannerOn = true;
        ads()->NAS_HideBanner();
        EXPECT_EQ(takeCalls(), c.hide);
        EXPECT_EQ(takeLog().size(), c.logsHide ? 1u : 0u);
        EXPECT_EQ(GameManager::sharedGameManager()->isHouseAdBannerOn, c.network != -1);
    }
}

// House Ads past the end of a list that holds it: the banner slot falls back to it.
TEST_F(KiwoAdServiceXTest, HouseAdsInTheListHoldTheSlotPastItsEnd) {
    // AdMob's failure moves the index to 1, which is House Ads, and switches them on. Their own
    // failure moves it to 2, past the end, and they are switched on once more because the list
    // contains them.
    ads()->bannerList = {8, -1};
    ads()->NAS_BannerFailedToLoad(8);
    EXPECT_TRUE(GameManager::sharedGameManager()->isHouseAdBannerOn);
    // Cleared between the two failures so that the second check proves a new switch-on and not a
    // leftover from the first.
    GameManager::sharedGameManager()->isHouseAdBannerOn = false;
    ads()->NAS_BannerFailedToLoad(-1);
    EXPECT_EQ(ads()->bannerIndex, 2);
    EXPECT_TRUE(GameManager::sharedGameManager()->isHouseAdBannerOn);
    EXPECT_EQ(takeLog(), (Lines{bannerLine("Show", "House Ads"), bannerLine("Show", "House Ads")}));
}

TEST_F(KiwoAdServiceXTest, InMobiBannerByFrameHeight) {
    // Each limit is tested from both sides: 720 is large and 719 medium, 468 medium and 467 small,
    // 320 small and 319 nothing. The 0 in the last row stands for no call to the host.
    const std::pair<float, long long> bands[] = {
        {1280, VeloraSettings::kInMobiBannerLargeId},
        {720, VeloraSettings::kInMobiBannerLargeId},
        {719, VeloraSettings::kInMobiBannerMediumId},
        {468, VeloraSettings::kInMobiBannerMediumId},
        {467, VeloraSettings::kInMobiBannerSmallId},
        {320, VeloraSettings::kInMobiBannerSmallId},
        {319, 0},
    };
    for (const auto& [height, placement] : bands) {
        SCOPED_TRACE(height);
        petal::GLView::sharedOpenGLView()->setFrameSize(768, height);
        // Called directly and not through the banner list, so no request event is expected in
        // front of the host call.
        ads()->NAS_IM_InitBanner();
        EXPECT_EQ(takeCalls(), placement == 0 ? Calls{}
                                              : Calls{"IM_InitBanner(" +
                                                      std::string(VeloraSettings::kInMobiAppId) +
                                                      ", " + std::to_string(placement) + ")"});
    }
}

// ---- configuration-driven lists

petal::Array* entries(std::initializer_list<NetworkAdObj*> list) {
    // Numbers the entries from 0 in the order written, which is independent of the priority given
    // to networkAdObj.
    petal::Array* array = petal::Array::create();
    int index = 0;
    for (NetworkAdObj* entry : list) {
        entry->setAdID(index++);
        array->addObject(entry);
    }
    return array;
}

// The third argument is the priority, lower first, and the fourth the ad type that picks the list.
// The launch entries feed both the game_start interstitials and the banner list. Those of type
// Video and Native end up in neither.
petal::Dictionary* configuration() {
    petal::Dictionary* dictionary = petal::Dictionary::create();
    dictionary->setObject(
        entries({networkAdObj("CHARTBOOST", 0, 2, "Interstitial"),
                 networkAdObj("HEYZAP", 0, 1, "Interstitial"),
                 networkAdObj("ADMOB", 0, 1, "Banner"), networkAdObj("VUNGLE", 0, 1, "Video"),
                 networkAdObj("NATIVE", 0, 1, "Native")}),
        "at_launch");
    dictionary->setObject(entries({networkAdObj("INMOBI", 0, 5, "Interstitial"),
                                   networkAdObj("HEYZAP", 0, 1, "Interstitial")}),
                          "at_mid");
    dictionary->setObject(entries({networkAdObj("ADMOB", 0, 1, "Interstitial")}), "at_end");
    return dictionary;
}

TEST_F(KiwoAdServiceXTest, ListsFromAConfigurationDictionary) {
    // Leaves traces to see which survive the new configuration: a ready entry, game_start at
    // position 1 and a banner index of 1. The lines logged on the way are thrown away.
    ads()->NAS_InterstitialReady(6, "game_start");
    ads()->NAS_InterstitialFailedToLoad(6, "game_start");
    ads()->bannerIndex = 1;
    takeLog();
    petal::Dictionary* dictionary = configuration();
    ads()->NAS_Initialize(dictionary);

    using List = KiwoAdServiceX::NetworkList;
    EXPECT_EQ(ads()->interstitialLists.size(), 3u);
    // Sorted by priority: Heyzap has 1 and Chartboost 2, so the written order 6, 5 becomes 5, 6.
    EXPECT_EQ(ads()->interstitialLists["game_start"], (List{5, 6}));
    // The middle placement is not sorted: InMobi with 5 stays before Heyzap with 1, just as
    // written.
    EXPECT_EQ(ads()->interstitialLists["game_mid"], (List{4, 5}));
    EXPECT_EQ(ads()->interstitialLists["game_end"], (List{8}));
    // Positions and the banner index start again at 0 because they index lists that have been
    // replaced. The ready entry below is kept.
    EXPECT_EQ(ads()->placementPositions,
              (std::map<std::string, int>{{"game_end", 0}, {"game_mid", 0}, {"game_start", 0}}));
    EXPECT_EQ(ads()->bannerList, (List{8}));
    EXPECT_EQ(ads()->bannerIndex, 0);
    EXPECT_EQ(ads()->readyNetworks["game_start"], (List{6}));
    EXPECT_TRUE(ads()->initialised);
    // The dictionary's own lists keep their order.
    auto* launch = static_cast<petal::Array*>(dictionary->objectForKey("at_launch"));
    // Chartboost is still first here although it was sorted behind Heyzap, so the sort must not
    // run on the dictionary's own array.
    EXPECT_STREQ(static_cast<NetworkAdObj*>(launch->objectAtIndex(0))->getAdName(), "CHARTBOOST");

    // The launch list needs one swap, hence a single "Sorted Array Count 2", but its two passes
    // log two comparisons. Lists of one entry go straight to their "Count End 1" line.
    const Lines expected = {
        "At_Launch CHARTBOOST",
        "At_Launch HEYZAP",
        "At_Launch ADMOB",
        "At_Launch VUNGLE",
        "At_Launch NATIVE",
        "at_end",
        "AT_End ADMOB",
        "At_Mid INMOBI",
        "At_Mid HEYZAP",
        "priority List Array Interstitals Start",
        "Sorted Array y==0 x==0",
        "Sorted Array obj==2 obj1==1",
        "Sorted Array Count 2",
        "Sorted Array y==0 x==1",
        "Sorted Array obj==1 obj1==2",
        "Sorted Array Count End 2",
        "priority List HEYZAP",
        "priority List CHARTBOOST",
        "priority List Array Interstitals Start HEYZAP",
        "priority List Array Interstitals Start CHARTBOOST",
        "priority List Array Interstitals End",
        "Sorted Array Count End 1",
        "priority List ADMOB",
        "priority List Array Interstitals End ADMOB",
        "priority List Array Banner",
        "Sorted Array Count End 1",
        "priority List ADMOB",
        "ADMOB",
    };
    EXPECT_EQ(takeLog(), expected);
    // Initialising with a dictionary sets up lists without starting a banner; configureDictionary
    // adds that step.
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(KiwoAdServiceXTest, ConfiguringStartsTheBannerAndWithoutADictionaryRestoresTheDefaults) {
    ads()->NAS_InterstitialReady(6, "game_start");
    ads()->configureDictionary(configuration());
    EXPECT_EQ(takeCalls(), (Calls{event("Monetization", "Ad Requested", "Banner_Requested_AdMob"),
                                  "adMobInitializeBanner(" + kBannerUnit + ")"}));
    EXPECT_EQ(ads()->readyNetworks["game_start"], (KiwoAdServiceX::NetworkList{6}));

    // A null dictionary differs from a filled one in two ways: the default order 6, 5 comes back,
    // and the ready entries are dropped instead of kept. Two host calls follow again.
    ads()->configureDictionary(nullptr);
    EXPECT_EQ(ads()->interstitialLists["game_start"], (KiwoAdServiceX::NetworkList{6, 5}));
    EXPECT_TRUE(ads()->readyNetworks.empty());
    EXPECT_EQ(takeCalls().size(), 2u);

    // A dictionary never makes an uninitialised service start its banner.
    ads()->initialised = false;
    ads()->configureDictionary(configuration());
    EXPECT_FALSE(ads()->initialised);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(KiwoAdServiceXTest, BubbleSortIsStableAscendingAndLogsEveryComparison) {
    // Priorities 3, 1, 3, 2 for a, b, c, d must give b, d, a, c: the two with 3 keep their order
    // because equal neighbours are not swapped.
    petal::Array* list =
        entries({networkAdObj("a", 0, 3, "Banner"), networkAdObj("b", 0, 1, "Banner"),
                 networkAdObj("c", 0, 3, "Banner"), networkAdObj("d", 0, 2, "Banner")});
    // The same array comes back, so the sort works in place and a caller that needs the old order
    // has to pass a copy.
    EXPECT_EQ(KiwoAdServiceX::bubble_sort(list), list);
    std::string order;
    for (petal::Ref* entry : *list) {
        order += static_cast<NetworkAdObj*>(entry)->getAdName();
    }
    EXPECT_EQ(order, "bdac");
    const Lines lines = takeLog();
    int comparisons = 0, swaps = 0;
    for (const std::string& line : lines) {
        // Finding the prefix at position 0 means the line starts with it; the true or false is
        // added as 1 or 0. The swap line is compared whole, so "Sorted Array Count End 4" does not
        // count as a swap.
        comparisons += line.rfind("Sorted Array y==", 0) == 0;
        swaps += line == "Sorted Array Count 4";
    }
    // The number of passes does not depend on the order reached: the list is in order after the
    // second pass and the other two still run.
    EXPECT_EQ(comparisons, 12);  // 4 passes of 3 pairs
    // The first pass swaps a with b and c with d, giving b, a, d, c; the second swaps a with d.
    EXPECT_EQ(swaps, 3);
    EXPECT_EQ(lines[0], "Sorted Array y==0 x==0");
    EXPECT_EQ(lines[1], "Sorted Array obj==3 obj1==1");
    // The last five lines are the closing count and the four entries in their sorted order.
    const Lines tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (Lines{"Sorted Array Count End 4", "priority List b", "priority List d",
                           "priority List a", "priority List c"}));
}

TEST_F(KiwoAdServiceXTest, NetworkNamesAndConfigurationNames) {
    // Display names and configuration names are separate spellings. PLAYHAVEN is read as 3
    // although 3 has no display name, and a null in the last column marks an id for which no
    // configuration name is checked.
    const std::tuple<int, const char*, const char*> table[] = {
        {-1, "House Ads", "HOUSE_AD"},   {1, "iAds", "iADS"},
        {2, "Leadbolt", "LEADBOLT"},     {3, "No Ad Network found", "PLAYHAVEN"},
        {4, "InMobi", "INMOBI"},         {5, "Heyzap", "HEYZAP"},
        {6, "Chartboost", "CHARTBOOST"}, {7, "AdColony", "ADCOLONY"},
        {8, "AdMob", "ADMOB"},           {9, "Vungle", "VUNGLE"},
        {10, "MobiGirl", "MOBIGIRL"},    {11, "Airpush", "AIRPUSH"},
        {12, "AppLovin", nullptr},       {13, "No Ad Network found", nullptr},
        {14, "StartApp", nullptr},       {15, "AppNext", nullptr},
        {16, "MobileCore", nullptr},     {0, "No Ad Network found", nullptr},
    };
    for (const auto& [id, name, configurationName] : table) {
        SCOPED_TRACE(id);
        EXPECT_STREQ(KiwoAdServiceX::getNetworkName(id), name);
        if (configurationName != nullptr) {
            EXPECT_EQ(KiwoAdServiceX::IntegerValueforString(configurationName), id);
        }
    }
    // An unknown name gives 0, which is no network's id. Case counts, so "admob" is unknown while
    // "ADMOB" is 8, and a display name such as "AppLovin" is not accepted.
    EXPECT_EQ(KiwoAdServiceX::IntegerValueforString("AppLovin"), 0);
    EXPECT_EQ(KiwoAdServiceX::IntegerValueforString("admob"), 0);
    // With duplicates the first index is returned; -1 means the network is not in the list.
    EXPECT_EQ(KiwoAdServiceX::indexOfNetworkInList(5, {6, 5, 5}), 1);
    EXPECT_EQ(KiwoAdServiceX::indexOfNetworkInList(8, {6, 5}), -1);
    EXPECT_FALSE(KiwoAdServiceX::isNetworkAvailable(8, {}));
}

// ---- host notifications and queries

TEST_F(KiwoAdServiceXTest, HostNotificationsAreLoggedAndShown) {
    ads()->NAS_RewardUser();
    ads()->NAS_showNativeMessageBox("Title", "Text");
    // A message box with an empty title or an empty text is dropped, so of the three calls just
    // the first leaves a line.
    ads()->NAS_showNativeMessageBox("", "Text");
    ads()->NAS_showNativeMessageBox("Title", "");
    // 0, 1 and 2 give connected, failed and suspended; 3 and -1 log nothing.
    for (int status : {0, 1, 2, 3, -1}) {
        ads()->NAS_signInStatus(status);
    }
    // A value other than 0 counts as installed, here 7, and the "called!" line follows either
    // answer.
    ads()->NAS_checkApplicationInstalled(7);
    ads()->NAS_checkApplicationInstalled(0);
    EXPECT_EQ(takeLog(),
              (Lines{"Reward Called!", "Character Unlocked: Success !!", "Title: Text",
                     "GPS>> status connected", "GPS>> status failed", "GPS>> status suspended",
                     "isAppInstalled TRUE!", "isAppInstalled called!", "isAppInstalled FALSE!",
                     "isAppInstalled called!"}));
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(KiwoAdServiceXTest, InstalledAppAndReachabilityQueriesAskTheHost) {
    // No host method is registered yet, and both queries then answer false.
    EXPECT_FALSE(ads()->NAS_isApplicationInstalled("com.kiwoapps.other"));
    EXPECT_FALSE(ads()->NAS_checkNetworkAvailability());
    int status = 2;
    HostBridge::registerMethod(HostBridge::kAdsHandler, "isApplicationInstalled",
                               "(Ljava/lang/String;)Z", [](const std::vector<HostArg>& args) {
                                   return HostValue::ofBool(args[0].text == "com.kiwoapps.other");
                               });
    // The answer refers to the local status, so the test can change it later without registering
    // again. TearDown removes the method, since the variable ends with the test.
    HostBridge::registerMethod(
        HostBridge::kAdsHandler, "NetworkIsPresent", "()I",
        [&](const std::vector<HostArg>&) { return HostValue::ofInt(status); });
    EXPECT_TRUE(ads()->NAS_isApplicationInstalled("com.kiwoapps.other"));
    EXPECT_FALSE(ads()->NAS_isApplicationInstalled("com.someone.else"));
    // 2 counts as available and 1 does not, so the host's number is not simply tested for being
    // other than zero.
    EXPECT_TRUE(ads()->NAS_checkNetworkAvailability());
    status = 1;
    EXPECT_FALSE(ads()->NAS_checkNetworkAvailability());
}

// Without a receiver of their own, the host's callbacks go to the service.
TEST_F(KiwoAdServiceXTest, TheHostCallbacksReachTheService) {
    // A receiver left behind by another test would take the callbacks in place of the service, so
    // its absence is checked before going on.
    ASSERT_EQ(HostCallbacks::getReceiver(), nullptr);
    HostCallbacks::interstitialReady(6, "game_start");
    HostCallbacks::interstitialFailedToLoad(6, "game_start");
    EXPECT_EQ(ads()->readyNetworks["game_start"], (KiwoAdServiceX::NetworkList{6}));
    EXPECT_EQ(ads()->placementPositions["game_start"], 1);
    HostCallbacks::bannerFailedToLoad(8);
    EXPECT_EQ(ads()->bannerIndex, 1);
    // The index is 1 from AdMob's failure. In the new list that is AdMob again, with Leadbolt
    // before it at 0, so Leadbolt's load takes the slot back.
    ads()->bannerList = {2, 8};
    HostCallbacks::bannerLoaded(2);
    EXPECT_EQ(ads()->bannerIndex, 0);
    takeLog();
    HostCallbacks::rewardUser();
    HostCallbacks::showNativeMessageBox("Title", "Text");
    HostCallbacks::checkApplicationInstalled(1);
    HostCallbacks::signInStatus(2);
    EXPECT_EQ(takeLog(),
              (Lines{"Reward Called!", "Character Unlocked: Success !!", "Title: Text",
                     "isAppInstalled TRUE!", "isAppInstalled called!", "GPS>> status suspended"}));
}

// ---- self-test

TEST_F(KiwoAdServiceXTest, TheSelfTestRunsItsEightScenariosToTheEnd) {
    // These three entries match the three interstitials expected in the host calls at the end of
    // this test.
    ads()->NAS_InterstitialReady(6, "game_start");
    ads()->NAS_InterstitialReady(5, "game_start");
    ads()->NAS_InterstitialReady(5, "game_end");
    takeLog();
    ads()->NAS_Tester();

    std::string rule;
    // The rule has 113 characters and both starts and ends with x, because the even positions 0 to
    // 112 take it.
    for (int i = 0; i < 113; ++i) {
        rule += i % 2 ? '-' : 'x';
    }
    const Lines lines = takeLog();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1], std::string(42, ' ') + "Kiwo Ad Services Test");
    EXPECT_EQ(lines[2], rule);
    Lines titles;
    int ends = 0;
    for (const std::string& line : lines) {
        if (line.rfind("- - Test # ", 0) == 0) {
            // Thirteen characters reach just past a one-digit scenario number, which leaves the
            // title text out of the comparison.
            titles.push_back(line.substr(0, 13));
        }
        // Compared whole, with the trailing blank, so that each scenario's closing line is counted
        // once.
        ends += line == "- - Test End - - ";
    }
    EXPECT_EQ(titles, (Lines{"- - Test # 1 ", "- - Test # 2 ", "- - Test # 3 ", "- - Test # 4 ",
                             "- - Test # 5 ", "- - Test # 6 ", "- - Test # 7 ", "- - Test # 8 "}));
    EXPECT_EQ(lines[3],
              "- - Test # 1 | Interstitial | Happy Scenario (one placement, no "
              "failures) - - ");
    EXPECT_EQ(ends, 8);
    EXPECT_EQ(lines.back(), "- - Test End - - ");

    // Scenario 1 shows Chartboost, 2 Heyzap, 3 Heyzap for the end; 8 shows the AdMob banner,
    // whose failure then runs the list past its end.
    EXPECT_EQ(
        takeCalls(),
        (Calls{kShowChartboost,
               event("Monetization v2", "Ad Show Call", "Interstitial Chartboost game_start"),
               kShowHeyzap,
               event("Monetization v2", "Ad Show Call", "Interstitial Heyzap game_start"),
               kShowHeyzap, event("CrossPromotion", "Ad Show Call", "Interstitial Heyzap game_end"),
               "adMobInitializeBanner(" + kBannerUnit + ")"}));
    EXPECT_EQ(ads()->bannerIndex, 1);
    // The self-test works on the live service, so its effects remain: the banner index has moved
    // to 1, while the position of game_start is back at, or still at, 0.
    EXPECT_EQ(ads()->placementPositions["game_start"], 0);
}

}  // namespace

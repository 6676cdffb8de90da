// The advertising adapters against a real JVM running the Java host classes: every row of the
// kit's host-method table is declared by the Java host with that signature, and every adapter
// operation reaches its row's Java method with the right arguments.

#define VELORA_JAVA_CLASS_PATH VELORA_JAVA_HOST_CLASSES
#include "JavaVmFixture.h"

#include <functional>
#include <set>

#include "AdColonyX.h"
#include "AdHostMethods.h"
#include "AdMobX.h"
#include "Airpush.h"
#include "AppNextX.h"
#include "ChartboostX.h"
#include "ChildDirectedX.h"
#include "FlurryX.h"
#include "HeyZapX.h"
#include "HostBridge.h"
#include "InMobiX.h"
#include "KiwoAdServiceX.h"
#include "LeadboltX.h"
#include "MobileCoreX.h"
#include "PlayHavenX.h"
#include "StartAppX.h"
#include "TapjoyX.h"
#include "VungleX.h"

namespace {

// A JNI class path, with slashes instead of dots. The Java class behind it keeps the calls the
// host received in static state, so entries stay there until they are taken.
constexpr const char* kRecord = "org/petal/lib/HostCallRecord";

// Runs the adapters in the JVM that JavaVmTest provides. Each test reads the Java side through
// takeCalls and, where it needs the C++ side, installs its own trace hook.
class AdAdaptersJvmTest : public JavaVmTest {
protected:
    // The base goes first because takeCalls needs the JVM. The result is thrown away: calls left
    // in the static record by an earlier test would otherwise be compared with this test's first
    // expectation.
    void SetUp() override {
        JavaVmTest::SetUp();
        takeCalls();
    }

    // Returns the recorded calls and empties the record, so two takes in a row give the calls
    // first and then nothing. The texts stay UTF-16, as Java holds them, which spares the
    // comparison a conversion that could hide a difference.
    static std::vector<std::u16string> takeCalls() {
        jclass record = findClass(kRecord);
        jmethodID take = env()->GetStaticMethodID(record, "take", "()[Ljava/lang/String;");
        // JNI hands back a plain jobject. The cast holds because the signature looked up above
        // promises a String array; changing that signature means changing this cast too.
        auto calls = static_cast<jobjectArray>(env()->CallStaticObjectMethod(record, take));
        // A pending Java exception would make most later JNI calls invalid, so a failure inside
        // take() is reported here and not at some unrelated call.
        EXPECT_FALSE(env()->ExceptionCheck());
        env()->DeleteLocalRef(record);
        return utf16Strings(calls);
    }
};

TEST_F(AdAdaptersJvmTest, TheJavaHostDeclaresEveryRowOfTheTable) {
    // Looks the rows up by reflection alone and calls nothing. A row passes when the class exists
    // and has a static method of exactly that name and signature; a wrong return type fails as
    // well, as it is part of the signature.
    for (const AdHostMethod& method : AdHostMethods::all()) {
        SCOPED_TRACE(method.operation);
        jclass cls = env()->FindClass(method.classPath);
        // ASSERT and not EXPECT, because GetStaticMethodID must not be given a null class.
        ASSERT_NE(cls, nullptr) << method.classPath;
        EXPECT_NE(env()->GetStaticMethodID(cls, method.name, method.signature), nullptr)
            << method.name << method.signature;
        // A failed lookup leaves NoSuchMethodError pending. Clearing it lets the loop go on, so
        // one run can report several wrong methods.
        env()->ExceptionClear();
        env()->DeleteLocalRef(cls);
    }
}

// Ties a table row to the adapter call that should use it and to the text the Java host should
// record for that call, written as Class.method(arguments).
struct AdapterCase {
    AdHostMethods::Id row;
    std::function<void()> call;
    std::u16string received;  // what the Java host recorded
};

TEST_F(AdAdaptersJvmTest, EveryAdapterOperationReachesItsJavaMethod) {
    std::vector<HostCall> traced;
    // The hook sees the call on the C++ side, while the Java record sees it on arrival. Checking
    // both tells a wrong table row from a wrong argument. It captures the local vector by
    // reference, so it must not outlive this test.
    HostBridge::setTraceHook([&](const HostCall& call, bool) { traced.push_back(call); });
    using M = AdHostMethods;
    // The two singletons are fetched once; the [=] lambdas below copy these pointers, not the
    // objects.
    LeadboltX* leadbolt = LeadboltX::sharedLeadboltX();
    ChartboostX* chartboost = ChartboostX::sharedChartboostX();
    // Expected texts hold just what reaches Java, which can be less than the adapter was given:
    // PH_Initalize takes three texts and only main_menu is recorded, and AM_initBanner's 1 does
    // not appear. The InMobi id 9000000004 does not fit in 32 bits; cut to an int it would arrive
    // as 410065412. A new table row needs a case here, or the count at the end fails.
    const AdapterCase cases[] = {
        {M::AdColonyInitialize, [] { AdColonyX::initialize("0123456789abcde", "end_loop"); },
         u"AdsHandler.adcolonyInitialize(0123456789abcde)"},
        {M::AdColonyPlayVideoAd, [] { AdColonyX::playVideoAd("end_loop"); },
         u"AdsHandler.adcolonyPlayVideo(end_loop)"},
        {M::AdMobInitInterstitial, [] { AdMobX::AM_initInterstial("unit"); },
         u"AdsHandler.adMobInitializeInterstaial(unit)"},
        {M::AdMobPresentInterstitial, [] { AdMobX::AM_presentInterstial(); },
         u"AdsHandler.adMobPresentInterstaial()"},
        {M::AdMobInitBanner, [] { AdMobX::AM_initBanner("0123456789abcde", 1); },
         u"AdsHandler.adMobInitializeBanner(0123456789abcde)"},
        {M::AdMobHideBanner, [] { AdMobX::AM_hideBanner(); }, u"AdsHandler.adMobHideBanner()"},
        {M::AirpushStartSmartAds, [] { Airpush::startAirpushSmartAds(); },
         u"AdsHandler.startAirPushSmartAds()"},
        {M::AirpushStartAllAds, [] { Airpush::startAirpushAllAds(); },
         u"AdsHandler.startAirPushAllAds()"},
        {M::AppNextInitInterstitial, [] { AppNextX::AN_initInterstial(); },
         u"AdsHandler.initAppNextInterstitial()"},
        {M::AppNextPresentInterstitial, [] { AppNextX::AN_presentInterstial(); },
         u"AdsHandler.showAppNextInterstitial()"},
        {M::FlurryInitializeAds, [] { FlurryX::initializeAds(); },
         u"AdsHandler.flurryAdsInitializeAds()"},
        {M::FlurryFetchAdsForSpace, [] { FlurryX::fetchAdsForSpace("VIDEO_AD_SPACE"); },
         u"AdsHandler.flurryAdsFetchAdsForSpace(VIDEO_AD_SPACE)"},
        {M::FlurryDisplayAdsForSpace, [] { FlurryX::displayAdsForSpace("VIDEO_AD_SPACE"); },
         u"AdsHandler.flurryAdsDisplayAdsForSpace(VIDEO_AD_SPACE)"},
        {M::FlurryRemoveAdsForSpace, [] { FlurryX::removeAdsForSapce("VIDEO_AD_SPACE"); },
         u"AdsHandler.flurryAdsForSpaceJNI(VIDEO_AD_SPACE)"},
        {M::HeyzapInitInterstitial, [] { HeyZapX::HZ_InitInterstitial("main_menu", 123456789); },
         u"AdsHandler.initHZInterstitial(main_menu, 123456789)"},
        {M::HeyzapShowInterstitial, [] { HeyZapX::HZ_ShowInterstitial("main_menu"); },
         u"AdsHandler.showHZInterstitial(main_menu)"},
        {M::HeyzapInitIncentiveAd, [] { HeyZapX::HZ_InitIncentiveAd(); },
         u"AdsHandler.initHZIncentivizedAd()"},
        {M::HeyzapShowIncentiveAd, [] { HeyZapX::HZ_ShowIncentiveAd(); },
         u"AdsHandler.showHZIncentivizedAd()"},
        {M::InMobiInitInterstitial, [] { InMobiX::IM_initInterstitial("app", 9000000004LL); },
         u"AdsHandler.IM_InitInterstitial(app, 9000000004)"},
        {M::InMobiShowInterstitial, [] { InMobiX::IM_showInterstitial(); },
         u"AdsHandler.IM_ShowInterstitial()"},
        {M::InMobiRefreshInterstitial, [] { InMobiX::IM_refreshInterstitial(); },
         u"AdsHandler.IM_RefreshInterstitial()"},
        {M::InMobiInitBanner, [] { InMobiX::IM_initBanenr("app", 200000001); },
         u"AdsHandler.IM_InitBanner(app, 200000001)"},
        {M::LeadboltStartAds, [=] { leadbolt->startAds("100000001"); },
         u"AdsHandler.startLeadBoltServices(100000001)"},
        {M::LeadboltHideBannerAds, [=] { leadbolt->hideBannerAds(); },
         u"AdsHandler.hideLeadBoltBannerAd()"},
        {M::LeadboltStartNotificationAds, [=] { leadbolt->startNotificationAds("100000006"); },
         u"AdsHandler.startLeadBoltPushServices(100000006)"},
        {M::LeadboltPauseNotificationAds, [=] { leadbolt->pauseNotificationAds("100000006"); },
         u"AdsHandler.pauseLeadBoltPushServices(100000006)"},
        {M::LeadboltResumeNotificationAds, [=] { leadbolt->resumeNotificationAds("100000006"); },
         u"AdsHandler.resumeLeadBoltPushServices(100000006)"},
        {M::LeadboltStartAppWallAds, [=] { leadbolt->startAppWallAds("100000007"); },
         u"AdsHandler.startLeadBoltAppWallServices(100000007)"},
        {M::MobileCoreShowStickeez, [] { MobileCoreX::MC_showStickeez(); },
         u"AdsHandler.showMobileCoreStickeez()"},
        {M::MobileCorePresentInterstitial, [] { MobileCoreX::MC_presentInterstial(); },
         u"AdsHandler.showMobileCoreInterstitial()"},
        {M::PlayHavenInitialize, [] { PlayHavenX::PH_Initalize("token", "secret", "main_menu"); },
         u"AdsHandler.initializePHInterstial(main_menu)"},
        {M::PlayHavenShowInterstitial, [] { PlayHavenX::PM_ShowInterstial("main_menu"); },
         u"AdsHandler.showPMInterstial(main_menu)"},
        {M::StartAppInitInterstitial, [] { StartAppX::SA_initInterstial(); },
         u"AdsHandler.initStartAppInterstitial()"},
        {M::StartAppPresentInterstitial, [] { StartAppX::SA_presentInterstial(); },
         u"AdsHandler.showStartAppInterstitial()"},
        {M::VungleInitialize, [] { VungleX::initialize("0123456789abcdef"); },
         u"AdsHandler.initializeVungle(0123456789abcdef)"},
        {M::VungleStop, [] { VungleX::stop(); }, u"AdsHandler.stopVungleAd()"},
        {M::VunglePlayVideoAd, [] { VungleX::playVideoAd(); }, u"AdsHandler.playVungleAd()"},
        {M::VunglePlayIncentivizedAd, [] { VungleX::playIncentivizedVungleAd(); },
         u"AdsHandler.playIncentivizedVungleAd()"},
        {M::TapjoyRequestConnect, [] { TapjoyX::requestTapjoyConnect("id", "key"); },
         u"VeloraActivity.requestTapjoy(id, key)"},
        {M::ChartboostSetAppId, [=] { chartboost->setAppId("0123456789abcdef01234567"); },
         u"ChartboostBridge.setAppId(0123456789abcdef01234567)"},
        {M::ChartboostSetAppSignature, [=] { chartboost->setAppSignature("sig"); },
         u"ChartboostBridge.setAppSignature(sig)"},
        {M::ChartboostStartSession, [=] { chartboost->startSession(); },
         u"ChartboostBridge.startSession()"},
        {M::ChartboostCacheInterstitial, [=] { chartboost->cacheInterstitial("cb_end_loop"); },
         u"ChartboostBridge.cacheInterstitial(cb_end_loop)"},
        {M::ChartboostShowInterstitial, [=] { chartboost->showInterstitial("cb_rev_loop"); },
         u"ChartboostBridge.showInterstitial(cb_rev_loop)"},
        {M::ChartboostCacheMoreApps, [=] { chartboost->cacheMoreApps(); },
         u"ChartboostBridge.cacheMoreApps()"},
        {M::ChartboostShowMoreApps, [=] { chartboost->showMoreApps(); },
         u"ChartboostBridge.showMoreApps()"},
        {M::IsApplicationInstalled,
         [] { KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_isApplicationInstalled("com.x"); },
         u"AdsHandler.isApplicationInstalled(com.x)"},
        {M::SetChildDirected, [] { ChildDirectedX::setChildDirected(true); },
         u"AdsHandler.setChildDirected(true)"},
    };
    // A set, so two cases for the same row count once and cannot make up for a row that has none.
    std::set<std::size_t> reached;
    for (const AdapterCase& c : cases) {
        const AdHostMethod& row = AdHostMethods::get(c.row);
        SCOPED_TRACE(row.operation);
        // Emptied before the call, so the size check below counts this case's calls alone.
        traced.clear();
        c.call();
        // Compares the whole list, so a second, unwanted Java call fails the case just as a
        // missing one does. Taking the calls also leaves the record empty for the next case.
        EXPECT_EQ(takeCalls(), std::vector<std::u16string>{c.received});
        // Must stop the test on failure, since the lines below read traced[0].
        ASSERT_EQ(traced.size(), 1u);
        // Class, name and signature come from the row and not from the case, so an adapter that
        // uses another row's method is caught even when the recorded text looks plausible.
        EXPECT_EQ(traced[0].classPath, row.classPath);
        EXPECT_EQ(traced[0].method, row.name);
        EXPECT_EQ(traced[0].signature, row.signature);
        reached.insert(c.row);
    }
    // Equal sizes mean full coverage because the set holds distinct row ids. If one row had no
    // case, the set would hold kCount - 1 entries.
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(AdHostMethods::kCount))
        << "a row of the table has no adapter case";
    // The hook refers to the local vector, so it is taken out before that vector goes.
    HostBridge::setTraceHook(nullptr);
}

// Secrets reach the host but are marked, so that no trace writes them.
TEST_F(AdAdaptersJvmTest, SecretsArePassedMarkedSecret) {
    std::vector<HostCall> traced;
    // Keeps copies of the calls, so describe() can be asked about them after the hook is gone.
    HostBridge::setTraceHook([&](const HostCall& call, bool) { traced.push_back(call); });
    ChartboostX::sharedChartboostX()->setAppSignature("not-yet-known-signature");
    TapjoyX::requestTapjoyConnect("id", "not-yet-known-key");
    HostBridge::setTraceHook(nullptr);
    // The Java side must receive both values in full and in call order: the marking affects how a
    // call is described, not what is passed.
    EXPECT_EQ(takeCalls(), (std::vector<std::u16string>{
                               u"ChartboostBridge.setAppSignature(not-yet-known-signature)",
                               u"VeloraActivity.requestTapjoy(id, not-yet-known-key)"}));
    ASSERT_EQ(traced.size(), 2u);
    // Both secret values begin with not-yet-known, so searching for that stem also catches a
    // description that shows just the first part of a value.
    EXPECT_EQ(traced[0].describe().find("not-yet-known"), std::string::npos);
    EXPECT_EQ(traced[1].describe().find("not-yet-known"), std::string::npos);
}

}  // namespace

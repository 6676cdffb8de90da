#include "AdHostMethods.h"

#include "VeloraSettings.h"

namespace {

constexpr const char* kAds = HostBridge::kAdsHandler;
constexpr const char* kChartboost = AdHostMethods::kChartboostBridge;
constexpr const char* kNoArgs = "()V";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTextAndLong = "(Ljava/lang/String;J)V";

constexpr std::array<AdHostMethod, AdHostMethods::kCount> kMethods = {{
    {AdHostMethods::AdColonyInitialize, "AdColonyX::initialize", kAds, "adcolonyInitialize", kText},
    {AdHostMethods::AdColonyPlayVideoAd, "AdColonyX::playVideoAd", kAds, "adcolonyPlayVideo",
     kText},
    {AdHostMethods::AdMobInitInterstitial, "AdMobX::AM_initInterstial", kAds,
     "adMobInitializeInterstaial", kText},
    {AdHostMethods::AdMobPresentInterstitial, "AdMobX::AM_presentInterstial", kAds,
     "adMobPresentInterstaial", kNoArgs},
    {AdHostMethods::AdMobInitBanner, "AdMobX::AM_initBanner", kAds, "adMobInitializeBanner", kText},
    {AdHostMethods::AdMobHideBanner, "AdMobX::AM_hideBanner", kAds, "adMobHideBanner", kNoArgs},
    {AdHostMethods::AirpushStartSmartAds, "Airpush::startAirpushSmartAds", kAds,
     "startAirPushSmartAds", kNoArgs},
    {AdHostMethods::AirpushStartAllAds, "Airpush::startAirpushAllAds", kAds, "startAirPushAllAds",
     kNoArgs},
    {AdHostMethods::AppNextInitInterstitial, "AppNextX::AN_initInterstial", kAds,
     "initAppNextInterstitial", kNoArgs},
    {AdHostMethods::AppNextPresentInterstitial, "AppNextX::AN_presentInterstial", kAds,
     "showAppNextInterstitial", kNoArgs},
    {AdHostMethods::FlurryInitializeAds, "FlurryX::initializeAds", kAds, "flurryAdsInitializeAds",
     kNoArgs},
    {AdHostMethods::FlurryFetchAdsForSpace, "FlurryX::fetchAdsForSpace", kAds,
     "flurryAdsFetchAdsForSpace", kText},
    {AdHostMethods::FlurryDisplayAdsForSpace, "FlurryX::displayAdsForSpace", kAds,
     "flurryAdsDisplayAdsForSpace", kText},
    {AdHostMethods::FlurryRemoveAdsForSpace, "FlurryX::removeAdsForSapce", kAds,
     "flurryAdsForSpaceJNI", kText},
    {AdHostMethods::HeyzapInitInterstitial, "HeyZapX::HZ_InitInterstitial", kAds,
     "initHZInterstitial", "(Ljava/lang/String;I)V"},
    {AdHostMethods::HeyzapShowInterstitial, "HeyZapX::HZ_ShowInterstitial", kAds,
     "showHZInterstitial", kText},
    {AdHostMethods::HeyzapInitIncentiveAd, "HeyZapX::HZ_InitIncentiveAd", kAds,
     "initHZIncentivizedAd", kNoArgs},
    {AdHostMethods::HeyzapShowIncentiveAd, "HeyZapX::HZ_ShowIncentiveAd", kAds,
     "showHZIncentivizedAd", kNoArgs},
    {AdHostMethods::InMobiInitInterstitial, "InMobiX::IM_initInterstitial", kAds,
     "IM_InitInterstitial", kTextAndLong},
    {AdHostMethods::InMobiShowInterstitial, "InMobiX::IM_showInterstitial", kAds,
     "IM_ShowInterstitial", kNoArgs},
    {AdHostMethods::InMobiRefreshInterstitial, "InMobiX::IM_refreshInterstitial", kAds,
     "IM_RefreshInterstitial", kNoArgs},
    {AdHostMethods::InMobiInitBanner, "InMobiX::IM_initBanenr", kAds, "IM_InitBanner",
     kTextAndLong},
    {AdHostMethods::LeadboltStartAds, "LeadboltX::startAds", kAds, "startLeadBoltServices", kText},
    {AdHostMethods::LeadboltHideBannerAds, "LeadboltX::hideBannerAds", kAds, "hideLeadBoltBannerAd",
     kNoArgs},
    {AdHostMethods::LeadboltStartNotificationAds, "LeadboltX::startNotificationAds", kAds,
     "startLeadBoltPushServices", kText},
    {AdHostMethods::LeadboltPauseNotificationAds, "LeadboltX::pauseNotificationAds", kAds,
     "pauseLeadBoltPushServices", kText},
    {AdHostMethods::LeadboltResumeNotificationAds, "LeadboltX::resumeNotificationAds", kAds,
     "resumeLeadBoltPushServices", kText},
    {AdHostMethods::LeadboltStartAppWallAds, "LeadboltX::startAppWallAds", kAds,
     "startLeadBoltAppWallServices", kText},
    {AdHostMethods::MobileCoreShowStickeez, "MobileCoreX::MC_showStickeez", kAds,
     "showMobileCoreStickeez", kNoArgs},
    {AdHostMethods::MobileCorePresentInterstitial, "MobileCoreX::MC_presentInterstial", kAds,
     "showMobileCoreInterstitial", kNoArgs},
    {AdHostMethods::PlayHavenInitialize, "PlayHavenX::PH_Initalize", kAds, "initializePHInterstial",
     kText},
    {AdHostMethods::PlayHavenShowInterstitial, "PlayHavenX::PM_ShowInterstial", kAds,
     "showPMInterstial", kText},
    {AdHostMethods::StartAppInitInterstitial, "StartAppX::SA_initInterstial", kAds,
     "initStartAppInterstitial", kNoArgs},
    {AdHostMethods::StartAppPresentInterstitial, "StartAppX::SA_presentInterstial", kAds,
     "showStartAppInterstitial", kNoArgs},
    {AdHostMethods::VungleInitialize, "VungleX::initialize", kAds, "initializeVungle", kText},
    {AdHostMethods::VungleStop, "VungleX::stop", kAds, "stopVungleAd", kNoArgs},
    {AdHostMethods::VunglePlayVideoAd, "VungleX::playVideoAd", kAds, "playVungleAd", kNoArgs},
    {AdHostMethods::VunglePlayIncentivizedAd, "VungleX::playIncentivizedVungleAd", kAds,
     "playIncentivizedVungleAd", kNoArgs},
    {AdHostMethods::TapjoyRequestConnect, "TapjoyX::requestTapjoyConnect",
     VeloraSettings::kTapjoyActivityClass, "requestTapjoy",
     "(Ljava/lang/String;Ljava/lang/String;)V"},
    {AdHostMethods::ChartboostSetAppId, "ChartboostX::setAppId", kChartboost, "setAppId", kText},
    {AdHostMethods::ChartboostSetAppSignature, "ChartboostX::setAppSignature", kChartboost,
     "setAppSignature", kText},
    {AdHostMethods::ChartboostStartSession, "ChartboostX::startSession", kChartboost,
     "startSession", kNoArgs},
    {AdHostMethods::ChartboostCacheInterstitial, "ChartboostX::cacheInterstitial", kChartboost,
     "cacheInterstitial", kText},
    {AdHostMethods::ChartboostShowInterstitial, "ChartboostX::showInterstitial", kChartboost,
     "showInterstitial", kText},
    {AdHostMethods::ChartboostCacheMoreApps, "ChartboostX::cacheMoreApps", kChartboost,
     "cacheMoreApps", kNoArgs},
    {AdHostMethods::ChartboostShowMoreApps, "ChartboostX::showMoreApps", kChartboost,
     "showMoreApps", kNoArgs},
    {AdHostMethods::IsApplicationInstalled, "KiwoAdServiceX::NAS_isApplicationInstalled", kAds,
     "isApplicationInstalled", "(Ljava/lang/String;)Z"},
    {AdHostMethods::SetChildDirected, "ChildDirectedX::setChildDirected", kAds, "setChildDirected",
     "(Z)V"},
}};

// A row out of place would send an adapter to another operation's method.
constexpr bool everyRowInItsPlace() {
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        if (kMethods[i].id != i || kMethods[i].name == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(everyRowInItsPlace(), "one row per id, in the order of the ids");

}  // namespace

const AdHostMethod& AdHostMethods::get(Id id) {
    return kMethods[id];
}

const std::array<AdHostMethod, AdHostMethods::kCount>& AdHostMethods::all() {
    return kMethods;
}

void AdHostMethods::callVoid(Id id, const std::vector<HostArg>& args) {
    const AdHostMethod& method = get(id);
    HostBridge::callVoid(method.classPath, method.name, method.signature, args);
}

bool AdHostMethods::callBool(Id id, const std::vector<HostArg>& args) {
    const AdHostMethod& method = get(id);
    return HostBridge::callBool(method.classPath, method.name, method.signature, args);
}

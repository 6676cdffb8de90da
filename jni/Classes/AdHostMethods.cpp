/*
 * Holds a constant table that ties each id to a host class, a method name and a JNI signature, and
 * makes the host calls from it. An id is used directly as the index of its row, so the order of
 * the rows is part of the contract, and a compile-time check guards it. A call looks up its row
 * and hands the three strings, with the caller's arguments, to HostBridge. To add a method, put an
 * enum entry before kCount and a row at the same place in the table.
 */
#include "AdHostMethods.h"

#include "VeloraSettings.h"

namespace {

// The host class for every row except the Chartboost client's, which use kChartboost, and the
// Tapjoy one, whose class comes from VeloraSettings. A row with the wrong class would look for its
// method where it isn't declared.
constexpr const char* kAds = HostBridge::kAdsHandler;
// Class paths are in JNI form, with slashes between the packages instead of dots.
constexpr const char* kChartboost = AdHostMethods::kChartboostBridge;
// JNI signatures list the parameter types in brackets and the return type after them. This one
// takes nothing and returns void, so its rows are called with the default empty argument list.
constexpr const char* kNoArgs = "()V";
// One Java String in, void out. An object type is written as L, the class path and a closing
// semicolon; dropping the semicolon makes the signature invalid.
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTextAndLong = "(Ljava/lang/String;J)V";

// A row gives the id, the C++ adapter method, the host class, the host method, its signature, what
// the arguments are and when the call happens. The calls below read only the class, the method and
// the signature; the other texts describe the row. Host names must match the Java side letter for
// letter, so a spelling such as adMobInitializeInterstaial can't be changed here alone. The last
// letter of a signature decides which call fits: IsApplicationInstalled ends in Z and needs
// callBool, while the other rows end in V and go through callVoid.
constexpr std::array<AdHostMethod, AdHostMethods::kCount> kMethods = {{
    {AdHostMethods::AdColonyInitialize, "AdColonyX::initialize", kAds, "adcolonyInitialize", kText,
     "the AdColony application id",
     "the ad mediation's NAS_AC_Init, which the game's flow never calls"},
    {AdHostMethods::AdColonyPlayVideoAd, "AdColonyX::playVideoAd", kAds, "adcolonyPlayVideo", kText,
     "the zone", "not called by the game"},
    {AdHostMethods::AdMobInitInterstitial, "AdMobX::AM_initInterstial", kAds,
     "adMobInitializeInterstaial", kText, "the AdMob interstitial unit id",
     "not called by the game"},
    {AdHostMethods::AdMobPresentInterstitial, "AdMobX::AM_presentInterstial", kAds,
     "adMobPresentInterstaial", kNoArgs, "",
     "the ad mediation, showing a ready AdMob interstitial"},
    {AdHostMethods::AdMobInitBanner, "AdMobX::AM_initBanner", kAds, "adMobInitializeBanner", kText,
     "the AdMob banner unit id",
     "the ad mediation, at launch (AdMob holds the built-in banner slot) and when the banner walk "
     "reaches AdMob"},
    {AdHostMethods::AdMobHideBanner, "AdMobX::AM_hideBanner", kAds, "adMobHideBanner", kNoArgs, "",
     "the ad mediation, hiding the AdMob banner"},
    {AdHostMethods::AirpushStartSmartAds, "Airpush::startAirpushSmartAds", kAds,
     "startAirPushSmartAds", kNoArgs, "",
     "the ad mediation's NAS_AP_ operations, which the game's flow never calls"},
    {AdHostMethods::AirpushStartAllAds, "Airpush::startAirpushAllAds", kAds, "startAirPushAllAds",
     kNoArgs, "", "the ad mediation's NAS_AP_ operations, which the game's flow never calls"},
    {AdHostMethods::AppNextInitInterstitial, "AppNextX::AN_initInterstial", kAds,
     "initAppNextInterstitial", kNoArgs, "",
     "the ad mediation's NAS_AN_InitInterstitial, which the game's flow never calls"},
    {AdHostMethods::AppNextPresentInterstitial, "AppNextX::AN_presentInterstial", kAds,
     "showAppNextInterstitial", kNoArgs, "",
     "the ad mediation's NAS_AN_ShowInterstitial, which the game's flow never calls"},
    {AdHostMethods::FlurryInitializeAds, "FlurryX::initializeAds", kAds, "flurryAdsInitializeAds",
     kNoArgs, "", "the ad mediation's NAS_FR_InitInterstitial, which the game's flow never calls"},
    {AdHostMethods::FlurryFetchAdsForSpace, "FlurryX::fetchAdsForSpace", kAds,
     "flurryAdsFetchAdsForSpace", kText, "the ad space \"VIDEO_AD_SPACE\"",
     "the ad mediation's NAS_FR_InitInterstitial, which the game's flow never calls"},
    {AdHostMethods::FlurryDisplayAdsForSpace, "FlurryX::displayAdsForSpace", kAds,
     "flurryAdsDisplayAdsForSpace", kText, "the ad space \"VIDEO_AD_SPACE\"",
     "the ad mediation's NAS_FR_ShowInterstitial, which the game's flow never calls"},
    {AdHostMethods::FlurryRemoveAdsForSpace, "FlurryX::removeAdsForSapce", kAds,
     "flurryAdsForSpaceJNI", kText, "the ad space", "not called by the game"},
    {AdHostMethods::HeyzapInitInterstitial, "HeyZapX::HZ_InitInterstitial", kAds,
     "initHZInterstitial", "(Ljava/lang/String;I)V", "the tag \"main_menu\", the Heyzap id number",
     "the launch, and the ad mediation preparing a placement that lists Heyzap (\"game_start\" and "
     "\"game_end\" at launch)"},
    {AdHostMethods::HeyzapShowInterstitial, "HeyZapX::HZ_ShowInterstitial", kAds,
     "showHZInterstitial", kText, "the tag \"main_menu\"",
     "the ad mediation, showing a ready Heyzap interstitial"},
    {AdHostMethods::HeyzapInitIncentiveAd, "HeyZapX::HZ_InitIncentiveAd", kAds,
     "initHZIncentivizedAd", kNoArgs, "",
     "the ad mediation preparing \"game_incentive\", which no scene asks for"},
    {AdHostMethods::HeyzapShowIncentiveAd, "HeyZapX::HZ_ShowIncentiveAd", kAds,
     "showHZIncentivizedAd", kNoArgs, "",
     "the ad mediation showing \"game_incentive\", which no scene asks for"},
    {AdHostMethods::InMobiInitInterstitial, "InMobiX::IM_initInterstitial", kAds,
     "IM_InitInterstitial", kTextAndLong,
     "the InMobi application id, the interstitial placement id (64-bit)",
     "the ad mediation's NAS_IM_InitInterstitial, which the game's flow never calls"},
    {AdHostMethods::InMobiShowInterstitial, "InMobiX::IM_showInterstitial", kAds,
     "IM_ShowInterstitial", kNoArgs, "", "not called by the game"},
    {AdHostMethods::InMobiRefreshInterstitial, "InMobiX::IM_refreshInterstitial", kAds,
     "IM_RefreshInterstitial", kNoArgs, "", "not called by the game"},
    {AdHostMethods::InMobiInitBanner, "InMobiX::IM_initBanenr", kAds, "IM_InitBanner", kTextAndLong,
     "the InMobi application id, the placement id of the banner size the window fits (64-bit)",
     "the ad mediation, when the banner walk reaches InMobi"},
    {AdHostMethods::LeadboltStartAds, "LeadboltX::startAds", kAds, "startLeadBoltServices", kText,
     "the section id",
     "the launch (the section of the frame height's band; none at 319 pixels or less), and the ad "
     "mediation when the banner walk reaches Leadbolt"},
    {AdHostMethods::LeadboltHideBannerAds, "LeadboltX::hideBannerAds", kAds, "hideLeadBoltBannerAd",
     kNoArgs, "", "the ad mediation, hiding the Leadbolt banner"},
    {AdHostMethods::LeadboltStartNotificationAds, "LeadboltX::startNotificationAds", kAds,
     "startLeadBoltPushServices", kText, "the notification section id",
     "the ad mediation's NAS_LB_ operations, which the game's flow never calls"},
    {AdHostMethods::LeadboltPauseNotificationAds, "LeadboltX::pauseNotificationAds", kAds,
     "pauseLeadBoltPushServices", kText, "the section id", "not called by the game"},
    {AdHostMethods::LeadboltResumeNotificationAds, "LeadboltX::resumeNotificationAds", kAds,
     "resumeLeadBoltPushServices", kText, "the section id", "not called by the game"},
    {AdHostMethods::LeadboltStartAppWallAds, "LeadboltX::startAppWallAds", kAds,
     "startLeadBoltAppWallServices", kText, "the app wall section id",
     "the ad mediation's NAS_LB_ operations, which the game's flow never calls"},
    {AdHostMethods::MobileCoreShowStickeez, "MobileCoreX::MC_showStickeez", kAds,
     "showMobileCoreStickeez", kNoArgs, "",
     "the ad mediation's NAS_MC_showStickeez, which the game's flow never calls"},
    {AdHostMethods::MobileCorePresentInterstitial, "MobileCoreX::MC_presentInterstial", kAds,
     "showMobileCoreInterstitial", kNoArgs, "",
     "the ad mediation's NAS_MC_ShowInterstitial, which the game's flow never calls"},
    {AdHostMethods::PlayHavenInitialize, "PlayHavenX::PH_Initalize", kAds, "initializePHInterstial",
     kText, "the placement \"main_menu\" (the token and the secret are not passed)", "the launch"},
    {AdHostMethods::PlayHavenShowInterstitial, "PlayHavenX::PM_ShowInterstial", kAds,
     "showPMInterstial", kText, "the placement", "not called by the game"},
    {AdHostMethods::StartAppInitInterstitial, "StartAppX::SA_initInterstial", kAds,
     "initStartAppInterstitial", kNoArgs, "",
     "the ad mediation's NAS_SA_InitInterstitial, which the game's flow never calls"},
    {AdHostMethods::StartAppPresentInterstitial, "StartAppX::SA_presentInterstial", kAds,
     "showStartAppInterstitial", kNoArgs, "",
     "the ad mediation's NAS_SA_ShowInterstitial, which the game's flow never calls"},
    {AdHostMethods::VungleInitialize, "VungleX::initialize", kAds, "initializeVungle", kText,
     "the Vungle application id",
     "the ad mediation's NAS_VG_Init, which the game's flow never calls"},
    {AdHostMethods::VungleStop, "VungleX::stop", kAds, "stopVungleAd", kNoArgs, "",
     "not called by the game"},
    {AdHostMethods::VunglePlayVideoAd, "VungleX::playVideoAd", kAds, "playVungleAd", kNoArgs, "",
     "the ad mediation's NAS_VG_PlayVideoAd, which the game's flow never calls"},
    {AdHostMethods::VunglePlayIncentivizedAd, "VungleX::playIncentivizedVungleAd", kAds,
     "playIncentivizedVungleAd", kNoArgs, "",
     "the ad mediation's NAS_VG_PlayIncentiveVideoAd, which the game's flow never calls"},
    {AdHostMethods::TapjoyRequestConnect, "TapjoyX::requestTapjoyConnect",
     VeloraSettings::kTapjoyActivityClass, "requestTapjoy",
     "(Ljava/lang/String;Ljava/lang/String;)V", "the Tapjoy application id, the secret key",
     "not called by the game"},
    {AdHostMethods::ChartboostSetAppId, "ChartboostX::setAppId", kChartboost, "setAppId", kText,
     "the Chartboost application id",
     "the launch, and the ad mediation before a Chartboost request"},
    {AdHostMethods::ChartboostSetAppSignature, "ChartboostX::setAppSignature", kChartboost,
     "setAppSignature", kText, "the Chartboost application signature",
     "the launch, and the ad mediation before a Chartboost request"},
    {AdHostMethods::ChartboostStartSession, "ChartboostX::startSession", kChartboost,
     "startSession", kNoArgs, "", "the launch, and the ad mediation before a Chartboost request"},
    {AdHostMethods::ChartboostCacheInterstitial, "ChartboostX::cacheInterstitial", kChartboost,
     "cacheInterstitial", kText,
     "the location (\"cb_end_loop\" at launch, \"cb_rev_loop\" from the mediation)",
     "the launch, and the ad mediation preparing a placement that lists Chartboost"},
    {AdHostMethods::ChartboostShowInterstitial, "ChartboostX::showInterstitial", kChartboost,
     "showInterstitial", kText, "the location \"cb_rev_loop\"",
     "the ad mediation, showing a ready Chartboost interstitial"},
    {AdHostMethods::ChartboostCacheMoreApps, "ChartboostX::cacheMoreApps", kChartboost,
     "cacheMoreApps", kNoArgs, "", "the launch's ad mediation start (NAS_CB_InitMoreApps)"},
    {AdHostMethods::ChartboostShowMoreApps, "ChartboostX::showMoreApps", kChartboost,
     "showMoreApps", kNoArgs, "",
     "the ad mediation's NAS_CB_ShowMoreApps, which the game's flow never calls"},
    {AdHostMethods::IsApplicationInstalled, "KiwoAdServiceX::NAS_isApplicationInstalled", kAds,
     "isApplicationInstalled", "(Ljava/lang/String;)Z", "the package name",
     "the icon banner and the play-game promotion, for each promoted game"},
    {AdHostMethods::SetChildDirected, "ChildDirectedX::setChildDirected", kAds, "setChildDirected",
     "(Z)V",
     "whether the audience is children (true unless the build sets VELORA_CHILD_DIRECTED OFF)",
     "the launch, before any ad network starts: the first ad host call"},
}};

// Stops the build when a row is out of place, since a call through the wrong row could go
// unnoticed. If the two AdColony rows were swapped, AdColonyInitialize, which is index 0, would
// fetch adcolonyPlayVideo; both take one String, so the signature would still fit and the
// application id would arrive as a zone. The array's size comes from kCount, so surplus rows fail
// to compile by themselves, but missing ones would only leave empty rows at the end.
static_assert(everyRowInItsPlace(kMethods),
              "one whole row per id (up to when it is called), in the order of the ids");

}  // namespace

// The id is the index, with no search and no range check, so it must be a real method id: kCount
// is the size of the table and has no row. The reference points into constant static data and
// stays valid for the whole run.
const AdHostMethod& AdHostMethods::get(Id id) {
    return kMethods[id];
}

// Gives out the table itself, not a copy, in id order: element 0 is the row of AdColonyInitialize.
// Code that walks it therefore sees the same names and signatures that the calls use.
const std::array<AdHostMethod, AdHostMethods::kCount>& AdHostMethods::all() {
    return kMethods;
}

// For rows whose signature ends in V. The arguments must follow the signature in number, type and
// order, and nothing here compares them: HeyzapInitInterstitial, with (Ljava/lang/String;I)V,
// needs a string and then an int. Leaving the list out suits the rows that use kNoArgs.
void AdHostMethods::callVoid(Id id, const std::vector<HostArg>& args) {
    const AdHostMethod& method = get(id);
    HostBridge::callVoid(method.classPath, method.name, method.signature, args);
}

// For rows whose signature ends in Z, which in this table is IsApplicationInstalled alone; it
// takes one string, the package name. SetChildDirected has a Z too, but inside the brackets: that
// is its parameter, and it returns void, so it belongs to callVoid. The host's answer is passed
// back unchanged.
bool AdHostMethods::callBool(Id id, const std::vector<HostArg>& args) {
    const AdHostMethod& method = get(id);
    return HostBridge::callBool(method.classPath, method.name, method.signature, args);
}

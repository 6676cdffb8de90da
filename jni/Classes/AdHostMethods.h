#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "HostBridge.h"
#include "HostMethodRow.h"

// One host method that the advertising kit calls.
using AdHostMethod = HostMethodRow;

// Every host method of the advertising adapters, the Chartboost client and the installed-app
// query, in one table. The adapters call through it, the desktop host serves its simulated
// networks from it, the Java contract tests check it against the Java host classes and the host
// contract document is written from it, so none of them can disagree on a name or a signature.
class AdHostMethods {
public:
    enum Id : std::size_t {
        AdColonyInitialize,
        AdColonyPlayVideoAd,
        AdMobInitInterstitial,
        AdMobPresentInterstitial,
        AdMobInitBanner,
        AdMobHideBanner,
        AirpushStartSmartAds,
        AirpushStartAllAds,
        AppNextInitInterstitial,
        AppNextPresentInterstitial,
        FlurryInitializeAds,
        FlurryFetchAdsForSpace,
        FlurryDisplayAdsForSpace,
        FlurryRemoveAdsForSpace,
        HeyzapInitInterstitial,
        HeyzapShowInterstitial,
        HeyzapInitIncentiveAd,
        HeyzapShowIncentiveAd,
        InMobiInitInterstitial,
        InMobiShowInterstitial,
        InMobiRefreshInterstitial,
        InMobiInitBanner,
        LeadboltStartAds,
        LeadboltHideBannerAds,
        LeadboltStartNotificationAds,
        LeadboltPauseNotificationAds,
        LeadboltResumeNotificationAds,
        LeadboltStartAppWallAds,
        MobileCoreShowStickeez,
        MobileCorePresentInterstitial,
        PlayHavenInitialize,
        PlayHavenShowInterstitial,
        StartAppInitInterstitial,
        StartAppPresentInterstitial,
        VungleInitialize,
        VungleStop,
        VunglePlayVideoAd,
        VunglePlayIncentivizedAd,
        TapjoyRequestConnect,
        ChartboostSetAppId,
        ChartboostSetAppSignature,
        ChartboostStartSession,
        ChartboostCacheInterstitial,
        ChartboostShowInterstitial,
        ChartboostCacheMoreApps,
        ChartboostShowMoreApps,
        IsApplicationInstalled,
        SetChildDirected,
        kCount
    };

    // The Chartboost client's own bridge class in the host.
    static constexpr const char* kChartboostBridge = "com/kiwoapps/AdNetworks/ChartboostBridge";

    static const AdHostMethod& get(Id id);
    static const std::array<AdHostMethod, kCount>& all();

    static void callVoid(Id id, const std::vector<HostArg>& args = {});
    static bool callBool(Id id, const std::vector<HostArg>& args = {});
};

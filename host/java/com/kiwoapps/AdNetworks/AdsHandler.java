package com.kiwoapps.AdNetworks;

import org.petal.lib.HostCallRecord;

/**
 * The host's advertising, analytics, rating, sharing, gallery, notification and reachability
 * services as the library calls them, and the callbacks through which the host answers. This
 * desktop edition records every call and answers with the values set on {@link HostCallRecord}.
 */
public final class AdsHandler {
    private AdsHandler() {}

    public static void adcolonyInitialize(String a0) {
        HostCallRecord.record("AdsHandler.adcolonyInitialize", a0);
    }

    public static void adcolonyPlayVideo(String a0) {
        HostCallRecord.record("AdsHandler.adcolonyPlayVideo", a0);
    }

    public static void adMobInitializeInterstaial(String a0) {
        HostCallRecord.record("AdsHandler.adMobInitializeInterstaial", a0);
    }

    public static void adMobPresentInterstaial() {
        HostCallRecord.record("AdsHandler.adMobPresentInterstaial");
    }

    public static void adMobInitializeBanner(String a0) {
        HostCallRecord.record("AdsHandler.adMobInitializeBanner", a0);
    }

    public static void adMobHideBanner() {
        HostCallRecord.record("AdsHandler.adMobHideBanner");
    }

    public static void startAirPushSmartAds() {
        HostCallRecord.record("AdsHandler.startAirPushSmartAds");
    }

    public static void startAirPushAllAds() {
        HostCallRecord.record("AdsHandler.startAirPushAllAds");
    }

    public static void initAppNextInterstitial() {
        HostCallRecord.record("AdsHandler.initAppNextInterstitial");
    }

    public static void showAppNextInterstitial() {
        HostCallRecord.record("AdsHandler.showAppNextInterstitial");
    }

    public static void flurryAdsInitializeAds() {
        HostCallRecord.record("AdsHandler.flurryAdsInitializeAds");
    }

    public static void flurryAdsFetchAdsForSpace(String a0) {
        HostCallRecord.record("AdsHandler.flurryAdsFetchAdsForSpace", a0);
    }

    public static void flurryAdsDisplayAdsForSpace(String a0) {
        HostCallRecord.record("AdsHandler.flurryAdsDisplayAdsForSpace", a0);
    }

    public static void flurryAdsForSpaceJNI(String a0) {
        HostCallRecord.record("AdsHandler.flurryAdsForSpaceJNI", a0);
    }

    public static void initHZInterstitial(String a0, int a1) {
        HostCallRecord.record("AdsHandler.initHZInterstitial", a0, a1);
    }

    public static void showHZInterstitial(String a0) {
        HostCallRecord.record("AdsHandler.showHZInterstitial", a0);
    }

    public static void initHZIncentivizedAd() {
        HostCallRecord.record("AdsHandler.initHZIncentivizedAd");
    }

    public static void showHZIncentivizedAd() {
        HostCallRecord.record("AdsHandler.showHZIncentivizedAd");
    }

    public static void IM_InitInterstitial(String a0, long a1) {
        HostCallRecord.record("AdsHandler.IM_InitInterstitial", a0, a1);
    }

    public static void IM_ShowInterstitial() {
        HostCallRecord.record("AdsHandler.IM_ShowInterstitial");
    }

    public static void IM_RefreshInterstitial() {
        HostCallRecord.record("AdsHandler.IM_RefreshInterstitial");
    }

    public static void IM_InitBanner(String a0, long a1) {
        HostCallRecord.record("AdsHandler.IM_InitBanner", a0, a1);
    }

    public static void startLeadBoltServices(String a0) {
        HostCallRecord.record("AdsHandler.startLeadBoltServices", a0);
    }

    public static void hideLeadBoltBannerAd() {
        HostCallRecord.record("AdsHandler.hideLeadBoltBannerAd");
    }

    public static void startLeadBoltPushServices(String a0) {
        HostCallRecord.record("AdsHandler.startLeadBoltPushServices", a0);
    }

    public static void pauseLeadBoltPushServices(String a0) {
        HostCallRecord.record("AdsHandler.pauseLeadBoltPushServices", a0);
    }

    public static void resumeLeadBoltPushServices(String a0) {
        HostCallRecord.record("AdsHandler.resumeLeadBoltPushServices", a0);
    }

    public static void startLeadBoltAppWallServices(String a0) {
        HostCallRecord.record("AdsHandler.startLeadBoltAppWallServices", a0);
    }

    public static void showMobileCoreStickeez() {
        HostCallRecord.record("AdsHandler.showMobileCoreStickeez");
    }

    public static void showMobileCoreInterstitial() {
        HostCallRecord.record("AdsHandler.showMobileCoreInterstitial");
    }

    public static void initializePHInterstial(String a0) {
        HostCallRecord.record("AdsHandler.initializePHInterstial", a0);
    }

    public static void showPMInterstial(String a0) {
        HostCallRecord.record("AdsHandler.showPMInterstial", a0);
    }

    public static void initStartAppInterstitial() {
        HostCallRecord.record("AdsHandler.initStartAppInterstitial");
    }

    public static void showStartAppInterstitial() {
        HostCallRecord.record("AdsHandler.showStartAppInterstitial");
    }

    public static void initializeVungle(String a0) {
        HostCallRecord.record("AdsHandler.initializeVungle", a0);
    }

    public static void stopVungleAd() {
        HostCallRecord.record("AdsHandler.stopVungleAd");
    }

    public static void playVungleAd() {
        HostCallRecord.record("AdsHandler.playVungleAd");
    }

    public static void playIncentivizedVungleAd() {
        HostCallRecord.record("AdsHandler.playIncentivizedVungleAd");
    }

    public static boolean isApplicationInstalled(String a0) {
        HostCallRecord.record("AdsHandler.isApplicationInstalled", a0);
        return HostCallRecord.answerBool();
    }

    /**
     * The audience of the ads: true for children. The library calls it once at launch, before it
     * starts any ad network; a real host passes it to every network it starts (child-directed
     * treatment, no personalised ads, no advertising identifier).
     */
    public static void setChildDirected(boolean childDirected) {
        HostCallRecord.record("AdsHandler.setChildDirected", childDirected);
    }

    public static void GAStartServices(String a0) {
        HostCallRecord.record("AdsHandler.GAStartServices", a0);
    }

    public static void GASendScreenMeasure(String a0) {
        HostCallRecord.record("AdsHandler.GASendScreenMeasure", a0);
    }

    public static void GASendEvent(String a0, String a1, String a2) {
        HostCallRecord.record("AdsHandler.GASendEvent", a0, a1, a2);
    }

    public static void flurryStartSession(String a0) {
        HostCallRecord.record("AdsHandler.flurryStartSession", a0);
    }

    public static void flurryLogEvent(String a0) {
        HostCallRecord.record("AdsHandler.flurryLogEvent", a0);
    }

    public static void rateApp(String a0) {
        HostCallRecord.record("AdsHandler.rateApp", a0);
    }

    public static void autoRateApp(String a0) {
        HostCallRecord.record("AdsHandler.autoRateApp", a0);
    }

    public static void saveScreenshotToGallery(String a0) {
        HostCallRecord.record("AdsHandler.saveScreenshotToGallery", a0);
    }

    public static void postFBStory(String a0) {
        HostCallRecord.record("AdsHandler.postFBStory", a0);
    }

    public static void viralShare(String a0, String a1, String a2) {
        HostCallRecord.record("AdsHandler.viralShare", a0, a1, a2);
    }

    public static void viralNewsletter() {
        HostCallRecord.record("AdsHandler.viralNewsletter");
    }

    public static void NN_setupLocalNotifications(String a0, String a1, int a2) {
        HostCallRecord.record("AdsHandler.NN_setupLocalNotifications", a0, a1, a2);
    }

    public static int NetworkIsPresent() {
        HostCallRecord.record("AdsHandler.NetworkIsPresent");
        return HostCallRecord.answerInt();
    }

    public static native void interstitialReady(int network, String placement);

    public static native void interstitialFailedToLoad(int network, String placement);

    public static native void bannerLoaded(int network);

    public static native void bannerFailedToLoad(int network);

    public static native void rewardUser();

    public static native void showNativeMessageBox(String title, String message);

    public static native void checkApplicationInstalled(int installed);

    public static native void signInStatus(int status);
}

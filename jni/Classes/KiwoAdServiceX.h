#pragma once

#include <map>
#include <string>
#include <vector>

#include "petal/Ref.h"

namespace petal {
class Array;
class Dictionary;
}  // namespace petal

// The ad mediation: which networks are asked for each placement's interstitial and which ready
// one is shown, and which banner network holds the banner slot.
//
// Networks are ids: -1 House Ads, 1 iAds, 2 Leadbolt, 4 InMobi, 5 Heyzap, 6 Chartboost,
// 7 AdColony, 8 AdMob, 9 Vungle, 10 MobiGirl, 11 Airpush, 12 AppLovin, 14 StartApp, 15 AppNext,
// 16 MobileCore. Placements are "game_start", "game_mid", "game_end" and "game_incentive".
// Every network of a placement is asked at once; a show takes the first network in priority
// order that has reported ready, whatever the order of the reports. The banner slot walks its
// list on failures, and a network of higher priority that loads late takes the slot back.
// Before initialisation every interstitial and banner operation does nothing. One shared
// instance, created on first use and never destroyed. Rendering thread only.
class KiwoAdServiceX : public petal::Ref {
public:
    using NetworkList = std::vector<int>;

    static KiwoAdServiceX* sharedKiwoAdServiceX();

    // The built-in priorities: Chartboost then Heyzap for "game_start" and "game_end", AdMob for
    // the banner; no ready reports, no failures.
    void NAS_Initialize();
    // Lists from a configuration dictionary ("at_launch", "at_mid", "at_end" → arrays of
    // NetworkAdObj). Ready reports are kept; the initialised state does not change.
    void NAS_Initialize(petal::Dictionary* dictionary);
    // The dictionary's lists, or the built-in ones without a dictionary; then the banner.
    void configureDictionary(petal::Dictionary* dictionary);

    void NAS_InitInterstitial(const std::string& placement);
    void NAS_InitAllInterstitial(const std::string& placement);
    void NAS_ShowInterstitial(const std::string& placement);
    void NAS_ShowReadyInterstitial(const std::string& placement);
    void NAS_InterstitialReady(int network, const std::string& placement);
    void NAS_InterstitialFailedToLoad(int network, const std::string& placement);

    void NAS_InitBanner();
    void NAS_ShowBanner();
    void NAS_HideBanner();
    void NAS_BannerLoaded(int network);
    void NAS_BannerFailedToLoad(int network);

    // Turns the game manager's house-ad banner flag on.
    void NAS_HA_ShowHouseAdBanner();
    void NAS_HA_ShowHouseAdInterstitial();
    void NAS_HA_HideHouseAdInterstitial();

    // Host notifications.
    void NAS_RewardUser();
    // Shows the message box only when both texts are present (not empty).
    void NAS_showNativeMessageBox(const std::string& title, const std::string& message);
    void NAS_signInStatus(int status);
    void NAS_checkApplicationInstalled(int installed);

    // Queries.
    bool NAS_isApplicationInstalled(const std::string& packageName);
    bool NAS_checkNetworkAvailability();

    // AdNetwork's display name of the id.
    static const char* getNetworkName(int network);
    // A configuration name ("CHARTBOOST") to its id; a name outside the table gives 0, no network.
    static int IntegerValueforString(const std::string& name);
    static bool isNetworkAvailable(int network, const NetworkList& list);
    // The first position of the network in the list, -1 when absent.
    static int indexOfNetworkInList(int network, const NetworkList& list);
    // Sorts entries of NetworkAdObj by ascending priority in place, keeping the order of equal
    // priorities, and returns the list.
    static petal::Array* bubble_sort(petal::Array* list);

    // A self-test of eight scenarios on the current lists, written to the log.
    void NAS_Tester();

    // The networks' own requests.
    void NAS_CB_Init();
    void NAS_CB_InitInterstitial(const std::string& placement);
    void NAS_CB_ShowInterstitial(const std::string& placement);
    void NAS_CB_InitMoreApps();
    void NAS_CB_ShowMoreApps();
    void NAS_AM_InitInterstitial();
    void NAS_AM_ShowInterstitial();
    void NAS_AM_InitBanner();
    void NAS_AM_HideBanner();
    void NAS_HZ_InitInterstitial();
    void NAS_HZ_ShowInterstitial();
    void NAS_HZ_InitIncentiveAd();
    void NAS_HZ_ShowIncentiveAd();
    void NAS_LB_InitBanner();
    void NAS_LB_HideBanner();
    void NAS_LB_StartNotificationAds();
    void NAS_LB_StartAppWallAds();
    void NAS_LB_InitInterstitial();
    void NAS_LB_ShowInterstitial();
    // By the frame height in pixels: 720 and more large, 468 to 719 medium, 320 to 467 small,
    // below 320 none.
    void NAS_IM_InitBanner();
    void NAS_IM_InitInterstitial();
    void NAS_IM_ShowInterstitial();
    void NAS_PH_InitInterstitial();
    void NAS_PH_ShowInterstitial();
    void NAS_FR_InitInterstitial();
    void NAS_FR_ShowInterstitial();
    void NAS_AC_Init();
    void NAS_AC_PlayVideoAd();
    void NAS_AL_showInterstitial();
    void NAS_AN_InitInterstitial();
    void NAS_AN_ShowInterstitial();
    void NAS_MC_showStickeez();
    void NAS_MC_ShowInterstitial();
    void NAS_SA_InitInterstitial();
    void NAS_SA_ShowInterstitial();
    void NAS_VG_Init();
    void NAS_VG_PlayVideoAd();
    void NAS_VG_PlayIncentiveVideoAd();
    void NAS_VG_Stop();
    void NAS_iAd_Init();
    void NAS_MG_StartBannerAds();
    void NAS_MG_StartInterstitial();
    void NAS_AP_StartAllAds();
    void NAS_AP_StartInterstitial();

    bool initialised = false;
    // Banner networks in the order they are tried.
    NetworkList bannerList;
    // The interstitial list last looked up (points into interstitialLists).
    const NetworkList* currentList = nullptr;
    // Placement → networks in priority order.
    std::map<std::string, NetworkList> interstitialLists;
    // Placement → how many of its networks have failed in turn.
    std::map<std::string, int> placementPositions;
    // Placement → networks that reported an interstitial ready, in arrival order.
    std::map<std::string, NetworkList> readyNetworks;
    // Position in bannerList of the banner network in use.
    int bannerIndex = 0;
    int currentNetwork = 0;

private:
    KiwoAdServiceX() = default;

    // The banner network in use: the entry at bannerIndex, or House Ads past the list.
    int bannerNetworkInUse() const;
    void showReadyNetwork(int network, const std::string& placement);
    void runTesterScenario(int number, const char* title);
};

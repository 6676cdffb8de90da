#pragma once

#include <string>

// Heyzap through the host: an interstitial by tag and an incentivised ad.
class HeyZapX {
public:
    static void HZ_InitInterstitial(const std::string& tag, int idNumber);
    static void HZ_ShowInterstitial(const std::string& tag);
    static void HZ_InitIncentiveAd();
    static void HZ_ShowIncentiveAd();
};

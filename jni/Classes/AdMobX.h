#pragma once

#include <string>

// AdMob through the host: interstitial and banner.
class AdMobX {
public:
    static void AM_initInterstial(const std::string& unitId);
    static void AM_presentInterstial();
    // The flag is accepted and not passed on.
    static void AM_initBanner(const std::string& unitId, int flag);
    static void AM_hideBanner();
};

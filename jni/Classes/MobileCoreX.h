#pragma once

// MobileCore through the host: the stickeez and an interstitial.
class MobileCoreX {
public:
    static void MC_showStickeez();
    static void MC_presentInterstial();
};

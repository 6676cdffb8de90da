#pragma once

// StartApp through the host: an interstitial.
class StartAppX {
public:
    static void SA_initInterstial();
    static void SA_presentInterstial();
};

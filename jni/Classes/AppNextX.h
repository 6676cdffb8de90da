#pragma once

// AppNext through the host: an interstitial.
class AppNextX {
public:
    static void AN_initInterstial();
    static void AN_presentInterstial();
};

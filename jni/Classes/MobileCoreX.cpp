/*
 * Passes both MobileCore requests to the host as argument-free calls returning nothing.
 */
#include "MobileCoreX.h"

#include "AdHostMethods.h"

void MobileCoreX::MC_showStickeez() {
    AdHostMethods::callVoid(AdHostMethods::MobileCoreShowStickeez);
}

void MobileCoreX::MC_presentInterstial() {
    AdHostMethods::callVoid(AdHostMethods::MobileCorePresentInterstitial);
}

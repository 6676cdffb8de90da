/*
 * Hands the interstitial's set-up and presentation to the host, returning no result.
 */
#include "AppNextX.h"

#include "AdHostMethods.h"

void AppNextX::AN_initInterstial() {
    AdHostMethods::callVoid(AdHostMethods::AppNextInitInterstitial);
}

void AppNextX::AN_presentInterstial() {
    AdHostMethods::callVoid(AdHostMethods::AppNextPresentInterstitial);
}

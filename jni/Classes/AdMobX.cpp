/*
 * Forwards each AdMob request to the host as a void call, so nothing comes back to tell whether an
 * ad was loaded or shown.
 */
#include "AdMobX.h"

#include "AdHostMethods.h"

void AdMobX::AM_initInterstial(const std::string& unitId) {
    AdHostMethods::callVoid(AdHostMethods::AdMobInitInterstitial, {unitId});
}

void AdMobX::AM_presentInterstial() {
    AdHostMethods::callVoid(AdHostMethods::AdMobPresentInterstitial);
}

void AdMobX::AM_initBanner(const std::string& unitId, int) {
    AdHostMethods::callVoid(AdHostMethods::AdMobInitBanner, {unitId});
}

void AdMobX::AM_hideBanner() {
    AdHostMethods::callVoid(AdHostMethods::AdMobHideBanner);
}

/*
 * Forwards each ad request to its host method as a void call, so neither a result nor a failure
 * reaches the caller.
 */
#include "HeyZapX.h"

#include "AdHostMethods.h"

void HeyZapX::HZ_InitInterstitial(const std::string& tag, int idNumber) {
    AdHostMethods::callVoid(AdHostMethods::HeyzapInitInterstitial, {tag, idNumber});
}

void HeyZapX::HZ_ShowInterstitial(const std::string& tag) {
    AdHostMethods::callVoid(AdHostMethods::HeyzapShowInterstitial, {tag});
}

void HeyZapX::HZ_InitIncentiveAd() {
    AdHostMethods::callVoid(AdHostMethods::HeyzapInitIncentiveAd);
}

void HeyZapX::HZ_ShowIncentiveAd() {
    AdHostMethods::callVoid(AdHostMethods::HeyzapShowIncentiveAd);
}

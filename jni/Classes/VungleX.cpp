/*
 * Each method makes one void call to the host's ad methods, so a caller gets no result, not even
 * whether a video played.
 */
#include "VungleX.h"

#include "AdHostMethods.h"

void VungleX::initialize(const std::string& applicationId) {
    AdHostMethods::callVoid(AdHostMethods::VungleInitialize, {applicationId});
}

void VungleX::stop() {
    AdHostMethods::callVoid(AdHostMethods::VungleStop);
}

void VungleX::playVideoAd() {
    AdHostMethods::callVoid(AdHostMethods::VunglePlayVideoAd);
}

void VungleX::playIncentivizedVungleAd() {
    AdHostMethods::callVoid(AdHostMethods::VunglePlayIncentivizedAd);
}

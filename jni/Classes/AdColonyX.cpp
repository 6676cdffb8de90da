/*
 * Passes each request to the host as a void call with a single string, through the shared method
 * table.
 */
#include "AdColonyX.h"

#include "AdHostMethods.h"

void AdColonyX::initialize(const std::string& applicationId, const std::string&) {
    AdHostMethods::callVoid(AdHostMethods::AdColonyInitialize, {applicationId});
}

void AdColonyX::playVideoAd(const std::string& zone) {
    AdHostMethods::callVoid(AdHostMethods::AdColonyPlayVideoAd, {zone});
}

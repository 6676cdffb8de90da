/*
 * Each call is passed to the host as an operation constant with its text arguments, session and
 * events through ServiceHostMethods and the ad spaces through AdHostMethods; no state is kept here
 * and no result comes back to the caller.
 */
#include "FlurryX.h"

#include "AdHostMethods.h"
#include "ServiceHostMethods.h"

void FlurryX::startSession(const std::string& key) {
    ServiceHostMethods::callVoid(ServiceHostMethods::FlurryStartSession, {key});
}

void FlurryX::logEvent(const std::string& eventName) {
    ServiceHostMethods::callVoid(ServiceHostMethods::FlurryLogEvent, {eventName});
}

void FlurryX::initializeAds() {
    AdHostMethods::callVoid(AdHostMethods::FlurryInitializeAds);
}

void FlurryX::fetchAdsForSpace(const std::string& space) {
    AdHostMethods::callVoid(AdHostMethods::FlurryFetchAdsForSpace, {space});
}

void FlurryX::displayAdsForSpace(const std::string& space) {
    AdHostMethods::callVoid(AdHostMethods::FlurryDisplayAdsForSpace, {space});
}

void FlurryX::removeAdsForSapce(const std::string& space) {
    AdHostMethods::callVoid(AdHostMethods::FlurryRemoveAdsForSpace, {space});
}

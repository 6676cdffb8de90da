#include "FlurryX.h"

#include "AdHostMethods.h"
#include "HostBridge.h"

void FlurryX::startSession(const std::string& key) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "flurryStartSession", "(Ljava/lang/String;)V",
                         {key});
}

void FlurryX::logEvent(const std::string& eventName) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "flurryLogEvent", "(Ljava/lang/String;)V",
                         {eventName});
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

#include "FlurryX.h"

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
    HostBridge::callVoid(HostBridge::kAdsHandler, "flurryAdsInitializeAds", "()V");
}

void FlurryX::fetchAdsForSpace(const std::string& space) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "flurryAdsFetchAdsForSpace",
                         "(Ljava/lang/String;)V", {space});
}

void FlurryX::displayAdsForSpace(const std::string& space) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "flurryAdsDisplayAdsForSpace",
                         "(Ljava/lang/String;)V", {space});
}

void FlurryX::removeAdsForSapce(const std::string& space) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "flurryAdsForSpaceJNI", "(Ljava/lang/String;)V",
                         {space});
}

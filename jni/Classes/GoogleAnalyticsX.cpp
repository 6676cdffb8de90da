#include "GoogleAnalyticsX.h"

#include "HostBridge.h"

void GoogleAnalyticsX::GA_initServices(const std::string& trackingId) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "GAStartServices", "(Ljava/lang/String;)V",
                         {trackingId});
}

void GoogleAnalyticsX::GA_sendScreenMeasurement(const std::string& screenName) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "GASendScreenMeasure", "(Ljava/lang/String;)V",
                         {screenName});
}

void GoogleAnalyticsX::GA_sendEvent(const std::string& category, const std::string& action,
                                    const std::string& label) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "GASendEvent",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         {category, action, label});
}

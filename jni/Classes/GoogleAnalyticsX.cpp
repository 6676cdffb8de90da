#include "GoogleAnalyticsX.h"

#include "HostBridge.h"
#include "PrivacyConsent.h"

void GoogleAnalyticsX::GA_initServices(const std::string& trackingId) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    HostBridge::callVoid(HostBridge::kAdsHandler, "GAStartServices", "(Ljava/lang/String;)V",
                         {trackingId});
}

// Nothing is measured before the parent has accepted the privacy notice.
void GoogleAnalyticsX::GA_sendScreenMeasurement(const std::string& screenName) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    HostBridge::callVoid(HostBridge::kAdsHandler, "GASendScreenMeasure", "(Ljava/lang/String;)V",
                         {screenName});
}

void GoogleAnalyticsX::GA_sendEvent(const std::string& category, const std::string& action,
                                    const std::string& label) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    HostBridge::callVoid(HostBridge::kAdsHandler, "GASendEvent",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                         {category, action, label});
}

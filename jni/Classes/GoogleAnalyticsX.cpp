#include "GoogleAnalyticsX.h"

#include "HostBridge.h"
#include "PrivacyConsent.h"

// Nothing is measured while the privacy notice waits for the parent: what is sent meanwhile is
// dropped, not kept for later.
void GoogleAnalyticsX::GA_initServices(const std::string& trackingId) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    HostBridge::callVoid(HostBridge::kAdsHandler, "GAStartServices", "(Ljava/lang/String;)V",
                         {trackingId});
}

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

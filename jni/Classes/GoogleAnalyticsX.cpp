#include "GoogleAnalyticsX.h"

#include "PrivacyConsent.h"
#include "ServiceHostMethods.h"

// Nothing is measured while the privacy notice waits for the parent: what is sent meanwhile is
// dropped, not kept for later.
void GoogleAnalyticsX::GA_initServices(const std::string& trackingId) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    ServiceHostMethods::callVoid(ServiceHostMethods::AnalyticsStartServices, {trackingId});
}

void GoogleAnalyticsX::GA_sendScreenMeasurement(const std::string& screenName) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    ServiceHostMethods::callVoid(ServiceHostMethods::AnalyticsSendScreenMeasurement, {screenName});
}

void GoogleAnalyticsX::GA_sendEvent(const std::string& category, const std::string& action,
                                    const std::string& label) {
    if (PrivacyConsent::isWaiting()) {
        return;
    }
    ServiceHostMethods::callVoid(ServiceHostMethods::AnalyticsSendEvent, {category, action, label});
}

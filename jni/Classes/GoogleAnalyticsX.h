#pragma once

#include <string>

// Analytics through the host: services start, screens and events.
class GoogleAnalyticsX {
public:
    static void GA_initServices(const std::string& trackingId);
    static void GA_sendScreenMeasurement(const std::string& screenName);
    static void GA_sendEvent(const std::string& category, const std::string& action,
                             const std::string& label);
};

/*
 * Hands the given text to the host's rating methods as their one argument; no answer comes back.
 */
#include "RateX.h"

#include "ServiceHostMethods.h"

void RateX::rateApp(const std::string& text) {
    ServiceHostMethods::callVoid(ServiceHostMethods::RateApp, {text});
}

void RateX::autoRateApp(const std::string& text) {
    ServiceHostMethods::callVoid(ServiceHostMethods::AutoRateApp, {text});
}

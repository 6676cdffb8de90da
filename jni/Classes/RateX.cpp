#include "RateX.h"

#include "HostBridge.h"

void RateX::rateApp(const std::string& text) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "rateApp", "(Ljava/lang/String;)V", {text});
}

void RateX::autoRateApp(const std::string& text) {
    HostBridge::callVoid(HostBridge::kAdsHandler, "autoRateApp", "(Ljava/lang/String;)V", {text});
}

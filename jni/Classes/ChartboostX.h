#pragma once

#include <string>

#include "petal/Ref.h"

// The Chartboost client: one shared object over the host's Chartboost bridge class. Each
// operation is one host call; without the bridge class in the host they do nothing. No delegate
// is set, so Chartboost's own callbacks do not reach the game.
class ChartboostX : public petal::Ref {
public:
    // Created on first use, never destroyed.
    static ChartboostX* sharedChartboostX();

    void setAppId(const std::string& appId);
    // The signature is passed marked secret, so traces never show it.
    void setAppSignature(const std::string& signature);
    void startSession();
    void cacheInterstitial(const std::string& location);
    void showInterstitial(const std::string& location);
    void cacheMoreApps();
    void showMoreApps();

private:
    ChartboostX() = default;
};

/*
 * Forwards each Chartboost operation to the host as one call through AdHostMethods. The object
 * keeps no state, and since the calls are void, a caller learns nothing about whether an ad was
 * loaded or shown.
 */
#include "ChartboostX.h"

#include "AdHostMethods.h"

ChartboostX* ChartboostX::sharedChartboostX() {
    // A function's static is initialised once, even if two threads arrive together, so all callers
    // share one object.
    static ChartboostX* instance = new ChartboostX();
    return instance;
}

void ChartboostX::setAppId(const std::string& appId) {
    AdHostMethods::callVoid(AdHostMethods::ChartboostSetAppId, {appId});
}

void ChartboostX::setAppSignature(const std::string& signature) {
    AdHostMethods::callVoid(AdHostMethods::ChartboostSetAppSignature,
                            {HostArg::secretText(signature)});
}

void ChartboostX::startSession() {
    AdHostMethods::callVoid(AdHostMethods::ChartboostStartSession);
}

void ChartboostX::cacheInterstitial(const std::string& location) {
    AdHostMethods::callVoid(AdHostMethods::ChartboostCacheInterstitial, {location});
}

void ChartboostX::showInterstitial(const std::string& location) {
    AdHostMethods::callVoid(AdHostMethods::ChartboostShowInterstitial, {location});
}

void ChartboostX::cacheMoreApps() {
    AdHostMethods::callVoid(AdHostMethods::ChartboostCacheMoreApps);
}

void ChartboostX::showMoreApps() {
    AdHostMethods::callVoid(AdHostMethods::ChartboostShowMoreApps);
}

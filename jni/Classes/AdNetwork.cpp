/*
 * Answers both lookups by scanning one constant table, so a network's id and its two names stay
 * together in one row. An id or name that matches no row ends in a fallback value, not an error.
 */
#include "AdNetwork.h"

namespace {

struct NetworkNames {
    int id;
    const char* displayName;
    const char* configurationName;  // null: none
};

// A null configuration name keeps a network out of the lookup by name while its display name still
// works.
const NetworkNames kNetworks[] = {
    {AdNetwork::kHouseAds, "House Ads", "HOUSE_AD"},
    {AdNetwork::kIAds, "iAds", "iADS"},
    {AdNetwork::kLeadbolt, "Leadbolt", "LEADBOLT"},
    {AdNetwork::kPlayHaven, "No Ad Network found", "PLAYHAVEN"},
    {AdNetwork::kInMobi, "InMobi", "INMOBI"},
    {AdNetwork::kHeyzap, "Heyzap", "HEYZAP"},
    {AdNetwork::kChartboost, "Chartboost", "CHARTBOOST"},
    {AdNetwork::kAdColony, "AdColony", "ADCOLONY"},
    {AdNetwork::kAdMob, "AdMob", "ADMOB"},
    {AdNetwork::kVungle, "Vungle", "VUNGLE"},
    {AdNetwork::kMobiGirl, "MobiGirl", "MOBIGIRL"},
    {AdNetwork::kAirpush, "Airpush", "AIRPUSH"},
    {AdNetwork::kAppLovin, "AppLovin", nullptr},
    {AdNetwork::kStartApp, "StartApp", nullptr},
    {AdNetwork::kAppNext, "AppNext", nullptr},
    {AdNetwork::kMobileCore, "MobileCore", nullptr},
};

const char* const kNoNetwork = "No Ad Network found";

}  // namespace

const char* AdNetwork::displayName(int network) {
    for (const NetworkNames& names : kNetworks) {
        if (names.id == network) {
            return names.displayName;
        }
    }
    return kNoNetwork;
}

int AdNetwork::idOfConfigurationName(const std::string& name) {
    for (const NetworkNames& names : kNetworks) {
        // The null test has to come first, because comparing a std::string with a null pointer is
        // undefined. "APPLOVIN" matches no row and gives kNone.
        if (names.configurationName != nullptr && name == names.configurationName) {
            return names.id;
        }
    }
    return kNone;
}

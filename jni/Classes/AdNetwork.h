#pragma once

#include <cstdint>
#include <string>

// The advertising networks by the integer ids that the host callbacks, the mediation's lists and
// the configuration document share, with the two names of each: the display name the log and
// analytics show and the configuration name a document gives. Ids are kept as plain integers
// wherever they arrive from outside, so an id outside the table (0, 13, ...) stays what it is.
struct AdNetwork {
    enum Id : int32_t {
        kHouseAds = -1,
        kNone = 0,
        kIAds = 1,
        kLeadbolt = 2,
        kPlayHaven = 3,
        kInMobi = 4,
        kHeyzap = 5,
        kChartboost = 6,
        kAdColony = 7,
        kAdMob = 8,
        kVungle = 9,
        kMobiGirl = 10,
        kAirpush = 11,
        kAppLovin = 12,
        kStartApp = 14,
        kAppNext = 15,
        kMobileCore = 16,
    };

    // "Chartboost" for 6; "No Ad Network found" for an id outside the table (and for 3).
    static const char* displayName(int network);
    // A configuration name ("CHARTBOOST", exact case) to its id; any other name gives kNone.
    static int idOfConfigurationName(const std::string& name);
};

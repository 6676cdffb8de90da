#pragma once

#include <string>

// Flurry through the host: analytics session and events, and its video ad spaces.
class FlurryX {
public:
    static void startSession(const std::string& key);
    static void logEvent(const std::string& eventName);
    static void initializeAds();
    static void fetchAdsForSpace(const std::string& space);
    static void displayAdsForSpace(const std::string& space);
    static void removeAdsForSapce(const std::string& space);
};

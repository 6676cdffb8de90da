#pragma once

#include <string>

// AdColony through the host: start with the application id, play a video of a zone.
class AdColonyX {
public:
    // The zone is accepted and not passed on.
    static void initialize(const std::string& applicationId, const std::string& zone);
    static void playVideoAd(const std::string& zone);
};

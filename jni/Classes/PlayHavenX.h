#pragma once

#include <string>

// PlayHaven through the host: an interstitial by placement.
class PlayHavenX {
public:
    // Token and secret are accepted and not passed on: only the placement reaches the host.
    static void PH_Initalize(const std::string& token, const std::string& secret,
                             const std::string& placement);
    static void PM_ShowInterstial(const std::string& placement);
};

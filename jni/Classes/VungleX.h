#pragma once

#include <string>

// Vungle through the host: video ads, plain and incentivised.
class VungleX {
public:
    static void initialize(const std::string& applicationId);
    static void stop();
    static void playVideoAd();
    static void playIncentivizedVungleAd();
};

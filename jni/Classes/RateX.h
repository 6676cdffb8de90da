#pragma once

#include <string>

// Asking the player for a store rating through the host.
class RateX {
public:
    static void rateApp(const std::string& text);
    static void autoRateApp(const std::string& text);
};

#pragma once

#include <string>

// Tapjoy through the host's main activity (its class path is a build-time setting).
class TapjoyX {
public:
    // The secret key is passed marked secret, so traces never show it.
    static void requestTapjoyConnect(const std::string& applicationId,
                                     const std::string& secretKey);
};

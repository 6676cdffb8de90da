#pragma once

#include <string>

// Posting to Facebook through the host.
class FacebookX {
public:
    static void FB_postWithLatestImage(const std::string& text);
};

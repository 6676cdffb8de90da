#pragma once

#include <string>

// Saving the current picture to the device's gallery through the host.
class ScreenshotX {
public:
    // The host takes the picture itself; the size is accepted for callers and not passed on.
    static void saveScreenshotToGallery(const std::string& name, int width, int height);
};

#pragma once

#include <string>

#include "petal/Geometry.h"

// Saving the current picture to the device's gallery through the host.
class ScreenshotX {
public:
    // The host takes the picture itself; the size is accepted for callers and not passed on.
    static void saveScreenshotToGallery(const std::string& name, int width, int height);
    // The same for the part `area` of the window alone (window units from its lower-left
    // corner): the engine's capture, through which the host takes the picture, reads back only
    // that part while the host is asked.
    static void saveScreenshotToGallery(const std::string& name, const petal::Rect& area);
};

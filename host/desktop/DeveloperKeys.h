#pragma once

#include <functional>
#include <string>

#include "ShotsFolder.h"
#include "petal/GLView.h"

// The keys a developer has in the desktop host's window: F3 shows or hides the statistics panel
// (frame time, draw calls, texture memory, live objects), F12 writes the frame as a PNG into the
// shots folder ("shot-YYYYMMDD-HHMMSS-N.png"). The game never sees either key.
class DeveloperKeys {
public:
    using Report = std::function<void(const std::string& message)>;
    DeveloperKeys(std::string shotsDir, Report report)
        : shots_(std::move(shotsDir)), report_(std::move(report)) {}

    // True when the event was one of these keys (and is consumed).
    bool handle(petal::GLView::Event event);
    // The shot F12 writes, its name taken from `now` and the count of shots taken so far.
    std::string takeShot();

private:
    ShotsFolder shots_;
    Report report_;
    int taken_ = 0;
};

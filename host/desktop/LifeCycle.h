#pragma once

#include <functional>
#include <string>

#include "petal/GLView.h"

// Tells the application when it goes to the background and comes back, once per change: a
// window minimised or hidden, or a script's "background", is the background; restored or shown,
// or "foreground", is the foreground.
class LifeCycle {
public:
    using Reporter = std::function<void(const std::string& entry)>;

    explicit LifeCycle(Reporter report) : report_(std::move(report)) {}

    void enterBackground();
    void enterForeground();
    // The window minimised or hidden (Hidden), restored or shown (Shown); others change nothing.
    void windowEvent(petal::GLView::Event event);
    bool isInBackground() const { return inBackground_; }

private:
    Reporter report_;
    bool inBackground_ = false;
};

#pragma once

#include <functional>
#include <string>

#include "petal/LayerColor.h"

// A simulated network's full-screen interstitial: an opaque card with the network's name, a
// detail line and "click to close". While it is in a scene it takes every touch, ahead of every
// other handler; a click (a touch that ends) closes it. It tells its owner once how it went:
// closed by a click, or gone with its scene.
class SimulatedAdCard : public petal::LayerColor {
public:
    static constexpr int kTouchPriority = -2000;
    static constexpr int kZOrder = 100000;

    using Closed = std::function<void(SimulatedAdCard* card, bool byClick)>;

    static SimulatedAdCard* create(const std::string& title, const std::string& detail,
                                   Closed closed);
    bool init(const std::string& title, const std::string& detail, Closed closed);

    bool touchBegan(petal::Touch* touch) override;
    void touchEnded(petal::Touch* touch) override;
    void onExit() override;

private:
    // The base classes' init stays out of reach: only the configured init above is called.
    using petal::LayerColor::init;
    void finish(bool byClick);

    Closed closed_;
    bool finished_ = false;
};

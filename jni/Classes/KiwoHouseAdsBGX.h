#pragma once

#include "petal/LayerColor.h"

// The dark layer under the house interstitial. From its set-up on it is a touch-swallowing
// targeted handler that claims every touch, placed after the interstitial's two menus and
// ahead of every other handler, so only the interstitial's buttons work. When it leaves its
// scene it stops taking touches and the interstitial is hidden with it.
class KiwoHouseAdsBGX : public petal::LayerColor {
public:
    static constexpr int kTouchPriority = -1000;

    static KiwoHouseAdsBGX* create();
    ~KiwoHouseAdsBGX() override;

    bool init() override;
    void onExit() override;

    bool touchBegan(petal::Touch* touch) override;
    void touchMoved(petal::Touch* touch) override;
    void touchEnded(petal::Touch* touch) override;
    void touchCancelled(petal::Touch* touch) override;
};

/*
 * Registers for touches in init, not on entering a scene, and gives them up in onExit, with the
 * destructor covering a layer that never entered one. The shared KiwoHouseAdsX is told of the exit
 * so that it can drop the rest of the interstitial.
 */
#include "KiwoHouseAdsBGX.h"

#include "KiwoHouseAdsX.h"
#include "petal/Director.h"
#include "petal/TouchDispatcher.h"

namespace {

petal::TouchDispatcher* touchDispatcher() {
    return petal::Director::sharedDirector()->getTouchDispatcher();
}

}  // namespace

KiwoHouseAdsBGX* KiwoHouseAdsBGX::create() {
    return petal::createAutoreleased<KiwoHouseAdsBGX>();
}

KiwoHouseAdsBGX::~KiwoHouseAdsBGX() {
    touchDispatcher()->removeDelegate(static_cast<petal::TargetedTouchDelegate*>(this));
}

bool KiwoHouseAdsBGX::init() {
    if (!petal::LayerColor::init()) {
        return false;
    }
    touchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    return true;
}

void KiwoHouseAdsBGX::onExit() {
    touchDispatcher()->removeDelegate(static_cast<petal::TargetedTouchDelegate*>(this));
    petal::LayerColor::onExit();
    // The report comes last, because the hide it can start removes this layer from its parent.
    KiwoHouseAdsX::sharedKiwoHouseAdsX()->interstitialBackgroundLeft(this);
}

bool KiwoHouseAdsBGX::touchBegan(petal::Touch*) {
    return true;
}

void KiwoHouseAdsBGX::touchMoved(petal::Touch*) {}

void KiwoHouseAdsBGX::touchEnded(petal::Touch*) {}

void KiwoHouseAdsBGX::touchCancelled(petal::Touch*) {}

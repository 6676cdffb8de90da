#pragma once

#include "petal/KeypadDispatcher.h"
#include "petal/Node.h"
#include "petal/TouchDelegates.h"

namespace petal {

enum class TouchMode { AllAtOnce, OneByOne };

// A window-sized node (anchor ignored for positioning) that can take touches and keys.
//
// Touches: with touch enabled, the layer registers with the director's touch dispatcher while it
// is running (registerWithTouchDispatcher on enter, removal on exit): all-at-once mode calls the
// touches* handlers, one-by-one mode the touch* handlers (claim by returning true from
// touchBegan). Priority (default 0) and swallowing (default off, one-by-one only) apply from the
// next registration; changing them while registered re-registers at once.
// Keys: with the keypad enabled, keyBackClicked / keyMenuClicked are called while it is running.
// A layer that swallows keys (default off) takes them alone while it runs: of the running layers
// that swallow, the latest registered hears each key, and no other layer does.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Registers this layer according to its mode, priority and swallowing; override to register
    // differently.
    virtual void registerWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setSwallowsKeys(bool swallows);
    bool isSwallowsKeys() const { return swallowsKeys_; }

    void onEnter() override;
    void onExit() override;

private:
    void registerTouches();
    void unregisterTouches();
    // Applies a new mode, priority or swallowing to a live registration.
    void reregisterTouches();
    void registerKeys();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool swallowsTouches_ = false;
    bool swallowsKeys_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
};

}  // namespace petal

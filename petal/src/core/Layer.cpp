/*
 * A window-sized node that can listen for touches and keys. The setters store the wanted settings,
 * and the layer is registered with the Director's dispatchers only while it is running: onEnter
 * registers it, onExit takes it out. A setting changed in between takes effect by unregistering
 * and registering again.
 */
#include "petal/Layer.h"

#include "petal/Director.h"
#include "petal/TouchDispatcher.h"

namespace petal {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    // Position then refers to the layer's (0, 0) corner, while scaling and rotation still work
    // around the centre given by the anchor.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::sharedDirector()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::sharedDirector()->getTouchDispatcher();
    // The swallow flag is passed on only for targeted delivery.
    if (touchMode_ == TouchMode::AllAtOnce)
        dispatcher->addStandardDelegate(this, touchPriority_);
    else
        dispatcher->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::registerTouches() {
    registerWithTouchDispatcher();
}

void Layer::unregisterTouches() {
    TouchDispatcher* dispatcher = Director::sharedDirector()->getTouchDispatcher();
    // Both roles are removed without looking at touchMode_, because setTouchMode has already
    // stored the new mode when the old registration is taken out. The casts choose the matching
    // removeDelegate overload.
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::reregisterTouches() {
    if (touchEnabled_ && isRunning()) {
        unregisterTouches();
        registerTouches();
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    // Before the layer runs, only the flag is kept; onEnter reads it later.
    if (!isRunning())
        return;
    if (enabled)
        registerTouches();
    else
        unregisterTouches();
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode)
        return;
    touchMode_ = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority)
        return;
    touchPriority_ = priority;
    reregisterTouches();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows)
        return;
    swallowsTouches_ = swallows;
    reregisterTouches();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled)
        return;
    keypadEnabled_ = enabled;
    if (!isRunning())
        return;
    if (enabled)
        registerKeys();
    else
        Director::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
}

void Layer::setSwallowsKeys(bool swallows) {
    if (swallowsKeys_ == swallows)
        return;
    swallowsKeys_ = swallows;
    if (keypadEnabled_ && isRunning()) {
        // The dispatcher ignores a delegate it already holds, so the new flag needs a removal
        // first. This also moves the layer to the end of the key order.
        Director::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
        registerKeys();
    }
}

void Layer::registerKeys() {
    Director::sharedDirector()->getKeypadDispatcher()->addDelegate(this, swallowsKeys_);
}

void Layer::onEnter() {
    // Registration comes before Node::onEnter, which enters the children. Child layers are
    // therefore added to the key dispatcher later, and a swallowing child takes precedence over a
    // swallowing parent.
    if (touchEnabled_)
        registerTouches();
    if (keypadEnabled_)
        registerKeys();
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_)
        unregisterTouches();
    if (keypadEnabled_)
        Director::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace petal

/*
 * Base for things a menu can activate: a node anchored at its middle that holds a callback, tests
 * whether a point hits it and hands opacity and colour on to its children.
 */
#include "petal/MenuItem.h"

#include "petal/RefPtr.h"

namespace petal {

MenuItem* MenuItem::create() {
    return createAutoreleased<MenuItem>();
}

MenuItem* MenuItem::create(MenuCallback callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::init() {
    return initWithCallback(MenuCallback());
}

bool MenuItem::initWithCallback(MenuCallback callback) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    // A disabled item or one made without a callback ignores activation.
    if (!enabled_ || !callback_) {
        return;
    }
    RefPtr<MenuItem> keepAlive(this);  // the callback may remove the menu
    // Runs a copy, so the callable stays intact even if callback_ is replaced during the call.
    MenuCallback callback = callback_;
    callback(this);
}

// The point is converted to the item's own space, so the plain content size serves for moved or
// scaled items too.
bool MenuItem::containsWorldPoint(const Point& worldPoint) const {
    const Point local = convertToNodeSpace(worldPoint);
    return Rect(Point(), getContentSize()).containsPoint(local);
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    for (Node* child : getChildren()) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(child)) {
            rgba->setOpacity(opacity);
        }
    }
}

void MenuItem::setColor(const Color3B& color) {
    color_ = color;
    for (Node* child : getChildren()) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(child)) {
            rgba->setColor(color);
        }
    }
}

}  // namespace petal

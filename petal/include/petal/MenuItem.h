#pragma once

#include <functional>
#include <type_traits>

#include "petal/Node.h"
#include "petal/RGBAProtocol.h"

namespace petal {

// The callback of a menu item; it receives the item.
using MenuCallback = std::function<void(Ref* sender)>;

// Binds a member function `void(Ref*)` of a target; the target is not retained (it normally
// owns the menu). A null target gives an empty callback.
template <class T, class M>
MenuCallback menuCallback(T* target, void (M::*selector)(Ref*)) {
    static_assert(std::is_convertible<T*, M*>::value, "the selector must belong to the target");
    if (target == nullptr || selector == nullptr) {
        return MenuCallback();
    }
    M* receiver = target;
    return [receiver, selector](Ref* sender) { (receiver->*selector)(sender); };
}

// Something a Menu can select and activate; anchor (0.5, 0.5).
//
// A Menu selects the item while a touch is down on it and activates it when the touch is
// released inside it. Activation calls the callback with the item, only while enabled.
// Opacity and colour pass down to the children that have them.
class MenuItem : public Node, public RGBAProtocol {
public:
    static MenuItem* create();
    static MenuItem* create(MenuCallback callback);
    template <class T, class M>
    static MenuItem* create(T* target, void (M::*selector)(Ref*)) {
        return create(menuCallback(target, selector));
    }

    bool init() override;
    bool initWithCallback(MenuCallback callback);

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    template <class T, class M>
    void setTarget(T* target, void (M::*selector)(Ref*)) {
        setCallback(menuCallback(target, selector));
    }

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item's box in its parent's frame (the menu's).
    Rect rect() const { return boundingBox(); }
    // True when `worldPoint` lies on the item's (0, 0, w, h) rectangle.
    bool containsWorldPoint(const Point& worldPoint) const;

    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override { return opacity_; }
    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override { return color_; }

private:
    MenuCallback callback_;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace petal

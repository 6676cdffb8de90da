/*
 * Wraps one node as a menu item, showing selection by scaling the whole item and the enabled state
 * by recolouring the label. The item's colour is kept by MenuItem; applyLabelColor copies either
 * it or disabledColor_ onto the label after a change of label, colour or enabled state.
 */
#include "petal/MenuItemLabel.h"

namespace petal {

namespace {
constexpr float kSelectedZoom = 1.2f;
}

MenuItemLabel* MenuItemLabel::create(Node* label, MenuCallback callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, MenuCallback callback) {
    if (!initWithCallback(std::move(callback))) {
        return false;
    }
    // Must come before setLabel, which ends by painting the item's colour onto the label and would
    // otherwise overwrite the label's own colour.
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(label)) {
        MenuItem::setColor(rgba->getColor());
    }
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) {
        return;
    }
    if (label_ != nullptr) {
        removeChild(label_, true);
    }
    label_ = label;
    if (label != nullptr) {
        addChild(label);
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(Point(0, 0));
        setContentSize(label->getContentSize());
    } else {
        setContentSize(Size());
    }
    applyLabelColor();
}

void MenuItemLabel::applyLabelColor() {
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(label_)) {
        rgba->setColor(isEnabled() ? getColor() : disabledColor_);
    }
}

void MenuItemLabel::selected() {
    // Only the first call captures the scale. Without the check a repeated call would store the
    // zoomed value: 1.0 becomes 1.2, then 1.44, and unselected() would restore 1.2.
    if (!isSelected()) {
        unselectedScale_ = getScale();
        setScale(unselectedScale_ * kSelectedZoom);
    }
    MenuItem::selected();
}

void MenuItemLabel::unselected() {
    if (isSelected()) {
        setScale(unselectedScale_);
    }
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    applyLabelColor();
}

void MenuItemLabel::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    applyLabelColor();
}

}  // namespace petal

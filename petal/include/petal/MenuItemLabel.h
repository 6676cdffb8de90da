#pragma once

#include "petal/Color.h"
#include "petal/MenuItem.h"

namespace petal {

// A menu item showing a label (any node, usually a LabelTTF) at its lower-left corner, sized
// like it. While selected it is drawn 1.2 times larger about its centre; while disabled the
// label takes the disabled colour (grey by default) and gets its own colour back when enabled.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, MenuCallback callback = MenuCallback());
    template <class T, class M>
    static MenuItemLabel* create(Node* label, T* target, void (M::*selector)(Ref*)) {
        return create(label, menuCallback(target, selector));
    }

    bool initWithLabel(Node* label, MenuCallback callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Color3B& color) override;

private:
    void applyLabelColor();

    Node* label_ = nullptr;
    Color3B disabledColor_{126, 126, 126};
    float unselectedScale_ = 1;
};

}  // namespace petal

#pragma once

#include "petal/MenuItem.h"

namespace petal {

// A menu item showing one node when normal, another while selected and an optional third while
// disabled (the normal one when there is none). The images become children placed at the item's
// lower-left corner; the item takes the normal image's size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  MenuCallback callback = MenuCallback());
    template <class T, class M>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target,
                                  void (M::*selector)(Ref*)) {
        return create(normal, selected, nullptr, menuCallback(target, selector));
    }
    template <class T, class M>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (M::*selector)(Ref*)) {
        return create(normal, selected, disabled, menuCallback(target, selector));
    }

    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace petal

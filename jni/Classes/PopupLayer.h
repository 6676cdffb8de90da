#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "petal/Array.h"
#include "petal/Layer.h"
#include "petal/Menu.h"
#include "petal/ObserverPtr.h"
#include "petal/RefPtr.h"
#include "petal/ScrollView.h"
#include "petal/Sprite.h"

// Receives the chosen wardrobe item.
using SEL_ItemHandler = void (petal::Ref::*)(petal::Ref* item);

// The panel from which the player picks a wardrobe item. It shows a list of items as thumbnails in
// a vertically scrolling grid of three columns (filled, and scrolled to the top, when the panel
// enters the scene), hangs from the window's top (below the icon banner when that runs along the
// top), drops in from above the window with an elastic bounce over 3 s, and on a tap
// of a thumbnail calls the selector on the target with that item and slides up out of the window
// in 0.5 s, then leaves its parent. Its close button slides it away without a choice. It disables
// nothing in its owner, but it takes every touch that begins inside its frame: only its cells,
// its close button and its scrolling answer there, never what lies beneath. Rendering thread only.
class PopupLayer : public petal::Layer {
public:
    // The panel's frame answers before the menus of its opener (and anything else the opener
    // puts between this and them); its own menus and scroll view answer before the frame.
    static constexpr int kTouchPriority = petal::Menu::kDefaultTouchPriority - 2;

    // A panel without list or callback.
    static PopupLayer* create();
    // The same as create().
    static PopupLayer* node();
    // A panel showing `items` (wardrobe items, one reference kept) that calls `selector` on
    // `target` (not retained) with the chosen one; either may be null, and then nothing is called.
    static PopupLayer* create(petal::Ref* target, SEL_ItemHandler selector, petal::Array* items);
    template <class T, class M>
    static PopupLayer* create(T* target, void (M::*selector)(petal::Ref*), petal::Array* items) {
        static_assert(std::is_base_of<M, T>::value && std::is_base_of<petal::Ref, M>::value,
                      "the selector must belong to the target, a Ref");
        return create(static_cast<petal::Ref*>(target), static_cast<SEL_ItemHandler>(selector),
                      items);
    }

    // Builds the panel and its close button, then the empty scroll view.
    bool init() override;
    void setBackground();
    void setScrollView();
    // Makes the scroll content as tall as the rows need (at least the view), fills it with one
    // cell per item and scrolls to the top.
    void populateScrollView();
    // Fills the grid, then drops the panel in.
    void onEnter() override;

    // A grid cell was tapped.
    void menuItemCallback(petal::Ref* sender);
    // The close button: the close callback, then the slide away.
    void closeButtonClicked(petal::Ref* sender);
    // Called when the player closes the panel with its own button (not after a choice).
    void setCloseCallback(std::function<void()> callback) { closeCallback = std::move(callback); }
    // Slides the panel up out of the window, then removes it; the sender is ignored. A panel
    // that is already leaving, or is in no parent, stays as it is.
    void removeFromParentWithAnimation(petal::Ref* sender);
    bool isLeaving() const { return leaving; }
    // Asks the parent to remove the panel (with clean-up).
    void removeFromParent() override;
    // Claims a touch that begins inside the panel's frame.
    bool touchBegan(petal::Touch* touch) override;

    petal::ObserverPtr<petal::ScrollView> scrollView;
    petal::ObserverPtr<petal::Sprite> gridBackground;
    petal::RefPtr<petal::Array> gridCells;
    petal::Ref* target = nullptr;
    SEL_ItemHandler selector = nullptr;
    petal::RefPtr<petal::Array> items;

private:
    // Where the panel's centre stands, `reachAboveCentre` being how far the panel and its close
    // button reach above it.
    float panelCentreY(float reachAboveCentre) const;
    void fitContentToRows(std::size_t count, const petal::Size& cell, int rowPitch);

    std::function<void()> closeCallback;
    bool leaving = false;
};

#pragma once

#include <vector>

#include "petal/MenuItem.h"
#include "petal/Node.h"
#include "petal/RGBAProtocol.h"
#include "petal/RefPtr.h"
#include "petal/TouchDelegates.h"

namespace petal {

class Array;
class ScrollView;

// Holds menu items and turns touches into their selection and activation.
//
// Window-sized, anchor ignored for positioning (its position is its lower-left corner, (0, 0)
// by default). While running it is a targeted, swallowing touch handler at priority -128 unless
// set otherwise. It claims a touch only when the touch begins on a visible, enabled item and the
// menu and all its ancestors are visible (and, inside a scroll view, only within the view). The
// item under the finger is selected while the touch lasts; releasing on it activates it,
// releasing elsewhere (or a cancel) activates nothing. Inside a scroll view, a touch that moves
// farther than kScrollThreshold from where it began deselects the item and scrolls the view
// instead. Opacity and colour pass to the items.
class Menu : public Node, public TargetedTouchDelegate, public RGBAProtocol {
public:
    static constexpr int kDefaultTouchPriority = -128;
    static constexpr float kScrollThreshold = 10;

    static Menu* create();
    // Items in order; null entries are skipped (as by every variadic create), so
    // `create(a, b, nullptr)` also works.
    template <class... More>
    static Menu* create(MenuItem* first, More... more) {
        return createWithItems(std::vector<MenuItem*>{first, static_cast<MenuItem*>(more)...});
    }
    static Menu* createWithItem(MenuItem* item) { return createWithItems({item}); }
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    static Menu* createWithArray(Array* items);  // the MenuItems in it

    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Takes effect at once when running.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }

    // Lays the items out in a column (or row) centred on the menu's origin.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    // The visible, enabled item under a world point, or null.
    MenuItem* itemForWorldPoint(const Point& worldPoint) const;
    MenuItem* getSelectedItem() const { return selectedItem_; }

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override { return opacity_; }
    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override { return color_; }

private:
    ScrollView* enclosingScrollView() const;
    void select(MenuItem* item);

    RefPtr<MenuItem> selectedItem_;
    Touch* trackedTouch_ = nullptr;
    ScrollView* scrollingView_ = nullptr;  // the view the current touch was handed to
    int priority_ = kDefaultTouchPriority;
    bool registered_ = false;
    bool enabled_ = true;
    Color3B color_;
    std::uint8_t opacity_ = 255;
};

}  // namespace petal

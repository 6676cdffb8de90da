/*
 * Lets the user pick one of its MenuItem children by touch. The menu follows a single touch from
 * touchBegan() to its end or cancellation, highlights the item under it and activates that item if
 * the touch is lifted there. Inside a ScrollView, a touch that moves far enough is handed to the
 * view, and its later events are passed on. trackedTouch_, selectedItem_ and scrollingView_ hold
 * this state and are cleared when the touch finishes or the menu leaves the scene.
 */
#include "petal/Menu.h"

#include <algorithm>

#include "petal/Array.h"
#include "petal/Director.h"
#include "petal/ScrollView.h"
#include "petal/Touch.h"
#include "petal/TouchDispatcher.h"

namespace petal {

Menu* Menu::create() {
    return createWithItems({});
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithItems(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

// A null array gives an empty menu, and objects that are not a MenuItem are left out.
Menu* Menu::createWithArray(Array* items) {
    std::vector<MenuItem*> list;
    if (items != nullptr) {
        for (Ref* object : *items) {
            if (auto* item = dynamic_cast<MenuItem*>(object)) {
                list.push_back(item);
            }
        }
    }
    return createWithItems(list);
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::sharedDirector()->getWinSize());
    for (MenuItem* item : items) {
        if (item != nullptr) {
            addChild(item);
        }
    }
    return true;
}

// Before onEnter() the value is just kept and used at registration; afterwards the dispatcher has
// to be told.
void Menu::setTouchPriority(int priority) {
    priority_ = priority;
    if (registered_) {
        Director::sharedDirector()->getTouchDispatcher()->setPriority(this, priority);
    }
}

void Menu::onEnter() {
    Node::onEnter();
    Director::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, priority_, true);
    registered_ = true;
}

// Drops a touch in progress, so the item does not stay highlighted and later events for that touch
// no longer match trackedTouch_.
void Menu::onExit() {
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_.reset();
    }
    trackedTouch_ = nullptr;
    scrollingView_ = nullptr;
    Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    registered_ = false;
    Node::onExit();
}

ScrollView* Menu::enclosingScrollView() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) {
            return view;
        }
    }
    return nullptr;
}

MenuItem* Menu::itemForWorldPoint(const Point& worldPoint) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {  // topmost first
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isVisible() && item->isEnabled() &&
            item->containsWorldPoint(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

// The one place that moves the highlight: the old item is unselected before the new one is
// selected, and null clears it. The early return avoids repeating both calls on each move within
// one item.
void Menu::select(MenuItem* item) {
    if (item == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = item;
    if (item != nullptr) {
        item->selected();
    }
}

// True claims the touch. A second finger is refused while one is tracked, and so is a touch that
// hits no usable item, which leaves it to others.
bool Menu::touchBegan(Touch* touch) {
    if (trackedTouch_ != nullptr || !enabled_ || !isVisibleInTree()) {
        return false;
    }
    ScrollView* view = enclosingScrollView();
    // Items scrolled out of the view still have a position there, so a touch outside the view must
    // not reach them.
    if (view != nullptr && !view->containsWorldPoint(touch->getLocation())) {
        return false;
    }
    MenuItem* item = itemForWorldPoint(touch->getLocation());
    if (item == nullptr) {
        return false;
    }
    trackedTouch_ = touch;
    select(item);
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != trackedTouch_) {
        return;
    }
    if (scrollingView_ != nullptr) {
        scrollingView_->touchMoved(touch);
        return;
    }
    ScrollView* view = enclosingScrollView();
    // Small movements still count as a press. Past the threshold the view may take the touch; if
    // it declines, the menu goes on highlighting and asks again at the next move.
    if (view != nullptr &&
        touch->getLocation().distance(touch->getStartLocation()) > kScrollThreshold &&
        view->takeOverTouch(touch)) {
        // Clears the highlight, so lifting the finger after a scroll activates nothing.
        select(nullptr);
        scrollingView_ = view;
        return;
    }
    // Sliding off the items clears the highlight, and sliding onto another one selects it.
    select(itemForWorldPoint(touch->getLocation()));
}

void Menu::touchEnded(Touch* touch) {
    if (touch != trackedTouch_) {
        return;
    }
    // State is reset before any outside code runs, so a view or callback that calls back into the
    // menu finds it ready for a new touch.
    trackedTouch_ = nullptr;
    if (scrollingView_ != nullptr) {
        ScrollView* view = scrollingView_;
        scrollingView_ = nullptr;
        view->touchEnded(touch);
        return;
    }
    // Held by its own reference, because select(nullptr) lets go of the menu's.
    RefPtr<MenuItem> item = selectedItem_;
    select(nullptr);
    // Tested again at the final point, since the finger may have been lifted away from the last
    // highlighted item.
    if (item && item == itemForWorldPoint(touch->getLocation())) {
        // The callback may remove this menu, which must last until activate() returns.
        RefPtr<Menu> keepAlive(this);
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    if (touch != trackedTouch_) {
        return;
    }
    trackedTouch_ = nullptr;
    if (scrollingView_ != nullptr) {
        ScrollView* view = scrollingView_;
        scrollingView_ = nullptr;
        view->touchCancelled(touch);
        return;
    }
    select(nullptr);
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding makes n children count n - 1 gaps. Heights 20 and 30 with
    // padding 10 give 60, so y starts at 30 and the centres land at 20 and -15. The column is thus
    // centred on the menu's origin, first child on top, given children anchored at their middle.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float childHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(Point(0, y - childHeight / 2));
        y -= childHeight + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // The same sum from left to right: widths 40 and 60 with padding 10 give 110, so x starts at
    // -55 and the centres land at -35 and 25.
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float childWidth = child->getContentSize().width * child->getScaleX();
        child->setPosition(Point(x + childWidth / 2, 0));
        x += childWidth + padding;
    }
}

// Reaches the present direct children that implement RGBAProtocol; one added later keeps its own
// opacity.
void Menu::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    for (Node* child : getChildren()) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(child)) {
            rgba->setOpacity(opacity);
        }
    }
}

void Menu::setColor(const Color3B& color) {
    color_ = color;
    for (Node* child : getChildren()) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(child)) {
            rgba->setColor(color);
        }
    }
}

}  // namespace petal

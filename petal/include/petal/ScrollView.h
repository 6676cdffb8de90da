#pragma once

#include "petal/Node.h"
#include "petal/TouchDelegates.h"

namespace petal {

enum class ScrollViewDirection { None, Horizontal, Vertical, Both };

// A window onto a larger content node (the container), dragged with a finger.
//
// The view is the rectangle (0, 0) – view size at the scroll view's position (anchor ignored);
// its content is clipped to it. Children added to the scroll view go into the container, whose
// size is the scroll view's content size and whose position is the content offset. The offset
// stays between minContainerOffset() (view size − content size, so the content's top or right
// edge meets the view's) and maxContainerOffset() (0, 0). Dragging moves the content along the
// allowed direction; with bounce on it may go past the ends while dragged (following the finger
// at half speed there) and springs back on release, otherwise it stops at them. A release while
// moving keeps the content gliding with deceleration. Touches that begin outside the view are
// neither claimed nor passed to the content (menus inside check the view). Registered while running
// as a targeted, swallowing handler at priority 0 (or the one set), so menus inside (at -128) see
// their touches first and hand them over once they move beyond a small threshold.
class ScrollView : public Node, public TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = 0;
    // Seconds of the spring back and of setContentOffset(…, true).
    static constexpr float kBounceDuration = 0.15f;

    static ScrollView* create();
    // Without a container a plain one is made.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    // The container's size.
    void setContentSize(const Size& size) override;

    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }
    void setBounceable(bool bounce) { bounceable_ = bounce; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A view lying over other handlers (a panel above its opener's menus) drags before them.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    // Moves the content to `offset` (kept within the limits unless bouncing is on), at once or
    // gliding over kBounceDuration.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float seconds);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    // Brings an offset beyond the limits back inside (after a size change, say).
    void updateInset();

    bool isDragging() const { return dragging_; }
    // True while the content glides or springs back.
    bool isMoving() const { return decelerating_ || animating_; }
    // True when `worldPoint` lies inside the view rectangle.
    bool containsWorldPoint(const Point& worldPoint) const;
    // Continues a touch that began elsewhere (on a menu item inside) as a drag from where it
    // began; false when the view cannot take it.
    bool takeOverTouch(Touch* touch);

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

private:
    Point clampOffset(const Point& offset) const;
    Point restrictToDirection(const Point& delta) const;
    Point worldDeltaToLocal(const Point& worldDelta) const;
    Point resisted(const Point& fingerOffset) const;
    void startDrag();
    void dragBy(const Point& delta);
    void releaseTouch(bool glide);
    void relocateContainer();
    void stopMotion();

    Node* container_ = nullptr;
    Size viewSize_;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    bool registered_ = false;
    int touchPriority_ = kTouchPriority;

    Touch* touch_ = nullptr;
    bool dragging_ = false;
    Point fingerOffset_;  // where the content would be without the stretch past the ends
    Point lastDelta_;     // the content's last move, in points per frame of the drag
    bool movedSinceUpdate_ = false;

    bool decelerating_ = false;
    Point velocity_;  // points per second

    bool animating_ = false;
    Point animationFrom_, animationTo_;
    float animationElapsed_ = 0, animationDuration_ = 0;
};

}  // namespace petal

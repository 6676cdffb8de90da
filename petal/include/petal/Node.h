#pragma once

#include <functional>
#include <string>
#include <vector>

#include "petal/Geometry.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"
#include "petal/Scheduler.h"

namespace petal {

class Action;
class Renderer;
class Touch;

// The base of everything in the scene graph.
//
// Geometry: the node's own frame spans (0, 0) – content size. Its anchor point (a fraction of the
// content size, default (0, 0) here, (0.5, 0.5) for sprites) is placed at `position` in the
// parent's frame, unless the node ignores the anchor for positioning (layers, scenes), in which
// case `position` is where its lower-left corner goes. Scale and rotation (degrees, clockwise)
// pivot on the anchor point either way.
//
// Children: a parent holds one reference to each child. They are kept sorted by z-order, ties
// in the order they were added (or last reordered); negative z-orders draw before the parent.
// An invisible node hides its children.
//
// Life cycle: onEnter when the node (or an ancestor) joins the running scene, onExit when it
// leaves; actions and schedules of a node that is not running wait until it enters. Removal with
// clean-up stops the node's actions and schedules (and those of its descendants). Removing a node
// from inside its own action, schedule or touch handler is safe.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Geometry
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; callers that set different x and y scales read them separately.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // Skew in degrees (x: the y axis leans right, y: the x axis leans up); rarely used.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    // Identity
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // A name for tools (dumps, scripts); the engine gives none and never relies on one.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getZOrder() const { return zOrder_; }
    // Changes the z-order (through the parent when there is one, so the order stays sorted).
    void setZOrder(int zOrder);
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object);  // retained

    // Children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getChildByTag(int tag) const;  // the first with the tag, or null
    // The first node named `name` in the tree below, depth first, or null.
    Node* findDescendantByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int zOrder);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // Both may be overridden; the engine's own removals (RemoveSelf, finished particle systems)
    // go through removeFromParentAndCleanup.
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Life cycle
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its descendants.
    virtual void cleanup();

    // Spaces
    // The node's (0, 0, w, h) rectangle transformed into the parent's frame, as an axis-aligned
    // box.
    Rect boundingBox() const;
    const AffineTransform& nodeToParentTransform() const {
        if (transformDirty_)
            updateTransform();
        return transform_;
    }
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Actions (through the director's action manager)
    Action* runAction(Action* action);  // returns the action; null is ignored
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Schedules (through the director's scheduler, on the virtual clock). A callback with an
    // interval of 0 runs every frame; `repeat` more runs after the first (kRepeatForever for no
    // end); `delay` before the first.
    void scheduleUpdate();  // update(dt) every frame
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        scheduleSelector(static_cast<SEL_SCHEDULE>(selector), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        scheduleSelector(static_cast<SEL_SCHEDULE>(selector), 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unscheduleSelector(static_cast<SEL_SCHEDULE>(selector));
    }
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    void scheduleSelector(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void unscheduleSelector(SEL_SCHEDULE selector);

    // Drawing: visit draws children with negative z, then the node itself, then the rest, all
    // under this node's world transform (and inside its clip rectangle when it has one).
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer& renderer, const AffineTransform& worldTransform) {}
    // A clip rectangle, in the node's own frame: the node and everything below it draw only
    // inside it (inside its axis-aligned box on the surface), wherever the node moves. Touches
    // are not clipped.
    void setClipRect(const Rect& rect);
    void clearClipRect() { clipping_ = false; }
    bool hasClipRect() const { return clipping_; }
    const Rect& getClipRect() const { return clipRect_; }

protected:
    void markTransformDirty() { transformDirty_ = true; }
    void updateTransform() const;
    // Where a child with this z-order is inserted to keep the order (after equal z-orders).
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);

private:
    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    bool running_ = false;
    int tag_ = kInvalidTag;
    std::string name_;
    int zOrder_ = 0;
    Node* parent_ = nullptr;
    RefPtr<Ref> userObject_;
    std::vector<Node*> children_;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    Rect clipRect_;
    bool clipping_ = false;
};

}  // namespace petal

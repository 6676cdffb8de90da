/*
 * Implements the scene tree: nodes with a position, scale, rotation and skew, ordered children,
 * and enter and exit events. A parent holds one reference to each child, and the child points back
 * through parent_ without owning it. children_ stays sorted by zOrder_, which drawing relies on.
 * running_ decides whether an added child is entered at once and whether new actions and timers
 * start paused. Timing and actions are handed to the Director's scheduler and action manager, with
 * the node as target.
 */
#include "petal/Node.h"

#include <algorithm>
#include <cmath>

#include "petal/Action.h"
#include "petal/ActionManager.h"
#include "petal/Director.h"
#include "petal/Renderer.h"
#include "petal/Touch.h"

namespace petal {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.f;

Scheduler* scheduler() {
    return Director::sharedDirector()->getScheduler();
}

ActionManager* actionManager() {
    return Director::sharedDirector()->getActionManager();
}

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Nothing may call back into a node that is gone.
    scheduler()->unscheduleAllForTarget(this);
    actionManager()->removeAllActionsFromTarget(this);
    for (Node* child : children_) {
        // A child held elsewhere outlives this node, so its back pointer is cleared before the
        // reference is given up.
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() {
    return true;
}

void Node::setPosition(const Point& position) {
    position_ = position;
    // Setters only mark the matrix as stale; updateTransform rebuilds it from all the fields and
    // clears the mark.
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) on a 200 by 100 node gives (100, 50).
Point Node::getAnchorPointInPoints() const {
    return Point(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor offset depends on the size, so a resize changes the matrix too.
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

// One hidden ancestor is enough to hide the node. Whether the tree is running plays no part.
bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_)
            return false;
    }
    return true;
}

void Node::setZOrder(int zOrder) {
    // With a parent, the change must go through reorderChild; writing zOrder_ directly would break
    // the sorting of the parent's list.
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

void Node::setUserObject(Ref* object) {
    userObject_ = object;
}

// ---- children

void Node::addChild(Node* child) {
    // A null child passes through the overloads with default values and is turned away by the last
    // one.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A node that already has a parent is ignored, so moving it means removing it from the old
    // parent first.
    if (!child || child == this || child->parent_)
        return;
    // This reference is given back in detachChild or in the parent's destructor.
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    // Under a running parent the child gets its enter events now; otherwise they come when the
    // parent itself is entered.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // upper_bound places the child after siblings of equal order, so later ones draw on top.
    // Adding order 0 to orders -1, 0, 0, 2 inserts at index 3.
    auto position = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                     [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(position, child);
}

// Looks at direct children only; if several share the tag, the first in drawing order is returned.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag)
            return child;
    }
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    // Without this check, an empty search would match the first unnamed node.
    if (name.empty())
        return nullptr;
    // Depth first: a child's whole subtree is searched before its next sibling. The node itself is
    // not tested.
    for (Node* child : children_) {
        if (child->name_ == name)
            return child;
        if (Node* found = child->findDescendantByName(name))
            return found;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end())
        return;
    // The child is taken out before its order changes, so the search in insertChild sees a sorted
    // list. Even with an unchanged order it ends up after its equals. The parent's reference
    // simply carries over.
    children_.erase(found);
    insertChild(child, zOrder);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end())
        detachChild(child, static_cast<std::size_t>(found - children_.begin()), cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Kept alive until the end: the exit handlers may drop other references to it.
    RefPtr<Node> keep = child;
    // The exit events run while the child is still linked, so its handlers can reach the parent.
    // They are skipped for a child that was not running.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The handlers above may have changed the children.
    if (index >= children_.size() || children_[index] != child) {
        auto found = std::find(children_.begin(), children_.end(), child);
        // If a handler has already removed the child, find returns the end and index becomes the
        // size. The block below is then skipped, and the parent's reference is not released twice.
        index = static_cast<std::size_t>(found - children_.begin());
    }
    if (index < children_.size()) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

// The parent's reference may be the last one, in which case the node is destroyed during this
// call.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is read afresh each round because exit handlers may change it, so children they add
    // are removed as well. Going from the back avoids shifting the rest.
    while (!children_.empty())
        detachChild(children_.back(), children_.size() - 1, cleanup);
}

// ---- life cycle

namespace {
// Handlers may add or remove children; iterate over a retained copy.
template <class Function>
void forEachChild(const std::vector<Node*>& children, Function function) {
    // Childless nodes avoid the cost of the copy.
    if (children.empty())
        return;
    std::vector<RefPtr<Node>> copy(children.begin(), children.end());
    for (Node* child : copy)
        function(child);
}
}  // namespace

void Node::onEnter() {
    // Set before the children are visited, so that a child added by a handler is entered by
    // addChild. The running_ test below then keeps such a child from being entered twice, and the
    // parent_ test skips children detached meanwhile.
    running_ = true;
    forEachChild(children_, [this](Node* child) {
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    });
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(children_, [this](Node* child) {
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild(children_, [this](Node* child) {
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their handlers is not entered
    // under a parent that is leaving.
    running_ = false;
    forEachChild(children_, [this](Node* child) {
        if (child->parent_ == this && child->running_)
            child->onExit();
    });
}

// Ends actions and schedules for the whole subtree. Removal without cleanup leaves them paused by
// onExit, and they continue when the node is entered again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild(children_, [](Node* child) { child->cleanup(); });
}

// ---- spaces

void Node::updateTransform() const {
    // Builds the matrix so that a point is first shifted by the anchor, then skewed, scaled,
    // rotated and moved to the position.
    Point anchor = getAnchorPointInPoints();
    float x = position_.x;
    float y = position_.y;
    // Adding the anchor here cancels its subtraction at the end. With position (10, 20) and an
    // anchor at (50, 50), the translation is (60, 70), and the corner of an unscaled, unrotated
    // node lands on (10, 20).
    if (ignoreAnchorPointForPosition_) {
        x += anchor.x;
        y += anchor.y;
    }
    float cosine = 1, sine = 0;
    if (rotation_ != 0) {
        // The sign is reversed, so positive degrees turn clockwise where y points up; 90 degrees
        // gives a cosine of about 0 and a sine of -1.
        float radians = -rotation_ * kRadiansPerDegree;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    AffineTransform t = AffineTransform::make(cosine * scaleX_, sine * scaleX_, -sine * scaleY_,
                                              cosine * scaleY_, x, y);
    // Skew is rare, so the tangents and the extra multiplication are spent only when one is set.
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform skew = AffineTransform::make(1, std::tan(skewY_ * kRadiansPerDegree),
                                                     std::tan(skewX_ * kRadiansPerDegree), 1, 0, 0);
        t = AffineTransform::concat(skew, t);
    }
    if (anchor.x != 0 || anchor.y != 0)
        t = t.translated(-anchor.x, -anchor.y);
    transform_ = t;
    transformDirty_ = false;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverted();
}

// Multiplies the matrices from this node up to the root, with the inner one as first operand.
// Nothing is cached here, so the cost grows with depth, and a node without a parent yields just
// its own matrix.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* node = parent_; node; node = node->parent_)
        t = AffineTransform::concat(t, node->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

// The rectangle is in the parent's space and covers only this node's content size, not its
// children.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Point(), contentSize_));
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // The result is measured from the anchor: node point (120, 60) with an anchor at (100, 50)
    // becomes (20, 10).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    // The anchor offset is in node units, so it is added before the conversion and gets scaled and
    // rotated with the point.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

// ---- actions

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    // On a node that is not running the action starts paused, and onEnter resumes it.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::numberOfRunningActions() const {
    return static_cast<unsigned>(
        actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this)));
}

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// ---- schedules

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // As with actions, an update registered before the node runs waits until onEnter resumes it.
    scheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::scheduleSelector(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    // repeat counts the runs after the first, so 0 means a single run.
    scheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::unscheduleSelector(SEL_SCHEDULE selector) {
    scheduler()->unschedule(selector, this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduler()->schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Interval 0 with repeat 0 gives one run, and the callback receives all the time waited: with
    // a delay of 1 and frames of 0.3 it runs on the fourth frame with about 1.2.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(this);
}

// ---- drawing

void Node::setClipRect(const Rect& rect) {
    clipRect_ = rect;
    clipping_ = true;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_)
        return;
    // The parent's matrix is passed down the recursion, so drawing does not walk up the tree for
    // each node.
    AffineTransform world = AffineTransform::concat(nodeToParentTransform(), parentTransform);
    if (clipping_)
        renderer.pushClip(world.apply(clipRect_));
    std::size_t index = 0;
    // Children with negative order are drawn behind the node, the others in front. With orders -2,
    // -1, 0, 3 the first two precede draw, and the second loop goes on from index 2. This works
    // only because the list is sorted.
    for (; index < children_.size() && children_[index]->zOrder_ < 0; ++index)
        children_[index]->visit(renderer, world);
    draw(renderer, world);
    for (; index < children_.size(); ++index)
        children_[index]->visit(renderer, world);
    if (clipping_)
        renderer.popClip();
}

}  // namespace petal

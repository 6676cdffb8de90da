/*
 * Scrolls a container node behind a window of viewSize_ by changing the container's position. A
 * touch first stops other motion; its moves become local deltas summed in fingerOffset_, and the
 * position shown is derived from that sum. Release turns the last shown delta into a speed for
 * update(), which lets the content glide, and content left outside the limits is then animated
 * back. Drag, glide and animation all write the same position, so a new touch or animation begins
 * with stopMotion() and update() runs one of them per tick.
 */
#include "petal/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "petal/Director.h"
#include "petal/Layer.h"
#include "petal/Renderer.h"
#include "petal/Touch.h"
#include "petal/TouchDispatcher.h"

namespace petal {

namespace {

constexpr float kFramesPerSecond = 60;
// Speed kept per 1/60 s while gliding, inside and beyond the limits.
constexpr float kGlideRetention = 0.95f;
constexpr float kOverscrollRetention = 0.6f;
// Below this speed (points per second) a glide ends.
constexpr float kStopSpeed = 30;
constexpr float kOverscrollResistance = 0.5f;

// Fits a per-frame factor to the real tick length, so motion decays alike at any frame rate. With
// 0.95, a tick of 1/60 s keeps 0.95 of the speed and a tick of 1/30 s keeps 0.9025.
float retained(float perFrame, float dt) {
    return std::pow(perFrame, dt * kFramesPerSecond);
}

}  // namespace

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    viewSize_ = viewSize;
    if (container == nullptr) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    return true;
}

// Node:: is spelled out because this class's own addChild() forwards to the container, while the
// container itself must hang on this node. container_ is assigned before it is added, so a call
// coming back through the override would still recognise it.
void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container == container_) {
        return;
    }
    if (container_ != nullptr) {
        Node::removeChild(container_, true);
    }
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(true);
    container_->setPosition(Point(0, 0));
    Node::addChild(container_);
    Node::setContentSize(container_->getContentSize());
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (container_ != nullptr) {
        container_->setContentSize(size);
    }
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) {
        touch_ = nullptr;
        dragging_ = false;
    }
}

void ScrollView::addChild(Node* child) {
    addChild(child, child != nullptr ? child->getZOrder() : 0);
}

void ScrollView::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child != nullptr ? child->getTag() : Node::kInvalidTag);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (container_ != nullptr && child != container_) {
        container_->addChild(child, zOrder, tag);
    } else {
        Node::addChild(child, zOrder, tag);
    }
}

// The position at which the content's far edge meets the window's far edge. A window 200 wide over
// content 500 wide at scale 1 gives -300; content 150 wide gives +50, above the maximum of 0.
Point ScrollView::minContainerOffset() const {
    const Size& content = container_->getContentSize();
    return Point(viewSize_.width - content.width * container_->getScaleX(),
                 viewSize_.height - content.height * container_->getScaleY());
}

Point ScrollView::maxContainerOffset() const {
    return Point(0, 0);
}

// Taking the smaller of low and high as the lower bound pins content smaller than the window at 0.
// With low -300, an offset of -350 becomes -300 and 20 becomes 0; with low 50, every offset
// becomes 0.
Point ScrollView::clampOffset(const Point& offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    return Point(std::max(std::min(offset.x, high.x), std::min(low.x, high.x)),
                 std::max(std::min(offset.y, high.y), std::min(low.y, high.y)));
}

Point ScrollView::getContentOffset() const {
    return container_->getPosition();
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    stopMotion();
    container_->setPosition(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds) {
    stopMotion();
    const Point target = bounceable_ ? offset : clampOffset(offset);
    // Jumping at once for zero or negative durations also keeps animationDuration_ above zero,
    // which update() divides by.
    if (seconds <= 0) {
        container_->setPosition(target);
        return;
    }
    animating_ = true;
    animationFrom_ = getContentOffset();
    animationTo_ = target;
    animationElapsed_ = 0;
    animationDuration_ = seconds;
}

void ScrollView::updateInset() {
    if (!dragging_ && !isMoving()) {
        container_->setPosition(clampOffset(getContentOffset()));
    }
}

bool ScrollView::containsWorldPoint(const Point& worldPoint) const {
    return Rect(Point(), viewSize_).containsPoint(convertToNodeSpace(worldPoint));
}

void ScrollView::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (registered_) {
        Director::sharedDirector()->getTouchDispatcher()->setPriority(this, priority);
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    Director::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_,
                                                                          true);
    registered_ = true;
    scheduleUpdate();
}

void ScrollView::onExit() {
    Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    registered_ = false;
    unscheduleUpdate();
    touch_ = nullptr;
    dragging_ = false;
    Node::onExit();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    if (!clipping_) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // The clip is given in world space, so this node's own transform has to be applied to the
    // window first. The pop must follow the visit, or the clip would also cut nodes drawn later.
    const AffineTransform world = AffineTransform::concat(nodeToParentTransform(), parentTransform);
    renderer.pushClip(world.apply(Rect(Point(), viewSize_)));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

Point ScrollView::restrictToDirection(const Point& delta) const {
    switch (direction_) {
        case ScrollViewDirection::Horizontal:
            return Point(delta.x, 0);
        case ScrollViewDirection::Vertical:
            return Point(0, delta.y);
        case ScrollViewDirection::Both:
            return delta;
        case ScrollViewDirection::None:
            break;
    }
    return Point();
}

// Converting a delta like a point would mix in the view's own position. Subtracting the converted
// origin leaves only scale and rotation: at scale 2, a world delta of 10 becomes 5.
Point ScrollView::worldDeltaToLocal(const Point& worldDelta) const {
    const Point origin = convertToNodeSpace(Point());
    return convertToNodeSpace(worldDelta) - origin;
}

void ScrollView::stopMotion() {
    decelerating_ = false;
    animating_ = false;
    velocity_ = Point();
}

Point ScrollView::resisted(const Point& fingerOffset) const {
    if (!bounceable_) {
        return clampOffset(fingerOffset);
    }
    // Past an end the content follows the finger at half speed, like a stretched band.
    const Point inside = clampOffset(fingerOffset);
    return inside + (fingerOffset - inside) * kOverscrollResistance;
}

// Inverts resisted(), so content caught while beyond an end does not jump under the finger.
// Content at 10 with a limit of 0 gives a finger offset of 20, which resisted() maps back to 10.
void ScrollView::startDrag() {
    const Point current = getContentOffset();
    const Point inside = clampOffset(current);
    fingerOffset_ = inside + (current - inside) / kOverscrollResistance;
}

void ScrollView::dragBy(const Point& delta) {
    const Point step = restrictToDirection(delta);
    const Point before = getContentOffset();
    fingerOffset_ += step;
    const Point offset = resisted(fingerOffset_);
    container_->setPosition(offset);
    // Measured between shown positions, after limits and resistance, so pushing against a hard end
    // yields no speed on release.
    lastDelta_ = offset - before;
    movedSinceUpdate_ = true;
    dragging_ = true;
}

bool ScrollView::touchBegan(Touch* touch) {
    if (!touchEnabled_ || touch_ != nullptr || !isVisibleInTree() ||
        !containsWorldPoint(touch->getLocation())) {
        return false;
    }
    stopMotion();
    touch_ = touch;
    dragging_ = false;
    lastDelta_ = Point();
    startDrag();
    return true;
}

// Adopts a touch already under way, so the whole travel since its start is applied at once. Unlike
// touchBegan(), it does not ask whether the touch lies inside the window, and the drag counts as
// begun immediately.
bool ScrollView::takeOverTouch(Touch* touch) {
    if (!touchEnabled_ || touch_ != nullptr || !isVisibleInTree()) {
        return false;
    }
    stopMotion();
    touch_ = touch;
    startDrag();
    dragBy(worldDeltaToLocal(touch->getLocation() - touch->getStartLocation()));
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch != touch_) {
        return;
    }
    dragBy(worldDeltaToLocal(touch->getDelta()));
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch == touch_) {
        releaseTouch(true);
    }
}

void ScrollView::touchCancelled(Touch* touch) {
    if (touch == touch_) {
        releaseTouch(false);
    }
}

void ScrollView::releaseTouch(bool glide) {
    touch_ = nullptr;
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (glide && wasDragging) {
        velocity_ = lastDelta_ * kFramesPerSecond;
        decelerating_ = velocity_.length() >= kStopSpeed;
    }
    // Also covers a tap that never moved: touchBegan() may have halted a bounce halfway, and this
    // starts the way back again. A cancelled touch gets here without a glide.
    if (!decelerating_) {
        relocateContainer();
    }
}

void ScrollView::relocateContainer() {
    const Point current = getContentOffset();
    const Point inside = clampOffset(current);
    if (inside != current) {
        setContentOffsetInDuration(inside, kBounceDuration);
    }
}

void ScrollView::update(float dt) {
    if (dragging_) {
        // A finger that rests before lifting should not fling the content.
        if (!movedSinceUpdate_) {
            // Halves the delta for each 1/60 s without a move. A last delta of 8 would mean 480
            // points per second; after five such ticks it is 0.25, or 15 per second, too slow to
            // glide.
            lastDelta_ = lastDelta_ * retained(0.5f, dt);
        }
        movedSinceUpdate_ = false;
        return;
    }
    if (decelerating_) {
        Point offset = getContentOffset() + velocity_ * dt;
        const Point inside = clampOffset(offset);
        if (!bounceable_) {
            // Only the axis that hit its end loses its speed, so a diagonal glide carries on along
            // the other one.
            if (inside.x != offset.x) {
                velocity_.x = 0;
            }
            if (inside.y != offset.y) {
                velocity_.y = 0;
            }
            offset = inside;
        }
        container_->setPosition(offset);
        const bool beyond = inside != offset;
        velocity_ = velocity_ * retained(beyond ? kOverscrollRetention : kGlideRetention, dt);
        if (velocity_.length() < kStopSpeed) {
            decelerating_ = false;
            relocateContainer();
        }
        return;
    }
    if (animating_) {
        animationElapsed_ += dt;
        const float t = std::min(1.f, animationElapsed_ / animationDuration_);
        // Quadratic ease-out: halfway through the time, 0.75 of the way is done. At t = 1 the
        // factor is exactly 1, so the motion ends on the target.
        const float eased = 1 - (1 - t) * (1 - t);
        container_->setPosition(animationFrom_ + (animationTo_ - animationFrom_) * eased);
        if (t >= 1) {
            animating_ = false;
        }
    }
}

}  // namespace petal

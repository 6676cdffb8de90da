/*
 * Draws part of a sprite's picture according to a percentage, as for a progress bar. The sprite
 * supplies the texture, frame, tint, blending and flips, while the timer issues the draw call
 * itself. visibleRect works out the shown area in the node's space, and draw maps that area back
 * to the matching pixels of the texture. The percentage, midpoint and change rates are clamped
 * when set.
 */
#include "petal/ProgressTimer.h"

#include <algorithm>

#include "petal/Renderer.h"
#include "petal/Texture2D.h"

namespace petal {

namespace {

float clamp01(float value) {
    return std::min(1.f, std::max(0.f, value));
}

// The shown span [start, start + length] of one axis, as fractions.
void span(float progress, float rate, float midpoint, float& start, float& length) {
    length = 1 - clamp01(rate) * (1 - progress);
    start = clamp01(midpoint) * (1 - length);
}

const Color3B kWhite = Color3B::white();

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The size is copied now; a later change to the sprite's size is not picked up until setSprite
    // runs again.
    setContentSize(sprite != nullptr ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::min(100.f, std::max(0.f, percentage));
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    midpoint_ = Point(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    barChangeRate_ = Point(clamp01(rate.x), clamp01(rate.y));
}

Rect ProgressTimer::visibleRect() const {
    const float progress = percentage_ / 100;
    float x = 0, width = 0, y = 0, height = 0;
    span(progress, barChangeRate_.x, midpoint_.x, x, width);
    span(progress, barChangeRate_.y, midpoint_.y, y, height);
    const Size& size = getContentSize();
    return Rect(x * size.width, y * size.height, width * size.width, height * size.height);
}

// Opacity and colour live in the sprite. Without one a new value is dropped, and the getters
// report 255 and white.
void ProgressTimer::setOpacity(std::uint8_t opacity) {
    if (sprite_) {
        sprite_->setOpacity(opacity);
    }
}

std::uint8_t ProgressTimer::getOpacity() const {
    return sprite_ ? sprite_->getOpacity() : 255;
}

void ProgressTimer::setColor(const Color3B& color) {
    if (sprite_) {
        sprite_->setColor(color);
    }
}

const Color3B& ProgressTimer::getColor() const {
    // A reference is returned, so the fallback has to be an object that outlives the call.
    return sprite_ ? sprite_->getColor() : kWhite;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    Texture2D* texture = sprite_ ? sprite_->getTexture() : nullptr;
    const Size& size = getContentSize();
    if (texture == nullptr || size.width <= 0 || size.height <= 0 || getOpacity() == 0) {
        return;
    }
    const Rect shown = visibleRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) {
        return;
    }
    // Fractions of the picture, x from the left and y from the top as the texture is stored.
    float left = shown.getMinX() / size.width;
    float right = shown.getMaxX() / size.width;
    // The shown rectangle measures y from the bottom and the texture from the top, so the edges
    // trade places: a shown range of 0 to 30 out of 100 becomes 0.7 to 1.
    float top = 1 - shown.getMaxY() / size.height;
    float bottom = 1 - shown.getMinY() / size.height;
    // A flipped sprite shows the opposite side of its picture. For a visible left quarter, 0 to
    // 0.25, the swap and mirroring give 0.75 to 1, with left still below right.
    if (sprite_->isFlipX()) {
        std::swap(left, right);
        left = 1 - left;
        right = 1 - right;
    }
    if (sprite_->isFlipY()) {
        std::swap(top, bottom);
        top = 1 - top;
        bottom = 1 - bottom;
    }
    const float ppp = texture->getPixelsPerPoint();
    const Rect& frame = sprite_->getTextureRect();
    // The frame is in points but the source rectangle is in pixels, hence the factor on all four
    // values.
    const Rect source((frame.origin.x + left * frame.size.width) * ppp,
                      (frame.origin.y + top * frame.size.height) * ppp,
                      (right - left) * frame.size.width * ppp,
                      (bottom - top) * frame.size.height * ppp);
    renderer.drawTexture(texture, source, shown.size,
                         worldTransform.translated(shown.getMinX(), shown.getMinY()),
                         Color4B(getColor(), getOpacity()), sprite_->getBlendFunc(),
                         sprite_->isFlipX(), sprite_->isFlipY());
}

}  // namespace petal

/*
 * Draws a rectangle of a texture as a node. The factories build the object, run one of the init
 * overloads and leave it autoreleased; each overload ends in the one taking a texture and a
 * rectangle. That one sets the texture and then the rectangle, and both setters refresh the same
 * pixel rectangle, which draw passes to the renderer along with the content size in points.
 */
#include "petal/Sprite.h"

#include "petal/Renderer.h"
#include "petal/TextureCache.h"

namespace petal {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& path) {
    auto* sprite = new Sprite();
    sprite->initWithFile(path);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = new Sprite();
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPoints) {
    auto* sprite = new Sprite();
    sprite->initWithTexture(texture, rectInPoints);
    sprite->autorelease();
    return sprite;
}

Sprite::~Sprite() = default;

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& path) {
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(path);
    initWithTexture(texture);
    // Set after initWithTexture, because setTexture replaces the name with the texture's own path,
    // or empties it for null. The path asked for is kept even when no picture was loaded.
    fileName_ = path;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    Rect rect;
    if (texture)
        rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectInPoints) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setTexture(texture);
    setTextureRect(rectInPoints);
    return true;
}

// Leaves the rectangle and content size as they were; showing the whole of a texture of another
// size also takes a call to setTextureRect.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_)
        return;
    texture_ = texture;
    fileName_ = texture ? texture->getPath() : std::string();
    updateSourcePixels();
}

void Sprite::updateSourcePixels() {
    // At 2 pixels per point, a rectangle at (10, 5) sized 30 by 20 becomes (20, 10) sized 60 by
    // 40. Without a texture the factor is 1.
    float ppp = texture_ ? texture_->getPixelsPerPoint() : 1;
    sourcePixels_ = Rect(textureRect_.origin.x * ppp, textureRect_.origin.y * ppp,
                         textureRect_.size.width * ppp, textureRect_.size.height * ppp);
}

void Sprite::setTextureRect(const Rect& rectInPoints) {
    textureRect_ = rectInPoints;
    updateSourcePixels();
    setContentSize(rectInPoints.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (!texture_ || opacity_ == 0)
        return;
    // A picture wholly outside the window (a panel waiting above it to drop in) is neither drawn
    // nor uploaded.
    if (!reachesWindow(renderer, worldTransform))
        return;
    renderer.drawTexture(texture_, sourcePixels_, getContentSize(), worldTransform,
                         Color4B(color_, opacity_), blend_, flipX_, flipY_);
}

bool Sprite::reachesWindow(const Renderer& renderer, const AffineTransform& worldTransform) const {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return false;
    const Size window = renderer.getOutputSize();
    return worldTransform.apply(Rect(Point(), size))
        .intersectsRect(Rect(0, 0, window.width, window.height));
}

}  // namespace petal

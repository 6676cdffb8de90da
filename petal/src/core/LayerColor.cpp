/*
 * A layer that fills its content rectangle with one colour and blend setting. Colour and alpha are
 * stored separately at initialisation and joined again for each draw, and the size comes from the
 * window unless the caller gives one.
 */
#include "petal/LayerColor.h"

#include "petal/Director.h"
#include "petal/Renderer.h"

namespace petal {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    // The autorelease pool receives the layer only after initialisation succeeds; a failed one
    // belongs to nobody else and is deleted directly.
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    // Alpha 0 means that a layer made without a colour draws nothing until its opacity is raised.
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::sharedDirector()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init sets the window size, so it has to run before setContentSize below or it would
    // overwrite the requested size.
    if (!Layer::init())
        return false;
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (opacity_ == 0)
        return;
    renderer.drawSolidRect(getContentSize(), worldTransform, Color4B(color_, opacity_), blend_);
}

}  // namespace petal

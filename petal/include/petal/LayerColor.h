/*
 * Keeps a layer's fill as an RGB colour, a separate alpha and a blend function, beside the touch
 * and key handling inherited from Layer. The setters for these three only store the value.
 */
#pragma once

#include "petal/BlendFunc.h"
#include "petal/Layer.h"
#include "petal/RGBAProtocol.h"

namespace petal {

// A layer filled with one colour (window-sized unless a size is given). Its opacity is the
// colour's alpha.
class LayerColor : public Layer, public RGBAProtocol {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    // Changes this layer's own alpha only; child nodes are not visited.
    void setOpacity(std::uint8_t opacity) override { opacity_ = opacity; }
    std::uint8_t getOpacity() const override { return opacity_; }
    void setColor(const Color3B& color) override { color_ = color; }
    // Refers to the live member, so copy it to keep the old colour across a setColor.
    const Color3B& getColor() const override { return color_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

private:
    Color3B color_ = Color3B::black();
    // Untouched by setColor: after setOpacity(128), a new colour still has alpha 128.
    std::uint8_t opacity_ = 0;
    BlendFunc blend_;
};

}  // namespace petal

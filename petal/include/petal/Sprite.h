#pragma once

#include <string>

#include "petal/BlendFunc.h"
#include "petal/Node.h"
#include "petal/RGBAProtocol.h"
#include "petal/RefPtr.h"
#include "petal/Texture2D.h"

namespace petal {

// A picture on a node; anchor (0.5, 0.5). Its content size is its texture rectangle's size in
// points. A picture that cannot be read gives an empty sprite: no texture, zero size, drawn as
// nothing (logged once per path by the texture cache); create(path) never returns null.
class Sprite : public Node, public RGBAProtocol {
public:
    static Sprite* create();
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPoints);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& path);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rectInPoints);

    // Keeps the current texture rectangle (and so the content size).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The part of the texture shown, in points from its top-left corner; sets the content size.
    virtual void setTextureRect(const Rect& rectInPoints);
    const Rect& getTextureRect() const { return textureRect_; }
    // The path the sprite was made from, or its texture's path.
    const std::string& getFileName() const { return fileName_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void setOpacity(std::uint8_t opacity) override { opacity_ = opacity; }
    std::uint8_t getOpacity() const override { return opacity_; }
    void setColor(const Color3B& color) override { color_ = color; }
    const Color3B& getColor() const override { return color_; }

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    // Whether the sprite's quad, placed by `worldTransform`, reaches into the renderer's window.
    bool reachesWindow(const Renderer& renderer, const AffineTransform& worldTransform) const;

private:
    void updateSourcePixels();

    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    Rect sourcePixels_;  // the texture rectangle in the texture's pixels
    std::string fileName_;
    Color3B color_;
    std::uint8_t opacity_ = 255;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
};

}  // namespace petal

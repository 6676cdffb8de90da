#pragma once

#include "petal/Node.h"
#include "petal/RGBAProtocol.h"
#include "petal/RefPtr.h"
#include "petal/Sprite.h"

namespace petal {

enum class ProgressTimerType { Bar };

// Shows part of a sprite's picture as a progress bar; anchor (0.5, 0.5), the sprite's size.
//
// The percentage (0…100) decides how much is shown. The bar change rate says how far each axis
// follows it: (0, 1) grows vertically only, (1, 0) horizontally only, (1, 1) both. The midpoint
// (fractions of the size) is where the bar grows from: (0, 0) from the bottom or left, (1, 1)
// from the top or right, 0.5 from the middle outwards. Colour and opacity are the sprite's.
// The sprite is kept, not added as a child; its own position and scale are ignored.
class ProgressTimer : public Node, public RGBAProtocol {
public:
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Clamped to 0…100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return barChangeRate_; }

    // The shown part of the node's (0, 0, w, h) rectangle.
    Rect visibleRect() const;

    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override;
    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override;

    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

private:
    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Bar;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1, 1};
};

}  // namespace petal

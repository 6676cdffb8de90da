#pragma once

#include "petal/Geometry.h"
#include "petal/Sprite.h"

// The rectangle the facial scenes hit-test a tool with: centred on the sprite's position, with
// its unscaled content size; scale, rotation and anchor are ignored.
inline petal::Rect getRectForSprite(const petal::Sprite* sprite) {
    const petal::Point& position = sprite->getPosition();
    const petal::Size& size = sprite->getContentSize();
    return petal::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width,
                       size.height);
}

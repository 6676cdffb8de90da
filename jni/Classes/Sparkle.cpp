/*
 * Builds a star sprite and gives it an endless twinkle.
 */
#include "Sparkle.h"

#include "petal/ActionInterval.h"
#include "petal/Sprite.h"

petal::Sprite* Sparkle::addTo(petal::Node* parent, const petal::Point& position,
                              float holdSeconds) {
    petal::Sprite* sparkle = petal::Sprite::create(kPicture);
    sparkle->setPosition(position);
    parent->addChild(sparkle, kZOrder);
    sparkle->runAction(twinkle(position, holdSeconds));
    return sparkle;
}

// One round lasts 1.2 s plus the hold, so 3.2 s for a hold of 2. The position has to be where the
// sparkle stands, or it would move there while shrunk.
petal::RepeatForever* Sparkle::twinkle(const petal::Point& position, float holdSeconds) {
    // Moving to where it already stands is the pause while it is away.
    return petal::RepeatForever::create(petal::Sequence::create(
        petal::Blink::create(1, 3), petal::ScaleTo::create(0.1f, 0),
        petal::MoveTo::create(holdSeconds, position), petal::ScaleTo::create(0.1f, 0.7f), nullptr));
}

#include "CharacterLayer.h"

#include "BaseItem.h"
#include "GameManager.h"
#include "Player.h"
#include "petal/ActionInterval.h"
#include "petal/String.h"

namespace {

// Stacking among the body's children, bottom to top.
constexpr int kBlushZ = 2;
constexpr int kEyeshadeZ = 3;
constexpr int kLipstickZ = 4;
constexpr int kEyesZ = 5;
constexpr int kHairZ = 6;
constexpr int kNeclaceZ = 7;
constexpr int kBodyZ = 1;

constexpr int kMakeupStage = 1;
constexpr int kDressupStage = 2;
constexpr float kSlideSeconds = 0.5f;

// Where a sliding item starts, as a fraction of the body's height.
constexpr double kSlideStartY = 0.1;

Player* player() {
    return GameManager::sharedGameManager()->player;
}

}  // namespace

CharacterLayer* CharacterLayer::create() {
    return petal::createAutoreleased<CharacterLayer>();
}

CharacterLayer* CharacterLayer::node() {
    return create();
}

bool CharacterLayer::init() {
    if (!petal::Layer::init()) {
        return false;
    }
    characterSprite = nullptr;
    hairSprite = nullptr;
    neclaceSprite = nullptr;
    eyeshadeSprite = nullptr;
    lipstickSprite = nullptr;
    blushSprite = nullptr;
    addDefaultCharacterValues();
    return true;
}

void CharacterLayer::addDefaultCharacterValues() {
    characterSprite = petal::Sprite::create("Character/character.png");
    characterSprite->setPosition(
        petal::Point(0, static_cast<float>(0.22 * characterSprite->getContentSize().height)));
    addChild(characterSprite, kBodyZ);

    addToBody("Character/eyes_default.png", onBody(0.505, 0.62), kEyesZ, true);
    blushSprite = addToBody("Character/blush_1.png", onBody(0.5, 0.45), kBlushZ, false);
    eyeshadeSprite = addToBody("Character/eyeshade_1.png", onBody(0.5, 0.647), kEyeshadeZ, false);
    hairSprite = addToBody("Character/hair_default.png", onBody(0.52, 0.67), kHairZ, false);
    lipstickSprite = addToBody("Character/lipstick_1.png", onBody(0.51, 0.4), kLipstickZ, true);
    neclaceSprite = addToBody("Character/neclace_1.png", onBody(0.5, 0.28), kNeclaceZ, false);
}

void CharacterLayer::replaceHairSprite() {
    hairSprite->setVisible(true);
    if (BaseItem* chosen = player()->hair) {
        swapIn(hairSprite, chosen, kHairZ, onBody(0.52, 0.67));
    }
}

void CharacterLayer::replaceNeclaceSprite() {
    if (BaseItem* chosen = player()->neclace) {
        petal::Sprite* sprite = swapIn(neclaceSprite, chosen, kNeclaceZ, onBody(0.5, kSlideStartY));
        moveIntoPlace(sprite, onBody(0.5, 0.28), kDressupStage);
    }
}

void CharacterLayer::replaceBlushesSprite() {
    if (BaseItem* chosen = player()->blush) {
        petal::Sprite* sprite = swapIn(blushSprite, chosen, kBlushZ, onBody(0.5, kSlideStartY));
        moveIntoPlace(sprite, onBody(0.5, 0.45), kMakeupStage);
    }
}

void CharacterLayer::replaceEyeShadesSprite() {
    if (BaseItem* chosen = player()->eyeshade) {
        petal::Sprite* sprite =
            swapIn(eyeshadeSprite, chosen, kEyeshadeZ, onBody(0.5, kSlideStartY));
        moveIntoPlace(sprite, onBody(0.5, 0.647), kMakeupStage);
    }
}

void CharacterLayer::replaceLipstickSprite() {
    if (BaseItem* chosen = player()->lipstick) {
        swapIn(lipstickSprite, chosen, kLipstickZ, onBody(0.51, 0.4));
    }
}

void CharacterLayer::updateCharacterLayer() {
    replaceNeclaceSprite();
    replaceBlushesSprite();
    replaceEyeShadesSprite();
    replaceLipstickSprite();
    replaceHairSprite();
}

petal::Point CharacterLayer::onBody(double x, double y) const {
    const petal::Size& body = characterSprite->getContentSize();
    return petal::Point(static_cast<float>(x * body.width), static_cast<float>(y * body.height));
}

petal::Sprite* CharacterLayer::addToBody(const char* path, const petal::Point& position, int zOrder,
                                         bool visible) {
    petal::Sprite* sprite = petal::Sprite::create(path);
    sprite->setPosition(position);
    sprite->setVisible(visible);
    characterSprite->addChild(sprite, zOrder);
    return sprite;
}

petal::Sprite* CharacterLayer::swapIn(petal::Sprite*& current, BaseItem* chosen, int zOrder,
                                      const petal::Point& position) {
    current->setVisible(true);
    current->removeFromParentAndCleanup(true);
    current = petal::Sprite::create(chosen->getInGameImageName()->getCString());
    current->setPosition(position);
    characterSprite->addChild(current, zOrder);
    return current;
}

void CharacterLayer::moveIntoPlace(petal::Sprite* sprite, const petal::Point& place,
                                   int slideStage) {
    if (player()->currentStage == slideStage) {
        sprite->runAction(petal::MoveTo::create(kSlideSeconds, place));
    } else {
        sprite->setPosition(place);
    }
}

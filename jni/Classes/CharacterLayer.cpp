/*
 * Builds the girl from sprites parented to one body sprite and keeps her blinking, sparkling and
 * smiling. The body comes first, because places on it are fractions of its size, and the lids then
 * hang on its open eyes. The replace methods read the player's choices and exchange sprites
 * through swapIn(), with moveIntoPlace() deciding between a slide and a jump. The blink is an
 * endless action on the lids whose callbacks find the layer through their parents. react() and
 * pose() drive the sparkle and the smile, and onEnter() tidies up reactions and blinks that were
 * cut short.
 */
#include "CharacterLayer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BaseItem.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "Player.h"
#include "ScenePictures.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/String.h"
#include "petal/TextureCache.h"

namespace {

// Stacking among the body's children, bottom to top.
constexpr int kBlushZ = 2;
constexpr int kEyeshadeZ = 3;
constexpr int kLipstickZ = 4;
constexpr int kEyesZ = 5;
constexpr int kHairZ = 6;
constexpr int kNeclaceZ = 7;
// Counts among the layer's own children, not the body's. The sparkle uses it too and is added
// after the body, so it draws above her.
constexpr int kBodyZ = 1;

constexpr float kSlideSeconds = 0.5f;

// Where a sliding item starts, as a fraction of the body's height.
constexpr double kSlideStartY = 0.1;

// The eyes' centre and the centres of the two eyes, as fractions of the body's size.
constexpr double kEyesX = 0.505;
constexpr double kEyesY = 0.62;
constexpr double kEyeOffsetX = 0.175;

constexpr const char* kBlinkPicture = "Character/eyes_blink.png";
constexpr const char* kSparklePicture = "Character/eyes_sparkle.png";
// Beside each eye shade's picture, her closed lids in its colour; beside each lipstick's, her
// smile in its colours.
constexpr const char* kShadedBlinkFormat = "%s_blink.png";
constexpr const char* kSmileFormat = "%s_smile.png";
// Must name the picture addDefaultCharacterValues() puts on her lips, or the smile would not match
// them.
constexpr const char* kDefaultLipstickPicture = "Character/lipstick_1.png";
// Her eyes stay open a few seconds, close for a moment, and now and then blink twice.
constexpr float kOpenSeconds = 3.2f;
constexpr float kOpenAgainSeconds = 2.6f;
constexpr float kDoubleBlinkGapSeconds = 0.22f;
constexpr float kClosedSeconds = 0.13f;
// Sparkle and smile share these three times, so they rise and fade together: 0.15 + 0.6 + 0.3 =
// 1.05 s.
constexpr float kSparkleInSeconds = 0.15f;
constexpr float kSparkleHoldSeconds = 0.6f;
constexpr float kSparkleOutSeconds = 0.3f;

// The picture named by `format` beside `picture` (its name without the extension).
std::string besidePicture(const std::string& picture, const char* format) {
    // Without a dot, rfind gives npos and substr keeps the whole name. "Character/lipstick_1.png"
    // with "%s_smile.png" becomes "Character/lipstick_1_smile.png".
    const std::string stem = picture.substr(0, picture.rfind('.'));
    // The two characters of "%s" vanish from the result, which leaves room for the closing zero: a
    // stem of 20 and a format of 12 reserve 32, and 31 are used.
    std::vector<char> name(stem.size() + std::strlen(format));
    std::snprintf(name.data(), name.size(), format, stem.c_str());
    return name.data();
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
    eyesSprite = nullptr;
    blinkSprite = nullptr;
    sparkleSprite = nullptr;
    // Her pictures decode side by side on the texture cache's workers; each sprite below then
    // waits only for its own.
    petal::TextureCache::sharedTextureCache()->prefetch(ScenePictures::girl());
    addDefaultCharacterValues();
    addLivelyEyes();
    return true;
}

void CharacterLayer::addDefaultCharacterValues() {
    characterSprite = petal::Sprite::create("Character/character.png");
    // The body's centre sits 0.22 of its height above the layer's origin: at 1000 high, from -280
    // to 720.
    characterSprite->setPosition(
        petal::Point(0, static_cast<float>(0.22 * characterSprite->getContentSize().height)));
    addChild(characterSprite, kBodyZ);

    // Hidden sprites are created as well, because swapIn() works on the sprite already there and
    // needs one for each cosmetic.
    eyesSprite = addToBody("Character/eyes_default.png", onBody(kEyesX, kEyesY), kEyesZ, true);
    blushSprite = addToBody("Character/blush_1.png", onBody(0.5, 0.45), kBlushZ, false);
    eyeshadeSprite = addToBody("Character/eyeshade_1.png", onBody(0.5, 0.647), kEyeshadeZ, false);
    hairSprite = addToBody("Character/hair_default.png", onBody(0.52, 0.67), kHairZ, false);
    lipstickSprite = addToBody("Character/lipstick_1.png", onBody(0.51, 0.4), kLipstickZ, true);
    neclaceSprite = addToBody("Character/neclace_1.png", onBody(0.5, 0.28), kNeclaceZ, false);
}

void CharacterLayer::replaceHairSprite() {
    // This reveals whatever hairSprite points at, which is the default style only until the first
    // swap.
    hairSprite->setVisible(true);
    if (BaseItem* chosen = player()->hair) {
        swapIn(hairSprite, chosen, kHairZ, onBody(0.52, 0.67));
    }
}

void CharacterLayer::replaceNeclaceSprite() {
    if (BaseItem* chosen = player()->neclace) {
        // The necklace starts at 0.1 of the body's height and ends at 0.28, the same place as in
        // addDefaultCharacterValues(); change both together.
        petal::Sprite* sprite = swapIn(neclaceSprite, chosen, kNeclaceZ, onBody(0.5, kSlideStartY));
        moveIntoPlace(sprite, onBody(0.5, 0.28), Player::kDressupStage);
    }
}

void CharacterLayer::replaceBlushesSprite() {
    if (BaseItem* chosen = player()->blush) {
        petal::Sprite* sprite = swapIn(blushSprite, chosen, kBlushZ, onBody(0.5, kSlideStartY));
        moveIntoPlace(sprite, onBody(0.5, 0.45), Player::kMakeupStage);
    }
}

void CharacterLayer::replaceEyeShadesSprite() {
    if (BaseItem* chosen = player()->eyeshade) {
        petal::Sprite* sprite =
            swapIn(eyeshadeSprite, chosen, kEyeshadeZ, onBody(0.5, kSlideStartY));
        moveIntoPlace(sprite, onBody(0.5, 0.647), Player::kMakeupStage);
        const std::string lids =
            besidePicture(chosen->getInGameImageName()->getCString(), kShadedBlinkFormat);
        // Only the texture changes, so the blink action on this sprite runs on. If the picture
        // cannot be loaded, the lids keep their previous colour.
        if (petal::Texture2D* texture =
                petal::TextureCache::sharedTextureCache()->addImage(lids.c_str())) {
            blinkSprite->setTexture(texture);
        }
    }
}

void CharacterLayer::replaceLipstickSprite() {
    if (BaseItem* chosen = player()->lipstick) {
        // A smile in progress is a child of the old lipstick sprite and leaves with it.
        swapIn(lipstickSprite, chosen, kLipstickZ, onBody(0.51, 0.4));
    }
}

// Call order does not decide the stacking, since each sprite has its own z order. Nothing checks
// whether a choice changed: chosen items are rebuilt on each call, and slide again if their stage
// is the current one.
void CharacterLayer::updateCharacterLayer() {
    replaceNeclaceSprite();
    replaceBlushesSprite();
    replaceEyeShadesSprite();
    replaceLipstickSprite();
    replaceHairSprite();
}

void CharacterLayer::react() {
    // Ends a sparkle still running, so that two sequences never fight over the opacity.
    sparkleSprite->stopAllActions();
    sparkleSprite->setVisible(false);
    // Returning here skips the new smile as well as the sparkle.
    if (eyesCoveredByScene()) {
        return;
    }
    sparkleSprite->setOpacity(0);
    sparkleSprite->setVisible(true);
    sparkleSprite->runAction(petal::Sequence::create(petal::FadeTo::create(kSparkleInSeconds, 255),
                                                     petal::DelayTime::create(kSparkleHoldSeconds),
                                                     petal::FadeTo::create(kSparkleOutSeconds, 0),
                                                     petal::Hide::create(), nullptr));
    smile();
}

void CharacterLayer::smile() {
    // Keeps at most one smile on her lips when reactions follow quickly on each other.
    lipstickSprite->removeChildByTag(kSmileTag, true);
    BaseItem* worn = player()->lipstick;
    const std::string lips = worn != nullptr ? worn->getInGameImageName()->getCString()
                                             : std::string(kDefaultLipstickPicture);
    petal::Sprite* sprite = petal::Sprite::create(besidePicture(lips, kSmileFormat).c_str());
    // Without a smile sprite the sparkle still plays alone.
    if (sprite == nullptr) {
        return;
    }
    const petal::Size& size = lipstickSprite->getContentSize();
    sprite->setPosition(petal::Point(size.width / 2, size.height / 2));
    sprite->setOpacity(0);
    lipstickSprite->addChild(sprite, 0, kSmileTag);
    sprite->runAction(petal::Sequence::create(petal::FadeTo::create(kSparkleInSeconds, 255),
                                              petal::DelayTime::create(kSparkleHoldSeconds),
                                              petal::FadeTo::create(kSparkleOutSeconds, 0),
                                              petal::RemoveSelf::create(), nullptr));
}

// Lets react() set up sparkle and smile, then stops their sequences and sets both to full opacity.
// Stopping them also prevents the closing Hide and RemoveSelf. With her eyes covered, react()
// leaves the sparkle hidden and it stays so.
void CharacterLayer::pose() {
    holdStill();
    posing = true;
    react();
    sparkleSprite->stopAllActions();
    sparkleSprite->setOpacity(255);
    if (petal::Node* smiling = lipstickSprite->getChildByTag(kSmileTag)) {
        smiling->stopAllActions();
        static_cast<petal::Sprite*>(smiling)->setOpacity(255);
    }
}

// Hiding the lids matters when the blink is stopped while they are closed. heldStill is not reset
// anywhere in this class, so the blink does not come back on a later onEnter().
void CharacterLayer::holdStill() {
    heldStill = true;
    blinkSprite->stopAllActions();
    blinkSprite->setVisible(false);
}

void CharacterLayer::addLivelyEyes() {
    // Her lids lie on the open eyes, at their depth among the body's children: they cover all of
    // the eyes, and whatever hair covers the eyes covers the lids too.
    blinkSprite = petal::Sprite::create(kBlinkPicture);
    const petal::Size& open = eyesSprite->getContentSize();
    blinkSprite->setPosition(petal::Point(open.width / 2, open.height / 2));
    blinkSprite->setVisible(false);
    eyesSprite->addChild(blinkSprite);
    // The sparkle shines over the whole girl.
    sparkleSprite = petal::Sprite::create(kSparklePicture);
    // Worked out once: moving the body sprite later would leave the sparkle behind, while moving
    // the whole layer carries both.
    sparkleSprite->setPosition(eyesOnLayer());
    sparkleSprite->setVisible(false);
    addChild(sparkleSprite, kBodyZ);
    startBlinking();
}

petal::Point CharacterLayer::eyesOnLayer() const {
    // The body is centred on its position.
    const petal::Size& body = characterSprite->getContentSize();
    // For a body 400 by 1000 at (0, 220) this gives (0 + 0.005 * 400, 220 + 0.12 * 1000) = (2,
    // 340). The body's scale is not counted.
    return petal::Point(
        characterSprite->getPositionX() + static_cast<float>((kEyesX - 0.5) * body.width),
        characterSprite->getPositionY() + static_cast<float>((kEyesY - 0.5) * body.height));
}

void CharacterLayer::onEnter() {
    petal::Layer::onEnter();
    // A pose has no running actions on purpose; the checks below would take it for an interrupted
    // reaction and clear it.
    if (posing) {
        return;
    }
    // A sparkle without an action never reached its Hide and would stay lit.
    if (sparkleSprite->numberOfRunningActions() == 0) {
        sparkleSprite->setVisible(false);
    }
    petal::Node* smiling = lipstickSprite->getChildByTag(kSmileTag);
    if (smiling != nullptr && smiling->numberOfRunningActions() == 0) {
        smiling->removeFromParentAndCleanup(true);
    }
    // On the first entry the loop from init() is still in place, and this test keeps a second one
    // from starting beside it. endBlink() opens eyes that were caught closed.
    if (!heldStill && blinkSprite->numberOfRunningActions() == 0) {
        endBlink();
        startBlinking();
    }
}

void CharacterLayer::startBlinking() {
    // Callbacks reach the layer through the sprite's ancestors: an action holding the layer
    // would keep it alive through its own descendant.
    auto onLayer = [](void (CharacterLayer::*step)()) {
        return petal::CallFuncN::create([step](petal::Node* sprite) {
            // The way up is lids, open eyes, body, layer.
            for (petal::Node* node = sprite->getParent(); node; node = node->getParent()) {
                if (auto* layer = dynamic_cast<CharacterLayer*>(node)) {
                    (layer->*step)();
                    return;
                }
            }
        });
    };
    // One round lasts 6.41 s, with the lids closing at 3.2, 5.93 and 6.28 s; the last two make the
    // double blink.
    blinkSprite->runAction(petal::RepeatForever::create(petal::Sequence::create(
        petal::DelayTime::create(kOpenSeconds), onLayer(&CharacterLayer::blink),
        petal::DelayTime::create(kClosedSeconds), onLayer(&CharacterLayer::endBlink),
        petal::DelayTime::create(kOpenAgainSeconds), onLayer(&CharacterLayer::blink),
        petal::DelayTime::create(kClosedSeconds), onLayer(&CharacterLayer::endBlink),
        petal::DelayTime::create(kDoubleBlinkGapSeconds), onLayer(&CharacterLayer::blink),
        petal::DelayTime::create(kClosedSeconds), onLayer(&CharacterLayer::endBlink), nullptr)));
}

void CharacterLayer::blink() {
    // Asked anew at each blink, so a scene may lay down or remove its picture at any time.
    blinkSprite->setVisible(!eyesCoveredByScene());
}

void CharacterLayer::endBlink() {
    blinkSprite->setVisible(false);
}

bool CharacterLayer::eyesCoveredByScene() const {
    const petal::Size& body = characterSprite->getContentSize();
    const petal::Point centre = eyesOnLayer();
    // With a body 400 wide the offset is 70, so a centre at x = 2 gives eyes at -68 and 72.
    const float offset = static_cast<float>(kEyeOffsetX * body.width);
    const petal::Point left(centre.x - offset, centre.y);
    const petal::Point right(centre.x + offset, centre.y);
    for (petal::Node* child : getChildren()) {
        // The body's own box holds both eyes and would make the answer always true.
        if (child == characterSprite || child == sparkleSprite || !child->isVisible()) {
            continue;
        }
        const petal::Rect box = child->boundingBox();
        // One child must hold both points; two pictures over one eye each do not count. Boxes are
        // compared, so transparent parts cover too.
        if (box.containsPoint(left) && box.containsPoint(right)) {
            return true;
        }
    }
    return false;
}

petal::Point CharacterLayer::onBody(double x, double y) const {
    const petal::Size& body = characterSprite->getContentSize();
    // Measured from the body's lower left corner: (0.5, 0.28) on 400 by 1000 is (200, 280).
    return petal::Point(static_cast<float>(x * body.width), static_cast<float>(y * body.height));
}

petal::Rect CharacterLayer::getBodyBox() const {
    // boundingBox() is in this layer's coordinates; the transform adds the layer's own placement.
    return nodeToParentTransform().apply(characterSprite->boundingBox());
}

petal::Sprite* CharacterLayer::addToBody(const char* path, const petal::Point& position, int zOrder,
                                         bool visible) {
    petal::Sprite* sprite = petal::Sprite::create(path);
    sprite->setPosition(position);
    sprite->setVisible(visible);
    characterSprite->addChild(sprite, zOrder);
    return sprite;
}

petal::Sprite* CharacterLayer::swapIn(petal::ObserverPtr<petal::Sprite>& current, BaseItem* chosen,
                                      int zOrder, const petal::Point& position) {
    current->setVisible(true);
    // Cleanup also ends a slide still running on the old sprite. `current` is a reference to the
    // layer's member, so the assignment below updates the layer itself.
    current->removeFromParentAndCleanup(true);
    current = petal::Sprite::create(chosen->getInGameImageName()->getCString());
    current->setPosition(position);
    characterSprite->addChild(current, zOrder);
    return current;
}

void CharacterLayer::moveIntoPlace(petal::Sprite* sprite, const petal::Point& place,
                                   int slideStage) {
    // Outside its own stage an item jumps to its place, so redrawing her elsewhere shows no
    // movement.
    if (player()->currentStage == slideStage) {
        sprite->runAction(petal::MoveTo::create(kSlideSeconds, place));
    } else {
        sprite->setPosition(place);
    }
}

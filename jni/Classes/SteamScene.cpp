/*
 * Steams the face and wipes it clear, as a chain of actions in which the end callback of one move
 * starts the next. A start-up wait turns touches on and brings in the steamer; tapping its button
 * turns touches off and runs four sweeps, after which the steamer leaves and the wipe comes in
 * with touches on again. Rubbing lowers the steam's opacity until it counts as cleared, and the
 * end of the wipe's exit shows the next button. steamerStarted and steamCleared are never reset
 * here, so neither part runs twice in one scene.
 */
#include "SteamScene.h"

#include <algorithm>
#include <cstdint>

#include "AcnneScene.h"
#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "FacialDecor.h"
#include "Lengths.h"
#include "ModeSelectionScene.h"
#include "ScenePictures.h"
#include "SoapScene.h"
#include "SoundManager.h"
#include "ToolRectangle.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"

namespace {

constexpr float kNavButtonScale = 0.7f;
constexpr float kArrowRotation = 180;

}  // namespace

petal::Scene* SteamScene::scene() {
    return sceneWith(create());
}

SteamScene* SteamScene::create() {
    return petal::createAutoreleased<SteamScene>();
}

bool SteamScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::Acnne, S::Soap, S::ModeSelection});
    setTouchEnabled(false);
    setContents();
    nextButton->setScale(kNavButtonScale);
    backButton->setScale(kNavButtonScale);
    return true;
}

void SteamScene::onExit() {
    // Holds the hiss's id from the button tap to the end of the sweeps, so leaving the scene
    // mid-run silences it, while leaving after them stops nothing.
    if (steamSoundId != 0) {
        SoundManager::sharedSoundManager()->stopEffect(steamSoundId);
    }
    BaseScene::onExit();
}

void SteamScene::setContents() {
    setBackground(kBackground);
    setNavButtons(false);
    addCharacterLayer();
    addSteamerElements();
    // Scaling to the scale it has is the start-up wait.
    characterLayer->runAction(petal::Sequence::create(
        petal::ScaleTo::create(kStartupDelay, 1.0f),
        petal::CallFunc::create(this, &SteamScene::onStartupCallback), nullptr));
}

void SteamScene::addCharacterLayer() {
    // A new layer made for this scene, where SoapScene uses the player's own.
    characterLayer = CharacterLayer::create();
    placeGirl(characterLayer);
    FacialDecor::addTowel(characterLayer);
    addHomeButton(0.8, petal::menuCallback(this, &SteamScene::mainButtonCallback));
}

void SteamScene::addSteamerElements() {
    steamer = addOnBackground(kSteamerPicture, -0.5, 0.45, kSteamerZOrder);
    steamer->setVisible(false);
    // The button and the light are placed in the steamer's own frame and added to it, so they
    // travel with its sweeps.
    const petal::Size steamerSize = steamer->getContentSize();

    steamerButton = petal::Sprite::create(kSteamerButtonPicture);
    steamerButton->setPosition(at(0.5 * steamerSize.width), at(0.5 * steamerSize.height));
    steamer->addChild(steamerButton, kSteamerPartZOrder);

    light = petal::Sprite::create(kGreenLightPicture);
    light->setPosition(at(0.7 * steamerSize.width), at(0.5 * steamerSize.height));
    steamer->addChild(light, kSteamerPartZOrder);

    FacialDecor::addBlemishes(background, kDecorationZOrder, kDecorationZOrder);

    steam = addOnBackground(kSteamPicture, 0.48, 0.42, kSteamZOrder);
    steam->setOpacity(0);

    wipe = addOnBackground(kWipePicture, 1.5, 0.17, kWipeZOrder);
    wipe->setScale(kWipeScale);
}

void SteamScene::onStartupCallback() {
    setTouchMode(petal::TouchMode::AllAtOnce);
    setTouchEnabled(true);

    steamer->setVisible(true);
    steamer->runAction(petal::MoveTo::create(
        kSteamerArrivalSeconds,
        petal::Point(at(0.5 * steamer->getContentSize().width), onBackground(0, 0.45).y)));

    pointingArrow = petal::Sprite::create(kArrowPicture);
    // The arrow hangs on the scene's layer, not on the background, so its place has to be
    // converted.
    pointingArrow->setPosition(backgroundToLayer(onBackground(0.18, 0.5)));
    pointingArrow->setRotation(kArrowRotation);
    addChild(pointingArrow, kArrowZOrder);
    const petal::Point& place = pointingArrow->getPosition();
    pointingArrow->runAction(
        ActionHandler::getRepeatingUpDownAction(place.y, place.y + kArrowBob, place.x));
}

void SteamScene::touchesBegan(const petal::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    // The button's box is in the steamer's frame and the wipe's in the background's, so the one
    // touch is converted twice. The first result holds wherever the steamer stands.
    const petal::Point onSteamer = steamer->convertTouchToNodeSpace(touches.front());
    const petal::Point point = background->convertTouchToNodeSpace(touches.front());
    if (!steamerStarted && steamerButton->boundingBox().containsPoint(onSteamer)) {
        startSteamer();
    }
    if (!steamCleared && wipe != nullptr && wipe->boundingBox().containsPoint(point)) {
        wipeTouched = true;
    }
}

void SteamScene::startSteamer() {
    if (pointingArrow != nullptr) {
        pointingArrow->setVisible(false);
    }
    steamerStarted = true;
    SoundManager* sounds = SoundManager::sharedSoundManager();
    sounds->playButtonClick();
    steamSoundId = sounds->playSteamSound();
    light->setTexture(petal::TextureCache::sharedTextureCache()->addImage(kRedLightPicture));
    sweepTo(0.8, 2, &SteamScene::onSteamerMoveTop);
    steam->runAction(petal::FadeIn::create(kSteamFadeSeconds));
    addShower();
    // Off for the whole run; onSteamerMoved turns touches on again.
    setTouchEnabled(false);
}

void SteamScene::addShower() {
    petal::ParticleSystem* shower = petal::ParticleSystemQuad::create(kSteamParticles);
    const petal::Size steamerSize = steamer->getContentSize();
    // At the steamer's right edge, half way up; as its child, the shower follows the sweeps.
    shower->setPosition(steamerSize.width, at(0.5 * steamerSize.height));
    steamer->addChild(shower, 0);
    shower->setDuration(kShowerSeconds);
}

// Moves the steamer up or down only, as x is read from where it stands. The four sweeps go to 0.8,
// 0.2, 0.8 and 0.5 of the height in 2 + 3 + 3 + 1.5 = 9.5 s, each later one started by the
// callback of the one before.
void SteamScene::sweepTo(double y, float seconds, void (SteamScene::*next)()) {
    steamer->runAction(petal::Sequence::create(
        petal::MoveTo::create(seconds, petal::Point(steamer->getPositionX(), onBackground(0, y).y)),
        petal::CallFunc::create(this, next), nullptr));
}

void SteamScene::onSteamerMoveTop() {
    sweepTo(0.2, 3, &SteamScene::onSteamerMoveBottom);
}

void SteamScene::onSteamerMoveBottom() {
    sweepTo(0.8, 3, &SteamScene::onSteamerMoveTop1);
}

void SteamScene::onSteamerMoveTop1() {
    sweepTo(0.5, 1.5f, &SteamScene::onSteamerMoveBottom2);
}

void SteamScene::onSteamerMoveBottom2() {
    // The hiss has run its course with the steamer's sweeps; its channel may carry other sounds.
    steamSoundId = 0;
    light->setTexture(petal::TextureCache::sharedTextureCache()->addImage(kGreenLightPicture));
    steamer->runAction(petal::Sequence::create(
        petal::MoveTo::create(kSteamerLeaveSeconds,
                              petal::Point(onBackground(-0.5, 0).x, steamer->getPositionY())),
        petal::CallFunc::create(this, &SteamScene::onSteamerMoved), nullptr));
}

void SteamScene::onSteamerMoved() {
    setTouchEnabled(true);
    wipe->setVisible(true);
    // This slide has no end callback, so the wipe may be grabbed during it without losing a step,
    // unlike the tools in SoapScene.
    wipe->runAction(petal::MoveTo::create(
        kWipeSlideSeconds, petal::Point(onBackground(0.5, 0).x, wipe->getPositionY())));
    petal::ParticleSystem* sparkles = petal::ParticleSystemQuad::create(kSparklesParticles);
    sparkles->setPosition(onBackground(0.5, 0.2));
    background->addChild(sparkles, kSparklesZOrder);
}

void SteamScene::touchesMoved(const petal::TouchSet& touches) {
    if (touches.empty() || !wipeTouched) {
        return;
    }
    rubSteam(background->convertTouchToNodeSpace(touches.front()));
}

void SteamScene::rubSteam(const petal::Point& point) {
    // The wipe follows the finger even while it is sliding somewhere.
    wipe->setPosition(keepToolInRoom(wipe, point));
    // A stroke counts only where the wipe overlaps the steam; elsewhere the wipe just follows the
    // finger, without a sound.
    if (steam == nullptr || !wipe->boundingBox().intersectsRect(getRectForSprite(steam))) {
        return;
    }
    SoundManager::sharedSoundManager()->playWipeStroke();
    // The subtraction is done in int and may go below 0; the clamp keeps the cast from wrapping.
    // With a strength of 5, say, an opacity of 3 gives -2 and becomes 0 instead of 254.
    steam->setOpacity(static_cast<std::uint8_t>(std::max(0, steam->getOpacity() - kWipeStrength)));
    if (steam->getOpacity() <= kClearedOpacity) {
        // Once: later strokes would start the exit again and hold the wipe back.
        steamCleared = true;
        wipeTouched = false;
        steam->setVisible(false);
        wipe->runAction(petal::Sequence::create(
            petal::MoveTo::create(kWipeSlideSeconds,
                                  petal::Point(onBackground(1.5, 0).x, wipe->getPositionY())),
            petal::CallFunc::create(this, &SteamScene::onTowelMoved), nullptr));
    }
}

void SteamScene::touchesEnded(const petal::TouchSet&) {
    wipeTouched = false;
}

void SteamScene::touchesCancelled(const petal::TouchSet& touches) {
    touchesEnded(touches);
}

// The wipe is left off to the right, not removed. The girl reacts here, after the wipe has gone,
// and not at the last stroke as in SoapScene.
void SteamScene::onTowelMoved() {
    steam->setOpacity(0);
    nextButton->setVisible(true);
    characterLayer->react();
    SoundManager::sharedSoundManager()->playStepDoneSound();
}

void SteamScene::nextBtnPressed() {
    goForward(AcnneScene::scene());
}

void SteamScene::prevBtnPressed() {
    // Going back builds a new soap scene, so the washing starts again from the soap.
    goBack(SoapScene::scene());
}

void SteamScene::mainButtonCallback(petal::Ref*) {
    goHome(ModeSelectionScene::scene());
}

/*
 * Runs the face washing as a chain of steps: currentStep names the one tool in use, and the
 * opacity of foam or water measures how far its step has come. A tool slides in,
 * getRepeatingAction marks it as arrived, touchesBegan grabs it, and touchesMoved hands each move
 * to that tool's own method. When the opacity reaches its goal, that method starts the exit and
 * advances currentStep at once. The exit's end callback removes the tool, sets its pointer to null
 * and, except after the wipe, sends in the next one.
 */
#include "SoapScene.h"

#include <algorithm>
#include <cstdint>

#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "FacialDecor.h"
#include "GameManager.h"
#include "Lengths.h"
#include "ModeSelectionScene.h"
#include "ProgressBarHandler.h"
#include "ScenePictures.h"
#include "SoundManager.h"
#include "SteamScene.h"
#include "ToolRectangle.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/ProgressTimer.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

constexpr float kNavButtonScale = 0.7f;
constexpr double kToolRestY = 0.2;

// The whole part of (opacity ± 1.5): one level up, kept to 8 bits, or two levels down, never
// below 0.
std::uint8_t raised(std::uint8_t opacity) {
    // The sum is truncated, so 0 gives 1.5 and then 1, and 254 gives 255. 255 would give 256 and
    // wrap to 0, so a caller has to stop raising at 255.
    return static_cast<std::uint8_t>(static_cast<int>(opacity + 1.5) & 0xFF);
}

std::uint8_t lowered(std::uint8_t opacity) {
    // From 255 the levels run 253, 251 and so on down to 1; there 1 - 1.5 truncates to 0, so an
    // odd start still ends on exactly 0.
    return static_cast<std::uint8_t>(std::max(0, static_cast<int>(opacity - 1.5)));
}

}  // namespace

petal::Scene* SoapScene::scene() {
    return sceneWith(create());
}

SoapScene* SoapScene::create() {
    return petal::createAutoreleased<SoapScene>();
}

bool SoapScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::Steam, S::ModeSelection});
    currentStep = kSoapStep;
    setTouchEnabled(false);
    setContents();
    nextButton->setScale(kNavButtonScale);
    backButton->setScale(kNavButtonScale);
    return true;
}

void SoapScene::setContents() {
    setBackground(kBackground);
    addCharacter();
    addCharacterElements();
    addProgressBar();
    setNavButtons(false);
}

void SoapScene::addCharacter() {
    characterLayer = GameManager::sharedGameManager()->player->getCharacterLayer();
    placeGirl(characterLayer);
    addHomeButton(0.8, petal::menuCallback(this, &SoapScene::mainButtonCallback));
}

void SoapScene::addCharacterElements() {
    FacialDecor::addTowel(characterLayer);
    foam = addOnBackground(kFoamPicture, 0.5, 0.435, kFoamZOrder);
    foam->setOpacity(0);
    // All three tools are made now and parked off screen at 1.3 of the width; the bottle and the
    // wipe wait there until the exit of the tool before them ends.
    soap = addOnBackground(kSoapPicture, 1.3, kToolRestY, kToolZOrder);
    bottle = addOnBackground(kBottlePicture, 1.3, kToolRestY, kToolZOrder);
    wipe = addOnBackground(kWipePicture, 1.3, kToolRestY, kToolZOrder);
    FacialDecor::addBlemishes(background, kPimpleZOrder, kHairZOrder);
    water = addOnBackground(kWaterPicture, 0.5, 0.45, kWaterZOrder);
    water->setOpacity(0);

    slideIn(soap, 0.5, kSoapEntranceSeconds);
    setTouchMode(petal::TouchMode::AllAtOnce);
    setTouchEnabled(true);
}

void SoapScene::addProgressBar() {
    const ProgressBarHandler::Parts progress =
        ProgressBarHandler::addTo(this, roomClearOfBanner(), kProgressZOrder);
    progressFrame = progress.frame;
    progressBar = progress.bar;
}

void SoapScene::moveInProgressBar() {
    ProgressBarHandler::moveIn({progressFrame, progressBar, roomClearOfBanner()});
}

void SoapScene::moveOutProgressBar() {
    ProgressBarHandler::moveOut({progressFrame, progressBar, roomClearOfBanner()});
}

void SoapScene::getRepeatingAction() {
    // Grabbing stops a tool's actions: a tool taken during its entrance would lose this very
    // call (the bar, the sparkles, the wobbles), so it waits until here.
    toolArrived = true;
    moveInProgressBar();
    petal::ParticleSystem* sparkles = petal::ParticleSystemQuad::create(kSparklesParticles);
    sparkles->setPosition(onBackground(0.5, 0.23));
    background->addChild(sparkles, kSparklesZOrder);
    for (petal::Sprite* tool : {soap, bottle, wipe}) {
        // The soap is already gone when the bottle arrives, and both are gone when the wipe does.
        if (tool != nullptr) {
            tool->runAction(ActionHandler::getRepeatingRotateAction(kWobbleSeconds, kWobbleAngle));
        }
    }
}

bool SoapScene::isOnGirl(const petal::Sprite* tool) const {
    return getRectForSprite(tool).intersectsRect(characterLayer->getBodyBox());
}

void SoapScene::slideIn(petal::Sprite* tool, double x, float seconds) {
    tool->runAction(petal::Sequence::create(
        petal::MoveTo::create(seconds, onBackground(x, kToolRestY)),
        petal::CallFunc::create(this, &SoapScene::getRepeatingAction), nullptr));
}

void SoapScene::slideOut(petal::Sprite* tool, void (SoapScene::*done)()) {
    // Cleared before the exit starts and set again only by the next arrival, so no tool can be
    // grabbed during the 0.7 s out and the 0.7 s in. After the wipe no entrance follows and it
    // stays false.
    toolArrived = false;
    tool->runAction(petal::Sequence::create(
        petal::MoveTo::create(kToolSlideSeconds, onBackground(1.5, kToolRestY)),
        petal::CallFunc::create(this, done), nullptr));
}

void SoapScene::advanceProgress(const petal::Sprite* tool, double step) {
    if (isOnGirl(tool)) {
        ProgressBarHandler::advance({progressFrame, progressBar, roomInWindow()}, step);
    }
}

void SoapScene::touchesBegan(const petal::TouchSet& touches) {
    if (touches.empty() || !toolArrived) {
        return;
    }
    const petal::Point point = background->convertTouchToNodeSpace(touches.front());
    const auto grabbed = [&point](const petal::Sprite* tool) {
        return tool != nullptr && getRectForSprite(tool).containsPoint(point);
    };
    // A grab needs a touch that begins on the current tool: a finger held down since the last step
    // has to lift and press again.
    if (currentStep == kSoapStep && grabbed(soap)) {
        soapTouched = true;
    } else if (currentStep == kBottleStep && grabbed(bottle)) {
        bottleTouched = true;
    } else if (currentStep == kWipeStep && grabbed(wipe)) {
        wipeTouched = true;
    }
}

void SoapScene::touchesMoved(const petal::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    const petal::Point point = background->convertTouchToNodeSpace(touches.front());
    // The step is tested as well as the flag, because soapTouched stays true until the finger
    // lifts. A further rubSoap would stop the soap's exit, and with it the callback that removes
    // the soap and brings in the bottle.
    if (currentStep == kSoapStep && soapTouched && soap != nullptr) {
        rubSoap(point);
    } else if (currentStep == kBottleStep && bottleTouched && bottle != nullptr) {
        pourBottle(point);
    } else if (currentStep == kWipeStep && wipeTouched && wipe != nullptr) {
        rubWipe(point);
    }
}

void SoapScene::rubSoap(const petal::Point& point) {
    soap->stopAllActions();
    soap->setPosition(keepToolInRoom(soap, point));
    if (!isOnGirl(soap)) {
        return;
    }
    SoundManager::sharedSoundManager()->playSoapStroke();
    foam->setOpacity(raised(foam->getOpacity()));
    // Foam climbs from 0 by one a stroke, so the step takes 255 strokes on the girl. It has to end
    // exactly here, since one more raise would wrap the foam to 0.
    if (foam->getOpacity() == 255) {
        slideOut(soap, &SoapScene::onSoapAddedActionEnd);
        currentStep = kBottleStep;
        characterLayer->react();
    }
    advanceProgress(soap, kSoapProgressStep);
}

void SoapScene::pourBottle(const petal::Point& point) {
    bottle->stopAllActions();
    bottle->setPosition(keepToolInRoom(bottle, point));
    // Done before the test below, so the bottle pours wherever it is dragged; the sound, the
    // opacities and the bar need it to be over the girl.
    addShower();
    if (!isOnGirl(bottle)) {
        return;
    }
    SoundManager::sharedSoundManager()->playRinseStroke();
    water->setOpacity(raised(water->getOpacity()));
    foam->setOpacity(lowered(foam->getOpacity()));
    // Foam falls by two a stroke from 255 and reaches 0 on the 128th stroke, when the water,
    // rising by one, stands at 128.
    if (foam->getOpacity() == 0) {
        slideOut(bottle, &SoapScene::onBottleAddedActionEnd);
        currentStep = kWipeStep;
        characterLayer->react();
    }
    advanceProgress(bottle, kRinseProgressStep);
}

void SoapScene::addShower() {
    petal::ParticleSystem* shower = petal::ParticleSystemQuad::create(kShowerParticles);
    shower->setDuration(kShowerSeconds);
    shower->setPosition(GameManager::getWidthAdjustedPoint(5),
                        at(0.92 * bottle->getContentSize().height));
    // Every move pours one: a finished shower draws nothing, and removing it keeps a bottle
    // that is rubbed on and on from carrying thousands.
    shower->setAutoRemoveOnFinish(true);
    bottle->addChild(shower, kShowerZOrder);
}

void SoapScene::rubWipe(const petal::Point& point) {
    wipe->stopAllActions();
    wipe->setPosition(keepToolInRoom(wipe, point));
    if (!isOnGirl(wipe)) {
        return;
    }
    SoundManager::sharedSoundManager()->playWipeStroke();
    water->setOpacity(lowered(water->getOpacity()));
    // The water starts this step at 255 and falls by two a stroke: after 118 strokes it is 255 -
    // 236 = 19 and the step ends.
    if (water->getOpacity() <= kDryOpacity) {
        slideOut(wipe, &SoapScene::onTowelAddedActionEnd);
        currentStep = kDoneStep;
        characterLayer->react();
    }
    advanceProgress(wipe, kWipeProgressStep);
}

// Clears all three flags whichever tool was held. The tool stays where it was dropped and can be
// picked up again as long as its step lasts.
void SoapScene::touchesEnded(const petal::TouchSet&) {
    soapTouched = false;
    bottleTouched = false;
    wipeTouched = false;
}

void SoapScene::touchesCancelled(const petal::TouchSet& touches) {
    touchesEnded(touches);
}

void SoapScene::onSoapAddedActionEnd() {
    soap->removeFromParentAndCleanup(true);
    soap = nullptr;
    slideIn(bottle, 0.7, kToolSlideSeconds);
}

void SoapScene::onBottleAddedActionEnd() {
    // The rinse leaves the water at 128, so it is brought to full here and the wipe has a fixed
    // amount to dry.
    water->setOpacity(255);
    bottle->removeFromParentAndCleanup(true);
    bottle = nullptr;
    slideIn(wipe, 0.5, kToolSlideSeconds);
}

void SoapScene::onTowelAddedActionEnd() {
    wipe->removeFromParentAndCleanup(true);
    wipe = nullptr;
    // The last film the wipe left would show as faint drops on a dry face.
    water->runAction(petal::FadeOut::create(kDryFadeSeconds));
    nextButton->setVisible(true);
    SoundManager::sharedSoundManager()->playStepDoneSound();
    addCameraSplashes();
}

void SoapScene::nextBtnPressed() {
    goForward(SteamScene::scene());
}

void SoapScene::prevBtnPressed() {
    goBack(ModeSelectionScene::scene());
}

void SoapScene::mainButtonCallback(petal::Ref*) {
    goHome(ModeSelectionScene::scene());
}

/*
 * Runs a touch scene in which two draggable tools remove ten sprites from a face. Setup places
 * everything and leaves a timed callback to switch touches on; after that a touch picks a tool,
 * moves drag it, and its tip starts a shrink on the first target it meets. There is no counter of
 * progress: the targets' own scales are the record, read again whenever a shrink ends or a touch
 * begins. The allDone flag lets the finishing steps run once.
 */
#include "AcnneScene.h"

#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "FaceMaskScene.h"
#include "FacialDecor.h"
#include "Lengths.h"
#include "ModeSelectionScene.h"
#include "ScenePictures.h"
#include "SoundManager.h"
#include "SteamScene.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/MenuItemImage.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

constexpr float kNavButtonScale = 0.7f;
constexpr float kTipScale = 0.7f;
// Time for a quarter of the wobble. With four turns to a cycle, a tool is back at its starting
// angle after 2.8 s.
constexpr float kWobbleSeconds = 0.7f;
constexpr float kWobbleAngle = 5;

}  // namespace

petal::Scene* AcnneScene::scene() {
    return sceneWith(create());
}

AcnneScene* AcnneScene::create() {
    return petal::createAutoreleased<AcnneScene>();
}

bool AcnneScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::FaceMask, S::Steam, S::ModeSelection});
    // Has to run before the scaling below, because setNavButtons, called inside it, is what sets
    // up the two buttons.
    setContents();
    nextButton->setScale(kNavButtonScale);
    backButton->setScale(kNavButtonScale);
    return true;
}

// The order matters: the face elements are added to the background, and the timer at the end runs
// on the character layer, so both must exist by then.
void AcnneScene::setContents() {
    setBackground(kBackground);
    setNavButtons(false);
    addCharacterLayer();
    addFaceElements();
    // The scaling serves as a timer. It takes kStartupDelay seconds, leaves the layer at scale 1,
    // and only then lets the sequence reach the callback.
    characterLayer->runAction(petal::Sequence::create(
        petal::ScaleTo::create(kStartupDelay, 1.0f),
        petal::CallFunc::create(this, &AcnneScene::onStartupCallback), nullptr));
}

void AcnneScene::addCharacterLayer() {
    characterLayer = CharacterLayer::create();
    placeGirl(characterLayer);
    FacialDecor::addTowel(characterLayer);
    addHomeButton(0.8, petal::menuCallback(this, &AcnneScene::mainButtonCallback));
}

void AcnneScene::addFaceElements() {
    const FacialDecor::Blemishes blemishes =
        FacialDecor::addBlemishes(background, kFaceElementZOrder, kFaceElementZOrder);
    pimpleLeft = blemishes.pimpleLeft;
    pimpleRight = blemishes.pimpleRight;
    pimpleFront = blemishes.pimpleFront;
    pimpleBottom = blemishes.pimpleBottom;
    hairs = blemishes.hairs;

    pimplePlucker = addOnBackground(kPimplePluckerPicture, 0.38, 0.22, kFaceElementZOrder);
    hairPlucker = addOnBackground(kHairPluckerPicture, 0.58, 0.22, kFaceElementZOrder);

    hairTip = petal::Sprite::create(kTipPicture);
    // A provisional place, half as high as the tool. The first drag recomputes it with drawnTip
    // before the tip is tested against anything, so hits don't depend on it.
    hairTip->setPosition(hairPlucker->getPositionX(), at(0.5 * hairPlucker->getPositionY()));
    hairTip->setScale(kTipScale);
    background->addChild(hairTip, kFaceElementZOrder);

    pimpleTip = petal::Sprite::create(kTipPicture);
    pimpleTip->setPosition(pimplePlucker->getPositionX(), at(0.5 * pimplePlucker->getPositionY()));
    pimpleTip->setScale(kTipScale);
    background->addChild(pimpleTip, kFaceElementZOrder);

    // The opposite signs make the tools lean away from each other's direction: while one turns to
    // 5 degrees, the other turns to -5.
    pimplePlucker->runAction(ActionHandler::getRepeatingRotateAction(kWobbleSeconds, kWobbleAngle));
    hairPlucker->runAction(ActionHandler::getRepeatingRotateAction(kWobbleSeconds, -kWobbleAngle));
}

void AcnneScene::onStartupCallback() {
    setTouchEnabled(true);
}

void AcnneScene::touchesBegan(const petal::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    // Tools, tips and targets are compared in the background's coordinates, so the finger is
    // converted once here. Only the first touch of the set counts.
    const petal::Point point = background->convertTouchToNodeSpace(touches.front());
    // Tested first, so a finger inside both tools' boxes takes the hair plucker.
    if (hairPlucker->boundingBox().containsPoint(point)) {
        hairPluckerHeld = true;
        // Freezes the wobble at whatever angle it has reached. drawnTip allows for that angle, and
        // nothing restarts the wobble after the tool is let go.
        hairPlucker->stopAllActions();
    } else if (pimplePlucker->boundingBox().containsPoint(point)) {
        pimplePluckerHeld = true;
        pimplePlucker->stopAllActions();
    }
    if (!allDone) {
        checkAllDone();
    }
}

std::array<petal::Sprite*, 10> AcnneScene::targetsInTestOrder() const {
    return {pimpleFront, pimpleBottom, pimpleLeft, pimpleRight, hairs[0],
            hairs[1],    hairs[2],     hairs[3],   hairs[4],    hairs[5]};
}

void AcnneScene::checkAllDone() {
    for (petal::Sprite* target : targetsInTestOrder()) {
        // A target counts as gone only at exactly 0 on both axes. Nine targets at 0 and one at
        // 0.01 still end the check here.
        if (target->getScaleX() != 0 || target->getScaleY() != 0) {
            return;
        }
    }
    // This method doesn't test the flag itself; its callers do. Setting it here is what keeps the
    // reaction and the sound from being repeated.
    allDone = true;
    nextButton->setVisible(true);
    characterLayer->react();
    SoundManager::sharedSoundManager()->playStepDoneSound();
    setTouchEnabled(true);
}

void AcnneScene::touchesMoved(const petal::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    const petal::Point point = background->convertTouchToNodeSpace(touches.front());
    // If both flags are set, the hair plucker alone moves.
    if (hairPluckerHeld) {
        pluckHairAt(point);
    } else if (pimplePluckerHeld) {
        squeezePimpleAt(point);
    }
}

petal::Point AcnneScene::drawnTip(const petal::Sprite* tool, const petal::Point& onTool) {
    const petal::Size size = tool->getContentSize();
    // The fractions become a point in the tool's own space, then the transform adds its position,
    // turn and scale. For a 200 by 100 picture, (0.42, 0.09) is (84, 9) before the transform.
    return tool->nodeToParentTransform().apply(
        petal::Point(onTool.x * size.width, onTool.y * size.height));
}

void AcnneScene::pluckHairAt(const petal::Point& finger) {
    // Tool first, tip second, box last: the tip follows the place the tool was allowed to take,
    // not the finger, and the hit test needs the tip's new box.
    hairPlucker->setPosition(keepToolInRoom(hairPlucker, finger));
    hairTip->setPosition(drawnTip(hairPlucker, kHairTipOnTool));
    const petal::Rect tip = hairTip->boundingBox();
    for (petal::Sprite* hair : hairs) {
        if (hair->boundingBox().intersectsRect(tip)) {
            // A hair already flying starts its jump and shrink again from where it is; only a
            // hair taken for the first time answers with a sound.
            if (hair->numberOfRunningActions() == 0 && hair->getScale() > 0) {
                SoundManager::sharedSoundManager()->playPluckSound();
            }
            // Without this, a second jump would add its displacement to the first. It also drops
            // the old shrink with its callback, so the hair vanishes kHairShrinkSeconds after the
            // last contact.
            hair->stopAllActions();
            // JumpBy takes a displacement, and here it is the hair's own position: a hair at (100,
            // 200) heads for (200, 400).
            hair->runAction(
                petal::JumpBy::create(kHairJumpSeconds, hair->getPosition(), kHairJumpHeight, 1));
            // Runs beside the jump and outlasts it: the hair lands after 1 s and goes on shrinking
            // for another.
            hair->runAction(shrinkAway(kHairShrinkSeconds));
            return;
        }
    }
}

void AcnneScene::squeezePimpleAt(const petal::Point& finger) {
    pimplePlucker->setPosition(keepToolInRoom(pimplePlucker, finger));
    pimpleTip->setPosition(drawnTip(pimplePlucker, kPimpleTipOnTool));
    const petal::Rect tip = pimpleTip->boundingBox();
    for (petal::Sprite* pimple : {pimpleFront, pimpleLeft, pimpleRight, pimpleBottom}) {
        if (pimple->boundingBox().intersectsRect(tip)) {
            if (pimple->numberOfRunningActions() == 0 && pimple->getScale() > 0) {
                SoundManager::sharedSoundManager()->playPluckSound();
            }
            // Earlier shrinks are not stopped, so several moves over one pimple leave several
            // running. They end at the same scale of 0, and the allDone test in shrinkAway absorbs
            // the extra callbacks.
            pimple->runAction(shrinkAway(kPimpleShrinkSeconds));
            return;
        }
    }
}

// The scene is done the moment the last target has shrunk away, without waiting for a touch.
petal::FiniteTimeAction* AcnneScene::shrinkAway(float seconds) {
    // The callback must come second: checkAllDone reads the scale, and this target reads as gone
    // only after ScaleTo has finished.
    return petal::Sequence::create(petal::ScaleTo::create(seconds, 0),
                                   petal::CallFunc::create([this] {
                                       if (!allDone) {
                                           checkAllDone();
                                       }
                                   }),
                                   nullptr);
}

// Clears both flags whichever tool was held; the tool stays where it was dropped.
void AcnneScene::touchesEnded(const petal::TouchSet&) {
    hairPluckerHeld = false;
    pimplePluckerHeld = false;
}

void AcnneScene::touchesCancelled(const petal::TouchSet& touches) {
    touchesEnded(touches);
}

// The next scene is requested only now; init has merely asked for its pictures ahead of time.
void AcnneScene::nextBtnPressed() {
    goForward(FaceMaskScene::scene());
}

void AcnneScene::prevBtnPressed() {
    goBack(SteamScene::scene());
}

void AcnneScene::mainButtonCallback(petal::Ref*) {
    goHome(ModeSelectionScene::scene());
}

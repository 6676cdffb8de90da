/*
 * Runs the mask treatment as a chain of timed actions: each one ends in a callback that sets up
 * the next stage, and `mode` tells the touch handlers which tool may be dragged meanwhile. `shelf`
 * always means the current stage's shelf, and fingers and tools are measured in its frame, while
 * hits on the mask are tested in window coordinates against `maskRect`. `maskDone` ends the
 * painting and the wiping alike, so it has to be reset between them. A finished stage drops its
 * held flag and mode before the tool travels back, which keeps late touches from disturbing the
 * hand-over.
 */
#include "FaceMaskScene.h"

#include <algorithm>

#include "AcnneScene.h"
#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "FacialDecor.h"
#include "Lengths.h"
#include "MakeupScene.h"
#include "ModeSelectionScene.h"
#include "ProgressBarHandler.h"
#include "ScenePictures.h"
#include "SoundManager.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/ProgressTimer.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

constexpr float kNavButtonScale = 0.7f;
constexpr float kSpongeScale = 0.8f;
constexpr float kToolSwingAngle = 10;
constexpr float kToolSwingSeconds = 0.5f;
constexpr float kCucumberWobbleSeconds = 0.7f;
constexpr float kCucumberWobbleAngle = 10;
constexpr float kClosedEyesPause = 2;
constexpr float kClosedEyesBlinkSeconds = 0.5f;

// Forever: swing to 10° and to -10°, half a second each.
petal::RepeatForever* toolSwing() {
    return petal::RepeatForever::create(petal::Sequence::create(
        petal::RotateTo::create(kToolSwingSeconds, kToolSwingAngle),
        petal::RotateTo::create(kToolSwingSeconds, -kToolSwingAngle), nullptr));
}

}  // namespace

petal::Scene* FaceMaskScene::scene() {
    return sceneWith(create());
}

FaceMaskScene* FaceMaskScene::create() {
    return petal::createAutoreleased<FaceMaskScene>();
}

bool FaceMaskScene::init() {
    if (!petal::Layer::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::Makeup, S::Acnne, S::ModeSelection});
    setKeypadEnabled(true);
    setTouchEnabled(true);
    setTouchMode(petal::TouchMode::AllAtOnce);
    setContents();
    nextButton->setScale(kNavButtonScale);
    backButton->setScale(kNavButtonScale);
    return true;
}

void FaceMaskScene::setContents() {
    mode = kNoMode;
    // The background goes in before anything is placed: the positions below are fractions of
    // backgroundSize, and the mask and the eye slices are children of `background`.
    setBackground(kBackground);
    setNavButtons(false);
    addCharacterLayer();
    addProgressBar();

    const double width = backgroundSize.width;
    const double height = backgroundSize.height;
    const petal::Rect room = roomInWindow();

    // On the floor of the room the window shows, across its middle (on the icon banner when it
    // runs along the bottom).
    shelf = petal::Sprite::create(kShelfPicture);
    shelf->setPosition(room.getMidX(), at(shelfFloor() + 0.5 * shelf->getContentSize().height));
    addChild(shelf);

    // The cucumber comes to rest where the shelf stands in that room, taken as a point on the
    // shelf: its middle (on 3:4 the room is the window).
    shelfCucumber = petal::Sprite::create(kCucumberPicture);
    shelfCucumber->setPosition(shelfPoint(2, 1));
    shelf->addChild(shelfCucumber, kCucumberZOrder);
    // The shelf's place in the room is reused as a point in the shelf's own frame. With a floor at
    // 100 and a shelf 80 high, the shelf's centre is at 140, so shelfPlace.y is 40 and the
    // cucumber stops at 2.5 * 40 = 100, a quarter of the shelf's height above its top edge. It
    // starts from shelfPoint(2, 1), a full shelf width beyond the right edge.
    const petal::Point shelfPlace =
        shelf->getPosition() - petal::Point(room.origin.x, shelfFloor());
    shelfCucumber->runAction(petal::Sequence::create(
        petal::MoveTo::create(kCucumberSlideSeconds,
                              petal::Point(shelfPlace.x, at(2.5 * shelfPlace.y))),
        petal::CallFunc::create(this, &FaceMaskScene::onCocumberAddedEnd), nullptr));

    leftCucumber = petal::Sprite::create(kCucumberPicture);
    leftCucumber->setPosition(at(0.38 * width), at(0.435 * height));
    rightCucumber = petal::Sprite::create(kCucumberPicture);
    rightCucumber->setPosition(at(0.635 * width), at(0.435 * height));
    for (petal::Sprite* cucumber : {leftCucumber, rightCucumber}) {
        cucumber->setVisible(false);
        background->addChild(cucumber, kCucumberZOrder);
    }

    addHomeButton(0.8, petal::menuCallback(this, &FaceMaskScene::mainButtonCallback));
}

void FaceMaskScene::addCharacterLayer() {
    const double width = backgroundSize.width;
    const double height = backgroundSize.height;

    characterLayer = CharacterLayer::create();
    placeGirl(characterLayer, kCharacterZOrder);
    FacialDecor::addTowel(characterLayer);
    const petal::Size layer = characterLayer->getContentSize();

    closedEyes = petal::Sprite::create(kClosedEyesPicture);
    closedEyes->setPosition(at(0.01 * layer.width), at(0.263 * layer.height));
    characterLayer->addChild(closedEyes, kClosedEyesZOrder);
    // A move by nothing serves as the pause: the lids stay shut for two seconds, then blink once
    // in half a second, over and over until openEyes stops it.
    closedEyes->runAction(petal::RepeatForever::create(
        petal::Sequence::create(petal::MoveBy::create(kClosedEyesPause, petal::Point(0, 0)),
                                petal::Blink::create(kClosedEyesBlinkSeconds, 1), nullptr)));

    faceMask = petal::Sprite::create(kFaceMaskPicture);
    faceMask->setPosition(at(0.5 * width), at(0.455 * height));
    background->addChild(faceMask, kFaceMaskZOrder);
    faceMask->setOpacity(0);
    // Taken once, in window coordinates, after the mask has its place. Every later hit test uses
    // this copy, so it holds only as long as neither the background nor the mask moves; anything
    // that shifts them must compute it again.
    maskRect = background->nodeToWorldTransform().apply(faceMask->boundingBox());
}

void FaceMaskScene::addProgressBar() {
    const ProgressBarHandler::Parts progress =
        ProgressBarHandler::addTo(this, roomClearOfBanner(), kProgressZOrder);
    progressFrame = progress.frame;
    progressBar = progress.bar;
}

void FaceMaskScene::moveInProgressBar() {
    ProgressBarHandler::moveIn({progressFrame, progressBar, roomClearOfBanner()});
}

void FaceMaskScene::moveOutProgressBar() {
    ProgressBarHandler::moveOut({progressFrame, progressBar, roomClearOfBanner()});
}

void FaceMaskScene::onCocumberAddedEnd() {
    if (shelfCucumber != nullptr) {
        shelfCucumber->runAction(
            ActionHandler::getRepeatingRotateAction(kCucumberWobbleSeconds, kCucumberWobbleAngle));
    }
}

float FaceMaskScene::shelfFloor() const {
    return roomClearOfBanner().getMinY();
}

// Fractions of the current shelf: (0, 0) is its lower left corner, (1, 1) its upper right, and
// values above 1 lie outside it. `shelf` must already point at the new shelf before its tools are
// placed.
petal::Point FaceMaskScene::shelfPoint(double x, double y) const {
    const petal::Size size = shelf->getContentSize();
    return petal::Point(at(x * size.width), at(y * size.height));
}

void FaceMaskScene::touchesBegan(const petal::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    // Converted through the shelf as it stands now, so a tool can be hit correctly even while its
    // shelf is still rising.
    const petal::Point point = shelf->convertTouchToNodeSpace(touches.front());
    if (shelfCucumber != nullptr && shelfCucumber->boundingBox().containsPoint(point)) {
        tapCucumber();
    }
    // A tap on the cucumber also reaches this test, but mode is still kNoMode then, so it cannot
    // grab a tool as well.
    if (mode == kBrushMode && brush != nullptr && brush->boundingBox().containsPoint(point)) {
        grab(brush, brushHeld, point);
    } else if (mode == kSpongeMode && sponge != nullptr &&
               sponge->boundingBox().containsPoint(point)) {
        grab(sponge, spongeHeld, point);
    }
}

void FaceMaskScene::tapCucumber() {
    // Touches stay off until brushCallBack, so nothing can be tapped or dragged between the two
    // shelves.
    setTouchEnabled(false);
    SoundManager::sharedSoundManager()->playCucumberSound();
    leftCucumber->setVisible(true);
    rightCucumber->setVisible(true);
    // Removing with cleanup also ends the cucumber's actions: when it is tapped while still
    // sliding in, onCocumberAddedEnd is not called. The pointer is cleared because touchesBegan
    // takes null to mean that this stage is over.
    shelfCucumber->removeFromParentAndCleanup(true);
    shelfCucumber = nullptr;
    for (petal::Sprite* cucumber : {leftCucumber, rightCucumber}) {
        const petal::Size size = cucumber->getContentSize();
        addStars(cucumber, petal::Point(at(0.5 * size.width), at(0.2 * size.height)));
    }
    // The shelf is already at scale 1, so this scaling changes nothing and only makes the callback
    // wait kBrushDelay.
    shelf->runAction(petal::Sequence::create(
        petal::ScaleTo::create(kBrushDelay, 1.0f),
        petal::CallFunc::create(this, &FaceMaskScene::brushCallBack), nullptr));
}

void FaceMaskScene::addStars(petal::Node* parent, const petal::Point& position) {
    petal::ParticleSystem* stars = petal::ParticleSystemQuad::create(kStarsParticles);
    if (stars == nullptr) {
        return;
    }
    stars->setPosition(position);
    parent->addChild(stars);
    stars->setDuration(kCucumberStarsSeconds);
}

// Stopping the actions ends the idle swing and also a return move still under way, which would
// otherwise pull the tool away from the finger. The swing is not started again after a release.
// The offset keeps the tool from jumping: with the tool at (100, 140) and the finger at (90, 120)
// it is (10, 20), so a finger at (200, 150) asks for the tool at (210, 170).
void FaceMaskScene::grab(petal::Sprite* tool, bool& held, const petal::Point& finger) {
    tool->stopAllActions();
    tool->setRotation(0);
    held = true;
    grabOffset = tool->getPosition() - finger;
}

void FaceMaskScene::brushCallBack() {
    bringInBrush();
    setTouchEnabled(true);
}

void FaceMaskScene::bringInBrush() {
    const petal::Size window = getContentSize();
    // From here `shelf` is the second shelf, and shelfPoint, the touch conversion and boxInWindow
    // all follow it. The first one stays in the scene as a child but is no longer reachable
    // through the member.
    shelf = petal::Sprite::create(kShelfPicture);
    shelf->setPosition(roomInWindow().getMidX(), at(-1.5 * window.height));
    addChild(shelf);

    bowl = petal::Sprite::create(kBowlPicture);
    bowl->setPosition(shelfPoint(0.5, 0.9));
    shelf->addChild(bowl);
    brush = petal::Sprite::create(kBrushPicture);
    // The brush first hangs above the bowl, at 1.4 shelf heights; once grabbed and let go it comes
    // to rest lower, at 0.9.
    brush->setPosition(shelfPoint(0.5, 1.4));
    shelf->addChild(brush);

    brushColor = petal::Sprite::create(kBrushColorPicture);
    const petal::Size brushSize = brush->getContentSize();
    brushColor->setPosition(at(0.15 * brushSize.width), at(0.1 * brushSize.height));
    // The paint on the bristles shows from the first drag on. Being a child of the brush, it
    // moves, turns and disappears with it.
    brushColor->setVisible(false);
    brush->addChild(brushColor);

    brush->runAction(toolSwing());
    const petal::Point risen(shelf->getPositionX(), shelfFloor() + shelf->getContentSize().height);
    // The new shelf waits below the window for kBrushDelay, again through a scaling to 1 that
    // changes nothing, and then rises. The mode is set and the bar called in at once, without
    // waiting for the shelf to arrive.
    shelf->runAction(petal::Sequence::create(petal::ScaleTo::create(kBrushDelay, 1.0f),
                                             petal::MoveTo::create(kShelfRiseSeconds, risen),
                                             nullptr));
    mode = kBrushMode;
    moveInProgressBar();
}

void FaceMaskScene::touchesMoved(const petal::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    const petal::Point point = shelf->convertTouchToNodeSpace(touches.front());
    if (mode == kBrushMode && brushHeld) {
        paintWithBrush(point);
    } else if (mode == kSpongeMode && spongeHeld) {
        wipeWithSponge(point);
    }
}

petal::Rect FaceMaskScene::boxInWindow(const petal::Rect& shelfBox) const {
    return shelf->nodeToWorldTransform().apply(shelfBox);
}

// Moves the brush first and tests it afterwards, so both the paint and the bar go by its new
// place. The finger's offset is applied before keepToolInRoom has its say.
void FaceMaskScene::paintWithBrush(const petal::Point& finger) {
    brush->setPosition(keepToolInRoom(brush, finger + grabOffset));
    brushColor->setVisible(true);
    if (boxInWindow(brush->boundingBox()).intersectsRect(maskRect) && !maskDone) {
        SoundManager::sharedSoundManager()->playBrushStroke();
        // Adding 1.5 and cutting to a whole number raises the opacity by exactly 1 a move: 0 gives
        // 1, 1 gives 2. The mask is therefore done on the 251st move that touches it, when 251
        // passes kPaintedOpacity, and is then set to 255. Stopping there also means the value
        // never reaches the point where the byte mask would wrap it to 0.
        const int opacity = static_cast<int>(faceMask->getOpacity() + 1.5) & 0xFF;
        faceMask->setOpacity(static_cast<std::uint8_t>(opacity));
        if (opacity > kPaintedOpacity) {
            maskDone = true;
            faceMask->setOpacity(255);
        }
    }
    advanceProgress(brush, kBrushProgressStep);
    if (maskDone) {
        // Letting go here, with the finger still down, makes further moves and the final lift do
        // nothing, so touchesEnded cannot start a second return move that competes with this one.
        // brushModeComplete is called only when the brush is back.
        brushHeld = false;
        mode = kNoMode;
        brush->runAction(petal::Sequence::create(
            petal::MoveTo::create(kToolReturnSeconds, shelfPoint(0.5, 1)),
            petal::CallFunc::create(this, &FaceMaskScene::brushModeComplete), nullptr));
    }
}

void FaceMaskScene::wipeWithSponge(const petal::Point& finger) {
    // The sponge counts where it was before this move.
    const petal::Rect before = boxInWindow(sponge->boundingBox());
    sponge->setPosition(keepToolInRoom(sponge, finger + grabOffset));
    if (before.intersectsRect(maskRect) && !maskDone) {
        SoundManager::sharedSoundManager()->playWipeStroke();
        // Subtracting 1.5 and cutting to a whole number takes 2 off each time: 255 gives 253, then
        // 251. The 113th stroke reaches 29, which is kWipedOpacity, and the remaining film is
        // removed at once.
        const int opacity = std::max(0, static_cast<int>(faceMask->getOpacity() - 1.5));
        faceMask->setOpacity(static_cast<std::uint8_t>(opacity));
        // Both pointers are null after the first stroke on the mask, so the slices are taken away
        // only once.
        if (leftCucumber != nullptr && rightCucumber != nullptr) {
            removeEyeCucumbers();
        }
        if (opacity <= kWipedOpacity) {
            maskDone = true;
            faceMask->setOpacity(0);
            openEyes();
        }
        // The bar goes by the sponge's new place, while the wiping went by the old one: a move
        // that leaves the mask still wipes it a step but does not fill the bar.
        advanceProgress(sponge, kSpongeProgressStep);
    }
    if (maskDone) {
        spongeHeld = false;
        mode = kNoMode;
        sponge->runAction(petal::Sequence::create(
            petal::MoveTo::create(kToolReturnSeconds, shelfPoint(0.5, 0.5)),
            petal::CallFunc::create(this, &FaceMaskScene::spongeModeComplete), nullptr));
    }
}

// The tool's box lives in the shelf's frame and the mask's in the background's: compared as they
// stand, the bar would fill where the tool is not on the mask, and stay empty where it is.
void FaceMaskScene::advanceProgress(petal::Sprite* tool, double step) {
    if (boxInWindow(tool->boundingBox()).intersectsRect(maskRect)) {
        ProgressBarHandler::advance({progressFrame, progressBar, roomInWindow()}, step);
    }
}

void FaceMaskScene::openEyes() {
    // The blinking has to stop first, or it would go on switching the visibility during the fade.
    // It may have been stopped in the hidden half of a blink, hence the line that shows the lids
    // again.
    closedEyes->stopAllActions();
    closedEyes->setVisible(true);
    // She reacts only after the lids have faded, and the sprite removes itself last, when the
    // callback has already run.
    closedEyes->runAction(
        petal::Sequence::create(petal::FadeOut::create(kEyesOpenSeconds), petal::Hide::create(),
                                petal::CallFunc::create([this] { characterLayer->react(); }, this),
                                petal::RemoveSelf::create(), nullptr));
}

void FaceMaskScene::removeEyeCucumbers() {
    leftCucumber->removeFromParentAndCleanup(true);
    rightCucumber->removeFromParentAndCleanup(true);
    leftCucumber = nullptr;
    rightCucumber = nullptr;
}

void FaceMaskScene::touchesEnded(const petal::TouchSet&) {
    // The held flag is already false when the stage ended during the drag, so only a tool released
    // before the mask is done is sent home from here.
    if (mode == kBrushMode && brushHeld) {
        brushHeld = false;
        brush->runAction(petal::MoveTo::create(kToolReturnSeconds, shelfPoint(0.5, 0.9)));
    } else if (mode == kSpongeMode && spongeHeld) {
        spongeHeld = false;
        sponge->runAction(petal::MoveTo::create(kToolReturnSeconds, shelfPoint(0.5, 0.5)));
    }
}

void FaceMaskScene::touchesCancelled(const petal::TouchSet& touches) {
    touchesEnded(touches);
}

// Once the shelf has finished rising it already stands at `risen`, so the first move is simply a
// wait of kSpongeDelay before the tools are exchanged. The brush is removed in that callback,
// after its own return sequence has ended.
void FaceMaskScene::brushModeComplete() {
    const petal::Point risen(shelf->getPositionX(), shelfFloor() + shelf->getContentSize().height);
    shelf->runAction(
        petal::Sequence::create(petal::MoveTo::create(kSpongeDelay, risen),
                                petal::CallFunc::create(this, &FaceMaskScene::startSpongeMode),
                                petal::MoveTo::create(kShelfRiseSeconds, risen), nullptr));
}

void FaceMaskScene::startSpongeMode() {
    // The brush takes its paint sprite with it, so `brushColor` has to be cleared along with
    // `brush`.
    brush->removeFromParentAndCleanup(true);
    bowl->removeFromParentAndCleanup(true);
    brush = nullptr;
    brushColor = nullptr;
    bowl = nullptr;

    sponge = petal::Sprite::create(kSpongePicture);
    sponge->setPosition(shelfPoint(0.5, 0.5));
    sponge->setScale(kSpongeScale);
    shelf->addChild(sponge);
    sponge->runAction(toolSwing());

    mode = kSpongeMode;
    // Still true from the painting. Left so, the first drag of the sponge would skip the wiping
    // and end the stage at once.
    maskDone = false;
    // Over the sponge's shelf, which stands on the floor of the room the window shows: a fifth
    // of the background's height up from it (a fifth of the window on 3:4).
    const petal::Rect room = roomInWindow();
    addStars(this, petal::Point(room.getMidX(), at(room.getMinY() + 0.2 * backgroundSize.height)));
    moveInProgressBar();
}

// Called when the sponge is back on the shelf. The mode stays kNoMode from here on, so no tool can
// be picked up again and the scene can only be left through its buttons.
void FaceMaskScene::spongeModeComplete() {
    const petal::Point risen(shelf->getPositionX(), shelf->getContentSize().height);
    shelf->runAction(petal::MoveTo::create(kToolReturnSeconds, risen));
    mode = kNoMode;
    nextButton->setVisible(true);
    SoundManager::sharedSoundManager()->playStepDoneSound();
    addCameraSplashes();
}

void FaceMaskScene::nextBtnPressed() {
    goForward(MakeupScene::scene());
}

void FaceMaskScene::prevBtnPressed() {
    goBack(AcnneScene::scene(), NavSound::ButtonClick);
}

void FaceMaskScene::mainButtonCallback(petal::Ref*) {
    goHome(ModeSelectionScene::scene());
}

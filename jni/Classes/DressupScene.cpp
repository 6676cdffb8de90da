/*
 * Lets the player pick hair, necklace and crown and drag the crown about. A category button opens
 * its row of kCategories, and the item picked there reaches that row's handler, which stores it in
 * the shared player, updates the picture and ends in finishChoice. The crown bypasses the
 * character layer: it is a sprite on the background, moved by the touch methods, and each move is
 * written to the chosen item as well, which is where the end scene reads its place.
 */
#include "DressupScene.h"

#include "CharacterLayer.h"
#include "EndGameScene.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "MakeupScene.h"
#include "Player.h"
#include "PopupLayer.h"
#include "ScenePictures.h"
#include "SoundManager.h"
#include "petal/Director.h"
#include "petal/Sprite.h"
#include "petal/String.h"
#include "petal/TextureCache.h"
#include "petal/TouchDispatcher.h"

namespace {

constexpr float kWobble = 10;

// The table's categories, left to right.
enum CategoryIndex { kHair, kNeclace, kCrown };
// The rows must stay in the order of CategoryIndex, because the button handlers pick their row by
// that index: kCrown is 2, the third row.
const WardrobeScene::Category<DressupScene> kCategories[3] = {
    {DressupScene::kHairButtonPicture, kWobble, &GameManager::hairItems,
     &DressupScene::onHairButtonClicked, &DressupScene::hairButtonClicked},
    {DressupScene::kNeclaceButtonPicture, -kWobble, &GameManager::neclaceItems,
     &DressupScene::onNeclaceButtonClicked, &DressupScene::neclaceButtonClicked},
    {DressupScene::kCrownButtonPicture, kWobble, &GameManager::crownItems,
     &DressupScene::onCrownButtonClicked, &DressupScene::crownButtonClicked},
};

}  // namespace

petal::Scene* DressupScene::scene() {
    return sceneWith(create());
}

DressupScene* DressupScene::create() {
    return petal::createAutoreleased<DressupScene>();
}

bool DressupScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::End, S::Makeup, S::ModeSelection});
    player()->currentStage = Player::kDressupStage;
    setTouchEnabled(true);
    setTouchMode(petal::TouchMode::AllAtOnce);
    setContents();
    placeBackButton();
    return true;
}

// The background has to come first: the crown is added to it, and touches are later converted to
// its space.
void DressupScene::setContents() {
    setBackground(kBackground);
    setNavButtons(false);
    addCharacterLayer();
    addButtonsTop();
    startStartupWait();
    addNextSpriteButton();
}

void DressupScene::addCharacterLayer() {
    addGirl();
    characterLayer->updateCharacterLayer();

    crownSprite = petal::Sprite::create(kCrownPicture);
    crownSprite->setPosition(crownHome());
    background->addChild(crownSprite, kCrownZOrder);
    // Stays hidden even if the player already has a crown from an earlier visit; only
    // crownButtonClicked shows it. An invisible crown cannot be grabbed either, see touchBegan.
    crownSprite->setVisible(false);
}

petal::Point DressupScene::crownHome() const {
    return at(0.485, 0.7);
}

void DressupScene::addButtonsTop() {
    WardrobeScene::addButtonsTop(this, kCategories);
}

void DressupScene::onHairButtonClicked(petal::Ref*) {
    openCategory(this, kCategories[kHair]);
}

void DressupScene::onNeclaceButtonClicked(petal::Ref*) {
    openCategory(this, kCategories[kNeclace]);
}

void DressupScene::onCrownButtonClicked(petal::Ref*) {
    openCategory(this, kCategories[kCrown]);
}

void DressupScene::hairButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    // The cast is unchecked, so the hair row of kCategories must keep pairing this handler with a
    // list that holds nothing but Hair items; the other two handlers rely on the same pairing.
    player()->hair = static_cast<Hair*>(item);
    characterLayer->replaceHairSprite();
    addSparkles(0.5, 0.65);
    const Player* look = player();
    // With a necklace chosen but no crown, this is false and the hair brings neither next button
    // nor splashes; once a crown is chosen too, the next hair brings both.
    const bool allChosen = look->hair && look->neclace && look->crown;
    finishChoice(allChosen, allChosen);
}

void DressupScene::neclaceButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    player()->neclace = static_cast<Neclace*>(item);
    characterLayer->replaceNeclaceSprite();
    addSparkles(0.5, 0.15);
    finishChoice(true, false);
}

void DressupScene::crownButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    auto* crown = static_cast<Crown*>(item);
    player()->crown = crown;
    // Picking a crown puts it back at its starting place, even one dragged elsewhere before.
    // Storing the place here also gives the end scene a position when the crown is never dragged.
    crown->setPosition(crownHome());
    // The in-game crowns share the default crown's size, so its texture rectangle fits them all.
    crownSprite->setVisible(true);
    crownSprite->setTexture(petal::TextureCache::sharedTextureCache()->addImage(
        crown->getInGameImageName()->getCString()));
    addSparkles(0.5, 0.6);
    finishChoice(true, true);
}

// A false showNext leaves the next button as it is rather than hiding it, so a hair picked after a
// necklace does not take away the button the necklace brought.
void DressupScene::finishChoice(bool showNext, bool withSplashes) {
    // The click answered the button; a chime greets the choice landing on the girl.
    SoundManager::sharedSoundManager()->playSparkleSound();
    characterLayer->react();
    setTouchEnabled(true);
    if (showNext) {
        showNextSpriteButton();
    }
    if (withSplashes) {
        addCameraSplashes();
    }
    lowerTable();
}

void DressupScene::registerWithTouchDispatcher() {
    // The base registration is kept and the crown is added to it with its own priority; dropping
    // this call would lose the touch handling the base sets up.
    WardrobeScene::registerWithTouchDispatcher();
    petal::Director::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
        this, kCrownTouchPriority, true);
}

bool DressupScene::touchBegan(petal::Touch* touch) {
    // The crown is a child of the background, so its bounding box is in background coordinates and
    // the touch must be converted to them before the test.
    const petal::Point point = background->convertTouchToNodeSpace(touch);
    if (!crownSprite->isVisible() || !crownSprite->boundingBox().containsPoint(point)) {
        return false;
    }
    isCrownGrabbed = true;
    return true;
}

void DressupScene::touchMoved(petal::Touch* touch) {
    if (!isCrownGrabbed) {
        return;
    }
    // No offset from the grab point is kept: the crown's position goes to the finger, as limited
    // by keepToolInRoom, so a crown grabbed near its edge shifts on the first move.
    const petal::Point point =
        keepToolInRoom(crownSprite, background->convertTouchToNodeSpace(touch));
    crownSprite->setPosition(point);
    // The player has a crown here, because a grab needs a visible sprite and crownButtonClicked
    // sets the crown before showing it. The limited point is stored, not the raw finger position,
    // so the end scene matches what was seen.
    player()->crown->setPosition(point);
}

void DressupScene::touchEnded(petal::Touch*) {
    isCrownGrabbed = false;
}

void DressupScene::touchCancelled(petal::Touch*) {
    // A cancelled touch must clear the flag as well, or it would stay set with no finger holding
    // the crown.
    isCrownGrabbed = false;
}

void DressupScene::nextBtnPressed() {
    goForward(EndGameScene::scene());
}

void DressupScene::prevBtnPressed() {
    goBack(MakeupScene::scene());
}

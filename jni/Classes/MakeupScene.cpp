#include "MakeupScene.h"

#include "CharacterLayer.h"
#include "DressupScene.h"
#include "FaceMaskScene.h"
#include "GameAccess.h"
#include "GameManager.h"
#include "Player.h"
#include "PopupLayer.h"
#include "SoundManager.h"

namespace {

constexpr float kWobble = 10;

}  // namespace

petal::Scene* MakeupScene::scene() {
    return sceneWith(create());
}

MakeupScene* MakeupScene::create() {
    return petal::createAutoreleased<MakeupScene>();
}

bool MakeupScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    setTouchEnabled(false);
    setContents();
    player()->currentStage = Player::kMakeupStage;
    setTouchEnabled(true);
    setTouchMode(petal::TouchMode::AllAtOnce);
    return true;
}

void MakeupScene::setContents() {
    setBackground(kBackground);
    setNavButtons(false);
    placeBackButton();
    addCharacterLayer();
    addButtonsTop();
    addNextSpriteButton();
    startStartupWait();
}

void MakeupScene::addCharacterLayer() {
    addGirl();
    characterLayer->replaceHairSprite();
}

void MakeupScene::addButtonsTop() {
    const CategoryButton buttons[3] = {
        {kBlushButtonPicture, kWobble,
         petal::menuCallback(this, &MakeupScene::onBlushButtonClicked)},
        {kEyeShadeButtonPicture, -kWobble,
         petal::menuCallback(this, &MakeupScene::onEyeShadeButtonClicked)},
        {kLipstickButtonPicture, kWobble,
         petal::menuCallback(this, &MakeupScene::onLipstickButtonClicked)},
    };
    WardrobeScene::addButtonsTop(buttons);
}

void MakeupScene::onLipstickButtonClicked(petal::Ref*) {
    openGrid(
        PopupLayer::create(this, &MakeupScene::lipstickButtonClicked, game()->lipstickItems.get()));
}

void MakeupScene::onEyeShadeButtonClicked(petal::Ref*) {
    openGrid(
        PopupLayer::create(this, &MakeupScene::eyeShadeButtonClicked, game()->eyeshadeItems.get()));
}

void MakeupScene::onBlushButtonClicked(petal::Ref*) {
    openGrid(PopupLayer::create(this, &MakeupScene::blushButtonClicked, game()->blushItems.get()));
}

void MakeupScene::lipstickButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    player()->lipstick = static_cast<Lipstick*>(item);
    characterLayer->replaceLipstickSprite();
    addSparkles(0.515, 0.3);
    finishChoice(true);
}

void MakeupScene::eyeShadeButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    player()->eyeshade = static_cast<Eyeshade*>(item);
    characterLayer->replaceEyeShadesSprite();
    addSparkles(0.35, 0.5);
    addSparkles(0.65, 0.5);
    finishChoice(false);
}

void MakeupScene::blushButtonClicked(petal::Ref* item) {
    SoundManager::sharedSoundManager()->playButtonClick();
    player()->blush = static_cast<Blush*>(item);
    characterLayer->replaceBlushesSprite();
    addSparkles(0.3, 0.35);
    addSparkles(0.65, 0.35);
    finishChoice(false);
}

void MakeupScene::finishChoice(bool withSplashes) {
    characterLayer->react();
    setTouchEnabled(true);
    const Player* look = player();
    if (look->blush || look->eyeshade || look->lipstick) {
        showNextSpriteButton();
        if (withSplashes) {
            addCameraSplashes();
        }
    }
    lowerTable();
}

void MakeupScene::nextBtnPressed() {
    goForward(DressupScene::scene());
}

void MakeupScene::prevBtnPressed() {
    goBack(FaceMaskScene::scene());
}

#include "EndGameScene.h"

#include <algorithm>
#include <vector>

#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "GameManager.h"
#include "KiwoAdServiceX.h"
#include "Lengths.h"
#include "MainMenuScene.h"
#include "ScenePictures.h"
#include "ScreenshotX.h"
#include "SoundManager.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/LayerColor.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ParticleSystem.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/String.h"

namespace {

constexpr float kHomePulseSeconds = 0.5f;
constexpr float kHomePulseSmall = 0.9f;
constexpr float kHomePulseLarge = 1.0f;
constexpr float kCameraWobbleSeconds = 0.3f;
constexpr float kCameraWobbleAngle = -15;
// On the frame's lower right corner, right of her shoulder (over it at (0.7 W, 0.12 H) the camera
// hid her shoulder whatever it was drawn like: her shoulders fill the opening's bottom there).
constexpr double kCameraX = 0.86;
constexpr double kCameraY = 0.075;

}  // namespace

petal::Scene* EndGameScene::scene() {
    return sceneWith(create());
}

EndGameScene* EndGameScene::create() {
    return petal::createAutoreleased<EndGameScene>();
}

bool EndGameScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::MainMenu});
    GameManager::sharedGameManager()->player->currentStage = Player::kMenuStage;
    setBackground(kBackground);
    setNavButtons(false);
    nextButton->setVisible(false);
    backButton->setVisible(false);
    setFrame();
    addButtons();
    setWhiteLayer();
    addGirlGroomCakeLampSprite();

    // The "game_end" interstitial waits for the first photograph to be taken and saved.
    frame->runAction(petal::Sequence::create(
        petal::MoveTo::create(kFlashDelay, frame->getPosition()),
        petal::CallFunc::create(this, &EndGameScene::onGirlGroomActionEnded), nullptr));
    return true;
}

void EndGameScene::setFrame() {
    frame = petal::Sprite::create(kFramePicture);
    frame->setPosition(at(0.5 * backgroundSize.width), at(backgroundSize.height / 2.27));
    frame->setScale(kHiddenFrameScale);
    frame->setVisible(false);
    background->addChild(frame, kFrameZOrder);
}

void EndGameScene::addButtons() {
    const double width = backgroundSize.width;
    const double height = backgroundSize.height;

    homeButton = petal::MenuItemImage::create(kHomePicture, kHomePicture, this,
                                              &EndGameScene::mainButtonCallback);
    homeButton->setPosition(at(0.25 * width), at(0.85 * height));
    homeButton->runAction(ActionHandler::getRepeatingScaleAction(kHomePulseSeconds, kHomePulseSmall,
                                                                 kHomePulseLarge));

    cameraButton = petal::MenuItemImage::create(kCameraPicture, kCameraPicture, this,
                                                &EndGameScene::takeSnapshootCallback);
    cameraButton->setPosition(at(kCameraX * width), at(kCameraY * height));
    cameraButton->runAction(
        ActionHandler::getRepeatingRotateAction(kCameraWobbleSeconds, kCameraWobbleAngle));

    petal::Menu* menu = petal::Menu::create(homeButton, cameraButton, nullptr);
    menu->setPosition(0, 0);
    frame->addChild(menu, kButtonMenuZOrder);
}

// The flash covers the whole window, the room above and below the background included.
void EndGameScene::setWhiteLayer() {
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    const petal::Size flash(std::max(window.width, backgroundSize.width),
                            std::max(window.height, backgroundSize.height));
    whiteLayer =
        petal::LayerColor::create(petal::Color4B(255, 255, 255, 255), flash.width, flash.height);
    whiteLayer->setPosition(at(0.5 * (backgroundSize.width - flash.width)),
                            at(0.5 * (backgroundSize.height - flash.height)));
    whiteLayer->setOpacity(0);
    background->addChild(whiteLayer, kWhiteLayerZOrder);
}

void EndGameScene::addGirlGroomCakeLampSprite() {
    characterLayer = CharacterLayer::create();
    placeGirl(characterLayer);
    characterLayer->replaceHairSprite();
    characterLayer->updateCharacterLayer();
    characterLayer->pose();  // no photograph with her eyes shut: she beams for it

    Crown* crown = GameManager::sharedGameManager()->player->crown.get();
    if (crown == nullptr) {
        return;
    }
    crownSprite = petal::Sprite::create(crown->getInGameImageName()->getCString());
    crownSprite->setPosition(crown->getPosition());
    background->addChild(crownSprite, kCrownZOrder);
}

void EndGameScene::onGirlGroomActionEnded() {
    if (!leaving) {
        startSnapshootAction();
    }
}

void EndGameScene::startSnapshootAction() {
    SoundManager::sharedSoundManager()->playShutterSound();
    whiteLayer->runAction(petal::Sequence::create(
        petal::FadeOut::create(kFlashSeconds),
        petal::CallFunc::create(this, &EndGameScene::whiteLayerCallback), nullptr));
}

void EndGameScene::whiteLayerCallback() {
    if (leaving) {
        return;
    }
    removeStarBursts();
    savePhotograph();
    if (!interstitialRequested) {
        interstitialRequested = true;
        AdDelayCallback();
    }
    SoundManager::sharedSoundManager()->playApplauseSound();
    showSavedBadge();

    petal::ParticleSystemQuad* stars = petal::ParticleSystemQuad::create(kStarsParticles);
    stars->setPosition(backgroundToLayer(
        petal::Point(at(backgroundSize.width / 2.3), at(backgroundSize.height / 1.5))));
    stars->setDuration(kStarsSeconds);
    stars->setScale(kStarsScale);
    // A finished burst draws nothing; removing it keeps repeated photographs from piling up.
    stars->setAutoRemoveOnFinish(true);
    addChild(stars, kStarsZOrder, kStarsTag);

    frame->runAction(petal::ScaleTo::create(kFrameSettleSeconds, kSettledFrameScale));
    frame->setVisible(true);
}

// The family's photograph is the room and the girl in it: the capture leaves out the black bands
// beside the room on a wide window, the publisher's icon banner, and whatever the kit lays over
// this scene (house ads, a gate), which stand beside this layer in its scene.
void EndGameScene::savePhotograph() {
    std::vector<petal::Node*> hidden;
    auto hide = [&hidden](petal::Node* node) {
        if (node != nullptr && node->isVisible()) {
            node->setVisible(false);
            hidden.push_back(node);
        }
    };
    hide(getIconBanner());
    if (petal::Node* scene = getParent()) {
        for (petal::Node* overlay : scene->getChildren()) {
            if (overlay != this) {
                hide(overlay);
            }
        }
    }
    ScreenshotX::saveScreenshotToGallery(kPhotographName, roomOnScreen());
    for (petal::Node* node : hidden) {
        node->setVisible(true);
    }
}

void EndGameScene::showSavedBadge() {
    frame->removeChildByTag(kSavedTag, true);
    petal::Sprite* saved = petal::Sprite::create(kSavedPicture);
    saved->setPosition(at(0.7 * backgroundSize.width), at(0.27 * backgroundSize.height));
    saved->setScale(0);
    saved->runAction(petal::Sequence::create(petal::ScaleTo::create(kSavedPopSeconds * 0.7f, 1.15f),
                                             petal::ScaleTo::create(kSavedPopSeconds * 0.3f, 1.0f),
                                             petal::DelayTime::create(kSavedHoldSeconds),
                                             petal::FadeOut::create(kSavedFadeSeconds),
                                             petal::RemoveSelf::create(), nullptr));
    frame->addChild(saved, kSavedZOrder, kSavedTag);
}

void EndGameScene::takeSnapshootCallback(petal::Ref*) {
    frame->removeChildByTag(kSavedTag, true);
    frame->setVisible(false);
    frame->setScale(kHiddenFrameScale);
    removeStarBursts();
    startSnapshootAction();
}

void EndGameScene::removeStarBursts() {
    while (getChildByTag(kStarsTag) != nullptr) {
        removeChildByTag(kStarsTag, true);
    }
}

void EndGameScene::AdDelayCallback() {
    if (leaving) {
        return;
    }
    KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_ShowInterstitial(kInterstitialPlacement);
}

void EndGameScene::mainButtonCallback(petal::Ref*) {
    goHome(MainMenuScene::scene());
}

// The base would report a missing previous operation to the player; leaving the finished
// picture for a new game is what the back key means here.
void EndGameScene::keyBackClicked() {
    mainButtonCallback(this);
}

void EndGameScene::onExitTransitionDidStart() {
    BaseScene::onExitTransitionDidStart();
    leaving = true;
}

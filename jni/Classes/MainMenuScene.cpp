/*
 * Builds the menu screen and clears the player's state for a new game. init sets the background
 * before the title and buttons because they are its children and are placed by fractions of its
 * size. Buttons answer through the menu, while the title is tested by hand in touchesBegan and
 * acts as a second play button. The publisher's page and the rating go through the parental gate,
 * and privacyNotice keeps track of the one notice that may be up.
 */
#include "MainMenuScene.h"

#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "GameManager.h"
#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "KiwoPrivacyPolicyX.h"
#include "Lengths.h"
#include "ModeSelectionScene.h"
#include "PrivacyConsent.h"
#include "RateX.h"
#include "ScenePictures.h"
#include "SoundManager.h"
#include "Sparkle.h"
#include "petal/ActionInterval.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Touch.h"

petal::Scene* MainMenuScene::scene() {
    return sceneWith(create());
}

MainMenuScene* MainMenuScene::create() {
    return petal::createAutoreleased<MainMenuScene>();
}

bool MainMenuScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::ModeSelection});
    GameManager* game = GameManager::sharedGameManager();
    game->sceneAdmitsBanner = false;
    game->isMainMenuShowing = true;
    startNewGame();
    setBackground(kBackground);
    setButtons();
    setTouchMode(petal::TouchMode::AllAtOnce);
    setTouchEnabled(true);
    // Cleared before the notice is shown, so the notice comes up by itself on the first entry at
    // most; later it takes the privacy button.
    if (game->isFirstMainMenuEntry) {
        game->isFirstMainMenuEntry = false;
        showPrivacyPolicy();
    }
    return true;
}

// Runs each time the menu is set up, so items chosen in an earlier game do not carry over into the
// next.
void MainMenuScene::startNewGame() {
    Player* player = GameManager::sharedGameManager()->player.get();
    player->currentStage = Player::kMenuStage;
    player->setCharacterLayer(CharacterLayer::create());
    player->clearChosenItems();
}

void MainMenuScene::setButtons() {
    const double height = backgroundSize.height;
    title = petal::Sprite::create(kTitle);
    title->setPosition(at(0.45 * backgroundSize.width),
                       at(height - 0.5 * title->getContentSize().width));
    background->addChild(title);

    addPlayButton();
    addMoreFunButton();
    addFeedbackButton();
    addPrivacyButton();
    // The four buttons must exist before this call, which takes them as a list ended by nullptr.
    // The sparkles come last because they are sized from the finished buttons.
    menu = petal::Menu::create(playButton, moreFunButton, feedbackButton, privacyButton, nullptr);
    menu->setPosition(0, 0);
    background->addChild(menu, kMenuZOrder);
    addSparkles();
}

void MainMenuScene::addPlayButton() {
    playButton = petal::MenuItemImage::create(kPlayPicture, kPlayPicture, this,
                                              &MainMenuScene::playButtonCallBack);
    playButton->setPosition(at(0.75 * backgroundSize.width), at(0.485 * backgroundSize.height));
    playButton->setScale(0.7f);
    // RotateTo aims at absolute angles: the first half second goes from 0 to 8 degrees, and from
    // then on the button swings between -8 and 8.
    playButton->runAction(petal::RepeatForever::create(petal::Sequence::create(
        petal::RotateTo::create(0.5f, 8), petal::RotateTo::create(0.5f, -8), nullptr)));
}

void MainMenuScene::addMoreFunButton() {
    moreFunButton = petal::MenuItemImage::create(kMoreFunPicture, kMoreFunPicture, this,
                                                 &MainMenuScene::moreFunButtonCallBack);
    moreFunButton->setPosition(at(0.73 * backgroundSize.width), at(0.15 * backgroundSize.height));
    petal::ScaleBy* grow = petal::ScaleBy::create(0.5f, 1.1f);
    // The reverse undoes the growth on each round. Without it the factor would pile up: 1.1, then
    // 1.21, and so on.
    moreFunButton->runAction(
        petal::RepeatForever::create(petal::Sequence::create(grow, grow->reverse(), nullptr)));
}

void MainMenuScene::addFeedbackButton() {
    feedbackButton = petal::MenuItemImage::create(kFeedbackPicture, kFeedbackPicture, this,
                                                  &MainMenuScene::feedbackButtonCallBack);
    feedbackButton->setPosition(at(0.8 * backgroundSize.width), at(0.86 * backgroundSize.height));
    // The middle as anchor makes the button rock about its own centre.
    feedbackButton->setAnchorPoint(petal::Point(0.5f, 0.5f));
    feedbackButton->runAction(ActionHandler::getRepeatingRotateAction(0.7f, 7));
}

void MainMenuScene::addPrivacyButton() {
    privacyButton = petal::MenuItemImage::create(kPrivacyButtonPicture, kPrivacyButtonPicture, this,
                                                 &MainMenuScene::ppxBtnCalled);
    // The content size does not include the scale set below, so the distance from the left is the
    // picture's full width, not 0.7 of it.
    privacyButton->setPosition(privacyButton->getContentSize().width,
                               at(0.05 * backgroundSize.height));
    privacyButton->setScale(0.7f);
}

void MainMenuScene::addSparkles() {
    const petal::Size play = playButton->getContentSize();
    // Given as fractions of the button's unscaled size: on a play button 200 by 100 the sparkle is
    // at (120, 90).
    Sparkle::addTo(playButton, petal::Point(at(0.6 * play.width), at(0.9 * play.height)), 2);
    const petal::Size moreFun = moreFunButton->getContentSize();
    Sparkle::addTo(moreFunButton, petal::Point(at(0.8 * moreFun.width), at(0.6 * moreFun.height)),
                   1);
}

void MainMenuScene::touchesBegan(const petal::TouchSet& touches) {
    // Guards front(), which must not be called on an empty set.
    if (touches.empty()) {
        return;
    }
    // The title's bounding box is in its parent's space, so the touch is converted to the
    // background's space and not to the title's.
    const petal::Point location = background->convertTouchToNodeSpace(touches.front());
    if (title->boundingBox().containsPoint(location)) {
        SoundManager::sharedSoundManager()->playButtonClick();
        playButtonCallBack(title);
    }
}

void MainMenuScene::playButtonCallBack(petal::Ref*) {
    goForward(ModeSelectionScene::scene());
}

void MainMenuScene::moreFunButtonCallBack(petal::Ref*) {
    SoundManager::sharedSoundManager()->playButtonClick();
    // The click sounds at once, while the page opens when the gate lets the action run, or
    // directly if link-outs are not gated.
    KiwoParentalGateX::runGuarded([] { HostBridge::openURL(kPublisherPageURL); });
}

void MainMenuScene::feedbackButtonCallBack(petal::Ref*) {
    // An open notice is taken down first so that it does not stay up along with the gate. The
    // pointer is cleared with it, or the next press would remove it a second time.
    if (privacyNotice != nullptr) {
        privacyNotice->removeFromParentAndCleanup(true);
        privacyNotice = nullptr;
    }
    KiwoParentalGateX::runGuarded([] { RateX::rateApp(""); });
}

void MainMenuScene::ppxBtnCalled(petal::Ref*) {
    // Pressing the button again replaces the open notice instead of stacking another on it.
    if (privacyNotice != nullptr) {
        privacyNotice->removeFromParentAndCleanup(true);
        privacyNotice = nullptr;
    }
    privacyNotice = KiwoPrivacyPolicyX::create(this, petal::MenuCallback());
    // If the notice could not be created, the menu goes on without one and the pointer stays null.
    if (privacyNotice != nullptr) {
        addChild(privacyNotice);
    }
}

void MainMenuScene::showPrivacyPolicy() {
    // Consent already given means no notice. Otherwise it takes the same path as the button, so
    // the same pointer tracks it.
    if (!PrivacyConsent::isAccepted()) {
        ppxBtnCalled(this);
    }
}

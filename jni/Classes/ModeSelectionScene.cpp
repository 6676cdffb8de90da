/*
 * Presents three mode buttons whose entrance is a chain of actions, each stage started by the
 * callback that ends the one before. addButtons starts a timer on the dress-up button,
 * onButtonAddedCallBack starts the slides, and onButtonsActionAdded starts the idle animations and
 * sparkles. Apart from that chain, a timer on the scene itself may request an interstitial, which
 * the leaving flag cancels once the exit begins. Button clicks go forward to a new scene, and the
 * back key replaces this one with the main menu.
 */
#include "ModeSelectionScene.h"

#include "ActionHandler.h"
#include "DressupScene.h"
#include "GameManager.h"
#include "KiwoAdServiceX.h"
#include "Lengths.h"
#include "MainMenuScene.h"
#include "MakeupScene.h"
#include "ScenePictures.h"
#include "SoapScene.h"
#include "Sparkle.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace {

// Shared by the three slides, so that they end together and one callback can serve them all.
constexpr float kSlideSeconds = 0.5f;

}  // namespace

petal::Scene* ModeSelectionScene::scene() {
    return sceneWith(create());
}

ModeSelectionScene* ModeSelectionScene::create() {
    return petal::createAutoreleased<ModeSelectionScene>();
}

bool ModeSelectionScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The neighbours' pictures decode while this scene plays.
    using S = ScenePictures::Scene;
    ScenePictures::prefetch({S::Soap, S::Makeup, S::Dressup, S::MainMenu});
    setTouchEnabled(false);
    setContents();
    requestInterstitialUnlessFirstVisit();
    return true;
}

// The first-visit flag is kept in the game manager because a new scene is made for each visit; a
// member here would be fresh every time. The first call clears it and requests nothing.
void ModeSelectionScene::requestInterstitialUnlessFirstVisit() {
    GameManager* game = GameManager::sharedGameManager();
    if (game->isFirstModeSelectionEntry) {
        game->isFirstModeSelectionEntry = false;
        return;
    }
    // The layer has no opacity, so the fade is only a wait.
    runAction(petal::Sequence::create(
        petal::FadeTo::create(kInterstitialDelay, 255),
        petal::CallFunc::create(this, &ModeSelectionScene::AdDelayCallback), nullptr));
}

// The buttons are placed by backgroundSize and their menu is a child of the background, so the
// background has to be set first.
void ModeSelectionScene::setContents() {
    setBackground(kBackground);
    addButtons();
}

// Each button starts at the height of its final place, so its slide is purely horizontal. With a
// background 1000 wide, the facial and dress-up buttons wait at x 1450 and slide left to 450,
// while the makeup button waits at -300 and slides right to 650.
void ModeSelectionScene::addButtons() {
    const double width = backgroundSize.width;
    const double height = backgroundSize.height;
    facialButton = petal::MenuItemImage::create(kFacialPicture, kFacialPicture, this,
                                                &ModeSelectionScene::onFacialButtonClicked);
    makeupButton = petal::MenuItemImage::create(kMakeupPicture, kMakeupPicture, this,
                                                &ModeSelectionScene::onMakeupButtonClicked);
    dressupButton = petal::MenuItemImage::create(kDressupPicture, kDressupPicture, this,
                                                 &ModeSelectionScene::onDressupButtonClicked);
    facialButton->setPosition(at(1.45 * width), at(0.75 * height));
    dressupButton->setPosition(at(1.45 * width), at(0.16 * height));
    makeupButton->setPosition(at(-0.3 * width), at(0.465 * height));

    petal::Menu* menu = petal::Menu::create(facialButton, makeupButton, dressupButton, nullptr);
    menu->setPosition(0, 0);
    background->addChild(menu, kMenuZOrder);

    dressupButton->setScale(0.84f);
    makeupButton->setScale(0.87f);
    facialButton->setScale(0.87f);
    for (petal::MenuItemImage* button : {facialButton, makeupButton, dressupButton}) {
        button->setVisible(false);
    }
    // The growth cannot be seen, as the button is still invisible; it serves as the 1 s timer for
    // the second stage. It also leaves this button at scale 1, while the other two stay at 0.87.
    dressupButton->runAction(petal::Sequence::create(
        petal::ScaleTo::create(1, 1.0f),
        petal::CallFunc::create(this, &ModeSelectionScene::onButtonAddedCallBack), nullptr));
}

void ModeSelectionScene::onButtonAddedCallBack() {
    for (petal::MenuItemImage* button : {facialButton, makeupButton, dressupButton}) {
        button->setVisible(true);
    }
    facialButton->runAction(petal::MoveTo::create(kSlideSeconds, facialPlace()));
    makeupButton->runAction(petal::MoveTo::create(kSlideSeconds, makeupPlace()));
    // Only this slide carries a callback, so the third stage runs once and not three times.
    dressupButton->runAction(petal::Sequence::create(
        petal::MoveTo::create(kSlideSeconds, dressupPlace()),
        petal::CallFunc::create(this, &ModeSelectionScene::onButtonsActionAdded), nullptr));
}

// The dress-up button needs no settling: its sequence calls this only after its own move has
// finished.
void ModeSelectionScene::onButtonsActionAdded() {
    // The three slides end on the same frame; the other two may not have taken their last step
    // yet, so they are put where they were going before their idle animations start there.
    settle(facialButton, facialPlace());
    settle(makeupButton, makeupPlace());

    const petal::Point dressup = dressupButton->getPosition();
    // The sway starts from where the button stands and reaches x / 1.04: from 450 it goes to about
    // 433, some 17 to the left.
    dressupButton->runAction(
        ActionHandler::getRepeatingToFroAction(dressup.x, at(dressup.x / 1.04), dressup.y));
    // The limits lie on either side of the 0.87 set in addButtons, so the pulse stays around the
    // button's resting size.
    makeupButton->runAction(ActionHandler::getRepeatingScaleAction(0.4f, 0.85f, 0.89f));
    const petal::Point facial = facialButton->getPosition();
    facialButton->runAction(
        ActionHandler::getRepeatingToFroAction(facial.x, at(facial.x / 1.04), facial.y));

    const double width = backgroundSize.width;
    const double height = backgroundSize.height;
    Sparkle::addTo(background, petal::Point(at(0.6 * width), at(0.9 * height)), 5);
    Sparkle::addTo(background, petal::Point(at(0.8 * width), at(0.6 * height)), 6);
    Sparkle::addTo(background, petal::Point(at(0.6 * width), at(0.3 * height)), 15);
}

// The actions stop first; a slide still running would move the button again after it is placed.
void ModeSelectionScene::settle(petal::MenuItemImage* button, const petal::Point& place) {
    button->stopAllActions();
    button->setPosition(place);
}

petal::Point ModeSelectionScene::facialPlace() const {
    return petal::Point(at(0.45 * backgroundSize.width), at(0.75 * backgroundSize.height));
}

petal::Point ModeSelectionScene::makeupPlace() const {
    return petal::Point(at(0.65 * backgroundSize.width), at(0.465 * backgroundSize.height));
}

petal::Point ModeSelectionScene::dressupPlace() const {
    return petal::Point(at(0.45 * backgroundSize.width), at(0.16 * backgroundSize.height));
}

// A request made as the child leaves would open over the next scene: it is dropped.
void ModeSelectionScene::AdDelayCallback() {
    if (leaving) {
        return;
    }
    KiwoAdServiceX::sharedKiwoAdServiceX()->NAS_ShowInterstitial(kInterstitialPlacement);
}

// Sets the flag when the exit transition starts, not when it ends, so a delay that runs out during
// the transition requests nothing.
void ModeSelectionScene::onExitTransitionDidStart() {
    BaseScene::onExitTransitionDidStart();
    leaving = true;
}

void ModeSelectionScene::onFacialButtonClicked(petal::Ref*) {
    goForward(SoapScene::scene());
}

void ModeSelectionScene::onMakeupButtonClicked(petal::Ref*) {
    goForward(MakeupScene::scene());
}

void ModeSelectionScene::onDressupButtonClicked(petal::Ref*) {
    goForward(DressupScene::scene());
}

void ModeSelectionScene::backBtnPressed(petal::Ref*) {
    petal::Director::sharedDirector()->replaceScene(
        petal::TransitionMoveInL::create(kTransitionSeconds, MainMenuScene::scene()));
}

// The sender is only a formality here, since backBtnPressed ignores it.
void ModeSelectionScene::keyBackClicked() {
    backBtnPressed(this);
}

/*
 * Runs the flower, the table and the item grid around the girl. A tap on the flower raises the
 * table, whose category buttons lead to `openGrid()`; that turns touches off and puts away the
 * grid before it, and the cross or the grid's own close button turns them on again. The set-up
 * methods work on `background`, so it has to exist first. `addGirl()` has to come before
 * `startStartupWait()`, which runs its wait as an action on the girl, and `addNextSpriteButton()`
 * before `showNextSpriteButton()`.
 */
#include "WardrobeScene.h"

#include <algorithm>

#include "ActionHandler.h"
#include "CharacterLayer.h"
#include "ModeSelectionScene.h"
#include "PopupLayer.h"
#include "SoundManager.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MenuItemSprite.h"
#include "petal/ParticleSystem.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

// The flower and the categories share this swing time; only their angles differ.
constexpr float kWobbleSeconds = 0.7f;
constexpr float kFlowerWobble = 10;

// Lengths are worked out in double precision and kept in single precision.
float single(double value) {
    return static_cast<float>(value);
}

petal::Menu* menuAtOrigin(petal::MenuItem* first, petal::MenuItem* second = nullptr,
                          petal::MenuItem* third = nullptr, petal::MenuItem* fourth = nullptr) {
    petal::Menu* menu = petal::Menu::create(first, second, third, fourth, nullptr);
    // At its parent's origin the menu adds no offset, so items are placed directly in the parent's
    // coordinates.
    menu->setPosition(0, 0);
    return menu;
}

// A menu item showing one picture whether pressed or not.
petal::MenuItemSprite* spriteButton(const char* picture, petal::MenuCallback callback) {
    petal::Sprite* sprite = petal::Sprite::create(picture);
    return petal::MenuItemSprite::create(sprite, sprite, nullptr, std::move(callback));
}

}  // namespace

petal::Point WardrobeScene::at(double x, double y) const {
    return petal::Point(single(x * backgroundSize.width), single(y * backgroundSize.height));
}

petal::Point WardrobeScene::onBackground(const petal::TouchSet& touches) const {
    // Reads the front touch unchecked, so the set must not be empty.
    return background->convertToNodeSpace(touches.front()->getLocation());
}

void WardrobeScene::placeBackButton() {
    backButton->setPosition(backButton->getPositionX(), at(0, 0.85).y);
    backButton->setScale(kNavButtonScale);
}

void WardrobeScene::addGirl() {
    characterLayer = CharacterLayer::create();
    placeGirl(characterLayer);
}

void WardrobeScene::addButtonsTop(const CategoryButton (&buttons)[3]) {
    flower = petal::Sprite::create(kFlowerPicture);
    flower->setPosition(at(0.8, 0.25));
    background->addChild(flower);
    flower->runAction(ActionHandler::getRepeatingRotateAction(kWobbleSeconds, kFlowerWobble));

    table = petal::Sprite::create(kTablePicture);
    // `loweredTableY()` reads the table's height, so `table` has to be assigned before this line.
    table->setPosition(at(0.5, 0).x, loweredTableY());
    background->addChild(table);

    petal::MenuItemSprite* cross = spriteButton(
        kCrossPicture, petal::menuCallback(this, &WardrobeScene::onCrossButtonClicked));
    cross->setScale(kCrossScale);
    const double tableWidth = table->getContentSize().width;
    // The height is the unscaled one, so `kCrossScale` does not shift the cross: a picture 40 high
    // puts it at 60.
    cross->setPosition(single(0.845 * tableWidth), single(1.5 * cross->getContentSize().height));

    petal::MenuItemSprite* categories[3];
    // Fractions of the table's width: on a table 500 wide the buttons stand at 140, 240 and 340,
    // and the cross at 422.5.
    const double places[3] = {0.28, 0.48, 0.68};
    for (int i = 0; i < 3; ++i) {
        categories[i] = addTableButton(buttons[i].picture, buttons[i].open, places[i]);
        categories[i]->runAction(
            ActionHandler::getRepeatingRotateAction(kWobbleSeconds, buttons[i].wobble));
    }
    table->addChild(menuAtOrigin(categories[0], categories[1], categories[2], cross));

    addHomeButton(0.77, petal::menuCallback(this, &WardrobeScene::mainButtonCallback));
}

petal::MenuItemSprite* WardrobeScene::addTableButton(const char* picture,
                                                     petal::MenuCallback callback, double x) {
    petal::MenuItemSprite* button = spriteButton(picture, std::move(callback));
    const double tableWidth = table->getContentSize().width;
    // Half the button's own height, so buttons of different heights share one base line along the
    // table's lower edge.
    button->setPosition(single(x * tableWidth), single(0.5 * button->getContentSize().height));
    return button;
}

void WardrobeScene::addNextSpriteButton() {
    nextSpriteButton =
        spriteButton(kNextPicture, petal::menuCallback(this, &WardrobeScene::onNextButtonClicked));
    nextSpriteButton->setPosition(at(0.8, 0.85));
    nextSpriteButton->runAction(ActionHandler::getRepeatingScaleAction(0.7f, 0.7f, 0.8f));
    background->addChild(menuAtOrigin(nextSpriteButton));
    nextSpriteButton->setScale(kNavButtonScale);
    // The pulse is already started on the hidden item, so showing it later takes no more than
    // making it visible.
    nextSpriteButton->setVisible(false);
}

void WardrobeScene::startStartupWait() {
    // Scaling to the scale it already has is the wait.
    characterLayer->runAction(petal::Sequence::create(
        petal::ScaleTo::create(kStartupSeconds, 1.0f),
        petal::CallFunc::create(this, &WardrobeScene::onStartupCallback), nullptr));
}

void WardrobeScene::onStartupCallback() {
    setTouchEnabled(true);
}

void WardrobeScene::touchesBegan(const petal::TouchSet& touches) {
    raiseTableIfOnFlower(onBackground(touches));
}

bool WardrobeScene::raiseTableIfOnFlower(const petal::Point& point) {
    // The null check lets a touch arrive before the flower is made. The box is in the coordinates
    // of the flower's parent, the background, so `point` must be too.
    if (flower == nullptr || !flower->boundingBox().containsPoint(point)) {
        return false;
    }
    // Half the table's height puts its lower edge on the background's: a table 300 high rises to
    // 150.
    const double raised = 0.5 * table->getContentSize().height;
    table->runAction(petal::MoveTo::create(kTableSlideSeconds,
                                           petal::Point(table->getPositionX(), single(raised))));
    flower->setVisible(false);
    return true;
}

void WardrobeScene::lowerTable() {
    table->runAction(petal::MoveTo::create(kTableSlideSeconds,
                                           petal::Point(table->getPositionX(), loweredTableY())));
    flower->setVisible(true);
}

float WardrobeScene::loweredTableY() const {
    const float belowBackground = at(0, -0.5).y;
    // Half the table's height under the window's edge, so that its top edge just leaves the view.
    const float belowWindow =
        single(windowOnBackground().getMinY() - 0.5 * table->getContentSize().height);
    // The lower of the two wins. With a background 1000 high and a table 300 high, a window bottom
    // at -200 gives -500 against -350, so -500; a window bottom at -400 gives -550, which is taken
    // instead.
    return std::min(belowBackground, belowWindow);
}

void WardrobeScene::onCrossButtonClicked(petal::Ref*) {
    setTouchEnabled(true);
    // Does nothing harmful when no grid is open, so the cross works on a bare table as well.
    dismissGrid();
    lowerTable();
}

void WardrobeScene::openGrid(PopupLayer* newPopup) {
    setTouchEnabled(false);
    SoundManager::sharedSoundManager()->playButtonClick();
    // Has to run before `popup` is overwritten. Run after it, this would drop the new panel, which
    // has no parent yet, and leave the old one on screen.
    dismissGrid();
    popup = newPopup;
    newPopup->setCloseCallback([this] { onGridClosed(); });
    addChild(newPopup, kPopupZOrder);
}

// Closing a grid with its own button hands the scene its touches back: the table may already
// be down (a category opened while it was sinking), and then nothing else would.
void WardrobeScene::onGridClosed() {
    popup = nullptr;
    setTouchEnabled(true);
}

// Only a panel still in the scene slides away; one that has left after a choice is let go.
void WardrobeScene::dismissGrid() {
    if (popup && popup->getParent() != nullptr) {
        popup->removeFromParentWithAnimation(this);
    }
    // Gives up only this scene's reference; a panel still sliding out stays owned by the scene
    // graph.
    popup = nullptr;
}

void WardrobeScene::addSparkles(double x, double y) {
    petal::ParticleSystem* sparkles = petal::ParticleSystem::create(kSparklesParticles);
    sparkles->setPosition(at(x, y));
    // A finished burst draws nothing; a child choosing on and on would pile them up.
    sparkles->setAutoRemoveOnFinish(true);
    background->addChild(sparkles, kSparklesZOrder);
}

void WardrobeScene::showNextSpriteButton() {
    nextSpriteButton->setVisible(true);
}

void WardrobeScene::onNextButtonClicked(petal::Ref*) {
    nextBtnPressed();
}

void WardrobeScene::mainButtonCallback(petal::Ref*) {
    goHome(ModeSelectionScene::scene());
}

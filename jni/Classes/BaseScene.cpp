#include "BaseScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "ActionHandler.h"
#include "CrossPromoX.h"
#include "GameManager.h"
#include "HouseIconsBannerLayer.h"
#include "Lengths.h"
#include "SoundManager.h"
#include "Sparkle.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/MessageBox.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace {

constexpr float kHomePulseSeconds = 0.5f;
constexpr float kHomePulseSmall = 0.9f;
constexpr float kHomePulseLarge = 1.0f;

}  // namespace

bool BaseScene::init() {
    if (!petal::Layer::init()) {
        return false;
    }
    GameManager* game = GameManager::sharedGameManager();
    game->isMainMenuShowing = false;
    game->sceneAdmitsBanner = true;
    SoundManager::sharedSoundManager()->playBackgroundMusic();
    setKeypadEnabled(true);
    return true;
}

void BaseScene::setBackground(const char* path) {
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    background = petal::Sprite::create(path);
    background->setPosition(at(0.5 * window.width), at(0.5 * window.height));
    backgroundSize = background->getContentSize();
    addChild(background, kBackgroundZOrder);
    addTallBackground(path);
    GameManager* game = GameManager::sharedGameManager();
    if (game->sceneAdmitsBanner && game->isHouseAdBannerOn) {
        attachIconBanner();
    }
    clipToRoom();
}

std::string BaseScene::tallBackgroundPath(const std::string& path) {
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) {
        return path + "_tall";
    }
    return path.substr(0, dot) + "_tall" + path.substr(dot);
}

void BaseScene::addTallBackground(const char* path) {
    const petal::Size window = petal::Director::sharedDirector()->getWinSize();
    const std::string tall = tallBackgroundPath(path);
    // An empty background (its picture could not be read) gets no extension either.
    if (backgroundSize.height <= 0 || window.height <= backgroundSize.height ||
        !petal::FileUtils::sharedFileUtils()->isFileExist(tall)) {
        return;
    }
    tallBackground = petal::Sprite::create(tall);
    tallBackground->setPosition(background->getPosition());
    addChild(tallBackground, kTallBackgroundZOrder);
}

petal::Rect BaseScene::windowInLayer() const {
    return parentToNodeTransform().apply(petal::Rect(petal::Point(), getContentSize()));
}

petal::Rect BaseScene::roomInWindow() const {
    petal::Rect room = background->boundingBox();
    if (tallBackground != nullptr) {
        room = room.unionWithRect(tallBackground->boundingBox());
    }
    return room.intersection(windowInLayer());
}

petal::Rect BaseScene::roomOnScreen() const {
    return nodeToParentTransform().apply(roomInWindow());
}

// What a scene places goes by the room; whatever reaches past it (a tool waiting or sliding in,
// a bar moving out, stars flying) is not drawn in the window's bands beside it. The clip runs
// the window's whole height, so that the icon banner's strip beside a fitted room still shows.
void BaseScene::clipToRoom() {
    if (backgroundSize.height <= 0) {
        return;
    }
    const petal::Rect room = roomInWindow();
    const petal::Rect window = windowInLayer();
    constexpr float kRounding = 0.5f;
    if (room.size.width < window.size.width - kRounding ||
        room.size.height < window.size.height - kRounding) {
        setClipRect(
            petal::Rect(room.getMinX(), window.getMinY(), room.size.width, window.size.height));
    }
}

void BaseScene::attachIconBanner() {
    HouseIconsBannerLayer* banner =
        CrossPromoX::sharedCrossPromoX()->CPX_showHouseIconsBannerFromServer();
    if (banner == nullptr) {
        return;
    }
    fitRoomBeside(banner->getRestingBox());
    banner->standInParentFrame(parentToNodeTransform());
    const petal::Rect room = roomOnScreen();
    banner->layOutOver(room.getMinX(), room.size.width);
    addChild(banner, kIconBannerZOrder);
    iconBanner = banner;
}

// Where the strip would lie over the background itself (on 3:4 and wider windows; on a taller
// one it lies over the room's extension), the whole scene is shown smaller, centred in the
// window less the strip: everything in it keeps its place and size in the room. The room then
// spans whole pixels (its height a multiple of four, so that a 3:4 room is whole both ways), and
// a photograph of it has no half-drawn edge.
void BaseScene::fitRoomBeside(const petal::Rect& strip) {
    const petal::Rect room = background->boundingBox();
    constexpr float kRounding = 0.5f;
    if (room.size.height <= 0 || room.getMaxY() <= strip.getMinY() + kRounding ||
        room.getMinY() >= strip.getMaxY() - kRounding) {
        return;
    }
    const petal::Size window = getContentSize();
    const bool stripOnTop = strip.getMidY() > 0.5 * window.height;
    const double freeBottom = stripOnTop ? 0.0 : std::ceil(strip.getMaxY());
    const double freeTop = stripOnTop ? std::floor(strip.getMinY()) : window.height;
    const double widest = window.width / room.size.width * room.size.height;
    const double height =
        4 * std::floor(std::min({double(room.size.height), freeTop - freeBottom, widest}) / 4);
    const double scale = height / room.size.height;
    const double left = std::round(0.5 * (window.width - scale * room.size.width));
    const double bottom = freeBottom + std::floor(0.5 * (freeTop - freeBottom - height));
    setScale(at(scale));
    // The layer scales about its centre, where the background's centre stands.
    setPosition(at(left + 0.5 * scale * room.size.width - 0.5 * window.width),
                at(bottom + 0.5 * height - 0.5 * window.height));
}

petal::Rect BaseScene::roomClearOfBanner() const {
    // An empty background (its picture could not be read) leaves the whole window.
    const petal::Rect room =
        backgroundSize.height > 0 ? roomInWindow() : petal::Rect(petal::Point(), getContentSize());
    const auto* banner = dynamic_cast<const HouseIconsBannerLayer*>(getIconBanner());
    if (banner == nullptr || !banner->isVisible()) {
        return room;
    }
    const petal::Rect strip = banner->getRestingBox();
    if (strip.getMidY() > room.getMidY()) {
        const float top = std::min(room.getMaxY(), strip.getMinY());
        return petal::Rect(room.getMinX(), room.getMinY(), room.size.width, top - room.getMinY());
    }
    const float bottom = std::max(room.getMinY(), strip.getMaxY());
    return petal::Rect(room.getMinX(), bottom, room.size.width, room.getMaxY() - bottom);
}

petal::Point BaseScene::keepToolInRoom(const petal::Node* tool, const petal::Point& wanted) const {
    const petal::Node* parent = tool->getParent();
    if (parent == nullptr) {
        return wanted;
    }
    const petal::AffineTransform layerToParent =
        petal::AffineTransform::concat(nodeToWorldTransform(), parent->worldToNodeTransform());
    const petal::Rect area = layerToParent.apply(roomClearOfBanner());
    petal::Rect box = tool->boundingBox();
    box.origin += wanted - tool->getPosition();
    return wanted + box.offsetInto(area);
}

void BaseScene::setNavButtons(bool showNext) {
    const double width = backgroundSize.width;
    const double height = backgroundSize.height;

    nextButton = petal::MenuItemImage::create(kNextButtonPicture, kNextButtonPicture, std::string(),
                                              [this](petal::Ref*) { nextBtnPressed(); });
    const double nextWidth = nextButton->getContentSize().width;
    nextButton->setPosition(at(width - 1.5 * nextWidth), at(0.18 * height));

    backButton = petal::MenuItemImage::create(kBackButtonPicture, kBackButtonPicture, std::string(),
                                              [this](petal::Ref*) { prevBtnPressed(); });
    const double backWidth = backButton->getContentSize().width;
    backButton->setPosition(at(1.55 * backWidth), at(0.18 * height));

    nextButton->setVisible(showNext);

    petal::Menu* menu = petal::Menu::create(nextButton, backButton, nullptr);
    menu->setPosition(0, 0);
    background->addChild(menu, kNavMenuZOrder);

    startNextButtonSway();
}

void BaseScene::startNextButtonSway() {
    const double width = backgroundSize.width;
    const double nextWidth = nextButton->getContentSize().width;
    nextButton->runAction(ActionHandler::getRepeatingToFroAction(
        at(width - 1.6 * nextWidth), at(width - 1.8 * nextWidth), nextButton->getPositionY()));
}

void BaseScene::nextBtnPressed() {
    reportMissingOverride(__func__, __LINE__);
}

void BaseScene::prevBtnPressed() {
    reportMissingOverride(__func__, __LINE__);
}

void BaseScene::keyBackClicked() {
    if (backButton != nullptr) {
        prevBtnPressed();
        return;
    }
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
    petal::Director::sharedDirector()->end();
}

petal::Scene* BaseScene::sceneWith(BaseScene* layer) {
    if (layer == nullptr) {
        return nullptr;
    }
    petal::Scene* scene = petal::Scene::create();
    scene->addChild(layer);
    return scene;
}

petal::Point BaseScene::onBackground(double x, double y) const {
    return petal::Point(at(x * backgroundSize.width), at(y * backgroundSize.height));
}

petal::Point BaseScene::backgroundToLayer(const petal::Point& point) const {
    return background->nodeToParentTransform().apply(point);
}

petal::Rect BaseScene::windowOnBackground() const {
    return background->parentToNodeTransform().apply(windowInLayer());
}

petal::Sprite* BaseScene::addOnBackground(const char* picture, double x, double y, int zOrder) {
    petal::Sprite* sprite = petal::Sprite::create(picture);
    sprite->setPosition(onBackground(x, y));
    background->addChild(sprite, zOrder);
    return sprite;
}

void BaseScene::placeGirl(petal::Node* girl, int zOrder) {
    // The player's own girl may still stand in a scene that was made and then never shown.
    girl->removeFromParentAndCleanup(false);
    // The layer takes the background's size: what scenes place at fractions of it (her own
    // height, the towel, the closed eyes) then keeps to the room and to her on every window
    // shape. On 3:4 the background is the window, a layer's own size.
    if (backgroundSize.height > 0) {
        girl->setContentSize(backgroundSize);
    }
    girl->setPosition(at(0.5 * backgroundSize.width), at(0.2 * girl->getContentSize().height));
    background->addChild(girl, zOrder);
}

void BaseScene::addHomeButton(double y, petal::MenuCallback onPress) {
    petal::MenuItemImage* home =
        petal::MenuItemImage::create(kHomePicture, kHomePicture, std::string(), std::move(onPress));
    home->setPosition(onBackground(0.8, y));
    home->runAction(ActionHandler::getRepeatingScaleAction(kHomePulseSeconds, kHomePulseSmall,
                                                           kHomePulseLarge));
    petal::Menu* menu = petal::Menu::create(home, nullptr);
    menu->setPosition(0, 0);
    background->addChild(menu);
}

void BaseScene::addCameraSplashes() {
    Sparkle::addTo(background, onBackground(0.33, 0.35), 2);
    Sparkle::addTo(background, onBackground(0.6, 0.35), 1);
    Sparkle::addTo(background, onBackground(0.5, 0.6), 5);
}

void BaseScene::goForward(petal::Scene* next) {
    if (moveIn(next, true)) {
        play(NavSound::SceneTransition);
    }
}

void BaseScene::goBack(petal::Scene* previous, NavSound sound) {
    if (moveIn(previous, false)) {
        play(sound);
    }
}

void BaseScene::goHome(petal::Scene* home) {
    if (moveIn(home, false)) {
        play(NavSound::ButtonClick);
    }
}

bool BaseScene::moveIn(petal::Scene* next, bool fromRight) {
    if (next == nullptr) {
        return false;
    }
    petal::Director* director = petal::Director::sharedDirector();
    if (fromRight) {
        director->replaceScene(petal::TransitionMoveInR::create(kTransitionSeconds, next));
    } else {
        director->replaceScene(petal::TransitionMoveInL::create(kTransitionSeconds, next));
    }
    return true;
}

void BaseScene::play(NavSound sound) {
    SoundManager* sounds = SoundManager::sharedSoundManager();
    if (sound == NavSound::ButtonClick) {
        sounds->playButtonClick();
    } else {
        sounds->playSceneTransitionSound();
    }
}

void BaseScene::reportMissingOverride(const char* function, int line) {
    char text[256];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", kSourcePath, function, line);
    petal::messageBox(text, kAssertTitle);
}

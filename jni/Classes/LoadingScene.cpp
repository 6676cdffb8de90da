/*
 * Holds the splash until one of two triggers fires: the delay started in init, which calls
 * moveWithoutLoadComplete, or the cross-promotion answer, which calls onSignedInResponse. Either
 * one calls initiateKiwoGRPSDK before moveToNextScene, where the left flag lets a single scene
 * change through.
 */
#include "LoadingScene.h"

#include "CrossPromoX.h"
#include "GameManager.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/Log.h"
#include "petal/Sprite.h"
#include "petal/Transition.h"

namespace {

constexpr float kSpinnerScale = 0.45f;
constexpr float kTurnSeconds = 1.0f;

}  // namespace

LoadingScene* LoadingScene::create(petal::Scene* next) {
    auto* scene = new LoadingScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    // Can be set after init, which starts the delay but does not read the next scene.
    scene->nextScene = next;
    scene->autorelease();
    return scene;
}

LoadingScene::~LoadingScene() {
    CrossPromoX* promotion = CrossPromoX::sharedCrossPromoX();
    // Checked so that destroying this scene does not release another one the kit is waiting with.
    if (promotion->getWaitingLoadingScene() == this) {
        promotion->CPX_releaseLoading();
    }
}

bool LoadingScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    GameManager::sharedGameManager()->sceneAdmitsBanner = false;
    setBackground(splashPicture());
    addSpinner();
    runAction(petal::Sequence::create(
        petal::DelayTime::create(kWaitSeconds),
        petal::CallFunc::create([this] { moveWithoutLoadComplete(); }), nullptr));
    return true;
}

const char* LoadingScene::splashPicture() {
    const GameManager* game = GameManager::sharedGameManager();
    const bool landscape = game->orientation == Orientation::Landscape;
    if (game->publisherBrand == PublisherBrand::KiwoApps) {
        return landscape ? "CrossPromoX/splash-kiwoapps-landscape.png"
                         : "CrossPromoX/splash-kiwoapps-portrait.png";
    }
    return landscape ? "CrossPromoX/splash-lumzo-landscape.png"
                     : "CrossPromoX/splash-lumzo-portrait.png";
}

void LoadingScene::addSpinner() {
    petal::Sprite* spinner = addOnBackground(kSpinnerPicture, 0.5, 0.225, 0);
    spinner->setScale(kSpinnerScale);
    // A full turn per second ends at the angle it began with, so the repeats join without a jump.
    spinner->runAction(petal::RepeatForever::create(petal::RotateBy::create(kTurnSeconds, 360)));
}

void LoadingScene::moveWithoutLoadComplete() {
    GameManager* game = GameManager::sharedGameManager();
    // Without a pending request the timer does nothing, neither starting the service nor moving
    // on.
    if (!game->isConfigRequestPending) {
        return;
    }
    if (CrossPromoX::sharedCrossPromoX()->isSignedIn()) {
        onSignedInResponse();
        return;
    }
    game->initiateKiwoGRPSDK();
    moveToNextScene();
    petal::log("GPS>> moveWithoutLoadComplete");
}

void LoadingScene::onSignedInResponse() {
    GameManager::sharedGameManager()->initiateKiwoGRPSDK();
    moveToNextScene();
    petal::log("GPS>> onSignedInResponse");
}

void LoadingScene::moveToNextScene() {
    if (left || nextScene == nullptr) {
        return;
    }
    // Set before the change of scene, so a trigger that comes during the fade returns at the check
    // above.
    left = true;
    petal::Scene* destination =
        GameManager::sharedGameManager()->showPlayGamePromo
            ? CrossPromoX::sharedCrossPromoX()->CPX_showPlayGameSceneFromServer(nextScene)
            : nextScene.get();
    if (destination == nullptr) {
        return;
    }
    petal::Director::sharedDirector()->replaceScene(
        petal::TransitionFade::create(kFadeSeconds, destination, petal::Color3B(255, 255, 255)));
}

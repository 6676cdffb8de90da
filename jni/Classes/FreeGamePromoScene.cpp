/*
 * Builds a title card whose play button leads to a scene chosen in advance. The factory wires the
 * parts in a fixed order, background first, because the card and the notice box are both placed on
 * it. The button's callback ends in moveToNextScene, which swaps the director's running scene.
 */
#include "FreeGamePromoScene.h"

#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "PromoTitleCard.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/LayerColor.h"
#include "petal/Transition.h"

petal::Scene* FreeGamePromoScene::scene(petal::Scene* next) {
    return sceneWith(create(next));
}

FreeGamePromoScene* FreeGamePromoScene::create(petal::Scene* next) {
    auto* scene = new FreeGamePromoScene();
    if (!scene->init()) {
        delete scene;
        // Deleted directly: autorelease comes last, so a failed scene is not yet in the pool.
        return nullptr;
    }
    scene->nextScene = next;
    GoogleAnalyticsX::GA_sendScreenMeasurement(PromoTitleCard::kScreenName);
    scene->setBackground(PromoTitleCard::backgroundPicture());
    PromoTitleCard::addTo(scene->background,
                          [scene](petal::Ref* sender) { scene->moveToNextScene(sender); });
    scene->setPromoText();
    scene->autorelease();
    return scene;
}

bool FreeGamePromoScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The flag lives in the shared game manager, not in this scene, so it outlasts the scene until
    // other code sets it.
    GameManager::sharedGameManager()->sceneAdmitsBanner = false;
    return true;
}

void FreeGamePromoScene::setPromoText() {
    petal::LayerColor* box = PromoTitleCard::addBox(background, 0.2, 0.225, 0.6, 0.18);
    petal::LabelTTF* notice = petal::LabelTTF::create(
        kNotice, "Arial", PromoTitleCard::fontSize(20), box->getContentSize(),
        petal::TextAlignment::Center, petal::VerticalTextAlignment::Top);
    notice->setColor(petal::Color3B(0, 0, 0));
    notice->setAnchorPoint(petal::Point(0, 0));
    notice->setPosition(0, 0);
    box->addChild(notice);
}

void FreeGamePromoScene::moveToNextScene(petal::Ref*) {
    // Without a next scene a tap does nothing, and no click event is recorded.
    if (nextScene == nullptr) {
        return;
    }
    GoogleAnalyticsX::GA_sendEvent("CrossPromoX", "Scene>PlayNow", "Clicked");
    petal::Director::sharedDirector()->replaceScene(petal::TransitionFade::create(
        kFadeSeconds, nextScene.get(), petal::Color3B(255, 255, 255)));
}

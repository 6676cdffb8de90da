/*
 * Builds the banner and the interstitial as menus and keeps them in step with the running scene.
 * The banner is built by its show call and put into a scene later, by visit or update through
 * attachBannerToRunningScene. The interstitial goes straight into the running scene; the cross, a
 * click on the picture and the background's exit all end in NHA_hideHouseInterstitialAd. Both
 * pictures reach the store through KiwoParentalGateX::runGuarded.
 */
#include "KiwoHouseAdsX.h"

#include "HostBridge.h"
#include "KiwoParentalGateX.h"
#include "petal/ActionEase.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TouchDispatcher.h"

namespace {

petal::Director* director() {
    return petal::Director::sharedDirector();
}

petal::MenuItemImage* pictureItem(const char* picture, KiwoHouseAdsX* target,
                                  void (KiwoHouseAdsX::*callback)(petal::Ref*)) {
    return petal::MenuItemImage::create(picture, picture, target, callback);
}

}  // namespace

KiwoHouseAdsX* KiwoHouseAdsX::sharedKiwoHouseAdsX() {
    static KiwoHouseAdsX* instance = [] {
        auto* created = new KiwoHouseAdsX();
        created->init();
        return created;
    }();
    return instance;
}

// ---- banner

void KiwoHouseAdsX::NHA_showHouseBannerAd() {
    const petal::Size window = director()->getWinSize();
    petal::MenuItemImage* item =
        pictureItem(kBannerPicture, this, &KiwoHouseAdsX::NHA_BannerClicked);
    // In a window 960 high, a picture 100 high gets its centre at 910 and so its top edge at 960.
    item->setPosition(
        petal::Point(0.5f * window.width, window.height - 0.5f * item->getContentSize().height));
    if (bannerMenu == nullptr) {
        bannerMenu = petal::Menu::create(item, nullptr);
    }
    bannerMenu->setPosition(petal::Point(0, 0));
    director()->setNotificationNode(this);
    scheduleUpdate();
}

void KiwoHouseAdsX::NHA_hideHouseBannerAd() {
    director()->setNotificationNode(nullptr);
    if (bannerMenu != nullptr) {
        bannerMenu->removeFromParent();
        // With bannerMenu null, attachBannerToRunningScene does nothing, so a late frame cannot
        // bring the banner back.
        bannerMenu = nullptr;
    }
}

// A banner still held by a scene that has left (kept alive a little longer by someone else)
// counts as having no parent.
void KiwoHouseAdsX::attachBannerToRunningScene() {
    petal::Scene* scene = director()->getRunningScene();
    if (bannerMenu == nullptr || scene == nullptr || bannerMenu->isRunning()) {
        return;
    }
    // Detached without cleanup because the same menu goes straight on into the new scene.
    bannerMenu->removeFromParentAndCleanup(false);
    scene->addChild(bannerMenu);
}

void KiwoHouseAdsX::visit(petal::Renderer& renderer,
                          const petal::AffineTransform& parentTransform) {
    attachBannerToRunningScene();
    petal::Node::visit(renderer, parentTransform);
}

void KiwoHouseAdsX::update(float) {
    attachBannerToRunningScene();
}

// ---- interstitial

void KiwoHouseAdsX::NHA_showHouseInterstitialAd() {
    petal::Scene* scene = director()->getRunningScene();
    if (scene == nullptr || background != nullptr || interstitialMenu != nullptr) {
        return;
    }
    const petal::Size window = director()->getWinSize();
    KiwoHouseAdsBGX* layer = KiwoHouseAdsBGX::create();
    layer->changeWidthAndHeight(window.width, window.height);
    layer->setColor(petal::Color3B(0, 0, 0));
    layer->setOpacity(kBackgroundOpacity);
    scene->addChild(layer);
    background = layer;

    petal::MenuItemImage* item =
        pictureItem(kInterstitialPicture, this, &KiwoHouseAdsX::NHA_InterstitialClicked);
    item->setPosition(petal::Point(0.5f * window.width, 0.5f * window.height));
    item->setScaleX(1.0f);
    item->setScaleY(0.8f);
    const petal::Size itemSize = item->getContentSize();

    petal::MenuItemImage* close =
        pictureItem(kClosePicture, this, &KiwoHouseAdsX::NHA_CrossClicked);
    const petal::Size closeSize = close->getContentSize();
    // The cross is a child of the picture, so it is placed in the picture's own unscaled space: a
    // 50 by 50 cross on a 600 by 800 picture is centred at (570, 770).
    close->setPosition(petal::Point(itemSize.width - 0.6f * closeSize.width,
                                    itemSize.height - 0.6f * closeSize.height));
    petal::Menu* closeMenu = petal::Menu::create(close, nullptr);
    closeMenu->setPosition(petal::Point(0, 0));
    // The cross sits in its own menu because it lies on the picture, which is a button too.
    // Priority -1002 is asked before the picture's -1001, so touching the cross closes the
    // interstitial instead of opening the store.
    closeMenu->setTouchPriority(kCloseTouchPriority);
    item->addChild(closeMenu);

    petal::Sprite* badge = petal::Sprite::create(kBadgePicture);
    badge->setPosition(
        petal::Point(1.85f * badge->getContentSize().width, 0.32f * itemSize.height));
    item->addChild(badge);

    interstitialMenu = petal::Menu::create(item, nullptr);
    interstitialMenu->setTouchPriority(kInterstitialTouchPriority);
    // The menu starts one window height up and slides to the origin, which brings the picture to
    // the window's centre.
    interstitialMenu->setPosition(petal::Point(0, window.height));
    scene->addChild(interstitialMenu, kInterstitialZOrder);
    interstitialMenu->runAction(
        petal::EaseBackOut::create(petal::MoveTo::create(kDropSeconds, petal::Point(0, 0))));
}

void KiwoHouseAdsX::NHA_hideHouseInterstitialAd() {
    if (KiwoHouseAdsBGX* layer = background) {
        // Cleared before the layer is removed: its onExit calls interstitialBackgroundLeft, which
        // then finds no match and starts no second hide.
        background = nullptr;
        director()->getTouchDispatcher()->removeDelegate(
            static_cast<petal::TargetedTouchDelegate*>(layer));
        layer->removeFromParentAndCleanup(true);
    }
    // The local reference keeps the menu alive through its own removal, since this may run inside
    // a callback of one of its items.
    if (petal::RefPtr<petal::Menu> menu = std::move(interstitialMenu)) {
        menu->removeFromParentAndCleanup(true);
    }
}

void KiwoHouseAdsX::interstitialBackgroundLeft(KiwoHouseAdsBGX* leaving) {
    // A background that has already been let go must not take down an interstitial shown after it.
    if (leaving == background) {
        NHA_hideHouseInterstitialAd();
    }
}

// ---- touches

// The store is outside the game: behind a parental gate when link-outs are gated.
void KiwoHouseAdsX::NHA_BannerClicked(petal::Ref*) {
    KiwoParentalGateX::runGuarded([this] { NHA_GotoStore(); });
}

// With a gate, the interstitial makes way for it at once; the store opens on a right answer.
void KiwoHouseAdsX::NHA_InterstitialClicked(petal::Ref*) {
    KiwoParentalGateX::runGuarded([this] { NHA_GotoStore(); });
    NHA_hideHouseInterstitialAd();
}

void KiwoHouseAdsX::NHA_CrossClicked(petal::Ref*) {
    NHA_hideHouseInterstitialAd();
}

void KiwoHouseAdsX::NHA_GotoStore() {
    HostBridge::openURL(kPublisherPageURL);
}

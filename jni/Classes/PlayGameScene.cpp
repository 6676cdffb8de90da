/*
 * Builds the promotion in a fixed order: init prepares the base scene and an empty icon list,
 * create stores the next scene and the games, and only then are the title card and icon strip laid
 * out from them. Each icon carries its game's list index as its tag, which the touch handler
 * passes back with the same list to open the right page. Play leaves through the stored next
 * scene.
 */
#include "PlayGameScene.h"

#include <algorithm>
#include <string>

#include "CrossPromo.h"
#include "CrossPromoX.h"
#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "KiwoAdServiceX.h"
#include "Lengths.h"
#include "PromoTitleCard.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/LayerColor.h"
#include "petal/Menu.h"
#include "petal/MenuItemImage.h"
#include "petal/ScrollView.h"
#include "petal/Transition.h"

namespace {

constexpr const char* kCategory = "CrossPromoX";
constexpr const char* kNameFont = "Arial";
constexpr double kIconStep = 1.4;

}  // namespace

petal::Scene* PlayGameScene::scene(petal::Scene* next, petal::Array* list) {
    return sceneWith(create(next, list));
}

PlayGameScene* PlayGameScene::create(petal::Scene* next, petal::Array* list) {
    auto* scene = new PlayGameScene();
    // Until autorelease is called below, the new scene belongs to this function, so a failed init
    // must delete it here.
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->nextScene = next;
    // A null list becomes an empty one, so the layout and the touch handler always have an array
    // to work with.
    scene->list = list != nullptr ? list : petal::Array::create();
    scene->buildContents();
    scene->autorelease();
    return scene;
}

bool PlayGameScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    GameManager::sharedGameManager()->sceneAdmitsBanner = false;
    menuItems = petal::Array::create();
    return true;
}

void PlayGameScene::buildContents() {
    GoogleAnalyticsX::GA_sendScreenMeasurement(PromoTitleCard::kScreenName);
    setBackground(PromoTitleCard::backgroundPicture());
    PromoTitleCard::addTo(background, [this](petal::Ref* sender) { moveToNextScene(sender); });
    setIconScroll();
}

void PlayGameScene::setIconScroll() {
    petal::LayerColor* strip =
        petal::LayerColor::create(petal::Color4B(0, 0, 0, 0), at(0.6 * backgroundSize.width),
                                  at(0.18 * backgroundSize.height));
    strip->setPosition(at(0.2 * backgroundSize.width), at(0.225 * backgroundSize.height));
    const double stripHeight = strip->getContentSize().height;

    petal::ScrollView* view = petal::ScrollView::create(strip->getContentSize());
    view->setPosition(0, 0);
    view->setDirection(petal::ScrollViewDirection::Horizontal);
    view->setBounceable(false);
    strip->addChild(view);

    const float fontSize = PromoTitleCard::fontSize(15);
    // The first icon starts 5% of the window's width in; each later one starts 1.4 widths of the
    // icon before it further on. With a window 1000 wide and icons 100 wide, they stand at 50, 190
    // and 330.
    double x = 0.05 * petal::Director::sharedDirector()->getWinSize().width;
    for (std::size_t index : CrossPromoX::gamesNotInstalled(list)) {
        auto* entry = static_cast<CrossPromo*>(list->objectAtIndex(index));
        petal::MenuItemImage* icon =
            petal::MenuItemImage::create(entry->localImagePath(), entry->localImagePath(), this,
                                         &PlayGameScene::gameItemCallBack);
        icon->setAnchorPoint(petal::Point(0, 0));
        icon->setPosition(at(x), at(0.35 * stripHeight));
        // The index counts installed games too: if entry 0 is installed, the first icon shown is
        // tagged 1.
        icon->setTag(static_cast<int>(index));
        const petal::Size iconSize = icon->getContentSize();
        petal::LabelTTF* name = petal::LabelTTF::create(
            entry->name(), kNameFont, fontSize, petal::Size(iconSize.width, 2 * iconSize.height),
            petal::TextAlignment::Center, petal::VerticalTextAlignment::Top);
        name->setColor(petal::Color3B(0, 0, 0));
        name->setAnchorPoint(petal::Point(0, 0));
        // The label box is two icon heights tall and placed by its bottom edge. For an icon 100
        // high it spans -205 to -5, leaving a gap of 5 below the picture.
        name->setPosition(0, at(-2.05 * iconSize.height));
        icon->addChild(name);
        menuItems->addObject(icon);
        x += kIconStep * iconSize.width;
    }
    // Leaving here means the strip is never attached to the background and the scroll view pointer
    // stays null.
    if (menuItems->count() == 0) {
        return;
    }
    petal::Menu* menu = petal::Menu::createWithArray(menuItems);
    menu->setPosition(0, 0);
    view->addChild(menu, kIconMenuZOrder);
    const petal::Size first =
        static_cast<petal::Node*>(menuItems->objectAtIndex(0))->getContentSize();
    // Short lists are sized as if they held five icons: two icons 100 wide give a content width of
    // 700, seven give 980.
    const double slots = std::max<double>(static_cast<double>(menuItems->count()), kMinimumSlots);
    view->setContentSize(petal::Size(at(kIconStep * first.width * slots),
                                     at(first.height * 0.2 * backgroundSize.height)));
    scrollView = view;
    background->addChild(strip);
}

void PlayGameScene::gameItemCallBack(petal::Ref* sender) {
    CrossPromoX::openGamePage(list.get(), static_cast<petal::Node*>(sender)->getTag(),
                              "Scene>MarketAppURL");
}

void PlayGameScene::moveToNextScene(petal::Ref*) {
    // Without a next scene, play does nothing and records no event.
    if (nextScene == nullptr) {
        return;
    }
    GoogleAnalyticsX::GA_sendEvent(kCategory, "Scene>PlayNow", "Clicked");
    petal::Director::sharedDirector()->replaceScene(petal::TransitionFade::create(
        kFadeSeconds, nextScene.get(), petal::Color3B(255, 255, 255)));
}

/*
 * Chooses which promoted games to show and opens their store pages. The list comes from the
 * server's response when its icons are usable, otherwise from the built-in table, and goes to the
 * banner or the play-game scene. The single shared object remembers the last response, the current
 * banner and the loading scene waiting for a response. A response stores its list and moves that
 * loading scene on. Taps end in openGamePage(), which checks the link and leaves the opening to
 * the parental gate.
 */
#include "CrossPromoX.h"

#include <string>

#include "CrossPromo.h"
#include "FreeGamePromoScene.h"
#include "GameManager.h"
#include "GoogleAnalyticsX.h"
#include "HostBridge.h"
#include "HouseIconsBannerLayer.h"
#include "KiwoAdServiceX.h"
#include "KiwoHTTPServiceX.h"
#include "KiwoParentalGateX.h"
#include "LoadingScene.h"
#include "PlayGameScene.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

struct BuiltInGame {
    const char* name;
    const char* icon;
    const char* package;
};

// The publisher's other games, in the order they are promoted.
constexpr BuiltInGame kBuiltInGames[] = {
    {"Puddle Pals", "CrossPromoX/Icon-PP.png", "com.kiwoapps.puddlepals"},
    {"Moonberry Bakery", "CrossPromoX/Icon-MB.png", "com.kiwoapps.moonberrybakery"},
    {"Pip's Pet Spa", "CrossPromoX/Icon-PPS.png", "com.kiwoapps.pipspetspa"},
    {"Starlit Ballet", "CrossPromoX/Icon-SB.png", "com.kiwoapps.starlitballet"},
    {"Sunny Seaside", "CrossPromoX/Icon-SS.png", "com.kiwoapps.sunnyseaside"},
    {"Twirly Tea Party", "CrossPromoX/Icon-TTP.png", "com.kiwoapps.twirlyteaparty"},
    {"Bubbletown Bath", "CrossPromoX/Icon-BB.png", "com.kiwoapps.bubbletownbath"},
    {"Glimmer Garden", "CrossPromoX/Icon-GG.png", "com.kiwoapps.glimmergarden"},
    {"Snowdrop Sweets", "CrossPromoX/Icon-SW.png", "com.kiwoapps.snowdropsweets"},
    {"Rainbow Roller Rink", "CrossPromoX/Icon-RR.png", "com.kiwoapps.rainbowrollerrink"},
};

}  // namespace

CrossPromoX* CrossPromoX::sharedCrossPromoX() {
    // The lambda runs init() before the pointer is stored, so no caller sees an object that is not
    // set up.
    static CrossPromoX* instance = [] {
        auto* promotion = new CrossPromoX();
        promotion->init();
        return promotion;
    }();
    return instance;
}

petal::Array* CrossPromoX::getGameItemsFromLocal() {
    petal::Array* list = petal::Array::create();
    int32_t priority = 1;
    for (const BuiltInGame& game : kBuiltInGames) {
        const std::string icon = game.icon;
        const std::string market = std::string("market://details?id=") + game.package;
        // Priorities follow the table, 1 for the first game to 10 for the last. The packaged icon
        // serves as both image address and local path, so there is nothing to download.
        list->addObject(
            CrossPromo::create(priority++, game.name, icon, icon, market, "", game.package));
    }
    return list;
}

petal::Array* CrossPromoX::getGameItemsFromServer() {
    if (serverList == nullptr) {
        return nullptr;
    }
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    // All or nothing: a single entry without a usable icon rejects the whole list. An empty list
    // passes the loop and is returned as it is, so a non-null result may still hold no games.
    for (petal::Ref* object : *serverList) {
        auto* entry = static_cast<CrossPromo*>(object);
        // An icon not downloaded (yet) is no fault: the packaged list stands in, and nothing
        // asks the texture cache for a file that is not there. A picture that is there but
        // cannot be read gives a sprite without a texture.
        if (!files->isFileExist(entry->localImagePath()) ||
            petal::Sprite::create(entry->localImagePath())->getTexture() == nullptr) {
            return nullptr;
        }
    }
    return serverList;
}

HouseIconsBannerLayer* CrossPromoX::CPX_showHouseIconsBanner() {
    return showBanner(getGameItemsFromLocal());
}

HouseIconsBannerLayer* CrossPromoX::CPX_showHouseIconsBannerFromServer() {
    petal::Array* list = getGameItemsFromServer();
    return list != nullptr ? showBanner(list) : CPX_showHouseIconsBanner();
}

HouseIconsBannerLayer* CrossPromoX::showBanner(petal::Array* list) {
    HouseIconsBannerLayer* built = HouseIconsBannerLayer::create(list);
    if (built == nullptr) {
        return nullptr;
    }
    built->slideIn();
    // Reached only with a new banner; after a failed creation the earlier one stays remembered.
    banner = built;
    return built;
}

void CrossPromoX::CPX_hideHouseIconsBanner() {
    // The banner is only made invisible and stays remembered until bannerLeft(). In a scene that
    // does not admit banners nothing happens.
    if (GameManager::sharedGameManager()->sceneAdmitsBanner && banner != nullptr) {
        banner->setVisible(false);
    }
}

void CrossPromoX::CPX_setGamesItemsOnResponse(petal::Array* list) {
    // Stored before the loading scene moves on, so whatever comes next already finds the new list.
    // A null list brings the built-in games back.
    serverList = list;
    if (loadingScene != nullptr) {
        loadingScene->moveToNextScene();
    }
}

void CrossPromoX::CPX_onSignedInResponse() {
    signedIn = true;
}

petal::Scene* CrossPromoX::CPX_showLoadingScene(petal::Scene* next) {
    LoadingScene* loading = LoadingScene::create(next);
    if (loading == nullptr) {
        return nullptr;
    }
    // Remembered so that the response can end the wait.
    loadingScene = loading;
    petal::Scene* scene = petal::Scene::create();
    scene->addChild(loading);
    return scene;
}

void CrossPromoX::CPX_releaseLoading() {
    // From here on a late response only stores its list and no longer touches the loading scene.
    loadingScene = nullptr;
}

petal::Scene* CrossPromoX::CPX_showFreeGamePromoScene(petal::Scene* next) {
    return FreeGamePromoScene::scene(next);
}

petal::Scene* CrossPromoX::CPX_showPlayGameScene(petal::Scene* next) {
    return PlayGameScene::scene(next, getGameItemsFromLocal());
}

petal::Scene* CrossPromoX::CPX_showPlayGameSceneFromServer(petal::Scene* next) {
    // An empty list would leave the scene an empty strip: it shows the built-in games instead.
    petal::Array* list = getGameItemsFromServer();
    return list != nullptr && list->count() > 0 ? PlayGameScene::scene(next, list)
                                                : CPX_showPlayGameScene(next);
}

void CrossPromoX::bannerLeft(HouseIconsBannerLayer* leaving) {
    // A newer banner may have been shown before the old one leaves; clearing without this test
    // would forget the new one.
    if (banner == leaving) {
        banner = nullptr;
    }
}

// Returns positions in the given list, in its order, which fit openGamePage() with the same list.
// With three games and the second installed, the result is 0 and 2.
std::vector<std::size_t> CrossPromoX::gamesNotInstalled(petal::Array* list) {
    std::vector<std::size_t> positions;
    if (list == nullptr) {
        return positions;
    }
    KiwoAdServiceX* ads = KiwoAdServiceX::sharedKiwoAdServiceX();
    for (std::size_t index = 0; index < list->count(); ++index) {
        auto* entry = static_cast<CrossPromo*>(list->objectAtIndex(index));
        if (!ads->NAS_isApplicationInstalled(entry->packageName())) {
            positions.push_back(index);
        }
    }
    return positions;
}

void CrossPromoX::openGamePage(petal::Array* list, int index, const char* action) {
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->count()) {
        return;
    }
    auto* entry = static_cast<CrossPromo*>(list->objectAtIndex(static_cast<std::size_t>(index)));
    const std::string url = entry->marketUrl();
    if (url.empty()) {
        return;
    }
    if (!KiwoHTTPServiceX::isStoreLink(url)) {
        petal::logWarn("CrossPromoX: the link of %s is not opened: not a store address",
                       entry->name().c_str());
        return;
    }
    // Counted when the page opens, not when a gate is shown and then cancelled or failed.
    const std::string label = entry->packageName();
    const std::string event = action;
    // The strings are captured as copies, so the callback needs neither the list entry nor the
    // caller's `action` pointer if the gate answers later.
    KiwoParentalGateX::runGuarded([url, label, event] {
        GoogleAnalyticsX::GA_sendEvent("CrossPromoX", event, label);
        HostBridge::openURL(url);
    });
}

#pragma once

#include <cstddef>
#include <vector>

#include "petal/Array.h"
#include "petal/Layer.h"
#include "petal/RefPtr.h"

namespace petal {
class Scene;
}  // namespace petal

class HouseIconsBannerLayer;
class LoadingScene;

// The cross-promotion kit's entry point: the list of promoted games last received from the
// configuration service, the icon banner, and the loading and promotion scenes. The server list
// is used only while every one of its icons loads; otherwise the built-in list of ten games is.
// The banner last built is remembered until it leaves its scene, so hiding never reaches a banner
// that is gone. One shared instance, created on first use and never destroyed; never shown.
class CrossPromoX : public petal::Layer {
public:
    static CrossPromoX* sharedCrossPromoX();

    // A new array of the ten built-in games, priorities 1 to 10 in order.
    petal::Array* getGameItemsFromLocal();
    // The server list when there is one and every icon of it is on disk and loads as a sprite;
    // otherwise null. An icon not downloaded yet is not asked for: nothing is logged for it.
    petal::Array* getGameItemsFromServer();

    // A banner from the built-in list (or the server list), sliding in from the top when the
    // game's bannerPosition is 1 and from the bottom otherwise once its scene is shown.
    HouseIconsBannerLayer* CPX_showHouseIconsBanner();
    HouseIconsBannerLayer* CPX_showHouseIconsBannerFromServer();
    // Makes the remembered banner invisible while the scene admits a banner; otherwise nothing.
    void CPX_hideHouseIconsBanner();
    // Keeps the list and moves a waiting loading scene on.
    void CPX_setGamesItemsOnResponse(petal::Array* list);
    void CPX_onSignedInResponse();
    // A new scene holding a loading scene that moves on to `next`; it waits for the server list.
    petal::Scene* CPX_showLoadingScene(petal::Scene* next);
    void CPX_releaseLoading();
    petal::Scene* CPX_showFreeGamePromoScene(petal::Scene* next);
    petal::Scene* CPX_showPlayGameScene(petal::Scene* next);
    // With the server list when it is usable and not empty, else with the built-in list.
    petal::Scene* CPX_showPlayGameSceneFromServer(petal::Scene* next);

    // The positions in `list` (null: none) of the games not installed on the device, in list
    // order: what the icon banner and the play-game strip show, tagged with these positions.
    static std::vector<std::size_t> gamesNotInstalled(petal::Array* list);

    // A touched game icon: records `action` with the game's package under the kit's analytics
    // category and opens its market page (behind the parental gate when link-outs are gated).
    // An index outside `list`, an entry without a page or one whose link leads to no store
    // (KiwoHTTPServiceX::isStoreLink) does nothing; the last is logged.
    static void openGamePage(petal::Array* list, int index, const char* action);

    // Told by a banner leaving its scene or destroyed: forgets it if it is the remembered one.
    void bannerLeft(HouseIconsBannerLayer* banner);

    petal::Array* getServerList() const { return serverList; }
    LoadingScene* getWaitingLoadingScene() const { return loadingScene; }
    HouseIconsBannerLayer* getBanner() const { return banner; }
    bool isSignedIn() const { return signedIn; }

private:
    CrossPromoX() = default;
    HouseIconsBannerLayer* showBanner(petal::Array* list);

    petal::RefPtr<petal::Array> serverList;
    LoadingScene* loadingScene = nullptr;     // not owned; forgets itself when destroyed
    HouseIconsBannerLayer* banner = nullptr;  // owned by its scene; dropped when it leaves
    bool signedIn = false;
};

#pragma once

#include <cstdint>

#include "CrossPromoLook.h"
#include "KiwoServiceDelegate.h"
#include "Player.h"
#include "petal/Array.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"

class KiwoGRPServer;

// The one object that outlives the scenes: the flags through which scenes and the advertising
// and cross-promotion kit coordinate, the six built-in wardrobe catalogues, the player's look,
// the configuration service handle, and the helpers that turn design lengths (768 × 1024) into
// window units. Created with its set-up on first use, never destroyed. Rendering thread only.
class GameManager : public petal::Ref, public KiwoServiceDelegate {
public:
    static GameManager* sharedGameManager();

    // Sets every member to its starting value, fills the catalogues and creates the player.
    virtual bool init();
    // Logs the response; a list of promoted games goes to the cross-promotion banner.
    void onCrossPromoResponse(petal::Array* crossPromos, bool superCrossPromo) override;
    // Logs the response; with `usesServerAdPriorities` a dictionary configures the ad mediation.
    void onAdMediationResponse(petal::Dictionary* adPlacements) override;

    // Fills the six catalogues from the built-in lists, keeping one reference to each.
    void getData();
    // False in the application's first run, true in every later one (stored across runs).
    bool checkAfterFisrtSession();
    // True at most once in the application's life: at the first call in a run after the first
    // run; false for every later call in the same run.
    bool launchRateUsAutoPopUp();
    // Design lengths to window units, at the scale the art is drawn at: v ÷ the content scale
    // factor of the window (on 3:4 v × window height ÷ 1024, equal to v × window width ÷ 768).
    static float getHeightAdjustedPoint(float v);
    static float getWidthAdjustedPoint(float v);
    // Fades through white to a new main menu unless it is the current scene.
    void gotoMainMenuScene();
    // Starts the configuration service once, while a request is pending.
    void initiateKiwoGRPSDK();

    bool isMainMenuShowing = false;
    PublisherBrand publisherBrand = PublisherBrand::KiwoApps;
    Orientation orientation = Orientation::Portrait;
    BannerPosition bannerPosition = BannerPosition::Top;
    bool isGamesServiceDisabled = true;
    bool showPlayGamePromo = false;
    // The launch presents the loading scene, moving on to the title, instead of the title.
    bool launchesThroughLoading = false;
    bool isHouseAdBannerOn = false;
    bool sceneAdmitsBanner = false;
    // True from creation until the configuration service is started: one request per run.
    bool isConfigRequestPending = false;
    bool isFirstModeSelectionEntry = true;
    bool isFirstMainMenuEntry = true;  // the main menu offers the privacy notice on it
    petal::RefPtr<petal::Array> hairItems;
    petal::RefPtr<petal::Array> crownItems;
    petal::RefPtr<petal::Array> neclaceItems;
    petal::RefPtr<petal::Array> eyeshadeItems;
    petal::RefPtr<petal::Array> blushItems;
    petal::RefPtr<petal::Array> lipstickItems;
    petal::RefPtr<Player> player;
    bool afterFirstSession = false;
    bool rateUsChecked = false;
    KiwoGRPServer* grpServer = nullptr;  // not owned
    // The ad placements the configuration service delivers steer the ad mediation; off unless
    // the build (or the desktop host) turns it on.
    bool usesServerAdPriorities = false;

private:
    GameManager() = default;
};

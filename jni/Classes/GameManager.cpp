/*
 * Sets up the one shared manager and makes the launch-time decisions: whether this is a first run,
 * whether the rating pop-up is due, and when the configuration service may start. The first two
 * rest on stored settings, and checkAfterFisrtSession has to run before launchRateUsAutoPopUp,
 * which reads the flag it leaves in memory. The manager registers itself as the service's
 * delegate, so the answers come back through the two response methods, which pass them to the
 * cross-promotion banner and the ad mediation.
 */
#include "GameManager.h"

#include <string>

#include "AppDelegate.h"
#include "CrossPromoX.h"
#include "DataProvider.h"
#include "GameCenter.h"
#include "KiwoAdServiceX.h"
#include "KiwoGRPServer.h"
#include "MainMenuScene.h"
#include "PrivacyConsent.h"
#include "VeloraSettings.h"
#include "petal/Director.h"
#include "petal/Log.h"
#include "petal/Transition.h"
#include "petal/UserDefault.h"

namespace {

// Both keys name values kept between runs; with the first one renamed, an installed game would
// count as being in its first run again.
const char* const kAfterFirstSessionKey = "isAfterFirstSession";
const char* const kGameSessionCountKey = "GameSessionCount";

}  // namespace

// The set-up runs inside the static initialiser, so no caller sees a manager without its
// catalogues. For the same reason nothing called from init() may ask for sharedGameManager().
GameManager* GameManager::sharedGameManager() {
    static GameManager* instance = [] {
        auto* manager = new GameManager();
        manager->init();
        return manager;
    }();
    return instance;
}

bool GameManager::init() {
    isMainMenuShowing = false;
    publisherBrand = static_cast<PublisherBrand>(VeloraSettings::kPublisherBrand);
    orientation = Orientation::Portrait;
    bannerPosition = static_cast<BannerPosition>(VeloraSettings::kBannerPosition);
    isGamesServiceDisabled = true;
    showPlayGamePromo = VeloraSettings::kShowPlayGamePromo;
    launchesThroughLoading = VeloraSettings::kLaunchThroughLoading;
    isHouseAdBannerOn = false;
    sceneAdmitsBanner = false;
    isConfigRequestPending = true;
    isFirstModeSelectionEntry = true;
    isFirstMainMenuEntry = true;
    getData();
    player = Player::create();
    afterFirstSession = false;
    rateUsChecked = false;
    grpServer = nullptr;
    usesServerAdPriorities = VeloraSettings::kConfigServerAdPriorities;
    return true;
}

void GameManager::getData() {
    hairItems = DataProvider::getHairData();
    crownItems = DataProvider::getCrownsData();
    neclaceItems = DataProvider::getNeclacesData();
    eyeshadeItems = DataProvider::getEyeshadesData();
    blushItems = DataProvider::getBlushesData();
    lipstickItems = DataProvider::getLipsticksData();
}

// The key is written during the first run itself, so a second call in that run would already
// return true. Call it once per run and read afterFirstSession afterwards.
bool GameManager::checkAfterFisrtSession() {
    afterFirstSession = false;
    petal::UserDefault* settings = petal::UserDefault::sharedUserDefault();
    if (settings->getBoolForKey(kAfterFirstSessionKey)) {
        afterFirstSession = true;
    } else {
        settings->setBoolForKey(kAfterFirstSessionKey, true);
        settings->flush();
    }
    return afterFirstSession;
}

bool GameManager::launchRateUsAutoPopUp() {
    if (rateUsChecked) {
        return false;
    }
    // Set before the other checks, so the run's one chance is used up whatever they decide.
    rateUsChecked = true;
    petal::UserDefault* settings = petal::UserDefault::sharedUserDefault();
    // Over three runs: the first stores 0 and returns false, the second finds 0, stores 1 and
    // returns true, the third finds 1 and returns false.
    if (!afterFirstSession) {
        settings->setIntegerForKey(kGameSessionCountKey, 0);
        settings->flush();
        return false;
    }
    if (settings->getIntegerForKey(kGameSessionCountKey) != 0) {
        return false;
    }
    settings->setIntegerForKey(kGameSessionCountKey, 1);
    settings->flush();
    return true;
}

// Both follow the art, which is scaled alike in both directions to fit the window: on 3:4 the
// height helper is v × height ÷ 1024 and the width helper v × width ÷ 768.
float GameManager::getHeightAdjustedPoint(float v) {
    // A division, because the factor counts design units per window unit: at a factor of 0.5 a
    // design length of 100 becomes 200.
    return v / AppDelegate::contentScaleFactorFor(petal::Director::sharedDirector()->getWinSize());
}

float GameManager::getWidthAdjustedPoint(float v) {
    return getHeightAdjustedPoint(v);
}

void GameManager::gotoMainMenuScene() {
    if (isMainMenuShowing) {
        return;
    }
    petal::Director::sharedDirector()->replaceScene(
        petal::TransitionFade::create(0.5f, MainMenuScene::scene(), petal::Color3B(255, 255, 255)));
}

void GameManager::initiateKiwoGRPSDK() {
    if (!isConfigRequestPending) {
        return;
    }
    // The pending flag stays true while the notice waits, so the repeated call gets past the first
    // check. If several calls were queued, the first to get through lowers the flag and the others
    // return at the top.
    if (PrivacyConsent::isWaiting()) {
        PrivacyConsent::whenAccepted([this] { initiateKiwoGRPSDK(); });
        return;
    }
    petal::log("SDK::TEST::initiateKiwoGRPSDK()");
    // Both stay empty when nobody is signed in; the request is made all the same.
    std::string email;
    std::string token;
    if (GameCenter::isSignedIn()) {
        email = GameCenter::getUserEmailAddress();
        petal::log("SDK::email address == %s", email.c_str());
        token = GameCenter::getUserGPAuthToken();
    }
    grpServer = KiwoGRPServer::instance();
    // The delegate goes in before the request, so that an answer finds it however soon it comes.
    grpServer->setAdDelegate(this);
    grpServer->gameImplementationAPI(VeloraSettings::kGameImplementationKey, email, token);
    isConfigRequestPending = false;
}

void GameManager::onCrossPromoResponse(petal::Array* crossPromos, bool superCrossPromo) {
    petal::log("GRPSDK::Delegate Received");
    petal::log("GRPSDK::SuperCrossPromo Value : %s", superCrossPromo ? "True" : "False");
    // An empty list is still passed on; only null stops here.
    if (crossPromos != nullptr) {
        CrossPromoX::sharedCrossPromoX()->CPX_setGamesItemsOnResponse(crossPromos);
    }
}

void GameManager::onAdMediationResponse(petal::Dictionary* adPlacements) {
    petal::log("SDK::Ad Mediation Dictionary Received");
    if (usesServerAdPriorities && adPlacements != nullptr) {
        KiwoAdServiceX::sharedKiwoAdServiceX()->configureDictionary(adPlacements);
    }
}

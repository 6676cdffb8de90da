/*
 * Runs the launch from file clean-up through engine set-up to the first scene, and only then turns
 * to advertising. The frame size read during set-up serves twice: it sets the content scale and
 * later picks the Leadbolt section. Advertising sits behind the privacy notice, so its start may
 * come after the launch handler has returned. The background and foreground handlers mirror each
 * other around the director's pause and resume.
 */
#include "AppDelegate.h"

#include <algorithm>
#include <string>

#include "ChartboostX.h"
#include "ChildDirectedX.h"
#include "CrossPromoX.h"
#include "GameManager.h"
#include "HeyZapX.h"
#include "KiwoAdServiceX.h"
#include "LeadboltX.h"
#include "MainMenuScene.h"
#include "PlayHavenX.h"
#include "PrivacyConsent.h"
#include "ScenePictures.h"
#include "SoundManager.h"
#include "VeloraSettings.h"
#include "petal/AtomicFile.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"

bool AppDelegate::applicationDidFinishLaunching() {
    petal::FileUtils* files = petal::FileUtils::sharedFileUtils();
    files->setResourceDirectory("Images");
    // Half-written settings or caches of a run that crashed.
    const std::string data = files->getWritablePath();
    // An empty path means there is no directory to clean, so the step is skipped.
    if (!data.empty()) {
        petal::AtomicFile::removeLeftovers(data);
    }
    // The title's pictures decode on worker threads while the driver starts; the title then
    // takes them from the texture cache.
    ScenePictures::prefetch({ScenePictures::Scene::MainMenu});

    petal::Director* director = petal::Director::sharedDirector();
    // The view is attached first because the next line reads the frame size back through the
    // director, and the scale factor depends on it.
    director->setOpenGLView(petal::GLView::sharedOpenGLView());
    const petal::Size frame = director->getOpenGLView()->getFrameSize();
    director->setContentScaleFactor(contentScaleFactorFor(frame));
    director->setDisplayStats(false);
    director->setDepthTest(false);
    director->setAnimationInterval(1.0 / 60);

    director->runWithScene(firstScene());

    startAdvertisingAfterNotice(frame.height);
    return true;
}

void AppDelegate::startAdvertisingAfterNotice(float frameHeight) {
    // Before any network starts: every one the host starts knows its audience.
    ChildDirectedX::tellHost();
    // The height is captured by value, since the callback can run after this call has ended.
    PrivacyConsent::whenAccepted([frameHeight] { startAdvertising(frameHeight); });
}

petal::Scene* AppDelegate::firstScene() {
    petal::Scene* title = MainMenuScene::scene();
    if (!GameManager::sharedGameManager()->launchesThroughLoading) {
        return title;
    }
    // The title is built before this choice and handed over as the scene to follow; if null comes
    // back, the launch shows the title directly.
    petal::Scene* loading = CrossPromoX::sharedCrossPromoX()->CPX_showLoadingScene(title);
    return loading != nullptr ? loading : title;
}

float AppDelegate::contentScaleFactorFor(const petal::Size& frame) {
    // A 720 × 1280 frame gives 0.8 by height and about 1.07 by width; the larger wins, so the 768
    // units of width just fit.
    return std::max(kDesignHeight / frame.height, kDesignWidth / frame.width);
}

// Heyzap, Chartboost's identity, PlayHaven, the Leadbolt section of the frame's height band,
// Chartboost's session and launch interstitial, then the ad mediation on its built-in lists.
void AppDelegate::startAdvertising(float frameHeight) {
    HeyZapX::HZ_InitInterstitial(kHeyzapTag, VeloraSettings::kHeyzapId);
    ChartboostX* chartboost = ChartboostX::sharedChartboostX();
    // The app id and signature are set before startSession below, and the interstitial is
    // requested after it.
    chartboost->setAppId(VeloraSettings::kChartboostAppId);
    chartboost->setAppSignature(VeloraSettings::kChartboostAppSignature);
    PlayHavenX::PH_Initalize(VeloraSettings::kPlayHavenToken, VeloraSettings::kPlayHavenSecret,
                             kPlayHavenPlacement);
    // The cast drops the fraction, so 719.5 counts as 719 and takes the 640 section. A null
    // section skips Leadbolt alone; the calls below still run.
    if (const char* section = leadboltSectionForHeight(static_cast<int>(frameHeight))) {
        LeadboltX::sharedLeadboltX()->startAds(section);
    }
    chartboost->startSession();
    chartboost->cacheInterstitial(kChartboostLaunchLocation);

    KiwoAdServiceX* ads = KiwoAdServiceX::sharedKiwoAdServiceX();
    ads->NAS_Initialize();
    ads->NAS_InitBanner();
    ads->NAS_InitInterstitial("game_start");
    ads->NAS_InitInterstitial("game_end");
    ads->NAS_CB_InitMoreApps();
}

// The tests go from the tallest band down, so each needs just its lower bound: 700 fails the first
// and passes the second. In the opposite order, every height above 319 would get the 320 section.
const char* AppDelegate::leadboltSectionForHeight(int frameHeight) {
    if (frameHeight > 719) {
        return VeloraSettings::kLeadboltSection720;
    }
    if (frameHeight > 639) {
        return VeloraSettings::kLeadboltSection640;
    }
    if (frameHeight > 467) {
        return VeloraSettings::kLeadboltSection468;
    }
    if (frameHeight > 319) {
        return VeloraSettings::kLeadboltSection320;
    }
    return nullptr;
}

void AppDelegate::applicationDidEnterBackground() {
    pauseBackgroundMusic();
    petal::Director::sharedDirector()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    petal::Director::sharedDirector()->resume();
    resumeBackgroundMusic();
}

// Virtual, like its counterpart below, so a subclass can change what happens to the music while
// the handlers keep the order relative to the director.
void AppDelegate::pauseBackgroundMusic() {
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
}

void AppDelegate::resumeBackgroundMusic() {
    SoundManager::sharedSoundManager()->resumeBackgroundMusic();
}

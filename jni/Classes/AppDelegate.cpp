#include "AppDelegate.h"

#include "MainMenuScene.h"
#include "SoundManager.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"

bool AppDelegate::applicationDidFinishLaunching() {
    petal::FileUtils::sharedFileUtils()->setResourceDirectory("Images");

    petal::Director* director = petal::Director::sharedDirector();
    director->setOpenGLView(petal::GLView::sharedOpenGLView());
    const petal::Size frame = director->getOpenGLView()->getFrameSize();
    director->setContentScaleFactor(kDesignHeight / frame.height);
    director->setDisplayStats(false);
    director->setDepthTest(false);
    director->setAnimationInterval(1.0 / 60);

    director->runWithScene(MainMenuScene::scene());

    // The advertising networks and the ad mediation start here once they are part of the library.
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    pauseBackgroundMusic();
    petal::Director::sharedDirector()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    petal::Director::sharedDirector()->resume();
    resumeBackgroundMusic();
}

void AppDelegate::pauseBackgroundMusic() {
    SoundManager::sharedSoundManager()->pauseBackgroundMusic();
}

void AppDelegate::resumeBackgroundMusic() {
    SoundManager::sharedSoundManager()->resumeBackgroundMusic();
}

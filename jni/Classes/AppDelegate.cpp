#include "AppDelegate.h"

#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/LayerColor.h"
#include "petal/Scene.h"

#if __has_include("MainMenuScene.h")
#include "MainMenuScene.h"
#endif
#include "SoundManager.h"

namespace {

petal::Scene* firstScene() {
#if __has_include("MainMenuScene.h")
    return MainMenuScene::scene();
#else
    // Until the title screen is part of the library a plain scene stands in for it.
    petal::Scene* scene = petal::Scene::create();
    scene->addChild(petal::LayerColor::create(petal::Color4B(250, 214, 228, 255)));
    return scene;
#endif
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    petal::FileUtils::sharedFileUtils()->setResourceDirectory("Images");

    petal::Director* director = petal::Director::sharedDirector();
    director->setOpenGLView(petal::GLView::sharedOpenGLView());
    const petal::Size frame = director->getOpenGLView()->getFrameSize();
    director->setContentScaleFactor(kDesignHeight / frame.height);
    director->setDisplayStats(false);
    director->setDepthTest(false);
    director->setAnimationInterval(1.0 / 60);

    director->runWithScene(firstScene());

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

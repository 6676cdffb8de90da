#include "SoundManager.h"

#include <utility>

#include "petal/SimpleAudioEngine.h"

SoundManager* SoundManager::sharedSoundManager() {
    static SoundManager* instance = [] {
        auto* manager = new SoundManager();
        manager->init();
        return manager;
    }();
    return instance;
}

bool SoundManager::init() {
    return true;
}

void SoundManager::playBackgroundMusic() {
    petal::SimpleAudioEngine::sharedEngine()->playBackgroundMusic(kBackgroundMusic, true);
    remember(std::string("music ") + kBackgroundMusic);
}

void SoundManager::playButtonClick() {
    playEffect(kButtonClick);
}

void SoundManager::playSceneTransitionSound() {
    playEffect(kSceneTransition);
}

void SoundManager::playSparkleSound() {
    playEffect(kSparkle);
}

void SoundManager::playApplauseSound() {
    playEffect(kApplause);
}

void SoundManager::pauseBackgroundMusic() {
    petal::SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
    remember("pause music");
}

void SoundManager::resumeBackgroundMusic() {
    petal::SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
    remember("resume music");
}

void SoundManager::playEffect(const char* path) {
    petal::SimpleAudioEngine::sharedEngine()->playEffect(path);
    remember(std::string("effect ") + path);
}

void SoundManager::remember(std::string request) {
    if (recent_.size() == kRecentLimit) {
        recent_.pop_front();
    }
    recent_.push_back(std::move(request));
}

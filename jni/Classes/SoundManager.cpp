/*
 * Passes named sound requests to the audio engine and logs those that play, pause or resume
 * something in recent_. One-off effects go straight to playEffect; rubbing sounds first go through
 * playStroke, which drops those that come too soon, so a dropped stroke leaves no log entry
 * either.
 */
#include "SoundManager.h"

#include <utility>

#include "petal/Director.h"
#include "petal/SimpleAudioEngine.h"

SoundManager* SoundManager::sharedSoundManager() {
    // The lambda runs once, on the first call; later calls get the same pointer and init is not
    // repeated.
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

void SoundManager::playSoapStroke() {
    playStroke(kSoapRub);
}

void SoundManager::playRinseStroke() {
    playStroke(kRinse);
}

void SoundManager::playWipeStroke() {
    playStroke(kWipe);
}

void SoundManager::playBrushStroke() {
    playStroke(kBrush);
}

unsigned SoundManager::playSteamSound() {
    return playEffect(kSteam);
}

void SoundManager::stopEffect(unsigned effectId) {
    petal::SimpleAudioEngine::sharedEngine()->stopEffect(effectId);
}

void SoundManager::playPluckSound() {
    playEffect(kPluck);
}

void SoundManager::playCucumberSound() {
    playEffect(kCucumber);
}

void SoundManager::playStepDoneSound() {
    playEffect(kStepDone);
}

void SoundManager::playShutterSound() {
    playEffect(kShutter);
}

void SoundManager::pauseBackgroundMusic() {
    petal::SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
    remember("pause music");
}

void SoundManager::resumeBackgroundMusic() {
    petal::SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
    remember("resume music");
}

unsigned SoundManager::playEffect(const char* path) {
    const unsigned effectId = petal::SimpleAudioEngine::sharedEngine()->playEffect(path);
    remember(std::string("effect ") + path);
    return effectId;
}

void SoundManager::playStroke(const char* path) {
    const double now = petal::Director::sharedDirector()->getTotalTime();
    // The clock starts again when the director is reset; a time before the last stroke is new.
    if (lastStrokeTime_ >= 0 && now >= lastStrokeTime_ &&
        now - lastStrokeTime_ < kStrokeGapSeconds) {
        return;
    }
    // Only a stroke that plays moves the mark, so steady rubbing cannot silence itself: after one
    // at 10.0 s, 10.3 is dropped and 10.5 plays. The mark is shared, so a rinse right after a soap
    // stroke is dropped too.
    lastStrokeTime_ = now;
    playEffect(path);
}

void SoundManager::remember(std::string request) {
    // Makes room before the push, so the log never holds more than 32; the 33rd request drives out
    // the first.
    if (recent_.size() == kRecentLimit) {
        recent_.pop_front();
    }
    recent_.push_back(std::move(request));
}

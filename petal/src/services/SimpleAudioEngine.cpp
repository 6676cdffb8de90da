#include "petal/SimpleAudioEngine.h"

#include <algorithm>

#include "petal/AudioDevice.h"
#include "petal/FileUtils.h"
#include "petal/Platform.h"

namespace petal {

namespace {

std::string fullPathOf(const std::string& path) {
    return FileUtils::sharedFileUtils()->fullPathForFilename(path);
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    static SimpleAudioEngine* engine = new SimpleAudioEngine();
    return engine;
}

SimpleAudioEngine::SimpleAudioEngine() = default;
SimpleAudioEngine::~SimpleAudioEngine() = default;

void SimpleAudioEngine::end() {
    sharedEngine()->device_.reset();
}

AudioDevice* SimpleAudioEngine::device() const {
    if (!device_) {
        device_ = createAudioDevice();
        open_ = device_ && device_->open();
        if (open_) {
            device_->setMusicVolume(musicVolume_);
            device_->setEffectsVolume(effectsVolume_);
        }
    }
    return open_ ? device_.get() : nullptr;
}

bool SimpleAudioEngine::isAudioAvailable() {
    return device() != nullptr;
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (AudioDevice* audio = device())
        audio->playMusic(fullPathOf(path), loop);
}

void SimpleAudioEngine::stopBackgroundMusic() {
    if (AudioDevice* audio = device())
        audio->stopMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (AudioDevice* audio = device())
        audio->pauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (AudioDevice* audio = device())
        audio->resumeMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    if (AudioDevice* audio = device())
        audio->rewindMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    AudioDevice* audio = device();
    return audio != nullptr && audio->isMusicPlaying() && !audio->isMusicPaused();
}

bool SimpleAudioEngine::isBackgroundMusicPaused() const {
    AudioDevice* audio = device();
    return audio != nullptr && audio->isMusicPlaying() && audio->isMusicPaused();
}

double SimpleAudioEngine::getBackgroundMusicPosition() const {
    AudioDevice* audio = device();
    return audio != nullptr ? audio->musicPosition() : 0.0;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* audio = device())
        audio->setMusicVolume(musicVolume_);
}

unsigned SimpleAudioEngine::playEffect(const std::string& path, bool loop) {
    AudioDevice* audio = device();
    return audio != nullptr ? audio->playEffect(fullPathOf(path), loop) : 0;
}

void SimpleAudioEngine::stopEffect(unsigned effectId) {
    if (AudioDevice* audio = device())
        audio->stopEffect(effectId);
}

void SimpleAudioEngine::stopAllEffects() {
    if (AudioDevice* audio = device())
        audio->stopAllEffects();
}

bool SimpleAudioEngine::isEffectPlaying(unsigned effectId) const {
    AudioDevice* audio = device();
    return audio != nullptr && audio->isEffectPlaying(effectId);
}

void SimpleAudioEngine::preloadEffect(const std::string& path) {
    if (AudioDevice* audio = device())
        audio->preloadEffect(fullPathOf(path));
}

void SimpleAudioEngine::unloadEffect(const std::string& path) {
    if (AudioDevice* audio = device())
        audio->unloadEffect(fullPathOf(path));
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* audio = device())
        audio->setEffectsVolume(effectsVolume_);
}

}  // namespace petal
